/*
 * Drives the active-hours page against the loaded time-zone table, with the machine's zone pinned
 * to UTC, a pinned clock and New York as the default region. build pins the clock, adds the page,
 * and finds the region table, its sort-filter proxy and the standard item model beneath it. The
 * helpers row, cell and all read the source model, while shown reads through the proxy, so it sees
 * only the rows the filter lets through. The tests check the start values, the region and
 * abbreviation lists, each row's local-time window and duration, the from/to ordering, the
 * daylight-saving tooltip, the filters, and what survives moving between pages.
 */
#include "library/core/lib/timezone.h"
#include "library/core/lib/timezonedatabase.h"
#include "product/client/wizard/selectactivehourswizardpage.h"
#include "tests/product/client/wizard/wizardpagefixture.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>

#include <optional>

namespace {

// Column indexes of the table's source model, in the order of the header texts checked below.
constexpr int REGION = 0;
constexpr int STZ = 1;
constexpr int DTZ = 2;
constexpr int ACTIVE_HOURS = 3;
constexpr int DURATION = 4;

constexpr char DEFAULT_REGION[] = "America/New_York";

// The page on a summer day (New York on daylight-saving time), with New York as the logon's default region.
class SelectActiveHoursPage : public WizardPageFixture
{
protected:
    void SetUp() override
    {
        WizardPageFixture::SetUp();
        testsupport::LoadTimeZoneTable();
        // The table must be loaded before the default is set, and setting it must succeed, since
        // several tests expect New York as the starting region.
        ASSERT_TRUE(TimeZoneDatabase::instance().setDefaultTimeZone(DEFAULT_REGION));
    }

    void TearDown() override
    {
        // Replaces the default set in SetUp before the base fixture tears down, because every test
        // reaches the same TimeZoneDatabase instance.
        TimeZoneDatabase::instance().setDefaultTimeZone("");
        WizardPageFixture::TearDown();
    }

    void build(const char* now = "2026-06-15 12:00:00")
    {
        // The clock is pinned before addPage so the rows the page computes while it is built use
        // the pinned instant. The member is optional so each test can pick its own instant, as the
        // daylight-saving tests do.
        m_clock.emplace(now);
        m_page = addPage<SelectActiveHoursWizardPage>();
        m_table = m_page->findChild<QTableView*>("regionTable");
        // The view shows a QSortFilterProxyModel over a QStandardItemModel; both casts rely on
        // that arrangement and yield null otherwise.
        m_proxy = qobject_cast<QSortFilterProxyModel*>(m_table->model());
        m_model = qobject_cast<QStandardItemModel*>(m_proxy->sourceModel());
    }

    template <typename Widget> Widget* child(const char* name)
    {
        auto* widget = m_page->findChild<Widget*>(name);
        // A missing child is reported by name but null is still returned, so the caller's next use
        // fails.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The source model's row of a region; -1 when it has none.
    int row(const QString& region) const
    {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // Matches the region stored under Qt::UserRole in the region column, not the displayed
            // text.
            if (m_model->item(row, REGION)->data(Qt::UserRole).toString() == region) {
                return row;
            }
        }
        return -1;
    }

    QString cell(const QString& region, int column) const
    {
        const int index = row(region);
        EXPECT_GE(index, 0) << region.toStdString();
        // A missing region is reported once and yields a null string, so the caller's comparison
        // fails without dereferencing a null item.
        return index < 0 ? QString() : m_model->item(index, column)->text();
    }

    // The texts of one column in the rows the filter lets through.
    QStringList shown(int column) const
    {
        QStringList texts;
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            texts << m_proxy->index(row, column).data().toString();
        }
        return texts;
    }

    QStringList all(int column) const
    {
        QStringList texts;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            texts << m_model->item(row, column)->text();
        }
        return texts;
    }

    void chooseFilter(const char* comboName, const QString& entry)
    {
        auto* box = child<QComboBox>(comboName);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box->setCurrentIndex(index);
        // QComboBox emits activated only for user choices, not for setCurrentIndex, so the signal
        // is emitted here to act as a user pick would. The ASSERT above returns from this helper
        // only.
        emit box->activated(index);
    }

    // Pins the machine's zone to UTC for the fixture's lifetime, so local-time rendering does not
    // depend on the host.
    testsupport::PinnedTimeZone m_timeZone { "UTC" };
    std::optional<testsupport::PinnedClock> m_clock;
    SelectActiveHoursWizardPage* m_page = nullptr;
    QTableView* m_table = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QStandardItemModel* m_model = nullptr;
};

