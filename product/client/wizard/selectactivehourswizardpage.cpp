/*
 * Lets the user choose unrestricted or restricted active hours, and for restricted hours a from
 * and to time in a chosen time zone region. A table of every region in the time zone database,
 * shown through a sort and filter proxy, gives each region's abbreviations and the chosen window
 * in its local time. UpdateActiveHours refreshes that table whenever a time or the region changes.
 * The filter group narrows the table by continent or by standard abbreviation, invalidating the
 * proxy before each change. The wizard reads the choice through four registered fields, and the
 * time slots keep from at or before to.
 */
#include "product/client/wizard/selectactivehourswizardpage.h"

#include "library/core/lib/time.h"
#include "library/core/lib/timezone.h"
#include "library/core/lib/timezonedatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWizard>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr char LOGO[] = ":icons/32x32/clock.png";
// The 08:00 to 17:00 default fills both the time edits and the first pass over the table, which
// runs before the change signals are connected.
const QTime DEFAULT_FROM_TIME(8, 0, 0);
const QTime DEFAULT_TO_TIME(17, 0, 0);

// Column positions of the model; COLUMN_COUNT sizes the per-row item array and bounds the column
// loops.
enum Column : int
{
    REGION_COLUMN = 0,
    STANDARD_ABBREVIATION_COLUMN = 1,
    DAYLIGHT_SAVING_ABBREVIATION_COLUMN = 2,
    ACTIVE_HOURS_COLUMN = 3,
    DURATION_COLUMN = 4,
    COLUMN_COUNT = 5,
};

// The continent is the part of a region name before the first separator, for example "Europe" for
// "Europe/Paris".
constexpr char CONTINENT_SEPARATOR = '/';
// A wildcard that matches every region, used to clear the filter.
constexpr char EVERY_ROW_WILDCARD[] = "*";

// Translation context for the free functions below; the QT_TRANSLATE_NOOP markers use the same
// context so Translate finds their strings.
const char* const CONTEXT = "SelectActiveHoursWizardPage";

// Gives the helpers outside the class translated text, since they have no tr of their own.
QString Translate(const char* key)
{
    return QCoreApplication::translate(CONTEXT, key);
}

// Asks the database on every call and returns a copy of its list; callers also use it just to test
// whether any region exists.
std::vector<std::string> Regions()
{
    return TimeZoneDatabase::instance().getTimeZoneDatabase().region_list();
}

// Builds one row: region, standard and daylight saving abbreviations, with the active hours and
// duration cells left empty for UpdateActiveHours to fill.
void AddStandardItemModelRow(QStandardItemModel* model, int row, const QString& region)
{
    const TimeZone zone(region.toStdString());
    std::array<QStandardItem*, COLUMN_COUNT> items = {
        new QStandardItem(region),
        new QStandardItem(QString::fromStdString(zone.getTimeZoneStandardAbbrev())),
        new QStandardItem(QString::fromStdString(zone.getTimeZoneDaylightSavingTimeAbbrev())),
        new QStandardItem,
        new QStandardItem,
    };
    for (QStandardItem* item : items) {
        // The table is display only; rows cannot be selected or edited.
        item->setSelectable(false);
        item->setEditable(false);
    }
    // The region name is kept as data as well, and UpdateActiveHours reads each row's zone from
    // there.
    items[REGION_COLUMN]->setData(region, Qt::UserRole);
    // The period comes from the zone; where it spans the new year it runs into next year.
    items[DAYLIGHT_SAVING_ABBREVIATION_COLUMN]->setToolTip(zone.hasDaylightSavingTime()
            ? QString::fromStdString(zone.getDaylightSavingTimePeriod())
            : Translate(QT_TRANSLATE_NOOP("SelectActiveHoursWizardPage", "DSTNotObserved")));
    // setItem hands each item to the model, which owns and deletes it.
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        model->setItem(row, column, items[column]);
    }
}

