#pragma once

#include <QValidator>

// The rule for a new password: at least eight characters, one of them a lower-case letter a to z, once the
// surrounding white space, which is never sent, is removed. It never answers Invalid, so any character can be
// typed.
class PasswordValidator : public QValidator
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_LENGTH = 8;

    explicit PasswordValidator(QObject* parent = nullptr);
    ~PasswordValidator() override;

    State validate(QString& input, int& pos) const override;
    // Removes the surrounding white space.
    void fixup(QString& input) const override;
};