TEST_F(SelectActiveHoursPage, StartsUnrestrictedFromEightToFiveInTheDefaultRegion)
{
    build();
    EXPECT_FALSE(m_wizard.field("restrictedHours").toBool());
    EXPECT_EQ(m_wizard.field("fromTime").toTime(), QTime(8, 0, 0));
    EXPECT_EQ(m_wizard.field("toTime").toTime(), QTime(17, 0, 0));
    EXPECT_EQ(m_wizard.field("region").toString(), DEFAULT_REGION);
    EXPECT_TRUE(m_page->isComplete());
}

TEST_F(SelectActiveHoursPage, FallsBackToTheFirstRegionWhenTheDefaultIsUnknown)
{
    // The result is not checked: this name is treated as unknown, and the page is expected to fall
    // back to the first entry of region_list.
    TimeZoneDatabase::instance().setDefaultTimeZone("Nowhere/Atlantis");
    build();
    const auto regions = TimeZoneDatabase::instance().getTimeZoneDatabase().region_list();
    EXPECT_EQ(m_wizard.field("region").toString(), QString::fromStdString(regions.front()));
}

TEST_F(SelectActiveHoursPage, ListsEveryRegionInTheDatabaseOrderWithItsAbbreviations)
{
    build();
    const auto regions = TimeZoneDatabase::instance().getTimeZoneDatabase().region_list();
    ASSERT_EQ(m_model->rowCount(), static_cast<int>(regions.size()));
    auto* regionBox = child<QComboBox>("region");
    ASSERT_EQ(regionBox->count(), static_cast<int>(regions.size()));
    for (std::size_t index = 0; index < regions.size(); ++index) {
        EXPECT_EQ(all(REGION).at(static_cast<int>(index)).toStdString(), regions[index]);
        EXPECT_EQ(regionBox->itemText(static_cast<int>(index)).toStdString(), regions[index]);
    }
    // The table shows them in that order until the user sorts by a column.
    EXPECT_EQ(shown(REGION), all(REGION));
    // The STZ and DTZ cells hold abbreviations; Tokyo's DTZ cell is empty.
    EXPECT_EQ(cell("America/New_York", STZ), "EST");
    EXPECT_EQ(cell("America/New_York", DTZ), "EDT");
    EXPECT_EQ(cell("Asia/Tokyo", DTZ), "");

    const QStringList headers = { "Region:", "STZ", "DTZ", "Active Hours", "Duration:" };
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(m_model->horizontalHeaderItem(column)->text(), headers.at(column));
    }
    // Nothing in the table can be selected or edited.
    const QStandardItem* item = m_model->item(0, ACTIVE_HOURS);
    // Checks one item of the table as a sample of the flags every cell carries.
    EXPECT_FALSE(item->isSelectable());
    EXPECT_FALSE(item->isEditable());
}

TEST_F(SelectActiveHoursPage, FillsTheContinentAndAbbreviationChoicesWithoutRepeats)
{
    build();
    const QStringList continents = [this] {
        auto* box = child<QComboBox>("continent");
        QStringList items;
        for (int index = 0; index < box->count(); ++index) {
            items << box->itemText(index);
        }
        return items;
    }();
    // Comparing the size with the size of a set proves the continent box holds no repeats.
    EXPECT_EQ(continents.size(), QSet<QString>(continents.begin(), continents.end()).size());
    EXPECT_TRUE(continents.contains("America"));
    EXPECT_TRUE(continents.contains("Europe"));
    // A region without a "/" is a continent of its own.
    for (const QString& region : all(REGION)) {
        EXPECT_TRUE(continents.contains(region.section('/', 0, 0))) << region.toStdString();
    }

    auto* zones = child<QComboBox>("timezone");
    QStringList abbreviations;
    for (int index = 0; index < zones->count(); ++index) {
        abbreviations << zones->itemText(index);
    }
    // The abbreviation box is expected to hold the STZ column's values, sorted and with repeats
    // removed.
    QStringList expected = all(STZ);
    expected.sort();
    expected.removeDuplicates();
    EXPECT_EQ(abbreviations, expected);
}

TEST_F(SelectActiveHoursPage, ShowsTheWindowInEveryRegionsLocalTime)
{
    build();
    struct Row
    {
        const char* region;
        const char* activeHours;
    };
    // 08:00 to 17:00 in New York on a summer day (UTC-4).
    const Row rows[] = {
        { "America/New_York", "08:00 AM - 05:00 PM" },
        { "America/Chicago", "07:00 AM - 04:00 PM" },
        { "Asia/Tokyo", "09:00 PM - 06:00 AM" },
        { "Australia/Sydney", "10:00 PM - 07:00 AM" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.region);
        // 08:00 in New York in summer is 12:00 UTC, which is 07:00 in Chicago (UTC-5), 21:00 in
        // Tokyo (UTC+9) and 22:00 in Sydney (UTC+10). Each end time follows nine hours later.
        EXPECT_EQ(cell(row.region, ACTIVE_HOURS), row.activeHours);
    }
    // Every row shows the same two instants, so every duration is the same nine hours.
    EXPECT_EQ(all(DURATION), QStringList(m_model->rowCount(), "09:00"));
}

