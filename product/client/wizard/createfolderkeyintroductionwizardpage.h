#pragma once

#include <QWizardPage>

// The first page of the folder key wizard: what the wizard is for.
class CreateFolderKeyIntroductionWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit CreateFolderKeyIntroductionWizardPage(QWidget* parent);
};
