/*
 * Checks DbTimestamp, which reads timestamp text or a boost ptime, prints it in UTC and local text
 * forms, and orders instances. Each test builds timestamps and compares every relevant output
 * against expected strings. Unreadable or out-of-range input must leave every form empty rather
 * than throw. Local forms take a zone pointer, and a null pointer uses the machine zone, so tests
 * relying on it pin one through testsupport::PinnedTimeZone first. Eastern() gives a fixed rule so
 * that the other expectations do not depend on the machine's zone table.
 */
#include "library/database/lib/dbtimestamp.h"

#include "tests/support/pinnedtimezone.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using boost::local_time::posix_time_zone;
using boost::local_time::time_zone_ptr;

// US Eastern time as a rule of its own, independent of the time-zone table.
time_zone_ptr Eastern()
{
    // The tests bear out how boost reads this rule: five hours behind UTC before summer time and
    // four during it. For example, 14:07:09 UTC on 5 March becomes 09:07:09, and noon UTC on 1
    // July becomes 08:00.
    return time_zone_ptr(new posix_time_zone("EST-05EDT+01,M3.2.0/02:00,M11.1.0/02:00"));
}

} // namespace

TEST(DbTimestamp, ReadsEveryAcceptedShapeOfText)
{
    struct Case
    {
        const char* text;
        const char* db;
    };
    // Fraction digits beyond six are cut, not rounded: .1234567 gives .123456, and twelve nines
    // give .999999. T and Z in either case, the compact form, surrounding single quotes, and dot,
    // dash or pipe separators are all read. A bare date means midnight, and an all-zero fraction
    // prints without one. Fields past their range roll forward: hour 25 gives 01:00 the next day,
    // and second 60 on 29 February 2024 gives 1 March.
    const Case cases[] = {
        { "2024-03-05 14:07:09", "2024-03-05 14:07:09" },
        { "2024-03-05 14:07:09.250000", "2024-03-05 14:07:09.250000" },
        { "2024-03-05 14:07:09.1234567", "2024-03-05 14:07:09.123456" },
        { "2024-03-05 14:07:09.999999999999", "2024-03-05 14:07:09.999999" },
        { "2024-03-05T14:07:09.5Z", "2024-03-05 14:07:09.500000" },
        { "2024-03-05T14:07:09.250Z", "2024-03-05 14:07:09.250000" },
        { "2024-03-05t14:07:09z", "2024-03-05 14:07:09" },
        { "20240305140709", "2024-03-05 14:07:09" },
        { "20240305T140709", "2024-03-05 14:07:09" },
        { "'2024-03-05 14:07:09'", "2024-03-05 14:07:09" },
        { "2024-03-05", "2024-03-05 00:00:00" },
        { "2024-03-05 14.07.09", "2024-03-05 14:07:09" },
        { "2024-03-05-14:07:09", "2024-03-05 14:07:09" },
        { "2024-03-05|14|07|09|", "2024-03-05 14:07:09" },
        { "2024-03-05 14:07:09.000000", "2024-03-05 14:07:09" },
        { "2024-03-05 25:00:00", "2024-03-06 01:00:00" },
        { "2024-02-29 23:59:60", "2024-03-01 00:00:00" },
        { "1400-01-01 00:00:00", "1400-01-01 00:00:00" },
        { "9999-12-31 23:59:59.999999", "9999-12-31 23:59:59.999999" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DbTimestamp timestamp { std::string(c.text) };
        EXPECT_TRUE(timestamp.isValid());
        EXPECT_EQ(timestamp.toDbString(), c.db);
    }
}

TEST(DbTimestamp, UnreadableOrOutOfRangeTextIsInvalidAndPrintsNothing)
{
    // Near misses must fail as a whole: leading or trailing blanks, a dot with no digits, a
    // numeric offset, and missing seconds. The last entry shows that rolling forward still fails
    // when the result lands after 9999-12-31.
    const char* const texts[] = {
        "2024-02-30 00:00:00", // not a real date
        "1399-12-31 00:00:00", // before the calendar
        "2024-03-05 14:07", // no seconds
        "", "word", "2024-13-01 00:00:00", "2024-00-10 00:00:00", "2024-01-00 00:00:00", "2024-01-32 00:00:00",
        " 2024-03-05 14:07:09", "2024-03-05 14:07:09 ", "2024-03-05 14:07:09.", "2024-03-05 14:07:09+01:00",
        "9999-12-31 24:00:00", // rolls past the last valid day
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const DbTimestamp timestamp { std::string(text) };
        EXPECT_FALSE(timestamp.isValid());
        // An invalid timestamp exposes not_a_date_time, so boost's own test for it works on the
        // result.
        EXPECT_TRUE(timestamp.toPosixTime().is_not_a_date_time());
        EXPECT_EQ(timestamp.toDbString(), "");
        EXPECT_EQ(timestamp.toDisplayString(), "");
        EXPECT_EQ(timestamp.toRfcString(), "");
        EXPECT_EQ(timestamp.toIsoString(), "");
        EXPECT_EQ(timestamp.toIsoExtendedString(), "");
        EXPECT_EQ(timestamp.toSimpleString(), "");
        EXPECT_EQ(timestamp.toLocalDbString(Eastern()), "");
        EXPECT_EQ(timestamp.toLocalRfcString(Eastern()), "");
        EXPECT_EQ(timestamp.toLocalRfcStringExcMinMax(Eastern()), "");
        EXPECT_EQ(timestamp.toLocalIsoString(Eastern()), "");
        EXPECT_EQ(timestamp.toLocalIsoExtendedString(Eastern()), "");
        EXPECT_EQ(timestamp.toLocalSimpleString(Eastern()), "");
        // A null zone means the machine zone, yet for an invalid timestamp it must neither throw
        // nor print.
        EXPECT_NO_THROW(EXPECT_EQ(timestamp.toLocalDbString(nullptr), ""));
    }
}

TEST(DbTimestamp, WritesEveryUtcTextForm)
{
    struct Case
    {
        const char* text;
        const char* db;
        const char* rfc;
        const char* iso;
        const char* isoExtended;
        const char* simple;
    };
    // The RFC form drops the fraction, while the other forms keep six digits. The ISO forms end in
    // Z because they are UTC, and the simple form spells the month.
    const Case cases[] = {
        { "2024-03-05 14:07:09", "2024-03-05 14:07:09", "2024-03-05 14:07:09", "20240305T140709Z",
            "2024-03-05T14:07:09Z", "2024-Mar-05 14:07:09" },
        { "2024-03-05 14:07:09.25", "2024-03-05 14:07:09.250000", "2024-03-05 14:07:09", "20240305T140709.250000Z",
            "2024-03-05T14:07:09.250000Z", "2024-Mar-05 14:07:09.250000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DbTimestamp timestamp { std::string(c.text) };
        EXPECT_EQ(timestamp.toDbString(), c.db);
        EXPECT_EQ(timestamp.toDisplayString(), c.db);
        EXPECT_EQ(timestamp.toRfcString(), c.rfc);
        EXPECT_EQ(timestamp.toIsoString(), c.iso);
        EXPECT_EQ(timestamp.toIsoExtendedString(), c.isoExtended);
        EXPECT_EQ(timestamp.toSimpleString(), c.simple);
    }
}

TEST(DbTimestamp, KnowsTheEndsOfTheRange)
{
    struct Case
    {
        std::string text;
        bool valid;
        bool min;
        bool max;
    };
    // Min and max are judged by the day. Any time on 1400-01-01 counts as the minimum and any time
    // on 9999-12-31 as the maximum. The day after the first and the day before the last count as
    // neither, and so does invalid text.
    const Case cases[] = {
        { DbTimestamp::m_MinTimestamp, true, true, false },
        { "1400-01-01 23:59:59", true, true, false },
        { "1400-01-02 00:00:00", true, false, false },
        { DbTimestamp::m_MaxTimestamp, true, false, true },
        { "9999-12-31 23:59:59", true, false, true },
        { "9999-12-30 23:59:59", true, false, false },
        { "2024-03-05 14:07:09", true, false, false },
        { "word", false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DbTimestamp timestamp(c.text);
        EXPECT_EQ(timestamp.isValid(), c.valid);
        EXPECT_EQ(timestamp.isMinTimestamp(), c.min);
        EXPECT_EQ(timestamp.isMaxTimestamp(), c.max);
    }
    // The range constants must come back unchanged after being read and printed.
    EXPECT_EQ(DbTimestamp(DbTimestamp::m_MinTimestamp).toDbString(), DbTimestamp::m_MinTimestamp);
    EXPECT_EQ(DbTimestamp(DbTimestamp::m_MaxTimestamp).toDbString(), DbTimestamp::m_MaxTimestamp);
}

TEST(DbTimestamp, OrdersByTimeWithInvalidOnesAboveEveryValidOne)
{
    const DbTimestamp early { std::string("2024-03-05 14:07:09") };
    const DbTimestamp later { std::string("2024-03-05 14:07:09.000001") };
    const DbTimestamp max { DbTimestamp::m_MaxTimestamp };
    const DbTimestamp unreadable { std::string("word") };
    const DbTimestamp otherUnreadable { std::string("2024-02-30 00:00:00") };
    const DbTimestamp notATime { boost::posix_time::ptime(boost::posix_time::not_a_date_time) };

    // The two times differ by one microsecond, so these comparisons need full resolution.
    EXPECT_TRUE(early < later);
    EXPECT_TRUE(early <= later);
    EXPECT_TRUE(later > early);
    EXPECT_TRUE(later >= early);
    EXPECT_TRUE(early != later);
    EXPECT_TRUE(early == DbTimestamp(std::string("20240305T140709Z")));

    // Invalid timestamps sort after every valid one, the maximum included, and never equal a valid
    // one.
    for (const DbTimestamp* valid : { &early, &later, &max }) {
        EXPECT_TRUE(unreadable > *valid);
        EXPECT_TRUE(*valid < unreadable);
        EXPECT_FALSE(unreadable == *valid);
    }
    // Invalid values all equal each other, whether they come from bad text or from
    // not_a_date_time. So between two of them < is false and <= is true.
    EXPECT_TRUE(unreadable == otherUnreadable);
    EXPECT_TRUE(unreadable == notATime);
    EXPECT_FALSE(unreadable < otherUnreadable);
    EXPECT_TRUE(unreadable <= otherUnreadable);
}

TEST(DbTimestamp, KeepsATimeItWasGivenAndConvertsIt)
{
    const boost::posix_time::ptime time(boost::gregorian::date(2024, 7, 1), boost::posix_time::hours(12));
    const DbTimestamp timestamp(time);
    EXPECT_EQ(timestamp.toPosixTime(), time);
    const boost::local_time::local_date_time local = timestamp.toLocalDateTime(Eastern());
    EXPECT_EQ(local.local_time(), time - boost::posix_time::hours(4));
    EXPECT_TRUE(local.is_dst());
}

TEST(DbTimestamp, WritesLocalFormsInTheGivenZone)
{
    struct Case
    {
        const char* text;
        const char* db;
        const char* rfc;
        const char* iso;
        const char* isoExtended;
        const char* simple;
    };
    // The first case falls before summer time and shifts by five hours. The second shifts by four,
    // so 02:30 on 1 July becomes 22:30 on 30 June and keeps its half second. Local ISO forms carry
    // no Z.
    const Case cases[] = {
        { "2024-03-05 14:07:09", "2024-03-05 09:07:09", "2024-03-05 09:07:09", "20240305T090709", "2024-03-05T09:07:09",
            "2024-Mar-05 09:07:09" },
        { "2024-07-01 02:30:00.5", "2024-06-30 22:30:00.500000", "2024-06-30 22:30:00", "20240630T223000.500000",
            "2024-06-30T22:30:00.500000", "2024-Jun-30 22:30:00.500000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DbTimestamp timestamp { std::string(c.text) };
        EXPECT_EQ(timestamp.toLocalDbString(Eastern()), c.db);
        EXPECT_EQ(timestamp.toLocalDisplayString(Eastern()), c.db);
        EXPECT_EQ(timestamp.toLocalRfcString(Eastern()), c.rfc);
        EXPECT_EQ(timestamp.toLocalRfcStringExcMinMax(Eastern()), c.rfc);
        EXPECT_EQ(timestamp.toLocalIsoString(Eastern()), c.iso);
        EXPECT_EQ(timestamp.toLocalIsoExtendedString(Eastern()), c.isoExtended);
        EXPECT_EQ(timestamp.toLocalSimpleString(Eastern()), c.simple);
    }
    // With a zero-offset zone, the local ISO form is the UTC one without its trailing Z.
    const time_zone_ptr utc(new posix_time_zone("UTC+00"));
    EXPECT_EQ(DbTimestamp(std::string("2024-03-05 14:07:09")).toLocalIsoString(utc), "20240305T140709");
}

TEST(DbTimestamp, UsesTheMachineZoneWhenNoZoneIsGiven)
{
    // Tokyo is nine hours ahead, so 20:07:09 UTC becomes 05:07:09 the next day, both through a
    // null zone and through toLocalPosixTime.
    testsupport::PinnedTimeZone zone("Asia/Tokyo");
    const DbTimestamp timestamp { std::string("2024-03-05 20:07:09") };
    EXPECT_EQ(timestamp.toLocalDbString(nullptr), "2024-03-06 05:07:09");
    EXPECT_EQ(timestamp.toLocalPosixTime(), boost::posix_time::time_from_string("2024-03-06 05:07:09"));
}

TEST(DbTimestamp, RefusesTheMachineZoneBefore1970ButNeverForTheRangeEnds)
{
    testsupport::PinnedTimeZone zone("UTC");
    // One second before 1970 throws std::out_of_range whenever the machine zone is used. An
    // explicit zone still converts it: 23:59:59 minus five hours is 18:59:59.
    const DbTimestamp old { std::string("1969-12-31 23:59:59") };
    EXPECT_THROW(old.toLocalPosixTime(), std::out_of_range);
    EXPECT_THROW(old.toLocalDbString(nullptr), std::out_of_range);
    EXPECT_THROW(old.toLocalRfcStringExcMinMax(nullptr), std::out_of_range);
    EXPECT_EQ(old.toLocalRfcString(Eastern()), "1969-12-31 18:59:59");

    // toLocalRfcStringExcMinMax returns empty for the range ends under a null zone without
    // throwing, even though the minimum lies before 1970.
    for (const std::string& end : { DbTimestamp::m_MinTimestamp, DbTimestamp::m_MaxTimestamp }) {
        SCOPED_TRACE(end);
        EXPECT_EQ(DbTimestamp(end).toLocalRfcStringExcMinMax(nullptr), "");
        EXPECT_EQ(DbTimestamp(end).toLocalRfcStringExcMinMax(Eastern()), "");
    }
}

// The range ends in a zone that carries them past the calendar (the first day west of UTC, the last day east of
// it) have no local time: every local text form is "", and nothing throws.
TEST(DbTimestamp, WritesNoLocalTextPastTheCalendar)
{
    const time_zone_ptr tokyo(new posix_time_zone("JST+09"));
    // For example, 04:59:59 UTC on the first day minus five hours is 1399-12-31 23:59:59. 15:00
    // UTC on the last day plus nine hours is midnight in the year 10000.
    const struct
    {
        const char* text;
        time_zone_ptr zone;
    } cases[] = {
        { "1400-01-01 00:00:00", Eastern() },
        { "1400-01-01 04:59:59", Eastern() },
        { "9999-12-31 15:00:00", tokyo },
        { "9999-12-31 23:59:59.999999", tokyo },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DbTimestamp timestamp { std::string(c.text) };
        // The timestamps must parse, so the empty outputs can only come from the local conversion.
        ASSERT_TRUE(timestamp.isValid());
        EXPECT_EQ(timestamp.toLocalDbString(c.zone), "");
        EXPECT_EQ(timestamp.toLocalDisplayString(c.zone), "");
        EXPECT_EQ(timestamp.toLocalRfcString(c.zone), "");
        EXPECT_EQ(timestamp.toLocalRfcStringExcMinMax(c.zone), "");
        EXPECT_EQ(timestamp.toLocalIsoString(c.zone), "");
        EXPECT_EQ(timestamp.toLocalIsoExtendedString(c.zone), "");
        EXPECT_EQ(timestamp.toLocalSimpleString(c.zone), "");
    }
    // One second inside the calendar on either side is still written.
    EXPECT_EQ(DbTimestamp(std::string("1400-01-01 05:00:00")).toLocalRfcString(Eastern()), "1400-01-01 00:00:00");
    EXPECT_EQ(DbTimestamp(std::string("9999-12-31 14:59:59")).toLocalRfcString(tokyo), "9999-12-31 23:59:59");
}
