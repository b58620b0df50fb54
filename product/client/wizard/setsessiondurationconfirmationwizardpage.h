#pragma once

#include "product/client/wizard/abstractkeyconditionconfirmationwizardpage.h"

class SetSessionDurationWizard;

// Finish needs a duration other than 0 when it is restricted.
class SetSessionDurationConfirmationWizardPage : public AbstractKeyConditionConfirmationWizardPage
{
    Q_OBJECT

public:
    SetSessionDurationConfirmationWizardPage(
        const QString& objectName, const QString& userDisplayName, SetSessionDurationWizard* wizard);

    bool isComplete() const override;

protected:
    QString confirmation() const override;
};
