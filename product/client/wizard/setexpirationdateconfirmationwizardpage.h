#pragma once

#include "product/client/wizard/abstractkeyconditionconfirmationwizardpage.h"

class SetExpirationDateWizard;

// Finish needs a valid date; the sentence counts the days from today and shows today in red.
class SetExpirationDateConfirmationWizardPage : public AbstractKeyConditionConfirmationWizardPage
{
    Q_OBJECT

public:
    SetExpirationDateConfirmationWizardPage(
        const QString& objectName, const QString& userDisplayName, SetExpirationDateWizard* wizard);

    bool isComplete() const override;

protected:
    QString confirmation() const override;
};
