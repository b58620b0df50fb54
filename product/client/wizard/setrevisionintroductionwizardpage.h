#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

// What the Revision wizard is for, naming the key's holder and what it opens.
class SetRevisionIntroductionWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    SetRevisionIntroductionWizardPage(const QString& documentName, const QString& userDisplayName, QWidget* parent);
};
