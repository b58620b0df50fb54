#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

// What the Passcode wizard is for, naming the key's holder and what it opens.
class SetPasscodeIntroductionWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    SetPasscodeIntroductionWizardPage(const QString& objectName, const QString& userDisplayName, QWidget* parent);
};
