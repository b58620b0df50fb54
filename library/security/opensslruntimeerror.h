#pragma once

#include <stdexcept>
#include <string>

// A failure of the cryptographic library; what() names the library function that failed.
class OpenSSLRuntimeError : public std::runtime_error
{
public:
    explicit OpenSSLRuntimeError(const std::string& function);
    ~OpenSSLRuntimeError() override;
};
