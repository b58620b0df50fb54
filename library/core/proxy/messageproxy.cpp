/*
 * Gives the message proxy base its defaulted virtual destructor.
 */
#include "library/core/proxy/messageproxy.h"

MessageProxy::~MessageProxy() = default;
