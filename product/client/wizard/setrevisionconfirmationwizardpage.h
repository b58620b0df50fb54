/*
 * Confirmation page of the revision wizard; the summary names the current revision or the picked
 * earlier one.
 */
#pragma once

#include "product/client/wizard/abstractkeyconditionconfirmationwizardpage.h"

class SetRevisionWizard;

// Finish is always allowed.
class SetRevisionConfirmationWizardPage : public AbstractKeyConditionConfirmationWizardPage
{
    Q_OBJECT

public:
    SetRevisionConfirmationWizardPage(
        const QString& documentName, const QString& userDisplayName, SetRevisionWizard* wizard);

    bool isComplete() const override;

protected:
    QString confirmation() const override;
};
