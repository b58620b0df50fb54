/*
 * Assembles the active-hours wizard from its introduction, selection and confirmation pages. The
 * wizard exposes the chosen values through getters that read the wizard fields by name.
 */
#include "product/client/wizard/setactivehourswizard.h"

#include "product/client/wizard/selectactivehourswizardpage.h"
#include "product/client/wizard/setactivehoursconfirmationwizardpage.h"
#include "product/client/wizard/setactivehoursintroductionwizardpage.h"

namespace {

constexpr char ICON[] = ":icons/32x32/clock.png";

} // namespace

SetActiveHoursWizard::SetActiveHoursWizard(const QString& objectName, const QString& userDisplayName, QWidget* parent)
    : AbstractKeyConditionWizard(parent)
{
    // The object and holder names go to both text pages; the selection page needs only the wizard.
    addPages(ICON, new SetActiveHoursIntroductionWizardPage(objectName, userDisplayName, this),
        new SelectActiveHoursWizardPage(this),
        new SetActiveHoursConfirmationWizardPage(objectName, userDisplayName, this));
}

SetActiveHoursWizard::~SetActiveHoursWizard() = default;

bool SetActiveHoursWizard::restrictedHours() const
{
    // The getters depend on these exact field names; an unregistered name makes field return an
    // invalid QVariant, giving false, a null time or an empty string.
    return field("restrictedHours").toBool();
}

QTime SetActiveHoursWizard::activeFrom() const
{
    return field("fromTime").toTime();
}

QTime SetActiveHoursWizard::activeTo() const
{
    return field("toTime").toTime();
}

QString SetActiveHoursWizard::activeRegion() const
{
    return field("region").toString();
}
