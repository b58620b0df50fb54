/*
 * Decides whether Finish is enabled and builds the summary sentence from the active-hours fields.
 * An unrestricted choice is always complete. A restricted one needs both times valid and a
 * non-empty region.
 */
#include "product/client/wizard/setactivehoursconfirmationwizardpage.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/setactivehourswizard.h"

#include <QTime>

SetActiveHoursConfirmationWizardPage::SetActiveHoursConfirmationWizardPage(
    const QString& objectName, const QString& userDisplayName, SetActiveHoursWizard* wizard)
    : AbstractKeyConditionConfirmationWizardPage(objectName, userDisplayName, wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

bool SetActiveHoursConfirmationWizardPage::isComplete() const
{
    if (!field("restrictedHours").toBool()) {
        return true;
    }
    return field("fromTime").toTime().isValid() && field("toTime").toTime().isValid()
        && !field("region").toString().isEmpty();
}

QString SetActiveHoursConfirmationWizardPage::confirmation() const
{
    const QTime from = field("fromTime").toTime();
    const QTime to = field("toTime").toTime();
    // The restricted sentence is used only when keyconditions::HasDailyWindow accepts the flag,
    // both times and the region; otherwise the unrestricted text is shown.
    if (keyconditions::HasDailyWindow(field("restrictedHours").toBool(), from, to, field("region").toString())) {
        // The arguments are the object name, the holder's name, and then the start and end times
        // in short form.
        return translated("RestrictedHours")
            .arg(m_objectName, m_userDisplayName, keyconditions::ShortTime(from), keyconditions::ShortTime(to));
    }
    return named("NoRestrictedHours");
}
