/*
 * Gives the key-bit base class its out-of-line virtual destructor.
 */
#include "library/core/proxy/documentkeyproxy.h"

DocumentKeyProxy::~DocumentKeyProxy() = default;
