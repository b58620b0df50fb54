/*
 * Sets the page texts and fills the introduction with the document name and the holder's name,
 * each escaped for HTML.
 */
#include "product/client/wizard/setrevisionintroductionwizardpage.h"

#include "product/client/wizard/keyconditions.h"

SetRevisionIntroductionWizardPage::SetRevisionIntroductionWizardPage(
    const QString& documentName, const QString& userDisplayName, QWidget* parent)
    : AbstractTextWizardPage(parent)
{
    keyconditions::SetPageTexts(*this, ":icons/32x32/document_empty_clock_back.png");
    // Unlike the other introduction pages, %1 is the document name and %2 the holder's name.
    setText(translated("SetRevisionIntroductionWizardPageText")
                .arg(documentName.toHtmlEscaped(), userDisplayName.toHtmlEscaped()));
}
