#pragma once

#include "product/client/component/connector.h"

// The base of the relay at the top of the bus, to which the windows are wired.
class AbstractExecutiveConnector : public Connector
{
    Q_OBJECT

public:
    explicit AbstractExecutiveConnector(QObject* parent);
};
