/*
 * Passes the parent to Connector and adds nothing of its own.
 */
#include "product/client/component/abstractsystemconnector.h"

AbstractSystemConnector::AbstractSystemConnector(QObject* parent)
    : Connector(parent)
{ }
