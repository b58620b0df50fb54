/*
 * Constructs the relay below the service router, passing only its parent on.
 */
#include "product/client/component/serviceconnector.h"

ServiceConnector::ServiceConnector(QObject* parent)
    : AbstractServiceConnector(parent)
{ }