TEST_F(SelectActiveHoursPage, RegionChangeRecomputesRowsHiddenByTheFilter)
{
    build();
    child<QGroupBox>("tableFilter")->setChecked(true);
    // Checking the group turns filtering on, and choosing Asia hides New York's row in the proxy.
    chooseFilter("continent", "Asia");
    ASSERT_FALSE(shown(REGION).contains("America/New_York"));

    auto* regionBox = child<QComboBox>("region");
    regionBox->setCurrentIndex(regionBox->findText("Asia/Tokyo"));
    EXPECT_EQ(m_wizard.field("region").toString(), "Asia/Tokyo");
    // 08:00 in Tokyo is 23:00 UTC the day before, 19:00 in New York.
    EXPECT_EQ(cell("America/New_York", ACTIVE_HOURS), "07:00 PM - 04:00 AM");
    EXPECT_EQ(cell("Asia/Tokyo", ACTIVE_HOURS), "08:00 AM - 05:00 PM");
}

TEST_F(SelectActiveHoursPage, KeepsFromAtOrBeforeTo)
{
    build();
    auto* from = child<QTimeEdit>("fromTime");
    auto* to = child<QTimeEdit>("toTime");
    struct Row
    {
        const char* name;
        QTimeEdit* editor;
        QTime time;
        QTime from;
        QTime to;
        const char* duration;
    };
    // The rows run in order on the same editors, each starting from what the previous row left.
    // Moving from past to drags to along, and moving to before from drags from back. The duration
    // is to minus from in hours and minutes, so 23:59:59 minus 06:00 shows as 17:59 with the
    // seconds dropped.
    const Row rows[] = {
        { "from later than to moves to", from, QTime(18, 30, 0), QTime(18, 30, 0), QTime(18, 30, 0), "00:00" },
        { "to later again", to, QTime(20, 0, 0), QTime(18, 30, 0), QTime(20, 0, 0), "01:30" },
        { "to earlier than from moves from", to, QTime(7, 15, 0), QTime(7, 15, 0), QTime(7, 15, 0), "00:00" },
        { "from earlier keeps to", from, QTime(6, 0, 0), QTime(6, 0, 0), QTime(7, 15, 0), "01:15" },
        { "whole day", to, QTime(23, 59, 59), QTime(6, 0, 0), QTime(23, 59, 59), "17:59" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.editor->setTime(row.time);
        EXPECT_EQ(m_wizard.field("fromTime").toTime(), row.from);
        EXPECT_EQ(m_wizard.field("toTime").toTime(), row.to);
        EXPECT_EQ(cell("Asia/Tokyo", DURATION), row.duration);
    }
}

TEST_F(SelectActiveHoursPage, TimesWithoutOneInstantShowNotADateTime)
{
    // New York skips 02:00 to 03:00 on 8 March 2026.
    build("2026-03-08 12:00:00");
    // 02:30 has no instant on that date in New York, so the start shows not-a-date-time. The
    // duration is still taken from the wall-clock times: 17:00 minus 02:30 gives 14:30.
    child<QTimeEdit>("fromTime")->setTime(QTime(2, 30, 0));
    EXPECT_EQ(cell("America/New_York", ACTIVE_HOURS), "not-a-date-time - 05:00 PM");
    EXPECT_EQ(cell("America/New_York", DURATION), "14:30");
}

TEST_F(SelectActiveHoursPage, DaylightSavingToolTipGivesThisYearsPeriod)
{
    build();
    struct Row
    {
        const char* region;
        const char* toolTip;
    };
    // A tooltip gives the daylight period's start and end as month/day/two-digit year, or a fixed
    // text where no period is observed.
    const Row rows[] = {
        { "America/New_York", "03/08/26 - 11/01/26" },
        { "Asia/Tokyo", "Daylight Saving Time not observed" },
        // The southern period spans the new year: it begins this year and ends the next.
        { "Australia/Sydney", "10/04/26 - 04/04/27" },
    };
    for (const Row& entry : rows) {
        SCOPED_TRACE(entry.region);
        EXPECT_EQ(m_model->item(row(entry.region), DTZ)->toolTip(), entry.toolTip);
    }
}

TEST_F(SelectActiveHoursPage, FiltersByContinentPrefixOrByAbbreviation)
{
    build();
    child<QGroupBox>("tableFilter")->setChecked(true);

    chooseFilter("continent", "America");
    EXPECT_TRUE(child<QRadioButton>("filterByContinent")->isChecked());
    // The continent filter must pass exactly the regions whose name starts with the chosen
    // continent, in source order.
    const QStringList americas = all(REGION).filter(QRegularExpression("^America"));
    ASSERT_FALSE(americas.isEmpty());
    EXPECT_EQ(shown(REGION), americas);

    // A fixed string is a "contains" test: EST also lets AEST through.
    chooseFilter("timezone", "EST");
    // Choosing from the abbreviation box switches the radio choice over to abbreviation filtering.
    EXPECT_TRUE(child<QRadioButton>("filterByTimezone")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("filterByContinent")->isChecked());
    const QStringList abbreviations = shown(STZ);
    EXPECT_TRUE(abbreviations.contains("EST"));
    EXPECT_TRUE(abbreviations.contains("AEST"));
    // The count equals the case-sensitive substring matches over all rows, so no row containing
    // EST is dropped. The loop below checks that no row without EST slips through.
    EXPECT_EQ(abbreviations.size(), all(STZ).filter("EST", Qt::CaseSensitive).size());
    for (const QString& abbreviation : abbreviations) {
        EXPECT_TRUE(abbreviation.contains("EST")) << abbreviation.toStdString();
    }
}

TEST_F(SelectActiveHoursPage, FilterGroupOffShowsEveryRowAndOnReappliesTheChosenFilter)
{
    build();
    auto* group = child<QGroupBox>("tableFilter");
    const int everyRow = m_model->rowCount();

    // On with neither radio chosen: every row.
    group->setChecked(true);
    EXPECT_EQ(m_proxy->rowCount(), everyRow);

    chooseFilter("continent", "Europe");
    const QStringList europe = shown(REGION);
    ASSERT_LT(europe.size(), everyRow);
    // Turning the group off shows every row again. Turning it back on restores the Europe filter
    // with no new choice.
    group->setChecked(false);
    EXPECT_EQ(m_proxy->rowCount(), everyRow);
    group->setChecked(true);
    EXPECT_EQ(shown(REGION), europe);
}

TEST_F(SelectActiveHoursPage, RestrictedHoursShowsTheInputsAndTheTableAndKeepsThemWhenHidden)
{
    build();
    goToPage();
    const QList<QWidget*> inputs
        = { child<QTimeEdit>("fromTime"), child<QTimeEdit>("toTime"), child<QComboBox>("region"),
              child<QGroupBox>("tableFilter"), child<QComboBox>("continent"), child<QComboBox>("timezone"), m_table };
    for (QWidget* widget : inputs) {
        // isVisibleTo measures visibility relative to the page, so the check holds whether or not
        // the wizard window itself is shown.
        EXPECT_FALSE(widget->isVisibleTo(m_page)) << widget->objectName().toStdString();
    }
    // The second radio button is the restricted-hours choice, confirmed by its text before use.
    auto* restricted = m_page->findChildren<QRadioButton*>().at(1);
    ASSERT_EQ(restricted->text(), "Restricted hours");
    restricted->setChecked(true);
    EXPECT_TRUE(m_wizard.field("restrictedHours").toBool());
    for (QWidget* widget : inputs) {
        EXPECT_TRUE(widget->isVisibleTo(m_page)) << widget->objectName().toStdString();
    }
    child<QTimeEdit>("fromTime")->setTime(QTime(9, 0, 0));

    m_page->findChildren<QRadioButton*>().at(0)->setChecked(true);
    EXPECT_FALSE(m_wizard.field("restrictedHours").toBool());
    for (QWidget* widget : inputs) {
        EXPECT_FALSE(widget->isVisibleTo(m_page)) << widget->objectName().toStdString();
    }
    // The time set while restricted survives the switch back to unrestricted hours, even though
    // the editors are now hidden.
    EXPECT_EQ(m_wizard.field("fromTime").toTime(), QTime(9, 0, 0));
}

TEST_F(SelectActiveHoursPage, GoingBackAndForwardKeepsTheChoices)
{
    build();
    goToPage();
    m_page->findChildren<QRadioButton*>().at(1)->setChecked(true);
    child<QTimeEdit>("toTime")->setTime(QTime(12, 0, 0));
    auto* regionBox = child<QComboBox>("region");
    regionBox->setCurrentIndex(regionBox->findText("Europe/Paris"));
    // goBackAndForward leaves the page and returns to it; all three fields must come back as they
    // were left.
    goBackAndForward();
    EXPECT_TRUE(m_wizard.field("restrictedHours").toBool());
    EXPECT_EQ(m_wizard.field("toTime").toTime(), QTime(12, 0, 0));
    EXPECT_EQ(m_wizard.field("region").toString(), "Europe/Paris");
}

} // namespace
