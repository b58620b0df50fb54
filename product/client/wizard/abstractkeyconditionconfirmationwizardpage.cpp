/*
 * Escapes the object and user names once at construction, so each named() call can insert them as
 * they are. Each time the page is entered, its text is replaced with what the derived
 * confirmation() returns.
 */
#include "product/client/wizard/abstractkeyconditionconfirmationwizardpage.h"

#include <QWizard>

AbstractKeyConditionConfirmationWizardPage::AbstractKeyConditionConfirmationWizardPage(
    const QString& objectName, const QString& userDisplayName, QWizard* wizard)
    : AbstractTextWizardPage(wizard)
    , m_objectName(objectName.toHtmlEscaped())
    , m_userDisplayName(userDisplayName.toHtmlEscaped())
{ }

void AbstractKeyConditionConfirmationWizardPage::initializePage()
{
    setText(confirmation());
}

QString AbstractKeyConditionConfirmationWizardPage::named(const char* key) const
{
    return translated(key).arg(m_objectName, m_userDisplayName);
}
