#pragma once

#include "product/client/component/connector.h"

// The base of the relay at the foot of the bus, between the server road and the clock.
class AbstractSystemConnector : public Connector
{
    Q_OBJECT

public:
    explicit AbstractSystemConnector(QObject* parent);
};
