#pragma once

#include "product/client/wizard/abstractkeyconditionconfirmationwizardpage.h"

class SetPasscodeWizard;

// Finish needs either no passcode or a validated one; an unconfirmed passcode is shown in red.
class SetPasscodeConfirmationWizardPage : public AbstractKeyConditionConfirmationWizardPage
{
    Q_OBJECT

public:
    SetPasscodeConfirmationWizardPage(
        const QString& objectName, const QString& userDisplayName, SetPasscodeWizard* wizard);

    bool isComplete() const override;

protected:
    QString confirmation() const override;
};
