#include "tests/library/security/securitytestresources.h"

#include <QtGlobal>

#include <fstream>
#include <sstream>
#include <stdexcept>

// Outside any namespace: the resource initialiser is a global function.
static void InitializeClientResources()
{
    Q_INIT_RESOURCE(client);
}

namespace securitytest {

void RegisterClientResources()
{
    static const bool registered = [] {
        InitializeClientResources();
        return true;
    }();
    (void)registered;
}

std::string DataFile(const std::string& name)
{
    return std::string(BRV_SECURITY_TEST_DATA_DIR) + "/" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace securitytest
