/*
 * Passes the parent to Connector and adds nothing of its own.
 */
#include "product/client/component/abstractsystemrouter.h"

AbstractSystemRouter::AbstractSystemRouter(QObject* parent)
    : Connector(parent)
{ }
