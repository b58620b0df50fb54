#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

// What the ExpirationDate wizard is for, naming the key's holder and what it opens.
class SetExpirationDateIntroductionWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    SetExpirationDateIntroductionWizardPage(const QString& objectName, const QString& userDisplayName, QWidget* parent);
};
