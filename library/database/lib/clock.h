#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

// The one place the program reads the current time from. Every "now" and "today" (record stamps, key checks,
// the dates a time of day is placed on) goes through it, so that a test can pin the clock to a chosen instant;
// the local forms then follow the machine's own time zone (TZ) from that instant.
class Clock
{
public:
    Clock() = delete;

    // Now in UTC, with microseconds.
    static boost::posix_time::ptime universalTime();
    // Now on the machine's wall clock.
    static boost::posix_time::ptime localTime();
    // Today in UTC.
    static boost::gregorian::date universalDay();
    // Today on the machine's wall clock.
    static boost::gregorian::date localDay();

    // Stops the clock at the given UTC instant until unpin(); the seam for tests.
    static void pin(const boost::posix_time::ptime& universalTime);
    static void unpin();
    static bool pinned();
};
