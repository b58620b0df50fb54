/*
 * Constructs the relay, passing only the parent to its base class.
 */
#include "product/client/component/systemconnector.h"

SystemConnector::SystemConnector(QObject* parent)
    : AbstractSystemConnector(parent)
{ }
