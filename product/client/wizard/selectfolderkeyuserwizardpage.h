#pragma once

#include "product/client/wizard/abstractkeyuserwizardpage.h"

class CreateFolderKeyWizard;

// The users who each get a copy of a new folder key; those who already hold a key to the folder are not offered.
class SelectFolderKeyUserWizardPage : public AbstractKeyUserWizardPage
{
    Q_OBJECT

public:
    // Asks the server for the folder's key holders while it is built: the wizard must hold its folder id by then.
    explicit SelectFolderKeyUserWizardPage(CreateFolderKeyWizard* wizard);
};
