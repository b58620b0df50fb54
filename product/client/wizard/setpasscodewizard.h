#pragma once

#include "product/client/wizard/abstractkeyconditionwizard.h"

#include <string>

// Changes the passcode of a key: introduction, SelectPasscodeWizardPage, confirmation.
class SetPasscodeWizard : public AbstractKeyConditionWizard
{
    Q_OBJECT

public:
    SetPasscodeWizard(const QString& objectName, const QString& userDisplayName, QWidget* parent);
    ~SetPasscodeWizard() override;

    bool noPasscode() const;
    bool passcodeIsValid() const;
    // The passcode in the form a key stores it, hashed and encoded with a fresh salt: two calls differ.
    std::string passcode() const;
};
