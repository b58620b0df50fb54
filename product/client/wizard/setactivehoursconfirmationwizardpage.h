#pragma once

#include "product/client/wizard/abstractkeyconditionconfirmationwizardpage.h"

class SetActiveHoursWizard;

// Finish needs valid times and a region when the hours are restricted. Equal start and end times are
// stored as no restriction, and the sentence says so.
class SetActiveHoursConfirmationWizardPage : public AbstractKeyConditionConfirmationWizardPage
{
    Q_OBJECT

public:
    SetActiveHoursConfirmationWizardPage(
        const QString& objectName, const QString& userDisplayName, SetActiveHoursWizard* wizard);

    bool isComplete() const override;

protected:
    QString confirmation() const override;
};
