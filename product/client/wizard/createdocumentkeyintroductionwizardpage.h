#pragma once

#include <QWizardPage>

// The first page of the document key wizard: what the wizard is for.
class CreateDocumentKeyIntroductionWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit CreateDocumentKeyIntroductionWizardPage(QWidget* parent);
};
