/*
 * Constructs the relay, passing only the parent to its base class.
 */
#include "product/client/component/systemrouter.h"

SystemRouter::SystemRouter(QObject* parent)
    : AbstractSystemRouter(parent)
{ }
