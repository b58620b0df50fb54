/*
 * Defines the group key proxy's virtual destructor out of line.
 */
#include "library/core/proxy/groupkeyproxy.h"

GroupKeyProxy::~GroupKeyProxy() = default;
