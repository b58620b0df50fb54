#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

// Sums up the restore: the document, its revision and the receiving folder. Finish closes the wizard only when
// the choice the earlier pages stored is complete.
class RestoreDocumentConfirmationWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    explicit RestoreDocumentConfirmationWizardPage(QWidget* parent);
    ~RestoreDocumentConfirmationWizardPage() override;

    void initializePage() override;
    bool validatePage() override;
};
