/*
 * Defines the out-of-line destructor of the document reader and writer base.
 */
#include "library/core/proxy/documentproxy.h"

DocumentProxy::~DocumentProxy() = default;
