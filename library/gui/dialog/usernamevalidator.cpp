#include "library/gui/dialog/usernamevalidator.h"

UserNameValidator::UserNameValidator(QObject* parent)
    : QValidator(parent)
{ }

UserNameValidator::~UserNameValidator() = default;

QValidator::State UserNameValidator::validate(QString& input, int& /*pos*/) const
{
    // Judged on the text that will be sent: the dialog hands the value back trimmed.
    return input.trimmed().size() >= MINIMUM_LENGTH ? Acceptable : Intermediate;
}

void UserNameValidator::fixup(QString& input) const
{
    input = input.trimmed();
}
