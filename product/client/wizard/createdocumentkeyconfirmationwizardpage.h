#pragma once

#include "product/client/wizard/abstractcreatekeyconfirmationwizardpage.h"

class CreateDocumentKeyWizard;

// The summary of the document key wizard: the revision, the permissions and the shared conditions and users.
class CreateDocumentKeyConfirmationWizardPage : public AbstractCreateKeyConfirmationWizardPage
{
    Q_OBJECT

public:
    explicit CreateDocumentKeyConfirmationWizardPage(CreateDocumentKeyWizard* wizard);

    void initializePage() override;

private:
    CreateDocumentKeyWizard* m_wizard;
};
