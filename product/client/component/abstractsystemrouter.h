#pragma once

#include "product/client/component/connector.h"

// The base of the relay that carries requests from the service connector to the system connector.
class AbstractSystemRouter : public Connector
{
    Q_OBJECT

public:
    explicit AbstractSystemRouter(QObject* parent);
};
