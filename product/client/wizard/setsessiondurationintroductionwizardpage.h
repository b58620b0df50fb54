#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

// What the SessionDuration wizard is for, naming the key's holder and what it opens.
class SetSessionDurationIntroductionWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    SetSessionDurationIntroductionWizardPage(
        const QString& objectName, const QString& userDisplayName, QWidget* parent);
};
