#pragma once

#include <QWizard>

class ResetPasswordIntroductionWizardPage;
class ResetPasswordAuthenticateWizardPage;
class ResetPasswordReinitializeWizardPage;
class ResetPasswordConfirmationWizardPage;

// Lets the logged-on user replace the own password: the user name and the current password are checked against
// the registry's record, the new one is held to the password rules while it is typed and when it is committed,
// and the commit stores it on the server and in the registry at once.
class ResetPasswordWizard : public QWizard
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 640;
    static constexpr int MINIMUM_HEIGHT = 480;

    explicit ResetPasswordWizard(QWidget* parent);
    ~ResetPasswordWizard() override;

private:
    ResetPasswordIntroductionWizardPage* m_introductionPage;
    ResetPasswordAuthenticateWizardPage* m_authenticatePage;
    ResetPasswordReinitializeWizardPage* m_reinitializePage;
    ResetPasswordConfirmationWizardPage* m_confirmationPage;
};
