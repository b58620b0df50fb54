/*
 * Assembles the session-duration wizard from its introduction, selection and confirmation pages.
 * Getters return the raw field values, and the caller converts them to seconds.
 */
#include "product/client/wizard/setsessiondurationwizard.h"

#include "product/client/wizard/selectsessiondurationwizardpage.h"
#include "product/client/wizard/setsessiondurationconfirmationwizardpage.h"
#include "product/client/wizard/setsessiondurationintroductionwizardpage.h"

namespace {

constexpr char ICON[] = ":icons/32x32/stopwatch.png";

} // namespace

SetSessionDurationWizard::SetSessionDurationWizard(
    const QString& objectName, const QString& userDisplayName, QWidget* parent)
    : AbstractKeyConditionWizard(parent)
{
    // The selection page registers "restrictedDuration", "durationSpinBox" and "durationComboBox",
    // which the getters read.
    addPages(ICON, new SetSessionDurationIntroductionWizardPage(objectName, userDisplayName, this),
        new SelectSessionDurationWizardPage(this),
        new SetSessionDurationConfirmationWizardPage(objectName, userDisplayName, this));
}

SetSessionDurationWizard::~SetSessionDurationWizard() = default;

bool SetSessionDurationWizard::restrictedDuration() const
{
    return field("restrictedDuration").toBool();
}

int SetSessionDurationWizard::durationSpinBox() const
{
    // This is the count in the chosen unit, not seconds. For example, 2 with combo index 1 means 2
    // hours, which is 7200 seconds once the caller converts it.
    return field("durationSpinBox").toInt();
}

int SetSessionDurationWizard::durationComboBox() const
{
    // The value is the combo index: 0 for minutes, 1 for hours.
    return field("durationComboBox").toInt();
}
