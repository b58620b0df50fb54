#pragma once

#include <QWizardPage>

class QLineEdit;

// Asks for the user name and the current password and checks them against the registry's record, without the
// server. Fields "userName" and "currentPassword".
class ResetPasswordAuthenticateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ResetPasswordAuthenticateWizardPage(QWidget* parent);
    ~ResetPasswordAuthenticateWizardPage() override;

    void initializePage() override;
    bool validatePage() override;

private:
    bool warn(const char* text);

    QLineEdit* m_userNameLineEdit;
    QLineEdit* m_currentPasswordLineEdit;
};
