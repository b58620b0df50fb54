#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Sets the process's local time zone (TZ) for the lifetime of the object and restores the previous one.
class PinnedTimeZone
{
public:
    explicit PinnedTimeZone(const std::string& zone);
    ~PinnedTimeZone();
    PinnedTimeZone(const PinnedTimeZone&) = delete;
    PinnedTimeZone& operator=(const PinnedTimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};

} // namespace testsupport
