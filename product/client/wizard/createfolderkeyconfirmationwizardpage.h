#pragma once

#include "product/client/wizard/abstractcreatekeyconfirmationwizardpage.h"

class CreateFolderKeyWizard;

// The summary of the folder key wizard: the two folder permissions and the shared conditions and users; a folder
// key has no revision.
class CreateFolderKeyConfirmationWizardPage : public AbstractCreateKeyConfirmationWizardPage
{
    Q_OBJECT

public:
    explicit CreateFolderKeyConfirmationWizardPage(CreateFolderKeyWizard* wizard);

    void initializePage() override;

private:
    CreateFolderKeyWizard* m_wizard;
};
