/*
 * Tests two pages. The session-duration page has a restricted choice with a spin box and a
 * minutes/hours unit box. The expiration-date page has thirteen radio presets and a calendar. The
 * expiration tests pin the machine's zone and clock before building the page, because its presets
 * count from the local date at that instant. The last preset, Select, unlocks the calendar for a
 * free choice no earlier than tomorrow. Both pages are checked for start values, field values and
 * that going back and forward keeps them.
 */
#include "product/client/wizard/selectexpirationdatewizardpage.h"
#include "product/client/wizard/selectsessiondurationwizardpage.h"
#include "tests/product/client/wizard/wizardpagefixture.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

using SessionDurationPage = WizardPageFixture;

TEST_F(SessionDurationPage, StartsUnrestrictedWithSixtyMinutesAndHiddenInputs)
{
    auto* page = addPage<SelectSessionDurationWizardPage>();
    EXPECT_FALSE(m_wizard.field("restrictedDuration").toBool());
    EXPECT_EQ(m_wizard.field("durationSpinBox").toInt(), 60);
    EXPECT_EQ(m_wizard.field("durationComboBox").toInt(), 0);
    auto* spin = page->findChild<QSpinBox*>();
    auto* units = page->findChild<QComboBox*>();
    EXPECT_TRUE(spin->isHidden());
    EXPECT_TRUE(units->isHidden());
    for (QLabel* label : page->findChildren<QLabel*>()) {
        EXPECT_TRUE(label->isHidden()) << label->text().toStdString();
    }
    EXPECT_EQ(units->itemText(0), "Minutes");
    EXPECT_EQ(units->itemText(1), "Hours");
}

TEST_F(SessionDurationPage, KeepsTheDurationBetweenOneAndTheLimit)
{
    auto* page = addPage<SelectSessionDurationWizardPage>();
    auto* spin = page->findChild<QSpinBox*>();
    const struct
    {
        int typed;
        int kept;
    } rows[] = { { 0, 1 }, { -5, 1 }, { 1, 1 }, { 28800, 28800 }, { 28801, 28800 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // QSpinBox::setValue clamps into the box's range, so these rows show the range is 1 to
        // 28800, with out-of-range values landing on the nearer end.
        spin->setValue(row.typed);
        EXPECT_EQ(m_wizard.field("durationSpinBox").toInt(), row.kept);
    }
}

TEST_F(SessionDurationPage, RestrictedShowsTheInputsAndBackKeepsTheValues)
{
    auto* page = addPage<SelectSessionDurationWizardPage>();
    goToPage();
    // The second radio button is the restricted-duration choice, confirmed by its text.
    auto* restricted = page->findChildren<QRadioButton*>().at(1);
    ASSERT_EQ(restricted->text(), "Restricted duration");
    restricted->setChecked(true);
    auto* spin = page->findChild<QSpinBox*>();
    auto* units = page->findChild<QComboBox*>();
    EXPECT_FALSE(spin->isHidden());
    EXPECT_FALSE(units->isHidden());
    spin->setValue(90);
    units->setCurrentIndex(1);

    goBackAndForward();
    EXPECT_TRUE(m_wizard.field("restrictedDuration").toBool());
    EXPECT_EQ(m_wizard.field("durationSpinBox").toInt(), 90);
    EXPECT_EQ(m_wizard.field("durationComboBox").toInt(), 1);

    // Unrestricted hides the inputs but keeps the value set while restricted.
    page->findChildren<QRadioButton*>().at(0)->setChecked(true);
    EXPECT_TRUE(spin->isHidden());
    EXPECT_TRUE(units->isHidden());
    EXPECT_EQ(m_wizard.field("durationSpinBox").toInt(), 90);
}

// The page on a pinned day of the machine's calendar.
class ExpirationDatePage : public WizardPageFixture
{
protected:
    SelectExpirationDateWizardPage* build(const char* now, const char* zone = "UTC")
    {
        // Zone first, then clock, then page: today and the preset dates are taken while the page
        // is built, so both must be pinned first. Both members are optional so each test can
        // choose its own values.
        m_timeZone.emplace(zone);
        m_clock.emplace(now);
        auto* page = addPage<SelectExpirationDateWizardPage>();
        m_calendar = page->findChild<QCalendarWidget*>();
        m_presets = page->findChildren<QRadioButton*>();
        return page;
    }

    QDate chosen() const { return m_wizard.field("expirationDateCalendar").toDate(); }

    // A key press on the calendar's day grid, as a user moving the selection would make.
    void pressOnGrid(Qt::Key key) { QTest::keyClick(m_calendar->findChild<QTableView*>(), key); }

    std::optional<testsupport::PinnedTimeZone> m_timeZone;
    std::optional<testsupport::PinnedClock> m_clock;
    QCalendarWidget* m_calendar = nullptr;
    QList<QRadioButton*> m_presets;
};

TEST_F(ExpirationDatePage, PresetsCountFromTodayAndClampToShortMonths)
{
    build("2026-01-31 12:00:00");
    ASSERT_EQ(m_presets.size(), 13);
    // Preset 6, 1 Year, is checked from the start.
    EXPECT_TRUE(m_presets.at(6)->isChecked());
    EXPECT_EQ(chosen(), QDate(2027, 1, 31));
    struct Row
    {
        int preset;
        const char* text;
        QDate date;
    };
    const Row rows[] = {
        { 0, "1 Week", QDate(2026, 2, 7) },
        { 1, "2 Weeks", QDate(2026, 2, 14) },
        { 2, "1 Month", QDate(2026, 2, 28) },
        { 3, "3 Months", QDate(2026, 4, 30) },
        { 4, "6 Months", QDate(2026, 7, 31) },
        { 5, "9 Months", QDate(2026, 10, 31) },
        { 7, "2 Years", QDate(2028, 1, 31) },
        { 8, "3 Years", QDate(2029, 1, 31) },
        { 9, "4 Years", QDate(2030, 1, 31) },
        { 10, "5 Years", QDate(2031, 1, 31) },
        { 11, "10 Years", QDate(2036, 1, 31) },
        { 6, "1 Year", QDate(2027, 1, 31) },
    };
    // From 31 January, 1 Month gives 28 February and 3 Months gives 30 April, clamped to those
    // shorter months. 1 Year comes last because it starts checked, and checking an already checked
    // radio emits no toggle.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(m_presets.at(row.preset)->text(), row.text);
        m_presets.at(row.preset)->setChecked(true);
        EXPECT_EQ(chosen(), row.date);
    }
    // Select, the thirteenth radio, carries no date of its own.
    EXPECT_EQ(m_presets.at(12)->text(), "Select");
}

