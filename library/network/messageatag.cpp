/*
 * Default construction and destruction of the zero-filled 16-byte tag part.
 */
#include "library/network/messageatag.h"

MessageAtag::MessageAtag() = default;

MessageAtag::~MessageAtag() = default;
