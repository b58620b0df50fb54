/*
 * Shows the final summary of the reset-password wizard in a read-only text box that takes no focus
 * or selection. On entry it reads the new password and the reinitialize page's requirement check
 * boxes through their wizard fields. It then writes, as HTML, the password's length followed by a
 * list of only the requirements whose box is checked.
 */
#include "product/client/wizard/resetpasswordconfirmationwizardpage.h"

#include <QPixmap>
#include <QTextEdit>
#include <QVBoxLayout>

ResetPasswordConfirmationWizardPage::ResetPasswordConfirmationWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_textEdit(new QTextEdit(this))
{
    setTitle(tr("ResetPasswordConfirmationWizardPageTitle"));
    setSubTitle(tr("ResetPasswordConfirmationWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(":icons/32x32/signal_flag_checkered.png"));
    setFinalPage(true);
    m_textEdit->setReadOnly(true);
    m_textEdit->setFocusPolicy(Qt::NoFocus);
    m_textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_textEdit);
}

ResetPasswordConfirmationWizardPage::~ResetPasswordConfirmationWizardPage() = default;

void ResetPasswordConfirmationWizardPage::initializePage()
{
    const struct
    {
        const char* field;
        const char* text;
    } requirements[] = {
        { "passwordLowercaseRequirement", "PasswordLowercaseRequirement" },
        { "passwordUppercaseRequirement", "PasswordUppercaseRequirement" },
        { "passwordNumberRequirement", "PasswordNumberRequirement" },
        { "passwordSymbolRequirement", "PasswordSymbolRequirement" },
    };
    // The length counts UTF-16 code units, so a character outside the Basic Multilingual Plane
    // counts as 2.
    QString text = tr("PasswordHasThisLength").arg(field("enterNewPassword").toString().length());
    text += "<br><br>" + tr("PasswordSatisfiesTheseRequirements") + "<ul>";
    for (const auto& requirement : requirements) {
        // The reinitialize page set these boxes as the password was typed, so the list shows what
        // the final password satisfies.
        if (field(requirement.field).toBool()) {
            // The symbol rule lists "&", "<" and ">": the summary shows the rule's text, never markup.
            text += "<li>" + tr(requirement.text).toHtmlEscaped() + "</li>";
        }
    }
    text += "</ul>";
    m_textEdit->setHtml(text);
}
