#pragma once

#include "library/gui/dialog/passcodekeypad.h"

#include <QString>
#include <QWizardPage>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QState;
class QStateMachine;

// Whether a key gets a passcode and, if so, its digits typed twice on a keypad. Wizard fields: "noPasscode"
// (bool), "passcode" (the digits of the first entry, in plain text, until the wizard turns them into the key's
// stored form) and "passcodeIsValid" (true only once the re-entry matched). A state machine drives the keypad,
// the display and the status line.
class SelectPasscodeWizardPage : public QWizardPage
{
    Q_OBJECT
    Q_PROPERTY(QString passcode READ getPasscode WRITE setPasscode)
    Q_PROPERTY(bool passcodeIsValid READ getPasscodeIsValid WRITE setPasscodeIsValid)

public:
    explicit SelectPasscodeWizardPage(QWidget* parent);
    ~SelectPasscodeWizardPage() override;

    QString getPasscode() const;
    void setPasscode(QString passcode);
    bool getPasscodeIsValid() const;
    void setPasscodeIsValid(bool valid);

    bool validatePage() override;
    // Going Back keeps the choice, the digits and the machine's state: the fields must not be reset to their
    // starting values while the keypad still shows a validated passcode.
    void cleanupPage() override;

signals:
    void validPasscodeEntered();
    void invalidPasscodeEntered();
    void validPasscodeReentered();
    void invalidPasscodeReentered();

public slots:
    void validatingEnteredPasscode();
    void validatingReenteredPasscode();

private:
    void initializeLayout();
    void initializeStateMachine();
    void assignStateProperties();
    void addStateTransitions();
    void connectStateSignalsToSlots();
    void warn(const QString& text);

    QRadioButton* m_noPasscode;
    QRadioButton* m_passcodeChoice;
    QLabel* m_status;
    // The keypad's digits and Delete act on its display; its Enter key only drives the state machine.
    PasscodeKeypad* m_keypad;
    QLineEdit* m_display;
    std::array<QPushButton*, PasscodeKeypad::KEY_COUNT> m_keys;
    QString m_passcode;
    bool m_passcodeIsValid = false;

    QStateMachine* m_machine;
    QState* m_noPasscodeState;
    QState* m_passcodeState;
    QState* m_enterPasscodeState;
    QState* m_validateEnteredPasscodeState;
    QState* m_reenterPasscodeState;
    QState* m_validateReenteredPasscodeState;
    QState* m_passcodeValidatedState;
};
