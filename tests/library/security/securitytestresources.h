#pragma once

#include <string>

namespace securitytest {

// Registers the client resource bundle, which holds the shipped secrets; safe to call more than once.
void RegisterClientResources();

// The path of a file under tests/library/security/data.
std::string DataFile(const std::string& name);

// The whole content of a file.
std::string ReadFile(const std::string& path);

} // namespace securitytest
