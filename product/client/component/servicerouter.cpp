#include "product/client/component/servicerouter.h"

ServiceRouter::ServiceRouter(QObject* parent)
    : AbstractServiceRouter(parent)
{ }
