/*
 * Checks Clock against a pinned instant and time zone: universal and local time and day follow the
 * pinned value, and advancing the pin shifts them. Once the pin's scope ends, Clock reads the real
 * clock again.
 */
#include "library/database/lib/clock.h"

#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

TEST(Clock, ReadsThePinnedInstantAndItsLocalDay)
{
    testsupport::PinnedTimeZone zone("Asia/Tokyo");
    testsupport::PinnedClock clock("2024-03-05 20:30:00.25");
    EXPECT_EQ(Clock::universalTime(), time_from_string("2024-03-05 20:30:00.25"));
    EXPECT_EQ(Clock::universalDay(), boost::gregorian::date(2024, 3, 5));
    // Tokyo is nine hours ahead, so 20:30 UTC on 5 March is 05:30 on 6 March local time.
    EXPECT_EQ(Clock::localTime(), time_from_string("2024-03-06 05:30:00.25"));
    EXPECT_EQ(Clock::localDay(), boost::gregorian::date(2024, 3, 6));

    // Moving back ten hours gives 10:30 UTC, which is 19:30 in Tokyo, back on 5 March.
    clock.advance(boost::posix_time::hours(-10));
    EXPECT_EQ(Clock::localDay(), boost::gregorian::date(2024, 3, 5));
}

TEST(Clock, RunsAgainOnceUnpinned)
{
    const ptime before = boost::posix_time::microsec_clock::universal_time();
    {
        testsupport::PinnedClock clock("2001-01-01 00:00:00");
        EXPECT_TRUE(Clock::pinned());
    }
    EXPECT_FALSE(Clock::pinned());
    // The unpinned reading must fall between two real readings taken around it.
    const ptime now = Clock::universalTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, boost::posix_time::microsec_clock::universal_time());
}