// Builds the from and to times in the chosen region's zone, then writes each row's local view of
// that same window and the common duration.
void UpdateActiveHours(
    QStandardItemModel* model, QTableView* view, const QTime& from, const QTime& to, const QString& region)
{
    // Without regions there is no zone to build times in, so only the column widths are refreshed.
    if (Regions().empty()) {
        view->resizeColumnsToContents();
        return;
    }
    const TimeZone zone(region.toStdString());
    const Time fromTime(from.hour(), from.minute(), from.second(), zone);
    const Time toTime(to.hour(), to.minute(), to.second(), zone);
    // The duration text comes from the difference of the two zoned times and is the same for every
    // row.
    const QString duration = QString::fromStdString(toTime - fromTime);
    // Every row of the model, those hidden by the filter included.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString rowRegion = model->item(row, REGION_COLUMN)->data(Qt::UserRole).toString();
        const TimeZone rowZone(rowRegion.toStdString());
        // The two local times joined by " - " in the row's own zone.
        model->item(row, ACTIVE_HOURS_COLUMN)
            ->setText(QStringLiteral("%1 - %2").arg(QString::fromStdString(fromTime.getLocalTime(rowZone)),
                QString::fromStdString(toTime.getLocalTime(rowZone))));
        model->item(row, DURATION_COLUMN)->setText(duration);
    }
    // Widths follow the new texts.
    view->resizeColumnsToContents();
}

// Fills the abbreviation box with each standard abbreviation once, in sorted order.
void InitializeTimezoneComboBox(QComboBox* box)
{
    std::vector<std::string> abbreviations;
    for (const std::string& region : Regions()) {
        abbreviations.push_back(TimeZone(region).getTimeZoneStandardAbbrev());
    }
    // Sorting first is required, since std::unique only removes adjacent repeats: ["CET", "EST",
    // "CET"] sorts to ["CET", "CET", "EST"] and then becomes ["CET", "EST"].
    std::sort(abbreviations.begin(), abbreviations.end());
    abbreviations.erase(std::unique(abbreviations.begin(), abbreviations.end()), abbreviations.end());
    for (const std::string& abbreviation : abbreviations) {
        box->addItem(QString::fromStdString(abbreviation));
    }
}

// A sunken horizontal rule that separates the page's sections.
QFrame* SunkenLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

