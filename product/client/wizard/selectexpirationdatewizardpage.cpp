/*
 * Offers twelve preset periods and a free choice as radio buttons beside a calendar whose selected
 * date is the wizard field "expirationDateCalendar". Each preset's slot locks the calendar and
 * selects today plus its period, read afresh from the program's clock; the last button only
 * unlocks the calendar. The constructor checks the default preset before connecting any slot and
 * selects its date itself. The buttons share this page as parent, so Qt's auto-exclusion keeps
 * only one on.
 */
#include "product/client/wizard/selectexpirationdatewizardpage.h"

#include "library/database/lib/clock.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizard>

#include <array>

namespace {

constexpr char LOGO[] = ":icons/32x32/hourglass.png";
// The preset that is on when the page opens.
constexpr int DEFAULT_PRESET = 6;

using Slot = void (SelectExpirationDateWizardPage::*)(bool);

// Pairs a button's label with the member slot its toggled signal is connected to; Slot matches
// toggled(bool), so connect takes it as is.
struct Choice
{
    const char* text;
    Slot slot;
};

// Top to bottom; the last one lets the user pick a day.
const std::array<Choice, 13> CHOICES = { {
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "OneWeekExpirationDate"),
        &SelectExpirationDateWizardPage::toggleOneWeekExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "TwoWeeksExpirationDate"),
        &SelectExpirationDateWizardPage::toggleTwoWeeksExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "OneMonthExpirationDate"),
        &SelectExpirationDateWizardPage::toggleOneMonthExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "ThreeMonthsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleThreeMonthsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "SixMonthsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleSixMonthsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "NineMonthsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleNineMonthsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "OneYearExpirationDate"),
        &SelectExpirationDateWizardPage::toggleOneYearExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "TwoYearsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleTwoYearsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "ThreeYearsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleThreeYearsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "FourYearsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleFourYearsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "FiveYearsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleFiveYearsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "TenYearsExpirationDate"),
        &SelectExpirationDateWizardPage::toggleTenYearsExpirationDate },
    { QT_TRANSLATE_NOOP("SelectExpirationDateWizardPage", "SelectExpirationDate"),
        &SelectExpirationDateWizardPage::toggleSelectExpirationDate },
} };

// Today on the machine's wall clock, read through the program's clock so that tests can pin it.
QDate Today()
{
    const boost::gregorian::date today = Clock::localDay();
    // boost numbers months 1 to 12, as QDate does, so the three parts carry over unchanged.
    return QDate(today.year(), today.month(), today.day());
}

} // namespace

SelectExpirationDateWizardPage::SelectExpirationDateWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_calendar(new QCalendarWidget(this))
{
    setTitle(tr("SelectExpirationDateWizardPageTitle"));
    setSubTitle(tr("SelectExpirationDateWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(LOGO));

    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // No date before tomorrow can be picked.
    m_calendar->setMinimumDate(Today().addDays(1));
    // The field reads the calendar's selectedDate property whenever it is asked, so it follows
    // both the presets and the user's own pick.
    registerField("expirationDateCalendar", m_calendar, "selectedDate");

    auto* column = new QVBoxLayout;
    std::array<QRadioButton*, CHOICES.size()> radios {};
    for (std::size_t index = 0; index < CHOICES.size(); ++index) {
        // tr here uses the class name as context, the same context QT_TRANSLATE_NOOP marked the
        // labels with.
        radios[index] = new QRadioButton(tr(CHOICES[index].text), this);
        column->addWidget(radios[index]);
    }
    column->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(m_calendar);

    // The default preset is turned on before any slot is connected, so its date is selected here.
    radios[DEFAULT_PRESET]->setChecked(true);
    for (std::size_t index = 0; index < CHOICES.size(); ++index) {
        // toggled also fires, with false, for the button being turned off; each slot acts only on
        // true.
        connect(radios[index], &QRadioButton::toggled, this, CHOICES[index].slot);
    }
    // Must stay in step with DEFAULT_PRESET: changing one alone leaves a preset checked beside
    // another preset's date.
    selectPreset(Today().addYears(1));
}

// The base version, which resets the registered field to its initial value, is not called.
void SelectExpirationDateWizardPage::cleanupPage() { }

void SelectExpirationDateWizardPage::selectPreset(const QDate& date)
{
    // NoSelection only stops clicks; setSelectedDate still moves the selection, so the field gets
    // the preset's date while the user cannot change it.
    m_calendar->setSelectionMode(QCalendarWidget::NoSelection);
    m_calendar->setSelectedDate(date);
}

// QDate's month and year steps keep the day of the month and clamp it to the last day of a shorter month.
void SelectExpirationDateWizardPage::toggleOneWeekExpirationDate(bool state)
{
    if (state) {
        // Day steps cross month ends exactly: seven days after the 28th of a 30-day month is the
        // 5th of the next.
        selectPreset(Today().addDays(7));
    }
}

void SelectExpirationDateWizardPage::toggleTwoWeeksExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addDays(14));
    }
}

void SelectExpirationDateWizardPage::toggleOneMonthExpirationDate(bool state)
{
    if (state) {
        // From the 31st of a month followed by a 30-day month, this gives the 30th.
        selectPreset(Today().addMonths(1));
    }
}

void SelectExpirationDateWizardPage::toggleThreeMonthsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addMonths(3));
    }
}

void SelectExpirationDateWizardPage::toggleSixMonthsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addMonths(6));
    }
}

void SelectExpirationDateWizardPage::toggleNineMonthsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addMonths(9));
    }
}

void SelectExpirationDateWizardPage::toggleOneYearExpirationDate(bool state)
{
    if (state) {
        // From 29 February, one year later gives 28 February.
        selectPreset(Today().addYears(1));
    }
}

void SelectExpirationDateWizardPage::toggleTwoYearsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addYears(2));
    }
}

void SelectExpirationDateWizardPage::toggleThreeYearsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addYears(3));
    }
}

void SelectExpirationDateWizardPage::toggleFourYearsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addYears(4));
    }
}

void SelectExpirationDateWizardPage::toggleFiveYearsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addYears(5));
    }
}

void SelectExpirationDateWizardPage::toggleTenYearsExpirationDate(bool state)
{
    if (state) {
        selectPreset(Today().addYears(10));
    }
}

void SelectExpirationDateWizardPage::toggleSelectExpirationDate(bool state)
{
    if (state) {
        // No selectPreset here: the last preset's date stays selected and is the field's value
        // until the user clicks a day, which the minimum date keeps at tomorrow or later.
        m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    }
}
