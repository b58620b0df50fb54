/*
 * Passes the parent to Connector and adds nothing of its own.
 */
#include "product/client/component/abstractexecutiveconnector.h"

AbstractExecutiveConnector::AbstractExecutiveConnector(QObject* parent)
    : Connector(parent)
{ }
