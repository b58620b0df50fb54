#pragma once

#include <QWizardPage>

// Says what the restore-document wizard does.
class RestoreDocumentIntroductionWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit RestoreDocumentIntroductionWizardPage(QWidget* parent);
    ~RestoreDocumentIntroductionWizardPage() override;
};
