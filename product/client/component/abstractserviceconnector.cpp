/*
 * Passes the parent to Connector and adds nothing of its own.
 */
#include "product/client/component/abstractserviceconnector.h"

AbstractServiceConnector::AbstractServiceConnector(QObject* parent)
    : Connector(parent)
{ }
