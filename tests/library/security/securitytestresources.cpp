/*
 * Helpers for the security tests: register the client resources, build a path under
 * BRV_SECURITY_TEST_DATA_DIR, and read a file whole.
 */
#include "tests/library/security/securitytestresources.h"

#include "resources/clientresources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace securitytest {

void RegisterClientResources()
{
    resources::InitClientResources();
}

std::string DataFile(const std::string& name)
{
    return std::string(BRV_SECURITY_TEST_DATA_DIR) + "/" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Throws instead of returning empty, so a missing data file cannot pass as empty content.
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace securitytest
