/*
 * Passes the parent to Connector and adds nothing of its own.
 */
#include "product/client/component/abstractservicerouter.h"

AbstractServiceRouter::AbstractServiceRouter(QObject* parent)
    : Connector(parent)
{ }
