/*
 * Checks TimeZone, which looks up its region in the TimeZoneDatabase singleton, and the i18n
 * helpers built on it. Region Universal always gives Reykjavik's zone with no offset. Region
 * Default, and a region value such as 5, follow the database's default region. A named region
 * missing from the table keeps its name but has no description, so its abbreviations and period
 * are empty and its daylight-saving checks are false. The abbreviation in force and the
 * daylight-saving period depend on the pinned clock, and the period's year also depends on the
 * machine's pinned zone.
 */
#include "library/core/lib/timezone.h"

#include "library/core/lib/i18n.h"
#include "library/core/lib/timezonedatabase.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

namespace {

using boost::posix_time::time_from_string;

class TimeZoneTest : public testing::Test
{
protected:
    // Loads the region table before each test, since every TimeZone built here looks up its region
    // in it.
    void SetUp() override { testsupport::LoadTimeZoneTable(); }
};

} // namespace

TEST_F(TimeZoneTest, RegionZeroIsUniversalTimeWhateverTheDefault)
{
    TimeZoneDatabase::instance().setDefaultTimeZone("America/New_York");
    // Universal ignores the New York default just set.
    const TimeZone zone(TimeZone::Universal);
    EXPECT_EQ(zone.getRegion(), "Atlantic/Reykjavik");
    ASSERT_TRUE(zone.getTimeZone());
    EXPECT_EQ(zone.getTimeZone()->base_utc_offset(), boost::posix_time::hours(0));
    EXPECT_FALSE(zone.hasDaylightSavingTime());
}

TEST_F(TimeZoneTest, RegionOneFollowsTheDefaultRegion)
{
    // With no default region set, Default gives an empty name and a null description.
    const TimeZone unset(TimeZone::Default);
    EXPECT_EQ(unset.getRegion(), "");
    EXPECT_FALSE(unset.getTimeZone());

    TimeZoneDatabase::instance().setDefaultTimeZone("Australia/Sydney");
    // A region value outside the named ones behaves like Default, sharing the database's own
    // description pointer.
    for (const TimeZone::Region region : { TimeZone::Default, static_cast<TimeZone::Region>(5) }) {
        const TimeZone zone(region);
        EXPECT_EQ(zone.getRegion(), "Australia/Sydney");
        ASSERT_TRUE(zone.getTimeZone());
        EXPECT_EQ(zone.getTimeZone(), TimeZoneDatabase::instance().getDefaultTimeZonePtr());
    }
}

TEST_F(TimeZoneTest, GivesTheTablesAbbreviations)
{
    struct Case
    {
        const char* region;
        const char* standard;
        const char* daylight;
        bool hasDaylight;
    };
    // Dublin is given GMT as standard and IST as daylight. Zones without daylight saving have an
    // empty daylight abbreviation.
    const Case cases[] = {
        { "America/New_York", "EST", "EDT", true }, { "Australia/Sydney", "AEST", "AEDT", true },
        { "Europe/Dublin", "GMT", "IST", true }, { "Atlantic/Reykjavik", "GMT", "", false },
        { "Asia/Tokyo", "JST", "", false },
        { "Nowhere/Atlantis", "", "", false }, // not in the table: the name stays, nothing else
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        const TimeZone zone(c.region);
        EXPECT_EQ(zone.getRegion(), c.region);
        EXPECT_EQ(zone.getTimeZoneStandardAbbrev(), c.standard);
        EXPECT_EQ(zone.getTimeZoneDaylightSavingTimeAbbrev(), c.daylight);
        EXPECT_EQ(zone.hasDaylightSavingTime(), c.hasDaylight);
    }
}

TEST_F(TimeZoneTest, GivesTheAbbreviationInForceNow)
{
    struct Case
    {
        const char* region;
        const char* now;
        const char* abbreviation;
    };
    // The New York cases bracket each changeover by one second in UTC. 07:00 UTC is 02:00 EST,
    // when summer time begins, and 06:00 UTC is 02:00 EDT, when it ends.
    const Case cases[] = {
        { "America/New_York", "2025-01-15 12:00:00", "EST" },
        { "America/New_York", "2025-07-15 12:00:00", "EDT" },
        { "America/New_York", "2025-03-09 06:59:59", "EST" },
        { "America/New_York", "2025-03-09 07:00:00", "EDT" },
        { "America/New_York", "2025-11-02 05:59:59", "EDT" },
        { "America/New_York", "2025-11-02 06:00:00", "EST" },
        // Summer in the southern hemisphere spans the new year.
        { "Australia/Sydney", "2025-01-15 12:00:00", "AEDT" },
        { "Australia/Sydney", "2025-07-15 12:00:00", "AEST" },
        { "Australia/Sydney", "2025-12-25 12:00:00", "AEDT" },
        { "Europe/Dublin", "2025-01-15 12:00:00", "GMT" },
        { "Europe/Dublin", "2025-07-15 12:00:00", "IST" },
        { "Atlantic/Reykjavik", "2025-07-15 12:00:00", "GMT" },
        { "Nowhere/Atlantis", "2025-07-15 12:00:00", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " at " + c.now);
        testsupport::PinnedClock clock(c.now);
        // The abbreviation is read for the pinned instant, so the same region answers differently
        // through the year.
        EXPECT_EQ(TimeZone(c.region).getTimeZoneAbbrev(), c.abbreviation);
    }
}

