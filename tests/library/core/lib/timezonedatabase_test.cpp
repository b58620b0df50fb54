/*
 * Checks TimeZoneDatabase and the region table it loads from the client resources. The tests cover
 * the table's shape and some exact rows, agreement with the system's zoneinfo around every
 * transition for a range of regions, the default region, and the errors for missing or malformed
 * files. Table readings come from Boost local_date_time, and system readings come from localtime_r
 * with TZ pinned to the region. Both are compared as an offset in seconds east of UTC plus an
 * abbreviation. The fixture tests use the process-wide instance, while the last two tests build
 * their own database.
 */
#include "library/core/lib/timezonedatabase.h"

#include "library/core/lib/utils.h"
#include "resources/clientresources.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using boost::posix_time::ptime;
using boost::posix_time::seconds;
using boost::posix_time::time_from_string;

// The exact first line of the table. The malformed-file test writes it too, so that only the row
// after it is wrong.
const char* const HEADER = "\"ID\",\"STD ABBR\",\"STD NAME\",\"DST ABBR\",\"DST NAME\",\"GMT offset\","
                           "\"DST adjustment\",\"DST Start Date rule\",\"Start time\",\"DST End date rule\","
                           "\"End time\"";

// Registers the client resources before reading the table from them. Splitting on line feeds
// leaves an empty last element when the file ends with one.
QStringList TableLines()
{
    resources::InitClientResources();
    QFile table(":resources/resource.tmz");
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    return QString::fromUtf8(table.readAll()).split('\n');
}

struct Reading
{
    long offset; // seconds east of UTC
    std::string abbreviation;
};

// What the C library says for an instant, with TZ already set to the region.
Reading SystemReading(const ptime& instant)
{
    const std::time_t time = boost::posix_time::to_time_t(instant);
    std::tm local {};
    // tm_gmtoff and tm_zone are the platform's extensions to tm that give the offset and
    // abbreviation in force for the instant.
    localtime_r(&time, &local);
    return { local.tm_gmtoff, local.tm_zone };
}

Reading TableReading(const boost::local_time::time_zone_ptr& zone, const ptime& instant)
{
    // The offset is the wall-clock time minus the UTC instant. For example, 08:00 local at 13:00
    // UTC gives -18000 seconds.
    const boost::local_time::local_date_time local(instant, zone);
    const ptime wallClock = local.local_time();
    return { static_cast<long>((wallClock - instant).total_seconds()), local.zone_abbrev() };
}

class TimeZoneDatabaseTest : public testing::Test
{
protected:
    void SetUp() override { testsupport::LoadTimeZoneTable(); }

    TimeZoneDatabase& database() { return TimeZoneDatabase::instance(); }
};

} // namespace

TEST_F(TimeZoneDatabaseTest, TableLoadsEveryRegionFromTheResource)
{
    const std::vector<std::string> regions = database().getTimeZoneDatabase().region_list();
    ASSERT_GT(regions.size(), 400u);
    EXPECT_EQ(regions.front(), "Africa/Abidjan");
    EXPECT_EQ(regions.back(), "Pacific/Yap");
    // Links are regions too: a key or a setting may name one.
    for (const char* link : { "America/Atka", "Asia/Calcutta", "Europe/Kiev", "Australia/ACT" }) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(database().getTimeZoneDatabase().time_zone_from_region(link));
    }

    // The file holds a header, one row per region and a final empty element from the closing line
    // feed, so the row count is the size minus 2.
    const QStringList lines = TableLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front().toStdString(), HEADER);
    EXPECT_EQ(lines.back(), ""); // the last line ends with a line feed, and no blank line follows
    for (int i = 1; i + 1 < lines.size(); ++i) {
        SCOPED_TRACE(lines.at(i).toStdString());
        EXPECT_TRUE(lines.at(i).startsWith('"') && lines.at(i).endsWith('"'));
        // Ten separators between quoted fields mean exactly eleven fields, matching the header.
        EXPECT_EQ(lines.at(i).count("\",\""), 10);
    }
    EXPECT_EQ(static_cast<std::size_t>(lines.size() - 2), regions.size());
}