SelectActiveHoursWizardPage::SelectActiveHoursWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_unrestrictedHours(new QRadioButton(tr("UnrestrictedHours"), this))
    , m_restrictedHours(new QRadioButton(tr("RestrictedHours"), this))
    , m_topLine(SunkenLine(this))
    , m_fromLabel(new QLabel(tr("From"), this))
    , m_fromTime(new QTimeEdit(DEFAULT_FROM_TIME, this))
    , m_toLabel(new QLabel(tr("To"), this))
    , m_toTime(new QTimeEdit(DEFAULT_TO_TIME, this))
    , m_regionLabel(new QLabel(tr("Region"), this))
    , m_region(new QComboBox(this))
    , m_bottomLine(SunkenLine(this))
    , m_filterGroup(new QGroupBox(tr("TableFilterGroupBoxTitle"), this))
    , m_filterByContinent(new QRadioButton(tr("FilterTableByContinent"), m_filterGroup))
    , m_continent(new QComboBox(m_filterGroup))
    , m_filterByTimezone(new QRadioButton(tr("FilterTableByTimezone"), m_filterGroup))
    , m_timezone(new QComboBox(m_filterGroup))
    , m_model(new QStandardItemModel(this))
    , m_proxy(new QSortFilterProxyModel(this))
    , m_table(new QTableView(this))
{
    setTitle(tr("SelectActiveHoursWizardPageTitle"));
    setSubTitle(tr("SelectActiveHoursWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(LOGO));

    // Unrestricted is the starting choice, so the restrictedHours field starts false.
    m_unrestrictedHours->setChecked(true);
    m_filterGroup->setFlat(false);
    // A checkable group box that starts unchecked keeps the table unfiltered, and Qt disables its
    // child radios and boxes until the user checks it.
    m_filterGroup->setCheckable(true);
    m_filterGroup->setChecked(false);
    // The view shows the proxy, so filtering and sorting never change the model that
    // UpdateActiveHours writes.
    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    // Rows cannot be selected, matching the non-selectable items.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // No sort column yet, so that the rows keep the database's order until the user clicks a header.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->verticalHeader()->hide();

    // Names by which tests find the widgets.
    m_fromTime->setObjectName("fromTime");
    m_toTime->setObjectName("toTime");
    m_region->setObjectName("region");
    m_filterGroup->setObjectName("tableFilter");
    m_filterByContinent->setObjectName("filterByContinent");
    m_continent->setObjectName("continent");
    m_filterByTimezone->setObjectName("filterByTimezone");
    m_timezone->setObjectName("timezone");
    m_table->setObjectName("regionTable");

    // A radio button field is read through its checked state.
    registerField("restrictedHours", m_restrictedHours);
    // Read through their time property, so that the fields hold times of day with seconds.
    registerField("fromTime", m_fromTime, "time", SIGNAL(timeChanged(QTime)));
    registerField("toTime", m_toTime, "time", SIGNAL(timeChanged(QTime)));
    // The region field is the name shown in the box, not its index.
    registerField("region", m_region, "currentText", SIGNAL(currentTextChanged(QString)));

    // The layout must exist before initializeTable fills the boxes and the table.
    initializeLayout();
    initializeTable();

    // Connected only now, so that filling the boxes and the first refresh trigger nothing.
    connect(this, &SelectActiveHoursWizardPage::invalidateTableFilter, m_proxy, &QSortFilterProxyModel::invalidate);
    connect(m_restrictedHours, &QRadioButton::toggled, this, &SelectActiveHoursWizardPage::toggleRestrictedHours);
    connect(m_fromTime, &QTimeEdit::timeChanged, this, &SelectActiveHoursWizardPage::fromTimeChanged);
    connect(m_toTime, &QTimeEdit::timeChanged, this, &SelectActiveHoursWizardPage::toTimeChanged);
    // Fires on any change of the current region, programmatic ones included.
    connect(m_region, &QComboBox::currentIndexChanged, this, &SelectActiveHoursWizardPage::regionChanged);
    connect(m_filterGroup, &QGroupBox::toggled, this, &SelectActiveHoursWizardPage::toggleTableFilter);
    connect(
        m_filterByContinent, &QRadioButton::toggled, this, &SelectActiveHoursWizardPage::toggleFilterTableByContinent);
    // activated fires only on the user's choice, not when the box is filled or its index is set in
    // code.
    connect(m_continent, &QComboBox::activated, this, &SelectActiveHoursWizardPage::filterTableByContinentActivated);
    connect(
        m_filterByTimezone, &QRadioButton::toggled, this, &SelectActiveHoursWizardPage::toggleFilterTableByTimezone);
    connect(m_timezone, &QComboBox::activated, this, &SelectActiveHoursWizardPage::filterTableByTimezoneActivated);

    // At first only the two choices and the first line show.
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_fromLabel, m_fromTime, m_toLabel, m_toTime, m_regionLabel, m_region,
            m_bottomLine, m_filterGroup, m_filterByContinent, m_continent, m_filterByTimezone, m_timezone, m_table }) {
        // Hidden until toggleRestrictedHours shows them.
        widget->hide();
    }
}

void SelectActiveHoursWizardPage::initializeLayout()
{
    // Labels are left-aligned and centred vertically next to their inputs.
    for (QLabel* label : { m_fromLabel, m_toLabel, m_regionLabel }) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // A buddy moves focus to its edit when the label's shortcut is used.
    m_fromLabel->setBuddy(m_fromTime);
    m_toLabel->setBuddy(m_toTime);
    m_regionLabel->setBuddy(m_region);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(m_fromLabel);
    inputs->addWidget(m_fromTime);
    inputs->addWidget(m_toLabel);
    inputs->addWidget(m_toTime);
    inputs->addWidget(m_regionLabel);
    inputs->addWidget(m_region);
    inputs->addStretch();

    // The filter row is laid out inside the group box, so checking and unchecking the box enables
    // and disables it as a whole.
    auto* filters = new QHBoxLayout(m_filterGroup);
    filters->addWidget(m_filterByContinent);
    filters->addWidget(m_continent);
    filters->addWidget(m_filterByTimezone);
    filters->addWidget(m_timezone);
    filters->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_unrestrictedHours);
    layout->addWidget(m_restrictedHours);
    layout->addWidget(m_topLine);
    layout->addLayout(inputs);
    layout->addWidget(m_bottomLine);
    layout->addWidget(m_filterGroup);
    layout->addWidget(m_table);
}

