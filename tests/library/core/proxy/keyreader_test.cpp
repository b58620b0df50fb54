/*
 * Checks the display helpers that turn stored key values into text: times of day on a twelve-hour
 * clock, user names, active-hour ranges, session lengths and timestamps. Each table-driven test
 * walks its rows under SCOPED_TRACE, so a failing row names its input. The timestamp test pins the
 * process zone for each row with PinnedTimeZone before it calls the helpers.
 */
#include "library/core/proxy/keyreader.h"
#include "tests/support/pinnedtimezone.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayForms, WriteTimesOfDayOnTheTwelveHourClock)
{
    struct Row
    {
        const char* time;
        const char* expected;
    };
    // Hours outside 0 to 23 wrap round the day: "24:30:00" reads as 00:30 and shows 12:30 AM, and
    // "-01:00:00" reads as 23:00 and shows 11:00 PM. Single-digit fields are padded, and seconds
    // and fractions are dropped.
    const Row rows[] = {
        { "00:00:00", "12:00 AM" },
        { "12:00:00", "12:00 PM" },
        { "13:05:59", "01:05 PM" },
        { "9:5:0", "09:05 AM" },
        { "23:59:59.999", "11:59 PM" },
        { "24:30:00", "12:30 AM" },
        { "-01:00:00", "11:00 PM" },
        // Unreadable times show nothing rather than ending the view.
        { "ab:00:00", "" },
        { "08:3x:00", "" },
        { "", "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        EXPECT_EQ(GetFormattedTime(row.time), row.expected);
    }
}

TEST(DisplayForms, WriteNamesOnlyWithFirstAndLastName)
{
    struct Row
    {
        const char* last;
        const char* first;
        const char* middle;
        const char* display;
        const char* alphabetical;
    };
    // First and last name are both required, and without either one both forms are empty. An empty
    // middle name simply drops out, giving "Fay Lane" and "Lane, Fay".
    const Row rows[] = {
        { "Lane", "Fay", "May", "Fay May Lane", "Lane, Fay May" },
        { "Lane", "Fay", "", "Fay Lane", "Lane, Fay" },
        { "Lane", "", "May", "", "" },
        { "", "Fay", "May", "", "" },
        // Names are inserted as they are: a "%" is no placeholder.
        { "100%", "Fay", "%1%", "Fay %1% 100%", "100%, Fay %1%" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.last << "/" << row.first << "/" << row.middle);
        EXPECT_EQ(GetUserDisplayName(row.last, row.first, row.middle), row.display);
        EXPECT_EQ(GetUserDisplayNameAlphabetical(row.last, row.first, row.middle), row.alphabetical);
    }
}

TEST(DisplayForms, ShowActiveHoursOnlyForTwoDifferentReadableEnds)
{
    EXPECT_EQ(GetActiveHoursDisplay("08:30:00", "17:00:00"), "08:30 AM - 05:00 PM");
    // A range that runs past midnight is shown in the order given, 10 PM before 6 AM, and is not
    // reordered.
    EXPECT_EQ(GetActiveHoursDisplay("22:00:00", "06:00:00"), "10:00 PM - 06:00 AM");
    EXPECT_EQ(GetActiveHoursDisplay("00:00:00", "00:00:00"), "");
    EXPECT_EQ(GetActiveHoursDisplay("08:30:00", ""), "");
    EXPECT_EQ(GetActiveHoursDisplay("08:30:00", "late"), "");
}

TEST(DisplayForms, ShowWholeHoursOrElseWholeMinutes)
{
    struct Row
    {
        int seconds;
        const char* expected;
    };
    // Exact multiples of 3600 show as hours and never roll into days, so 86400 is 24 hours.
    // Anything else is truncated to whole minutes: 90 s is 1 minute, 5400 s is 90 minutes and 30 s
    // is 0 minutes. Zero and negative lengths show nothing.
    const Row rows[] = {
        { 3600, "1 hour" },
        { 7200, "2 hours" },
        { 86400, "24 hours" },
        { 60, "1 minute" },
        { 90, "1 minute" },
        { 5400, "90 minutes" },
        { 30, "0 minutes" },
        { 0, "" },
        { -60, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(GetSessionDurationDisplay(row.seconds), row.expected);
    }
}

TEST(DisplayForms, ShowTimestampsInTheMachineZoneOrInUtc)
{
    struct Row
    {
        const char* zone;
        const char* stored;
        const char* local;
        const char* localWithoutFraction;
    };
    // EST5 is a POSIX zone fixed five hours west of UTC, so 12:00 becomes 07:00; the Berlin and
    // New York rows fall in summer time, at +2 and -4. A fraction is padded to six digits, ".5" to
    // ".500000", and dropped entirely when the second argument is false.
    const Row rows[] = {
        { "EST5", "2024-01-15 12:00:00", "2024-01-15 07:00:00", "2024-01-15 07:00:00" },
        { "EST5", "2024-01-15 12:00:00.250000", "2024-01-15 07:00:00.250000", "2024-01-15 07:00:00" },
        { "Europe/Berlin", "2030-06-30 00:00:00.5", "2030-06-30 02:00:00.500000", "2030-06-30 02:00:00" },
        { "America/New_York", "2030-06-30 00:00:00.5", "2030-06-29 20:00:00.500000", "2030-06-29 20:00:00" },
        { "EST5", "no timestamp", "", "" },
        { "EST5", "", "", "" },
        // A date that the machine's zone cannot convert shows nothing.
        { "EST5", "1400-01-01 00:00:00", "", "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.zone << " " << row.stored);
        const testsupport::PinnedTimeZone zone(row.zone);
        EXPECT_EQ(GetLocalTimestampDisplay(row.stored, true), row.local);
        EXPECT_EQ(GetLocalTimestampDisplay(row.stored, false), row.localWithoutFraction);
    }
    // Under Tokyo's +9 these helpers still return the stored wall time, so they do no zone
    // conversion. The ISO form is compact with a Z suffix, and an impossible date such as 30
    // February gives an empty string.
    const testsupport::PinnedTimeZone zone("Asia/Tokyo");
    EXPECT_EQ(GetTimestampDisplay("2024-03-05 17:45:10"), "2024-03-05 17:45:10");
    EXPECT_EQ(GetTimestampDisplay("2024-03-05 17:45:10.000001"), "2024-03-05 17:45:10.000001");
    EXPECT_EQ(GetTimestampIso("2024-03-05 17:45:10"), "20240305T174510Z");
    EXPECT_EQ(GetTimestampIso("2024-02-30 00:00:00"), "");
}

} // namespace
