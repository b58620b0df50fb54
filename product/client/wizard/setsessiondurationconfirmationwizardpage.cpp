/*
 * Enables Finish and builds the summary from the duration fields. A restricted duration needs a
 * nonzero count. The sentence gives the count with its unit.
 */
#include "product/client/wizard/setsessiondurationconfirmationwizardpage.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/setsessiondurationwizard.h"

SetSessionDurationConfirmationWizardPage::SetSessionDurationConfirmationWizardPage(
    const QString& objectName, const QString& userDisplayName, SetSessionDurationWizard* wizard)
    : AbstractKeyConditionConfirmationWizardPage(objectName, userDisplayName, wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

bool SetSessionDurationConfirmationWizardPage::isComplete() const
{
    // An unrestricted duration is always complete, whatever the spin box holds.
    return !field("restrictedDuration").toBool() || field("durationSpinBox").toInt() != 0;
}

QString SetSessionDurationConfirmationWizardPage::confirmation() const
{
    const int count = field("durationSpinBox").toInt();
    if (field("restrictedDuration").toBool() && count != 0) {
        // Any nonzero combo index counts as hours. For example, restricted with a count of 90 and
        // index 1 gives "90" with the translated "hours"; index 0 gives minutes.
        const char* unit = field("durationComboBox").toInt() != 0 ? "hours" : "minutes";
        return translated("RestrictedDuration")
            .arg(m_objectName, m_userDisplayName, QString::number(count), translated(unit));
    }
    // This is also reached when the duration is restricted but the count is 0.
    return named("NoRestrictedDuration");
}