void SelectActiveHoursWizardPage::initializeTable()
{
    m_model->setColumnCount(COLUMN_COUNT);
    m_model->setHorizontalHeaderItem(REGION_COLUMN, new QStandardItem(tr("Region")));
    m_model->setHorizontalHeaderItem(STANDARD_ABBREVIATION_COLUMN, new QStandardItem(tr("STZ")));
    m_model->setHorizontalHeaderItem(DAYLIGHT_SAVING_ABBREVIATION_COLUMN, new QStandardItem(tr("DTZ")));
    m_model->setHorizontalHeaderItem(ACTIVE_HOURS_COLUMN, new QStandardItem(tr("ActiveHours")));
    m_model->setHorizontalHeaderItem(DURATION_COLUMN, new QStandardItem(tr("Duration")));

    // The database lists its regions in ascending byte order, so that the repeats of a continent are adjacent.
    const std::vector<std::string> regions = Regions();
    // Model rows follow the database order.
    int row = 0;
    for (const std::string& region : regions) {
        AddStandardItemModelRow(m_model, row++, QString::fromStdString(region));
    }

    for (const std::string& region : regions) {
        m_region->addItem(QString::fromStdString(region));
    }
    // With no regions the box stays empty and no index is set.
    if (m_region->count() > 0) {
        // Starts at the database's default region; findText returns -1 when that region is not
        // listed, and the first region is used instead.
        const int defaultIndex = m_region->findText(
            QString::fromStdString(TimeZoneDatabase::instance().getDefaultTimeZoneRegion()), Qt::MatchExactly);
        m_region->setCurrentIndex(defaultIndex >= 0 ? defaultIndex : 0);
    }

    // Adds a continent only when it differs from the one before, so each continent appears once,
    // e.g. "Africa/Abidjan", "Africa/Accra", "America/Adak" give Africa and America.
    QString previous;
    for (const std::string& region : regions) {
        const QString name = QString::fromStdString(region);
        const QString continent = name.section(QLatin1Char(CONTINENT_SEPARATOR), 0, 0);
        // The count test also adds the first continent when it equals the initially empty previous
        // text.
        if (m_continent->count() == 0 || continent != previous) {
            m_continent->addItem(continent);
        }
        previous = continent;
    }

    InitializeTimezoneComboBox(m_timezone);
    // The first fill uses the default times, since the edits' change signals are not connected
    // yet.
    UpdateActiveHours(m_model, m_table, DEFAULT_FROM_TIME, DEFAULT_TO_TIME, m_region->currentText());
}

// Overridden to do nothing, because QWizardPage's default resets the page's fields to their first
// values when the user goes back; this keeps the user's entries.
void SelectActiveHoursWizardPage::cleanupPage() { }

// Redraws the table from the current times and region.
void SelectActiveHoursWizardPage::refreshTable()
{
    UpdateActiveHours(m_model, m_table, m_fromTime->time(), m_toTime->time(), m_region->currentText());
}

// Shows or hides the time and region inputs with the restricted choice.
void SelectActiveHoursWizardPage::toggleRestrictedHours(bool state)
{
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_fromLabel, m_fromTime, m_toLabel, m_toTime, m_regionLabel, m_region }) {
        widget->setVisible(state);
    }
    // Without any region there is nothing to filter or to show in the table.
    if (!Regions().empty()) {
        // The filter and table show only when the database lists regions.
        for (QWidget* widget : std::initializer_list<QWidget*> { m_bottomLine, m_filterGroup, m_filterByContinent,
                 m_continent, m_filterByTimezone, m_timezone, m_table }) {
            widget->setVisible(state);
        }
    }
}

