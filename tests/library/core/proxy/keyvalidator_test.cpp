/*
 * Pins the machine zone and the current UTC time, builds document and folder keys whose security
 * descriptor holds the terms under test, and compares the bitmask of failed conditions that each
 * validator's conditions() returns. The validators look up regions in a small boost::local_time
 * zone database built here, so daylight-saving edges can be traced exactly. The rows show month
 * and weekday judged on the machine's clock, hours on the region's wall clock and expiry in UTC.
 * Further rows cover unreadable or missing terms.
 */
#include "library/core/proxy/documentkeyvalidator.h"
#include "library/core/proxy/folderkeyvalidator.h"
#include "schema/documentkey3.pb.h"
#include "schema/folderkey3.pb.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using brv::data::DocumentKey;

// A few regions in the layout of the client's time-zone table: New York with its daylight-saving rule, Tokyo
// without one.
boost::local_time::tz_database RegionDatabase()
{
    // The rows follow boost's CSV zone layout: id, abbreviations and names, UTC offset, daylight
    // shift, then start and end rules as week;weekday;month, each with its switch time. Under that
    // layout New York moves forward on the second Sunday of March and back on the first Sunday of
    // November, both at 02:00.
    std::istringstream table(
        "\"America/New_York\",\"EST\",\"EST\",\"EDT\",\"EDT\",\"-05:00:00\",\"+01:00:00\",\"2;0;3\",\"+02:00:00\","
        "\"1;0;11\",\"+02:00:00\"\n"
        "\"Asia/Tokyo\",\"JST\",\"JST\",\"\",\"\",\"+09:00:00\",\"+00:00:00\",\"\",\"\",\"\",\"+00:00:00\"\n");
    boost::local_time::tz_database database;
    database.load_from_stream(table);
    return database;
}

// Sets bits 0 through 19, so the switch and every month and weekday flag named below is among
// them. A row clears a single flag with & ~ to test that flag alone.
constexpr unsigned ALWAYS = 0xFFFFF;
constexpr unsigned SWITCH = 1U << 0;
constexpr unsigned JANUARY = 1U << 1;
constexpr unsigned FEBRUARY = 1U << 2;
constexpr unsigned MARCH = 1U << 3;
constexpr unsigned WEDNESDAY = 1U << 16;
constexpr unsigned FRIDAY = 1U << 18;
constexpr unsigned SATURDAY = 1U << 19;
// A date far enough ahead that no row reaches it.
const char* const NEVER = "9999-12-31 00:00:00";
const char* const NEW_YORK = "America/New_York";

struct Row
{
    const char* name;
    const char* machineZone;
    const char* now; // UTC
    // Written unchanged into the descriptor's active field; the flags above are its bits.
    unsigned active;
    const char* from;
    const char* to;
    const char* region;
    const char* expiration;
    unsigned permissions;
    // OR of the condition flags the validator should report; 0 means the key is open.
    std::uint64_t expected;
};

// Fills only the security descriptor. The row's name, machine zone and current time do not go into
// the key; they act through the pinned zone and clock instead.
DocumentKey Key(const Row& row)
{
    DocumentKey key;
    auto* descriptor = key.mutable_document_key_security_descriptor();
    descriptor->set_active(row.active);
    descriptor->set_active_from(row.from);
    descriptor->set_active_to(row.to);
    descriptor->set_active_region(row.region);
    descriptor->set_expiration_date(row.expiration);
    descriptor->set_permissions(row.permissions);
    return key;
}

