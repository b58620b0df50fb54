#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;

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
    void passcode1ButtonClicked(bool checked);
    void passcode2ButtonClicked(bool checked);
    void passcode3ButtonClicked(bool checked);
    void passcode4ButtonClicked(bool checked);
    void passcode5ButtonClicked(bool checked);
    void passcode6ButtonClicked(bool checked);
    void passcode7ButtonClicked(bool checked);
    void passcode8ButtonClicked(bool checked);
    void passcode9ButtonClicked(bool checked);
    // Enter: keeps the display's digits and closes, accepted when there is at least one digit.
    void passcode10ButtonClicked(bool checked);
    void passcode11ButtonClicked(bool checked);
    // Delete: removes the last digit.
    void passcode12ButtonClicked(bool checked);

private:
    static constexpr int KEY_COUNT = 12;

    void initializeLayout();
    void appendDigit(QChar digit);

    QLineEdit* m_display;
    QString m_passcode;
    std::array<QPushButton*, KEY_COUNT> m_keys;
};
