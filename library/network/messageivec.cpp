/*
 * Defines only the default constructor and destructor; all buffer access is inline.
 */
#include "library/network/messageivec.h"

MessageIvec::MessageIvec() = default;

MessageIvec::~MessageIvec() = default;
