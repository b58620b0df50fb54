#include "library/gui/dialog/passwordvalidator.h"

#include <QRegularExpression>

PasswordValidator::PasswordValidator(QObject* parent)
    : QValidator(parent)
{ }

PasswordValidator::~PasswordValidator() = default;

QValidator::State PasswordValidator::validate(QString& input, int& /*pos*/) const
{
    static const QRegularExpression lowerCaseLetter(QStringLiteral("[a-z]"));
    // Judged on the text that will be sent: the dialog hands the value back trimmed.
    const QString sent = input.trimmed();
    return sent.size() >= MINIMUM_LENGTH && sent.contains(lowerCaseLetter) ? Acceptable : Intermediate;
}

void PasswordValidator::fixup(QString& input) const
{
    input = input.trimmed();
}
