/*
 * Gives the shared active-period page the twelve months, a calendar logo and the group label
 * "ActiveMonths"; the base class builds the widgets and fields from them, and this constructor
 * only adds the title and subtitle.
 */
#include "product/client/wizard/selectactivemonthswizardpage.h"

#include <QtGlobal>

#include <array>

namespace {

constexpr char LOGO[] = ":icons/32x32/calendar.png";

// January first; the labels are the shared month names.
constexpr std::array<AbstractActivePeriodWizardPage::Period, 12> MONTHS = { {
    { QT_TRANSLATE_NOOP("Linguist", "January"), "january" },
    { QT_TRANSLATE_NOOP("Linguist", "February"), "february" },
    { QT_TRANSLATE_NOOP("Linguist", "March"), "march" },
    { QT_TRANSLATE_NOOP("Linguist", "April"), "april" },
    { QT_TRANSLATE_NOOP("Linguist", "May"), "may" },
    { QT_TRANSLATE_NOOP("Linguist", "June"), "june" },
    { QT_TRANSLATE_NOOP("Linguist", "July"), "july" },
    { QT_TRANSLATE_NOOP("Linguist", "August"), "august" },
    { QT_TRANSLATE_NOOP("Linguist", "September"), "september" },
    { QT_TRANSLATE_NOOP("Linguist", "October"), "october" },
    { QT_TRANSLATE_NOOP("Linguist", "November"), "november" },
    { QT_TRANSLATE_NOOP("Linguist", "December"), "december" },
} };

} // namespace

// Each MONTHS entry pairs a label, marked for translation in the "Linguist" context, with the
// field name the header lists.
SelectActiveMonthsWizardPage::SelectActiveMonthsWizardPage(QWidget* parent)
    : AbstractActivePeriodWizardPage(parent, tr("ActiveMonths"), MONTHS, LOGO)
{
    setTitle(tr("SelectActiveMonthsWizardPageTitle"));
    setSubTitle(tr("SelectActiveMonthsWizardPageSubTitle"));
}