// Example: with to at 17:00 and from moved to 18:00, to becomes 18:00; that setTime emits
// toTimeChanged, which finds the order kept and refreshes the table too.
void SelectActiveHoursWizardPage::fromTimeChanged(QTime time)
{
    // The window never wraps past midnight: from stays at or before to.
    if (m_toTime->time() < time) {
        m_toTime->setTime(time);
    }
    refreshTable();
}

void SelectActiveHoursWizardPage::toTimeChanged(QTime time)
{
    // The mirror rule: moving to before from pulls from back to the same time.
    if (m_fromTime->time() > time) {
        m_fromTime->setTime(time);
    }
    refreshTable();
}

// Uses the text at the new index, which is also the current text.
void SelectActiveHoursWizardPage::regionChanged(int index)
{
    UpdateActiveHours(m_model, m_table, m_fromTime->time(), m_toTime->time(), m_region->itemText(index));
}

// Resets the filter to the region column with a wildcard that shows every row.
void SelectActiveHoursWizardPage::clearTableFilter()
{
    emit invalidateTableFilter();
    m_proxy->setFilterKeyColumn(REGION_COLUMN);
    m_proxy->setFilterWildcard(EVERY_ROW_WILDCARD);
}

// Shows only the regions whose name starts with the continent.
void SelectActiveHoursWizardPage::filterTableByContinent(const QString& continent)
{
    emit invalidateTableFilter();
    m_proxy->setFilterKeyColumn(REGION_COLUMN);
    // The continent is matched as plain text at the start of the region name.
    m_proxy->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(continent)));
    m_table->resizeColumnsToContents();
}

void SelectActiveHoursWizardPage::filterTableByTimezone(const QString& abbreviation)
{
    emit invalidateTableFilter();
    m_proxy->setFilterKeyColumn(STANDARD_ABBREVIATION_COLUMN);
    // A case-sensitive "contains": "EST" also shows "AEST".
    m_proxy->setFilterCaseSensitivity(Qt::CaseSensitive);
    // Fixed string, so the abbreviation is never read as a pattern.
    m_proxy->setFilterFixedString(abbreviation);
    // Widths follow the rows that remain visible.
    m_table->resizeColumnsToContents();
}

// The filter is cleared first, so unchecking the group shows every row; checking it again
// reapplies whichever radio is checked, and with neither checked the table stays unfiltered.
void SelectActiveHoursWizardPage::toggleTableFilter(bool state)
{
    clearTableFilter();
    if (!state) {
        return;
    }
    if (m_filterByContinent->isChecked()) {
        filterTableByContinentActivated(m_continent->currentIndex());
    } else if (m_filterByTimezone->isChecked()) {
        filterTableByTimezoneActivated(m_timezone->currentIndex());
    }
}

// Checking the continent radio filters by the continent shown now; unchecking it clears the
// filter.
void SelectActiveHoursWizardPage::toggleFilterTableByContinent(bool state)
{
    if (state) {
        filterTableByContinent(m_continent->currentText());
    } else {
        clearTableFilter();
    }
}

void SelectActiveHoursWizardPage::filterTableByContinentActivated(int index)
{
    // Choosing a continent also selects the continent filter, whose toggle handler applies the
    // current text before the line below applies the chosen one.
    m_filterByContinent->setChecked(true);
    filterTableByContinent(m_continent->itemText(index));
}

void SelectActiveHoursWizardPage::toggleFilterTableByTimezone(bool state)
{
    // Checking the abbreviation radio filters by the abbreviation shown now; unchecking it clears
    // the filter.
    if (state) {
        filterTableByTimezone(m_timezone->currentText());
    } else {
        clearTableFilter();
    }
}

void SelectActiveHoursWizardPage::filterTableByTimezoneActivated(int index)
{
    // Choosing an abbreviation also selects the abbreviation filter before applying the chosen
    // text.
    m_filterByTimezone->setChecked(true);
    filterTableByTimezone(m_timezone->itemText(index));
}
