/*
 * Only UserProxy's virtual destructor is defined here; it holds no state.
 */
#include "library/core/proxy/userproxy.h"

UserProxy::~UserProxy() = default;
