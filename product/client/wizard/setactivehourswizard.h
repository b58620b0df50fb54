#pragma once

#include "product/client/wizard/abstractkeyconditionwizard.h"

#include <QTime>

// Changes the hours of the day during which a key is active: introduction, SelectActiveHoursWizardPage, confirmation.
class SetActiveHoursWizard : public AbstractKeyConditionWizard
{
    Q_OBJECT

public:
    SetActiveHoursWizard(const QString& objectName, const QString& userDisplayName, QWidget* parent);
    ~SetActiveHoursWizard() override;

    bool restrictedHours() const;
    QTime activeFrom() const;
    QTime activeTo() const;
    QString activeRegion() const;
};
