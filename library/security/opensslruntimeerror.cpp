/*
 * Defines the library error's constructor, whose what() is the failed function's name.
 */
#include "library/security/opensslruntimeerror.h"

OpenSSLRuntimeError::OpenSSLRuntimeError(const std::string& function)
    : std::runtime_error(function)
{ }

OpenSSLRuntimeError::~OpenSSLRuntimeError() = default;
