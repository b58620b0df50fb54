/*
 * Swaps the TZ environment variable for the object's lifetime, noting whether it was set so the
 * destructor can restore or unset it.
 */
#include "tests/support/pinnedtimezone.h"

#include <cstdlib>
#include <ctime>

namespace testsupport {

PinnedTimeZone::PinnedTimeZone(const std::string& zone)
{
    if (const char* previous = std::getenv("TZ")) {
        m_previous = previous;
    }
    setenv("TZ", zone.c_str(), 1);
    // tzset makes the C library's local-time functions take up the new TZ.
    tzset();
}

PinnedTimeZone::~PinnedTimeZone()
{
    if (m_previous) {
        setenv("TZ", m_previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace testsupport
