#pragma once

#include "product/client/wizard/abstractkeyconditionwizard.h"

// Changes the session duration of a key: introduction, SelectSessionDurationWizardPage, confirmation.
class SetSessionDurationWizard : public AbstractKeyConditionWizard
{
    Q_OBJECT

public:
    SetSessionDurationWizard(const QString& objectName, const QString& userDisplayName, QWidget* parent);
    ~SetSessionDurationWizard() override;

    bool restrictedDuration() const;
    int durationSpinBox() const;
    // 0 minutes, 1 hours.
    int durationComboBox() const;
};
