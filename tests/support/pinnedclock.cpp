/*
 * Holds the program's Clock still through Clock::pin while the object lives and lets it run again
 * through Clock::unpin when it goes.
 */
#include "tests/support/pinnedclock.h"

#include "library/database/lib/clock.h"

#include <boost/date_time/posix_time/time_parsers.hpp>

namespace testsupport {

PinnedClock::PinnedClock(const boost::posix_time::ptime& universalTime)
{
    Clock::pin(universalTime);
}

PinnedClock::PinnedClock(const std::string& universalTime)
    : PinnedClock(boost::posix_time::time_from_string(universalTime))
{ }

PinnedClock::~PinnedClock()
{
    Clock::unpin();
}

void PinnedClock::set(const boost::posix_time::ptime& universalTime)
{
    Clock::pin(universalTime);
}

void PinnedClock::advance(const boost::posix_time::time_duration& step)
{
    // Adds the step to the instant Clock reports now and pins the sum, so two one-minute steps
    // move the clock two minutes.
    Clock::pin(Clock::universalTime() + step);
}

} // namespace testsupport
