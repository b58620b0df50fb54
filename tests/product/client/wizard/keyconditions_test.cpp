/*
 * Checks the keyconditions helpers that turn wizard inputs into stored key fields and summary
 * text. Date storage is tested row by row under a pinned time zone, because the stored day must
 * not depend on the machine's zone. The text test also pins the clock, so that "today" and
 * "tomorrow" are fixed. Passcode storage is checked through the Cryptographer singleton's own hash
 * and decode calls rather than against fixed bytes.
 */
#include "product/client/wizard/keyconditions.h"

#include "library/security/cryptographer.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// The day picked is the day stored, whatever the machine's zone: east of UTC the local midnight is still the
// day before in UTC, which must not shift the stored date.
TEST(KeyConditions, StoresTheChosenDayAtMidnightInEveryZone)
{
    // Tokyo and Helsinki lie east of UTC, Los Angeles west, and Kiritimati at UTC+14 is paired
    // with a leap day. The last two rows show that an invalid date, or a year past 9999, stores an
    // empty string.
    const struct
    {
        const char* zone;
        QDate date;
        const char* stored;
    } rows[] = {
        { "Asia/Tokyo", QDate(2027, 6, 10), "2027-06-10 00:00:00" },
        { "Europe/Helsinki", QDate(2027, 6, 10), "2027-06-10 00:00:00" },
        { "UTC", QDate(2027, 6, 10), "2027-06-10 00:00:00" },
        { "America/Los_Angeles", QDate(2027, 6, 10), "2027-06-10 00:00:00" },
        { "Pacific/Kiritimati", QDate(2028, 2, 29), "2028-02-29 00:00:00" },
        { "Asia/Tokyo", QDate(9999, 12, 31), "9999-12-31 00:00:00" },
        { "Asia/Tokyo", QDate(), "" },
        { "Asia/Tokyo", QDate(10000, 1, 1), "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + row.date.toString(Qt::ISODate).toStdString());
        // Pinned inside the loop so each row converts under its own zone.
        testsupport::PinnedTimeZone zone(row.zone);
        EXPECT_EQ(keyconditions::ExpirationDateText(row.date), row.stored);
    }
}

TEST(KeyConditions, CountsSessionSecondsOnlyForARestrictedPositiveDuration)
{
    // Units index 0 counts minutes and 1 counts hours: 90 minutes is 5400 seconds, and 28800 hours
    // is 103680000, still within int. A zero count gives 0, and an unrestricted duration gives 0
    // whatever the count.
    const struct
    {
        bool restricted;
        int count;
        int units;
        int seconds;
    } rows[] = {
        { true, 90, 0, 5400 },
        { true, 2, 1, 7200 },
        { true, 1, 0, 60 },
        { true, 28800, 1, 103680000 },
        { true, 0, 1, 0 },
        { false, 90, 0, 0 },
        { false, 2, 1, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.restricted << " " << row.count << " " << row.units);
        EXPECT_EQ(keyconditions::SessionDurationSeconds(row.restricted, row.count, row.units), row.seconds);
    }
}

TEST(KeyConditions, GivesADailyWindowOnlyForAnOrderedPairInARegion)
{
    // A window needs restriction, two valid times with from strictly before to, and a non-empty
    // region. Equal times give no window, and so do reversed ones such as a span across midnight.
    const struct
    {
        const char* name;
        bool restricted;
        QTime from;
        QTime to;
        const char* region;
        bool window;
    } rows[] = {
        { "office hours", true, QTime(8, 0), QTime(17, 0), "Europe/Paris", true },
        { "not restricted", false, QTime(8, 0), QTime(17, 0), "Europe/Paris", false },
        { "equal times", true, QTime(9, 0), QTime(9, 0), "Europe/Paris", false },
        { "reversed", true, QTime(17, 0), QTime(8, 0), "Europe/Paris", false },
        { "no region", true, QTime(8, 0), QTime(17, 0), "", false },
        { "invalid time", true, QTime(), QTime(17, 0), "Europe/Paris", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(keyconditions::HasDailyWindow(row.restricted, row.from, row.to, row.region), row.window);
    }
}

TEST(KeyConditions, StoresAPasscodeThatDecodesAgainstItsDigitsOnly)
{
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    // The same digits stored twice must give different strings, and neither may contain the digits
    // in plain form. Each must still decode against the hash of "2468" and reject the hash of
    // "2469".
    const std::string first = keyconditions::StoredPasscode("2468");
    const std::string second = keyconditions::StoredPasscode("2468");
    EXPECT_NE(first, second) << "each passcode is salted afresh";
    EXPECT_EQ(first.find("2468"), std::string::npos);
    EXPECT_TRUE(cryptographer->decodePassword(cryptographer->hashPassword("2468"), first));
    EXPECT_TRUE(cryptographer->decodePassword(cryptographer->hashPassword("2468"), second));
    EXPECT_FALSE(cryptographer->decodePassword(cryptographer->hashPassword("2469"), first));
}

TEST(KeyConditions, WritesDatesAndTimesWithEnglishNames)
{
    // The pinned clock makes today 2026-12-12 in UTC, which decides the template
    // ExpirationSentence picks.
    testsupport::PinnedClock clock(std::string("2026-12-12 10:00:00"));
    testsupport::PinnedTimeZone zone("UTC");
    EXPECT_EQ(keyconditions::LongDate(QDate(2031, 6, 10)), "Tuesday, June 10, 2031");
    EXPECT_EQ(keyconditions::ShortTime(QTime(8, 0)), "8:00 AM");
    EXPECT_EQ(keyconditions::ShortTime(QTime(17, 30)), "5:30 PM");
    // The today and tomorrow templates take the long date as %1. The later template takes the date
    // as %1 and the day count as %2.
    const QString today = "today %1", tomorrow = "tomorrow %1", later = "%1 in %2";
    EXPECT_EQ(keyconditions::ExpirationSentence(QDate(2026, 12, 12), today, tomorrow, later),
        "today Saturday, December 12, 2026");
    EXPECT_EQ(keyconditions::ExpirationSentence(QDate(2026, 12, 13), today, tomorrow, later),
        "tomorrow Sunday, December 13, 2026");
    // From 2026-12-12 to 2027-12-12 is 365 days, since no February 29 falls in between.
    EXPECT_EQ(keyconditions::ExpirationSentence(QDate(2027, 12, 12), today, tomorrow, later),
        "Sunday, December 12, 2027 in 365");
}

} // namespace
