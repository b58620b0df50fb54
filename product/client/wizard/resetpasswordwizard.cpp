/*
 * Assembles the password-reset wizard from four pages: introduction, authentication, new password
 * and confirmation. Each page is created with the wizard as its parent and added in that order, so
 * the order of the addPage calls decides the order in which the user steps through them.
 */
#include "product/client/wizard/resetpasswordwizard.h"

#include "product/client/wizard/resetpasswordauthenticatewizardpage.h"
#include "product/client/wizard/resetpasswordconfirmationwizardpage.h"
#include "product/client/wizard/resetpasswordintroductionwizardpage.h"
#include "product/client/wizard/resetpasswordreinitializewizardpage.h"

#include <QIcon>

ResetPasswordWizard::ResetPasswordWizard(QWidget* parent)
    : QWizard(parent)
    , m_introductionPage(new ResetPasswordIntroductionWizardPage(this))
    , m_authenticatePage(new ResetPasswordAuthenticateWizardPage(this))
    , m_reinitializePage(new ResetPasswordReinitializeWizardPage(this))
    , m_confirmationPage(new ResetPasswordConfirmationWizardPage(this))
{
    setWindowTitle(tr("ResetPasswordWizardTitle"));
    setWindowIcon(QIcon(":icons/32x32/password_field.png"));
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    setWizardStyle(QWizard::ModernStyle);
    // With this option, the page added last, the confirmation page, shows no Cancel button.
    setOptions(QWizard::NoCancelButtonOnLastPage);
    // The page id is the position.
    addPage(m_introductionPage);
    addPage(m_authenticatePage);
    addPage(m_reinitializePage);
    addPage(m_confirmationPage);
}

ResetPasswordWizard::~ResetPasswordWizard() = default;