TEST_F(TimeZoneDatabaseTest, TableHoldsTheKnownRowsAsTheyAre)
{
    const char* const rows[] = {
        R"("America/New_York","EST","Eastern Standard Time","EDT","Eastern Daylight Time","-05:00:00","+01:00:00","2;0;3","+02:00:00","1;0;11","+02:00:00")",
        R"("Atlantic/Reykjavik","GMT","GMT","","","+00:00:00","+00:00:00","","","","")",
        R"("Europe/London","GMT","GMT","BST","BST","+00:00:00","+01:00:00","-1;0;3","+01:00:00","-1;0;10","+02:00:00")",
        R"("Australia/Sydney","AEST","AEST","AEDT","AEDT","+10:00:00","+01:00:00","1;0;10","+02:00:00","1;0;4","+03:00:00")",
        // Standard time in winter, the higher offset in summer, whatever sign tzdata gives the difference.
        R"("Europe/Dublin","GMT","GMT","IST","IST","+00:00:00","+01:00:00","-1;0;3","+01:00:00","-1;0;10","+02:00:00")",
    };
    const QStringList lines = TableLines();
    // Each row must appear unchanged among the table's lines.
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row)));
    }
}

TEST_F(TimeZoneDatabaseTest, TableAgreesWithTheSystemZoneinfoOnBothSidesOfEveryTransition)
{
    // Regions whose rule has stood for years: both hemispheres, a zone without daylight-saving time, negative
    // daylight-saving time (Dublin), half-hour saving (Lord Howe), a two-hour one (Troll), and transition times
    // beyond the day (Jerusalem at 26:00).
    const char* const regions[] = { "America/New_York", "America/Los_Angeles", "America/St_Johns", "Europe/London",
        "Europe/Dublin", "Europe/Berlin", "Europe/Helsinki", "Australia/Sydney", "Australia/Adelaide",
        "Australia/Lord_Howe", "Pacific/Auckland", "Asia/Tokyo", "Asia/Kolkata", "Atlantic/Reykjavik",
        "America/Sao_Paulo", "Asia/Jerusalem", "Antarctica/Troll" };
    // Every hour of three years is checked. Wherever the offset changes within the next hour, the
    // change is found to the second.
    const int years[] = { 2025, 2026, 2027 };
    const boost::posix_time::time_duration step = boost::posix_time::hours(1);
    for (const char* region : regions) {
        SCOPED_TRACE(region);
        const boost::local_time::time_zone_ptr zone = database().getTimeZoneDatabase().time_zone_from_region(region);
        ASSERT_TRUE(zone);
        // TZ is pinned to the region for one loop iteration so that localtime_r answers for that
        // region.
        testsupport::PinnedTimeZone pinned(region);
        int transitions = 0;
        for (const int year : years) {
            const ptime end(boost::gregorian::date(year + 1, 1, 1));
            for (ptime instant(boost::gregorian::date(year, 1, 1)); instant < end; instant += step) {
                const Reading system = SystemReading(instant);
                const Reading table = TableReading(zone, instant);
                ASSERT_EQ(table.offset, system.offset) << boost::posix_time::to_simple_string(instant);
                ASSERT_EQ(table.abbreviation, system.abbreviation) << boost::posix_time::to_simple_string(instant);
                // If the next hour has the same offset, no change lies in between.
                if (SystemReading(instant + step).offset == system.offset) {
                    continue;
                }
                // Find the transition to the second and compare the last second before it and the first after.
                ptime before = instant;
                ptime after = instant + step;
                // Bisection keeps before on the old offset and after on the new one, halving the
                // gap until they are one second apart. Starting from 3600 seconds this takes about
                // twelve steps.
                while (after - before > seconds(1)) {
                    const ptime middle = before + seconds((after - before).total_seconds() / 2);
                    (SystemReading(middle).offset == system.offset ? before : after) = middle;
                }
                for (const ptime& side : { before, after }) {
                    const Reading expected = SystemReading(side);
                    const Reading actual = TableReading(zone, side);
                    EXPECT_EQ(actual.offset, expected.offset) << boost::posix_time::to_simple_string(side);
                    EXPECT_EQ(actual.abbreviation, expected.abbreviation) << boost::posix_time::to_simple_string(side);
                }
                ++transitions;
            }
        }
        // Two transitions a year over three years gives six for a region with daylight saving, and
        // none otherwise.
        EXPECT_EQ(transitions, zone->has_dst() ? 6 : 0);
    }
}

