#pragma once

#include "product/client/wizard/abstractkeyconditionwizard.h"

#include <QDate>

// Changes the expiration date of a key: introduction, SelectExpirationDateWizardPage, confirmation.
class SetExpirationDateWizard : public AbstractKeyConditionWizard
{
    Q_OBJECT

public:
    SetExpirationDateWizard(const QString& objectName, const QString& userDisplayName, QWidget* parent);
    ~SetExpirationDateWizard() override;

    // The chosen calendar day; keyconditions::ExpirationDateText gives its stored form.
    QDate expirationDate() const;
};
