#pragma once

#include "product/client/component/connector.h"

// The base of the relay that sits between the managers and the server road.
class AbstractServiceConnector : public Connector
{
    Q_OBJECT

public:
    explicit AbstractServiceConnector(QObject* parent);
};
