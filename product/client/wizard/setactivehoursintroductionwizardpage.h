#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

// What the ActiveHours wizard is for, naming the key's holder and what it opens.
class SetActiveHoursIntroductionWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    SetActiveHoursIntroductionWizardPage(const QString& objectName, const QString& userDisplayName, QWidget* parent);
};
