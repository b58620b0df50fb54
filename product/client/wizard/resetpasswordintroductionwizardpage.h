#pragma once

#include <QWizardPage>

// Says what the reset-password wizard does.
class ResetPasswordIntroductionWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ResetPasswordIntroductionWizardPage(QWidget* parent);
    ~ResetPasswordIntroductionWizardPage() override;
};
