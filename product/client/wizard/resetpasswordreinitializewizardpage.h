#pragma once

#include <QWizardPage>

class QCheckBox;
class QLineEdit;

// Takes the new password twice, shows the password rules it meets while it is typed (with a traffic light), and
// on commit enforces them and stores the new password on the server and in the registry. Fields
// "passwordLowercaseRequirement", "passwordUppercaseRequirement", "passwordNumberRequirement",
// "passwordSymbolRequirement", "enterNewPassword" and "confirmNewPassword".
class ResetPasswordReinitializeWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // A new password needs this many characters and at least this many of the four character classes.
    static constexpr int MINIMUM_LENGTH = 6;
    static constexpr int MINIMUM_CLASSES = 3;

    explicit ResetPasswordReinitializeWizardPage(QWidget* parent);
    ~ResetPasswordReinitializeWizardPage() override;

    void initializePage() override;
    bool validatePage() override;

public slots:
    void newPasswordTextChanged(const QString& text);

private:
    static constexpr int SEPARATOR_MINIMUM_HEIGHT = 10;

    bool warn(const char* text);
    void disableConfirmation();
    // Stores the new password on the server, then in the registry; false when the server did not take it.
    bool updatePassword(const QString& password);

    QCheckBox* m_lengthCheckBox;
    QCheckBox* m_lowercaseCheckBox;
    QCheckBox* m_uppercaseCheckBox;
    QCheckBox* m_numberCheckBox;
    QCheckBox* m_symbolCheckBox;
    QLineEdit* m_newPasswordLineEdit;
    QLineEdit* m_confirmationLineEdit;
};
