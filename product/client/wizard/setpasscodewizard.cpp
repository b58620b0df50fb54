/*
 * Assembles the passcode wizard from its introduction, keypad and confirmation pages. It exposes
 * the choice, the validity flag and the stored form of the typed digits. The plain digits stay in
 * the "passcode" field, and the conversion happens only in passcode().
 */
#include "product/client/wizard/setpasscodewizard.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectpasscodewizardpage.h"
#include "product/client/wizard/setpasscodeconfirmationwizardpage.h"
#include "product/client/wizard/setpasscodeintroductionwizardpage.h"

namespace {

constexpr char ICON[] = ":icons/32x32/lock3.png";

} // namespace

SetPasscodeWizard::SetPasscodeWizard(const QString& objectName, const QString& userDisplayName, QWidget* parent)
    : AbstractKeyConditionWizard(parent)
{
    // The keypad page registers the passcode fields that the confirmation page and the getters
    // read.
    addPages(ICON, new SetPasscodeIntroductionWizardPage(objectName, userDisplayName, this),
        new SelectPasscodeWizardPage(this), new SetPasscodeConfirmationWizardPage(objectName, userDisplayName, this));
}

SetPasscodeWizard::~SetPasscodeWizard() = default;

bool SetPasscodeWizard::noPasscode() const
{
    return field("noPasscode").toBool();
}

bool SetPasscodeWizard::passcodeIsValid() const
{
    return field("passcodeIsValid").toBool();
}

std::string SetPasscodeWizard::passcode() const
{
    // Each call produces a new stored form, so a caller must call this once and keep the result
    // rather than compare two calls.
    return keyconditions::StoredPasscode(field("passcode").toString());
}