TEST_F(ExpirationDatePage, OneYearFromALeapDayIsTheLastDayOfFebruary)
{
    build("2028-02-29 12:00:00");
    // One year on from 29 February 2028 has no 29 February, so it lands on 28 February 2029.
    EXPECT_EQ(chosen(), QDate(2029, 2, 28));
}

TEST_F(ExpirationDatePage, TodayIsTheMachinesLocalDate)
{
    // 23:30 UTC on 31 January is already 1 February in Tokyo.
    build("2026-01-31 23:30:00", "JST-9");
    // JST-9 is a POSIX zone nine hours ahead of UTC, so 23:30 UTC is 08:30 on 1 February there.
    // The default preset adds a year to that, and the minimum date is the day after.
    EXPECT_EQ(chosen(), QDate(2027, 2, 1));
    EXPECT_EQ(m_calendar->minimumDate(), QDate(2026, 2, 2));
}

TEST_F(ExpirationDatePage, CalendarIsLockedWhileAPresetIsOn)
{
    build("2026-05-10 12:00:00");
    pressOnGrid(Qt::Key_Right);
    EXPECT_EQ(chosen(), QDate(2027, 5, 10));
    m_presets.at(0)->setChecked(true);
    pressOnGrid(Qt::Key_Right);
    // The preset moves the date to one week out, and the grid key still does nothing.
    EXPECT_EQ(chosen(), QDate(2026, 5, 17));
}

TEST_F(ExpirationDatePage, SelectKeepsThePresetsDateUntilTheUserPicksAnotherDay)
{
    build("2026-05-10 12:00:00");
    m_presets.at(2)->setChecked(true);
    m_presets.at(12)->setChecked(true);
    // Select keeps the 1 Month date, after which the grid keys move the day.
    EXPECT_EQ(chosen(), QDate(2026, 6, 10));
    pressOnGrid(Qt::Key_Right);
    EXPECT_EQ(chosen(), QDate(2026, 6, 11));

    // No day before tomorrow can be chosen.
    EXPECT_EQ(m_calendar->minimumDate(), QDate(2026, 5, 11));
    m_presets.at(0)->setChecked(true);
    m_presets.at(12)->setChecked(true);
    // From the 1 Week date of 17 May, ten days back would be 7 May, but the calendar stops at its
    // 11 May minimum.
    for (int day = 0; day < 10; ++day) {
        pressOnGrid(Qt::Key_Left);
    }
    EXPECT_EQ(chosen(), QDate(2026, 5, 11));

    // A preset again replaces the picked day and locks the calendar.
    m_presets.at(1)->setChecked(true);
    EXPECT_EQ(chosen(), QDate(2026, 5, 24));
    pressOnGrid(Qt::Key_Right);
    EXPECT_EQ(chosen(), QDate(2026, 5, 24));
}

TEST_F(ExpirationDatePage, GoingBackAndForwardKeepsTheDate)
{
    build("2026-05-10 12:00:00");
    goToPage();
    m_presets.at(3)->setChecked(true);
    goBackAndForward();
    // 3 Months from 10 May is 10 August, restored together with its radio.
    EXPECT_EQ(chosen(), QDate(2026, 8, 10));
    EXPECT_TRUE(m_presets.at(3)->isChecked());
}

} // namespace
