/*
 * Defines the length error's constructor, passing the message through, and destructor.
 */
#include "library/security/cryptolengtherror.h"

CryptoLengthError::CryptoLengthError(const std::string& message)
    : std::length_error(message)
{ }

CryptoLengthError::~CryptoLengthError() = default;
