/*
 * Checks Time, a time of day tied to a TimeZone, with the clock and the machine's zone pinned so
 * results do not depend on when or where the tests run. A difference between two Times is given in
 * hours and minutes whichever way round they are, and equality looks only at the time of day.
 * Converting to UTC or another zone places the time of day on the machine's current local date.
 * Daylight-saving gaps and repeats, unreadable text and times of day too large for the calendar
 * all come out as not-a-date-time text rather than exceptions.
 */
#include "library/core/lib/time.h"

#include "library/core/lib/timezone.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TimeTest : public testing::Test
{
protected:
    // Loads the region table before each test, since every TimeZone built here looks up its region
    // in it.
    void SetUp() override { testsupport::LoadTimeZoneTable(); }

    // The machine's own zone decides which date a Time is placed on.
    testsupport::PinnedTimeZone m_machine { "America/New_York" };
};

} // namespace

TEST_F(TimeTest, SpansTwoTimesOfDayEitherWayRound)
{
    struct Case
    {
        int fromHours, fromMinutes, fromSeconds;
        int toHours, toMinutes, toSeconds;
        const char* span;
    };
    // The span is the absolute difference cut down to whole minutes. From 09:00:59 to 09:02:00 is
    // 61 seconds and so 00:01, while 59 seconds gives 00:00.
    const Case cases[] = {
        { 9, 0, 0, 11, 30, 0, "02:30" },
        { 11, 30, 0, 9, 0, 0, "02:30" },
        { 9, 0, 0, 9, 0, 59, "00:00" },
        { 9, 0, 59, 9, 2, 0, "00:01" },
        { 0, 0, 0, 23, 59, 59, "23:59" },
        { 8, 15, 0, 8, 15, 0, "00:00" },
    };
    // The clock is pinned to a summer afternoon, so New York is on daylight-saving time for every
    // case.
    testsupport::PinnedClock clock("2025-07-01 16:00:00");
    const TimeZone zone("America/New_York");
    for (const Case& c : cases) {
        const Time from(c.fromHours, c.fromMinutes, c.fromSeconds, zone);
        const Time to(c.toHours, c.toMinutes, c.toSeconds, zone);
        SCOPED_TRACE(boost::posix_time::to_simple_string(from.getTimeDuration()) + " to "
            + boost::posix_time::to_simple_string(to.getTimeDuration()));
        EXPECT_EQ(to - from, c.span);
    }
}

TEST_F(TimeTest, ComparesTheTimeOfDayOnly)
{
    testsupport::PinnedClock clock("2025-07-01 16:00:00");
    const TimeZone newYork("America/New_York");
    const TimeZone sydney("Australia/Sydney");
    // Nine thirty in New York equals nine thirty in Sydney, because the zone takes no part in the
    // comparison.
    EXPECT_TRUE(Time(9, 30, 0, newYork) == Time(9, 30, 0, sydney));
    EXPECT_TRUE(Time(9, 30, 0, newYork) != Time(9, 30, 1, newYork));
    // A Time refers to the zone object it was given, as the matching addresses show.
    EXPECT_EQ(&Time(9, 30, 0, sydney).getTimeZone(), &sydney);
}

TEST_F(TimeTest, WritesTheInstantInUtcAndInAnyZone)
{
    testsupport::PinnedClock clock("2025-07-01 16:00:00");
    const TimeZone newYork("America/New_York");
    const Time time(9, 0, 0, newYork);
    // 09:00 New York daylight time is UTC-4, so the instant is 13:00 UTC. That is 14:00 in London
    // on summer time and 23:00 in Sydney at UTC+10.
    EXPECT_EQ(time.getUniversalTime(), "13:00:00");
    EXPECT_EQ(time.getLocalTime(), "09:00 AM");
    EXPECT_EQ(time.getLocalTime(TimeZone("Europe/London")), "02:00 PM");
    EXPECT_EQ(time.getLocalTime(TimeZone("Australia/Sydney")), "11:00 PM");
    EXPECT_EQ(time.getLocalTime(TimeZone("Nowhere/Atlantis")), "01:00 PM"); // no description: UTC

    // In January the same wall-clock time is an hour later in UTC.
    clock.set(boost::posix_time::time_from_string("2025-01-15 16:00:00"));
    EXPECT_EQ(Time(9, 0, 0, newYork).getUniversalTime(), "14:00:00");
}

TEST_F(TimeTest, PlacesItselfOnTheMachinesLocalDate)
{
    // 03:00 UTC on 1 July is still 30 June in New York, where summer time makes 09:00 EDT 13:00 UTC.
    testsupport::PinnedClock clock("2025-07-01 03:00:00");
    const TimeZone london("Europe/London");
    // Noon on London summer time, UTC+1, gives 11:00 UTC.
    EXPECT_EQ(Time(12, 0, 0, london).getUniversalTime(), "11:00:00");
}

