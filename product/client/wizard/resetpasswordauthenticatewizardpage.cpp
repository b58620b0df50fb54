/*
 * Implements the authentication page of the reset-password wizard: two line edits, the second one
 * masked, registered as wizard fields. Both are cleared each time the page is entered. On Next,
 * validatePage checks that neither is empty, that the typed name hashes to the name the registry
 * holds, and that the typed password matches the registry's stored password. At the first failure
 * it shows a warning and the wizard stays on the page.
 */
#include "product/client/wizard/resetpasswordauthenticatewizardpage.h"

#include "library/core/lib/registry.h"
#include "library/security/cryptographer.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>

ResetPasswordAuthenticateWizardPage::ResetPasswordAuthenticateWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_userNameLineEdit(new QLineEdit(this))
    , m_currentPasswordLineEdit(new QLineEdit(this))
{
    setTitle(tr("ResetPasswordAuthenticateWizardPageTitle"));
    setSubTitle(tr("ResetPasswordAuthenticateWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(":icons/32x32/password_field.png"));
    m_currentPasswordLineEdit->setEchoMode(QLineEdit::Password);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("UserName"), m_userNameLineEdit);
    layout->addRow(tr("CurrentPassword"), m_currentPasswordLineEdit);
    registerField("userName", m_userNameLineEdit);
    registerField("currentPassword", m_currentPasswordLineEdit);
}

ResetPasswordAuthenticateWizardPage::~ResetPasswordAuthenticateWizardPage() = default;

void ResetPasswordAuthenticateWizardPage::initializePage()
{
    // The fields are cleared on entry so that credentials typed on an earlier pass are not kept.
    m_userNameLineEdit->clear();
    m_currentPasswordLineEdit->clear();
}

bool ResetPasswordAuthenticateWizardPage::validatePage()
{
    const QString userName = m_userNameLineEdit->text();
    const QString password = m_currentPasswordLineEdit->text();
    if (userName.isEmpty()) {
        return warn("UserNameEmptyWarning");
    }
    if (password.isEmpty()) {
        return warn("CurrentPasswordEmptyWarning");
    }
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    const Registry* registry = RegistrySingleton::instance();
    // The name is hashed as typed: a blank the user added is part of what the user typed, not of the name.
    const std::string userNameHash = cryptographer->hashUserName(userName.toStdString());
    // An empty hash is rejected on its own, so a failed hash cannot match an empty stored name.
    if (userNameHash.empty() || userNameHash != registry->getUserName()) {
        return warn("InvalidUserNameWarning");
    }
    const std::string passwordHash = cryptographer->hashPassword(password.toStdString());
    // decodePassword checks the freshly made hash against the encoded password the registry keeps.
    if (passwordHash.empty() || !cryptographer->decodePassword(passwordHash, registry->getUserPassword())) {
        return warn("InvalidPasswordWarning");
    }
    return true;
}

bool ResetPasswordAuthenticateWizardPage::warn(const char* text)
{
    // Returning false lets each check end with return warn(...), which keeps the wizard on this
    // page.
    QMessageBox::warning(
        this, tr("ResetPasswordAuthenticateWizardPageTitle"), tr(text), QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}