// Hour rows convert the UTC time to the region's clock. 14:00Z is 09:00 EST and opens a 09:00 to
// 17:00 window, 22:00Z is 17:00 and still open, and one second outside either end gives
// NotActiveNow. In July, 00:30Z is 20:30 EDT the evening before, inside 08:00 to 23:00, and 23:30Z
// is 08:30 the next morning in Tokyo. An unknown region reads the hours in UTC and an empty region
// skips them. A window of 22:00 to 06:00 does not wrap past midnight, so 23:00 EST is closed.
TEST(DocumentKeyValidator, WeighsEveryConditionAgainstThePinnedClock)
{
    const auto database = RegionDatabase();
    // With 00:00:00 at both ends no hours limit applies. Daylight-saving rows: a start in the
    // skipped hour opens at the change, 07:00Z, and an end there closes one second after it. In
    // the repeated hour both ends take the first, EDT pass, so 01:30 means 05:30Z, and 01:15 EST
    // at 06:15Z is past an 01:30 end. Expiry ignores the machine zone: 00:00Z on the expiry date
    // is expired even though New York's clock still shows the previous evening.
    const Row rows[] = {
        { "defaults", "UTC", "2025-01-15 12:00:00", ALWAYS, "00:00:00", "00:00:00", NEW_YORK, NEVER, 1, 0 },
        { "switched off and expired", "UTC", "2025-01-15 12:00:00", ALWAYS & ~SWITCH, "00:00:00", "00:00:00", "",
            "2020-01-01 00:00:00", 1, NotActive | HasExpiredDate },
        { "month cleared", "UTC", "2025-01-15 12:00:00", ALWAYS & ~JANUARY, "00:00:00", "00:00:00", "", NEVER, 1,
            NotActiveMonth },
        { "weekday cleared", "UTC", "2025-01-15 12:00:00", ALWAYS & ~WEDNESDAY, "00:00:00", "00:00:00", "", NEVER, 1,
            NotActiveDay },
        { "no view permission", "UTC", "2025-01-15 12:00:00", ALWAYS, "00:00:00", "00:00:00", "", NEVER, 0xFFE,
            ViewPermissionDenied },

        // Month and weekday on the machine's clock: a Friday evening in February west of UTC is a Saturday in
        // March by UTC, and a Saturday in March east of UTC is still a Friday in February by UTC.
        { "west evening, its own day", "America/New_York", "2025-03-01 02:00:00", SWITCH | FEBRUARY | FRIDAY,
            "00:00:00", "00:00:00", "", NEVER, 1, 0 },
        { "west evening, the UTC day", "America/New_York", "2025-03-01 02:00:00", SWITCH | MARCH | SATURDAY, "00:00:00",
            "00:00:00", "", NEVER, 1, NotActiveMonth | NotActiveDay },
        { "east morning, its own day", "Asia/Tokyo", "2025-02-28 16:00:00", SWITCH | MARCH | SATURDAY, "00:00:00",
            "00:00:00", "", NEVER, 1, 0 },
        { "east morning, the UTC day", "Asia/Tokyo", "2025-02-28 16:00:00", SWITCH | FEBRUARY | FRIDAY, "00:00:00",
            "00:00:00", "", NEVER, 1, NotActiveMonth | NotActiveDay },

        // Hours on the region's wall clock, both ends inside the window.
        { "at the start", "UTC", "2025-01-15 14:00:00", ALWAYS, "09:00:00", "17:00:00", NEW_YORK, NEVER, 1, 0 },
        { "before the start", "UTC", "2025-01-15 13:59:59", ALWAYS, "09:00:00", "17:00:00", NEW_YORK, NEVER, 1,
            NotActiveNow },
        { "at the end", "UTC", "2025-01-15 22:00:00", ALWAYS, "09:00:00", "17:00:00", NEW_YORK, NEVER, 1, 0 },
        { "after the end", "UTC", "2025-01-15 22:00:01", ALWAYS, "09:00:00", "17:00:00", NEW_YORK, NEVER, 1,
            NotActiveNow },
        { "region evening after UTC midnight", "UTC", "2025-07-16 00:30:00", ALWAYS, "08:00:00", "23:00:00", NEW_YORK,
            NEVER, 1, 0 },
        { "region night after the end", "UTC", "2025-07-16 03:30:00", ALWAYS, "08:00:00", "23:00:00", NEW_YORK, NEVER,
            1, NotActiveNow },
        { "region morning before UTC midnight", "UTC", "2025-07-15 23:30:00", ALWAYS, "08:00:00", "10:00:00",
            "Asia/Tokyo", NEVER, 1, 0 },
        { "unknown region read as UTC, open", "UTC", "2025-01-15 09:00:00", ALWAYS, "09:00:00", "17:00:00",
            "Mars/Olympus", NEVER, 1, 0 },
        { "unknown region read as UTC, closed", "UTC", "2025-01-15 08:59:59", ALWAYS, "09:00:00", "17:00:00",
            "Mars/Olympus", NEVER, 1, NotActiveNow },
        { "empty region", "UTC", "2025-01-15 03:00:00", ALWAYS, "09:00:00", "17:00:00", "", NEVER, 1, 0 },
        { "end before start", "UTC", "2025-01-15 04:00:00", ALWAYS, "22:00:00", "06:00:00", NEW_YORK, NEVER, 1,
            NotActiveNow },

        // Expiry turns at 00:00 UTC of its date.
        { "day before expiry", "Asia/Tokyo", "2030-04-30 23:59:59", ALWAYS, "00:00:00", "00:00:00", "",
            "2030-05-01 00:00:00", 1, 0 },
        { "expiry day", "America/New_York", "2030-05-01 00:00:00", ALWAYS, "00:00:00", "00:00:00", "",
            "2030-05-01 00:00:00", 1, HasExpiredDate },
        { "always past", "UTC", "2025-01-15 12:00:00", ALWAYS, "00:00:00", "00:00:00", "", "1400-01-01 00:00:00", 1,
            HasExpiredDate },

        // Spring forward in New York on 2025-03-09: 02:00 EST jumps to 03:00 EDT at 07:00Z.
        { "start in the gap, before the change", "UTC", "2025-03-09 06:59:59", ALWAYS, "02:30:00", "17:00:00", NEW_YORK,
            NEVER, 1, NotActiveNow },
        { "start in the gap, at the change", "UTC", "2025-03-09 07:00:00", ALWAYS, "02:30:00", "17:00:00", NEW_YORK,
            NEVER, 1, 0 },
        { "start in the gap, the afternoon", "UTC", "2025-03-09 21:00:00", ALWAYS, "02:30:00", "17:00:00", NEW_YORK,
            NEVER, 1, 0 },
        { "end in the gap, at the change", "UTC", "2025-03-09 07:00:00", ALWAYS, "01:00:00", "02:30:00", NEW_YORK,
            NEVER, 1, 0 },
        { "end in the gap, after the change", "UTC", "2025-03-09 07:00:01", ALWAYS, "01:00:00", "02:30:00", NEW_YORK,
            NEVER, 1, NotActiveNow },

        // Fall back in New York on 2025-11-02: 02:00 EDT returns to 01:00 EST at 06:00Z.
        { "end in the repeated hour, first pass", "UTC", "2025-11-02 05:15:00", ALWAYS, "01:00:00", "01:30:00",
            NEW_YORK, NEVER, 1, 0 },
        { "end in the repeated hour, second pass", "UTC", "2025-11-02 06:15:00", ALWAYS, "01:00:00", "01:30:00",
            NEW_YORK, NEVER, 1, NotActiveNow },
        { "start in the repeated hour, before it", "UTC", "2025-11-02 05:29:59", ALWAYS, "01:30:00", "03:00:00",
            NEW_YORK, NEVER, 1, NotActiveNow },
        { "start in the repeated hour, first pass", "UTC", "2025-11-02 05:30:00", ALWAYS, "01:30:00", "03:00:00",
            NEW_YORK, NEVER, 1, 0 },

        // Conditions that cannot be read close the key as expired.
        { "unreadable hours", "UTC", "2025-01-15 12:00:00", ALWAYS, "09:xx:00", "17:00:00", NEW_YORK, NEVER, 1,
            HasExpiredDate },
        { "one end missing", "UTC", "2025-01-15 12:00:00", ALWAYS, "", "17:00:00", NEW_YORK, NEVER, 1, HasExpiredDate },
        { "unreadable expiration", "UTC", "2025-01-15 12:00:00", ALWAYS, "00:00:00", "00:00:00", "", "someday", 1,
            HasExpiredDate },
        { "impossible expiration", "UTC", "2025-01-15 12:00:00", ALWAYS, "00:00:00", "00:00:00", "",
            "2030-02-30 00:00:00", 1, HasExpiredDate },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Pinned for each row, so month and weekday are read in that row's zone. 02:00Z on 1 March
        // is 21:00 on 28 February in New York, and 16:00Z on 28 February is 01:00 on 1 March in
        // Tokyo.
        const testsupport::PinnedTimeZone zone(row.machineZone);
        // Both pinned objects go out of scope at the end of the iteration, and the next row builds
        // its own.
        const testsupport::PinnedClock clock(row.now);
        // Each row gets a fresh key and validator, and only the conditions() bitmask is compared.
        EXPECT_EQ(DocumentKeyValidator(Key(row), database).conditions(), row.expected);
    }
}

