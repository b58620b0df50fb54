#pragma once

#include "product/client/wizard/abstractkeyuserwizardpage.h"

class CreateDocumentKeyWizard;

// The users who each get a copy of a new document key; those who already hold a key to the document are not offered.
class SelectDocumentKeyUserWizardPage : public AbstractKeyUserWizardPage
{
    Q_OBJECT

public:
    // Asks the server for the document's key holders while it is built: the wizard must hold its document id by then.
    explicit SelectDocumentKeyUserWizardPage(CreateDocumentKeyWizard* wizard);
};
