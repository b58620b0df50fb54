#pragma once

#include "product/client/component/abstractservicerouter.h"

// The relay between the service connector and the executive connector: every request that a window sends
// passes it before any manager sees the request, and every reply and event passes it on the way to the windows.
class ServiceRouter : public AbstractServiceRouter
{
    Q_OBJECT

public:
    explicit ServiceRouter(QObject* parent);
};