// A default key has no descriptor, so every term reads as zero or empty. Active 0 fails the
// switch, month and weekday, and permissions 0 deny viewing. The empty expiration counts as
// expired, and because the region is empty as well, no NotActiveNow is expected.
TEST(DocumentKeyValidator, ClosesAKeyWithoutDescriptorWithoutThrowing)
{
    const auto database = RegionDatabase();
    const testsupport::PinnedTimeZone zone("UTC");
    const testsupport::PinnedClock clock("2025-01-15 12:00:00");
    const DocumentKey key;
    EXPECT_EQ(DocumentKeyValidator(key, database).conditions(),
        NotActive | NotActiveMonth | NotActiveDay | HasExpiredDate | ViewPermissionDenied);
}

// Hours outside the day and dates outside the calendar, as a faulty or hostile server may send them, make the key
// unreadable: both validators close it as expired with a warning, in any region, and nothing throws.
TEST(KeyValidator, AbsurdHoursOrExpirationCloseTheKeyAsExpired)
{
    const auto database = RegionDatabase();
    const testsupport::PinnedTimeZone zone("UTC");
    const testsupport::PinnedClock clock("2025-01-15 12:00:00");
    const struct
    {
        const char* name;
        const char* from;
        const char* to;
        const char* expiration;
    } rows[] = {
        { "hours end thousands of years on", "08:00:00", "99999999:00", NEVER },
        { "hours end thousands of years back", "08:00:00", "-99999999:00", NEVER },
        { "a far date as the start", "203142031-01-01", "17:00:00", NEVER },
        { "a second past the day", "08:00:00", "24:00:01", NEVER },
        { "a second before the day", "-00:00:01", "17:00:00", NEVER },
        { "expiration year of nine digits", "00:00:00", "00:00:00", "203142031-01-01" },
        { "expiration with a letter before its digits", "00:00:00", "00:00:00",
            "\xc3\xa9"
            "11111-01-01" },
    };
    for (const auto& row : rows) {
        // Each case runs in New York, Tokyo and an unknown region, so the outcome cannot depend on
        // which region lookup succeeds.
        for (const char* region : { NEW_YORK, "Asia/Tokyo", "Mars/Olympus" }) {
            SCOPED_TRACE(std::string(row.name) + " in " + region);
            // Permissions 0x41 keep the view bit set for both key kinds, so HasExpiredDate is the
            // only flag expected. The empty now and the UTC zone in this row are not read by
            // Key().
            const Row terms { row.name, "UTC", "", ALWAYS, row.from, row.to, region, row.expiration, 0x41, 0 };
            // The folder key receives the same descriptor contents, so both validators judge
            // identical terms.
            brv::data::FolderKey folderKey;
            *folderKey.mutable_folder_key_security_descriptor() = Key(terms).document_key_security_descriptor();
            // Created before either validator runs, so it captures the warnings of both; the
            // expected count of 2 is one warning per validator.
            testsupport::MessageRecorder messages;
            EXPECT_EQ(DocumentKeyValidator(Key(terms), database).conditions(), std::uint64_t(HasExpiredDate));
            EXPECT_EQ(FolderKeyValidator(folderKey, database).conditions(), std::uint64_t(HasExpiredDate));
            EXPECT_EQ(messages.warnings().size(), 2);
        }
    }
}

// Permissions 0x40, without bit 0, are denied viewing, while 0x41 opens the key. With active set
// to ALWAYS, expiry at NEVER, and hours and region left empty, permissions are the only term in
// play.
TEST(FolderKeyValidator, AddsTheFolderViewPermission)
{
    const auto database = RegionDatabase();
    const testsupport::PinnedTimeZone zone("UTC");
    const testsupport::PinnedClock clock("2025-01-15 12:00:00");
    brv::data::FolderKey key;
    auto* descriptor = key.mutable_folder_key_security_descriptor();
    descriptor->set_active(ALWAYS);
    descriptor->set_expiration_date(NEVER);
    descriptor->set_permissions(0x40);
    EXPECT_EQ(FolderKeyValidator(key, database).conditions(), ViewPermissionDenied);
    descriptor->set_permissions(0x41);
    EXPECT_EQ(FolderKeyValidator(key, database).conditions(), 0U);
}

} // namespace
