#pragma once

#include <QDialog>
#include <QString>

class PasscodeKeypad;

// A telephone keypad on which the user types a key's passcode: twelve keys under a masked display that takes no
// keyboard input. It only collects the digits; the caller checks them after an accepted exec().
class PasscodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasscodeDialog(QWidget* parent);
    ~PasscodeDialog() override;

    // The digits on the display when Enter was pressed; empty until then.
    const QString& getPasscode() const;

public slots:
    // Enter: keeps the display's digits and closes, accepted when there is at least one digit.
    void passcode10ButtonClicked(bool checked);

private:
    void initializeLayout();

    PasscodeKeypad* m_keypad;
    QString m_passcode;
};
