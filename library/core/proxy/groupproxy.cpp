/*
 * Defines the group proxy base's destructor out of line.
 */
#include "library/core/proxy/groupproxy.h"

GroupProxy::~GroupProxy() = default;
