/*
 * Assembles the expiration-date wizard from its introduction, selection and confirmation pages. It
 * exposes the chosen date by reading the calendar field.
 */
#include "product/client/wizard/setexpirationdatewizard.h"

#include "product/client/wizard/selectexpirationdatewizardpage.h"
#include "product/client/wizard/setexpirationdateconfirmationwizardpage.h"
#include "product/client/wizard/setexpirationdateintroductionwizardpage.h"

namespace {

constexpr char ICON[] = ":icons/32x32/hourglass.png";

} // namespace

SetExpirationDateWizard::SetExpirationDateWizard(
    const QString& objectName, const QString& userDisplayName, QWidget* parent)
    : AbstractKeyConditionWizard(parent)
{
    // Only the two text pages receive the object and holder names.
    addPages(ICON, new SetExpirationDateIntroductionWizardPage(objectName, userDisplayName, this),
        new SelectExpirationDateWizardPage(this),
        new SetExpirationDateConfirmationWizardPage(objectName, userDisplayName, this));
}

SetExpirationDateWizard::~SetExpirationDateWizard() = default;

QDate SetExpirationDateWizard::expirationDate() const
{
    // This returns an invalid QDate if the field holds no date; the confirmation page blocks
    // Finish in that case.
    return field("expirationDateCalendar").toDate();
}
