/*
 * Enables Finish only for a valid calendar date. The summary sentence is built from that date and
 * three translated variants.
 */
#include "product/client/wizard/setexpirationdateconfirmationwizardpage.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/setexpirationdatewizard.h"

#include <QDate>

SetExpirationDateConfirmationWizardPage::SetExpirationDateConfirmationWizardPage(
    const QString& objectName, const QString& userDisplayName, SetExpirationDateWizard* wizard)
    : AbstractKeyConditionConfirmationWizardPage(objectName, userDisplayName, wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

bool SetExpirationDateConfirmationWizardPage::isComplete() const
{
    // An unset or invalid date gives an invalid QDate, which keeps Finish disabled.
    return field("expirationDateCalendar").toDate().isValid();
}

QString SetExpirationDateConfirmationWizardPage::confirmation() const
{
    // keyconditions::ExpirationSentence receives the date together with the three translated texts
    // and builds the final sentence.
    return keyconditions::ExpirationSentence(field("expirationDateCalendar").toDate(), translated("Translation0"),
        translated("Translation1"), translated("TranslationN"));
}
