#pragma once

#include <QValidator>

// The rule for a new user name: at least six characters once the surrounding white space, which is never sent,
// is removed. It never answers Invalid, so any character can be typed.
class UserNameValidator : public QValidator
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_LENGTH = 6;

    explicit UserNameValidator(QObject* parent = nullptr);
    ~UserNameValidator() override;

    State validate(QString& input, int& pos) const override;
    // Removes the surrounding white space.
    void fixup(QString& input) const override;
};
