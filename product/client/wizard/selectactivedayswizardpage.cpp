#include "product/client/wizard/selectactivedayswizardpage.h"

#include <QtGlobal>

#include <array>

namespace {

constexpr char LOGO[] = ":icons/32x32/calendar_7.png";

// Monday first; the labels are the shared weekday names. The group box itself is no field: it has no value of
// its own that a wizard could read.
constexpr std::array<AbstractActivePeriodWizardPage::Period, 7> DAYS = { {
    { QT_TRANSLATE_NOOP("Linguist", "Monday"), "monday" },
    { QT_TRANSLATE_NOOP("Linguist", "Tuesday"), "tuesday" },
    { QT_TRANSLATE_NOOP("Linguist", "Wednesday"), "wednesday" },
    { QT_TRANSLATE_NOOP("Linguist", "Thursday"), "thursday" },
    { QT_TRANSLATE_NOOP("Linguist", "Friday"), "friday" },
    { QT_TRANSLATE_NOOP("Linguist", "Saturday"), "saturday" },
    { QT_TRANSLATE_NOOP("Linguist", "Sunday"), "sunday" },
} };

} // namespace

SelectActiveDaysWizardPage::SelectActiveDaysWizardPage(QWidget* parent)
    : AbstractActivePeriodWizardPage(parent, tr("ActiveDays"), DAYS, LOGO)
{
    setTitle(tr("SelectActiveDaysWizardPageTitle"));
    setSubTitle(tr("SelectActiveDaysWizardPageSubTitle"));
}
