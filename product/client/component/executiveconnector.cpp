/*
 * Constructs the relay at the top of the bus, passing only its parent on.
 */
#include "product/client/component/executiveconnector.h"

ExecutiveConnector::ExecutiveConnector(QObject* parent)
    : AbstractExecutiveConnector(parent)
{ }