TEST_F(TimeZoneTest, GivesThisYearsDaylightSavingPeriod)
{
    struct Case
    {
        const char* region;
        const char* now;
        const char* period;
    };
    // The period is written month/day/two-digit year, start to end, and Sydney's runs from October
    // into the next April. Zones without daylight saving, and unknown ones, give an empty string.
    const Case cases[] = {
        { "America/New_York", "2025-06-01 12:00:00", "03/09/25 - 11/02/25" },
        { "Europe/London", "2025-06-01 12:00:00", "03/30/25 - 10/26/25" },
        { "Europe/Dublin", "2025-06-01 12:00:00", "03/30/25 - 10/26/25" },
        { "Australia/Sydney", "2025-06-01 12:00:00", "10/05/25 - 04/05/26" },
        { "Atlantic/Reykjavik", "2025-06-01 12:00:00", "" },
        { "Nowhere/Atlantis", "2025-06-01 12:00:00", "" },
        // Already 2026 on the machine's own clock in Tokyo.
        { "America/New_York", "2025-12-31 20:00:00", "03/08/26 - 11/01/26" },
    };
    // The year comes from the machine's local date. Pinning the machine to Tokyo, nine hours ahead
    // of UTC, lets the last case fall in the next year.
    testsupport::PinnedTimeZone machine("Asia/Tokyo");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " at " + c.now);
        testsupport::PinnedClock clock(c.now);
        EXPECT_EQ(TimeZone(c.region).getDaylightSavingTimePeriod(), c.period);
    }
}

TEST_F(TimeZoneTest, TellsWhetherAWallClockTimeIsInDaylightSavingTime)
{
    struct Case
    {
        const char* region;
        const char* wallClock;
        bool contained;
    };
    // These are wall-clock times in the region. The period includes its start and excludes its
    // end: New York's 02:00 is inside at the start and outside at the end. Sydney's period ends at
    // 03:00 and starts at 02:00.
    const Case cases[] = {
        { "America/New_York", "2025-03-09 01:59:59", false },
        { "America/New_York", "2025-03-09 02:00:00", true },
        { "America/New_York", "2025-07-01 12:00:00", true },
        { "America/New_York", "2025-11-02 01:59:59", true },
        { "America/New_York", "2025-11-02 02:00:00", false },
        { "America/New_York", "2025-12-25 12:00:00", false },
        { "Australia/Sydney", "2025-01-15 12:00:00", true },
        { "Australia/Sydney", "2025-04-06 02:59:59", true },
        { "Australia/Sydney", "2025-04-06 03:00:00", false },
        { "Australia/Sydney", "2025-07-01 12:00:00", false },
        { "Australia/Sydney", "2025-10-05 01:59:59", false },
        { "Australia/Sydney", "2025-10-05 02:00:00", true },
        { "Australia/Sydney", "2025-12-25 12:00:00", true },
        { "Atlantic/Reykjavik", "2025-07-01 12:00:00", false },
        { "Nowhere/Atlantis", "2025-07-01 12:00:00", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " at " + c.wallClock);
        EXPECT_EQ(TimeZone(c.region).daylightSavingTimeContains(time_from_string(c.wallClock)), c.contained);
    }
    // A not-a-date-time argument gives false rather than throwing.
    EXPECT_FALSE(TimeZone("America/New_York")
                     .daylightSavingTimeContains(boost::posix_time::ptime(boost::posix_time::not_a_date_time)));
}

TEST_F(TimeZoneTest, SharesTheDescriptionBetweenCopies)
{
    const TimeZone zone("Europe/London");
    // A copy points at the same description as the original.
    const TimeZone copy = zone;
    EXPECT_EQ(copy.getRegion(), "Europe/London");
    EXPECT_EQ(copy.getTimeZone(), zone.getTimeZone());
}

TEST_F(TimeZoneTest, I18nWritesInTheClassicLocaleAndAbbreviatesTheDefaultRegion)
{
    // i18n writes in the classic C locale. Its abbreviation follows whichever default region is
    // set at the moment of the call, and is empty while none is set.
    EXPECT_EQ(i18n::GetLocale(), "C");
    testsupport::PinnedClock clock("2025-01-15 12:00:00");
    EXPECT_EQ(i18n::GetTimeZoneAbbrev(), "");
    TimeZoneDatabase::instance().setDefaultTimeZone("Australia/Sydney");
    EXPECT_EQ(i18n::GetTimeZoneAbbrev(), "AEDT");
    TimeZoneDatabase::instance().setDefaultTimeZone("America/New_York");
    EXPECT_EQ(i18n::GetTimeZoneAbbrev(), "EST");
}
