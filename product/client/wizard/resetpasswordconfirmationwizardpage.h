#pragma once

#include <QWizardPage>

class QTextEdit;

// Sums up the new password: its length and the optional requirements it satisfies.
class ResetPasswordConfirmationWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ResetPasswordConfirmationWizardPage(QWidget* parent);
    ~ResetPasswordConfirmationWizardPage() override;

    void initializePage() override;

private:
    QTextEdit* m_textEdit;
};
