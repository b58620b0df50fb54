#pragma once

#include "product/client/component/connector.h"

// The base of the relay between the service connector and the executive connector.
class AbstractServiceRouter : public Connector
{
    Q_OBJECT

public:
    explicit AbstractServiceRouter(QObject* parent);
};
