#pragma once

#include <stdexcept>
#include <string>

// A pass text, stored key or digest of the wrong length.
class CryptoLengthError : public std::length_error
{
public:
    explicit CryptoLengthError(const std::string& message);
    ~CryptoLengthError() override;
};