TEST_F(TimeZoneDatabaseTest, TableStartsDaylightSavingTimeBeforeMidnightWhereTheRuleSaysSo)
{
    // Nuuk changes on the last Sunday of March at -01:00, that is at 23:00 on the Saturday before.
    const boost::local_time::time_zone_ptr zone
        = database().getTimeZoneDatabase().time_zone_from_region("America/Nuuk");
    ASSERT_TRUE(zone);
    testsupport::PinnedTimeZone pinned("America/Nuuk");
    // Each pair lies one second either side of the change in UTC, in two successive years, with a
    // mid-year instant as well.
    for (const char* instant : { "2025-03-29 00:59:59", "2025-03-29 01:00:00", "2026-03-28 00:59:59",
             "2026-03-28 01:00:00", "2025-07-01 12:00:00" }) {
        SCOPED_TRACE(instant);
        const Reading expected = SystemReading(time_from_string(instant));
        const Reading actual = TableReading(zone, time_from_string(instant));
        EXPECT_EQ(actual.offset, expected.offset);
        EXPECT_EQ(actual.abbreviation, expected.abbreviation);
    }
}

TEST_F(TimeZoneDatabaseTest, KeepsTheDefaultRegionNameEvenWhenTheTableLacksIt)
{
    // Before any default is set, the name is empty and the pointer null.
    EXPECT_EQ(database().getDefaultTimeZoneRegion(), "");
    EXPECT_FALSE(database().getDefaultTimeZonePtr());

    // An unknown region is refused, yet its name is kept while the pointer stays null.
    EXPECT_FALSE(database().setDefaultTimeZone("Nowhere/Atlantis"));
    EXPECT_EQ(database().getDefaultTimeZoneRegion(), "Nowhere/Atlantis");
    EXPECT_FALSE(database().getDefaultTimeZonePtr());

    EXPECT_TRUE(database().setDefaultTimeZone("America/New_York"));
    EXPECT_EQ(database().getDefaultTimeZoneRegion(), "America/New_York");
    ASSERT_TRUE(database().getDefaultTimeZonePtr());
    EXPECT_EQ(database().getDefaultTimeZonePtr()->std_zone_abbrev(), "EST");

    // Names are exact and case-sensitive.
    EXPECT_FALSE(database().setDefaultTimeZone("america/new_york"));
}

TEST(TimeZoneDatabase, LoadsNothingFromAnEmptyPath)
{
    // A separately built database starts empty and is not the singleton the other tests use.
    TimeZoneDatabase database;
    // An empty path loads nothing and throws nothing, so afterwards no region can become the
    // default.
    database.loadFromFile("");
    EXPECT_TRUE(database.getTimeZoneDatabase().region_list().empty());
    EXPECT_FALSE(database.setDefaultTimeZone("America/New_York"));
}

TEST(TimeZoneDatabase, ReportsAMissingOrMalformedTable)
{
    TimeZoneDatabase database;
    try {
        database.loadFromFile("/nonexistent/resource.tmz");
        ADD_FAILURE() << "no error for a missing file";
    } catch (const boost::local_time::data_not_accessible& error) {
        // Boost's error text includes the path it could not open.
        EXPECT_EQ(std::string(error.what()),
            "Unable to locate or access the required datafile. Filespec: /nonexistent/resource.tmz");
    }

    QTemporaryDir directory;
    const QString path = directory.filePath("bad.tmz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A row with two fields instead of eleven makes loading throw bad_field_count.
    file.write(QByteArray(HEADER) + "\n\"Europe/Nowhere\",\"XST\"\n");
    file.close();
    EXPECT_THROW(database.loadFromFile(path.toStdString()), boost::local_time::bad_field_count);
}
