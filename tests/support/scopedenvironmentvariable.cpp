/*
 * Saves a variable's current value, or its absence, at construction and then applies the new
 * state; the destructor hands the saved state back through the same Apply.
 */
#include "tests/support/scopedenvironmentvariable.h"

#include <cstdlib>

namespace testsupport {

namespace {

void Apply(const std::string& name, const std::optional<std::string>& value)
{
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

} // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name))
{
    // A null from getenv is the unset case and leaves m_previous empty.
    if (const char* previous = std::getenv(m_name.c_str())) {
        m_previous = previous;
    }
    Apply(m_name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    Apply(m_name, m_previous);
}

} // namespace testsupport
