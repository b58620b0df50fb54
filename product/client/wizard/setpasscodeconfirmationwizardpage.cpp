/*
 * Enables Finish when no passcode is wanted or the re-entered passcode matched. It picks one of
 * three named sentences for the summary.
 */
#include "product/client/wizard/setpasscodeconfirmationwizardpage.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/setpasscodewizard.h"

SetPasscodeConfirmationWizardPage::SetPasscodeConfirmationWizardPage(
    const QString& objectName, const QString& userDisplayName, SetPasscodeWizard* wizard)
    : AbstractKeyConditionConfirmationWizardPage(objectName, userDisplayName, wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

bool SetPasscodeConfirmationWizardPage::isComplete() const
{
    // The "noPasscode" flag comes first, so a stale validity flag does not matter once no passcode
    // is chosen.
    return field("noPasscode").toBool() || field("passcodeIsValid").toBool();
}

QString SetPasscodeConfirmationWizardPage::confirmation() const
{
    if (field("noPasscode").toBool()) {
        return named("NoPasscode");
    }
    // A chosen but unconfirmed passcode gives the "InvalidPasscode" text; isComplete is false in
    // that state.
    return named(field("passcodeIsValid").toBool() ? "ValidPasscode" : "InvalidPasscode");
}
