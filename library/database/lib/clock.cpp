/*
 * Each current time comes from a function-local optional: a pinned UTC instant when one is set,
 * else the system clock. The local forms convert that instant with the C library's zone, and the
 * day forms take the date of the matching time.
 */
#include "library/database/lib/clock.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <optional>

namespace {

// The GUI thread is the only reader, so the pinned instant needs no lock.
std::optional<boost::posix_time::ptime>& PinnedTime()
{
    static std::optional<boost::posix_time::ptime> pinned;
    return pinned;
}

} // namespace

boost::posix_time::ptime Clock::universalTime()
{
    if (PinnedTime()) {
        return *PinnedTime();
    }
    return boost::posix_time::microsec_clock::universal_time();
}

boost::posix_time::ptime Clock::localTime()
{
    if (PinnedTime()) {
        // Only UTC is pinned, so the local time still follows TZ while pinned.
        return boost::date_time::c_local_adjustor<boost::posix_time::ptime>::utc_to_local(*PinnedTime());
    }
    return boost::posix_time::microsec_clock::local_time();
}

boost::gregorian::date Clock::universalDay()
{
    return universalTime().date();
}

boost::gregorian::date Clock::localDay()
{
    return localTime().date();
}

void Clock::pin(const boost::posix_time::ptime& universalTime)
{
    PinnedTime() = universalTime;
}

void Clock::unpin()
{
    PinnedTime().reset();
}

bool Clock::pinned()
{
    return PinnedTime().has_value();
}