TEST_F(TimeTest, IsNotADateTimeWhereTheWallClockSkipsOrRepeats)
{
    const TimeZone newYork("America/New_York");
    struct Case
    {
        const char* now;
        int hours, minutes;
    };
    // On the day summer time begins New York has no 02:30, and on the day it ends 01:30 happens
    // twice, so neither time can become a single instant.
    const Case cases[] = {
        { "2025-03-09 16:00:00", 2, 30 }, // skipped when summer time begins
        { "2025-11-02 16:00:00", 1, 30 }, // repeated when it ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        testsupport::PinnedClock clock(c.now);
        const Time time(c.hours, c.minutes, 0, newYork);
        EXPECT_EQ(time.getLocalTime(), "not-a-date-time");
        EXPECT_EQ(time.getLocalTime(TimeZone("Europe/London")), "not-a-date-time");
        EXPECT_EQ(time.getUniversalTime(), "not-a-date-time");
        // The time of day itself is still there.
        EXPECT_EQ(time - Time(c.hours + 1, c.minutes, 0, newYork), "01:00");
    }
}

TEST_F(TimeTest, ReadsTheTimeOfDayFromPartsOrText)
{
    testsupport::PinnedClock clock("2025-07-01 16:00:00");
    const TimeZone zone("America/New_York");
    using boost::posix_time::time_duration;
    EXPECT_EQ(Time(9, 30, 15, zone).getTimeDuration(), time_duration(9, 30, 15));
    // A negative hour gives a negative duration rather than being rejected or wrapped.
    EXPECT_EQ(Time(-1, 30, 0, zone).getTimeDuration(), -time_duration(1, 30, 0));
    EXPECT_EQ(Time("09:30", zone).getTimeDuration(), time_duration(9, 30, 0));
    // Text may omit seconds or carry fractions: 15.5 seconds becomes 15 seconds and 500000
    // microseconds.
    EXPECT_EQ(Time("09:30:15.5", zone).getTimeDuration(), time_duration(9, 30, 15, 500000));
    EXPECT_EQ(Time("-01:30:00", zone).getTimeDuration(), -time_duration(1, 30, 0));

    // Unparseable text leaves a not-a-date-time duration, and every text derived from it says so.
    const Time unreadable("half past nine", zone);
    EXPECT_TRUE(unreadable.getTimeDuration().is_not_a_date_time());
    EXPECT_EQ(unreadable.getLocalTime(), "not-a-date-time");
    EXPECT_EQ(unreadable.getUniversalTime(), "not-a-date-time");
}

// A time of day so long that today plus it falls outside the calendar has no instant: its texts are
// "not-a-date-time" and nothing throws.
TEST_F(TimeTest, IsNotADateTimeWhereTheTimeOfDayLeavesTheCalendar)
{
    testsupport::PinnedClock clock("2025-07-01 16:00:00");
    const TimeZone newYork("America/New_York");
    const TimeZone tokyo("Asia/Tokyo");
    // Today plus these is 17:00 on the calendar's last day in New York, 22:00 in UTC and past the end in Tokyo.
    constexpr int HOURS_TO_THE_LAST_DAY = 69'903'041;
    // Each case builds a Time whose hours, as text or as parts, exceed the constant and so run
    // past the calendar in every zone. The lambdas delay construction until it happens under
    // SCOPED_TRACE.
    const struct
    {
        const char* name;
        std::function<Time()> make;
    } cases[] = {
        { "nine digits of hours as text", [&] { return Time("202403050", newYork); } },
        { "nine digits of hours back as text", [&] { return Time("-202403050:00", newYork); } },
        { "nine digits of hours as parts", [&] { return Time(202403050, 0, 0, newYork); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Time time = c.make();
        EXPECT_EQ(time.getLocalTime(), "not-a-date-time");
        EXPECT_EQ(time.getLocalTime(tokyo), "not-a-date-time");
        EXPECT_EQ(time.getUniversalTime(), "not-a-date-time");
    }
    // At exactly the constant, New York still has an instant: 17:00 local and 22:00 UTC. Tokyo,
    // nine hours ahead of UTC, would reach 07:00 on the following day, past the end.
    const Time lastDay(HOURS_TO_THE_LAST_DAY, 0, 0, newYork);
    EXPECT_EQ(lastDay.getLocalTime(), "05:00 PM");
    EXPECT_EQ(lastDay.getUniversalTime(), "22:00:00");
    EXPECT_EQ(lastDay.getLocalTime(tokyo), "not-a-date-time");
}
