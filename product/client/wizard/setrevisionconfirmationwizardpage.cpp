/*
 * Always enables Finish and builds the summary sentence from the revision choice.
 */
#include "product/client/wizard/setrevisionconfirmationwizardpage.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/setrevisionwizard.h"

SetRevisionConfirmationWizardPage::SetRevisionConfirmationWizardPage(
    const QString& documentName, const QString& userDisplayName, SetRevisionWizard* wizard)
    : AbstractKeyConditionConfirmationWizardPage(documentName, userDisplayName, wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

bool SetRevisionConfirmationWizardPage::isComplete() const
{
    // Finish does not depend on whether a history row is selected.
    return true;
}

QString SetRevisionConfirmationWizardPage::confirmation() const
{
    if (field("currentRevision").toBool()) {
        return translated("CurrentRevision");
    }
    // The local date text is escaped for HTML before it is inserted; the current-revision text
    // takes no argument.
    return translated("PreviousRevision").arg(field("revisionDateTime").toString().toHtmlEscaped());
}
