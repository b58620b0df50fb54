/*
 * Sets the page texts and fills the introduction with the holder's name and the object name, each
 * escaped for HTML.
 */
#include "product/client/wizard/setsessiondurationintroductionwizardpage.h"

#include "product/client/wizard/keyconditions.h"

SetSessionDurationIntroductionWizardPage::SetSessionDurationIntroductionWizardPage(
    const QString& objectName, const QString& userDisplayName, QWidget* parent)
    : AbstractTextWizardPage(parent)
{
    keyconditions::SetPageTexts(*this, ":icons/32x32/stopwatch.png");
    // %1 is the holder's name, %2 the object name.
    setText(translated("Text").arg(userDisplayName.toHtmlEscaped(), objectName.toHtmlEscaped()));
}
