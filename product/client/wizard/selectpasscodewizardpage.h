#pragma once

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
    void passcode1ButtonClicked(bool checked);
    void passcode2ButtonClicked(bool checked);
    void passcode3ButtonClicked(bool checked);
    void passcode4ButtonClicked(bool checked);
    void passcode5ButtonClicked(bool checked);
    void passcode6ButtonClicked(bool checked);
    void passcode7ButtonClicked(bool checked);
    void passcode8ButtonClicked(bool checked);
    void passcode9ButtonClicked(bool checked);
    // Key 10 (Enter) has no slot: it only drives the state machine.
    void passcode11ButtonClicked(bool checked);
    // Delete: removes the last digit.
    void passcode12ButtonClicked(bool checked);
    void validatingEnteredPasscode();
    void validatingReenteredPasscode();

private:
    static constexpr int KEY_COUNT = 12;

    void initializeLayout();
    void initializeStateMachine();
    void assignStateProperties();
    void addStateTransitions();
    void connectStateSignalsToSlots();
    void appendDigit(QChar digit);
    void warn(const QString& text);

    QRadioButton* m_noPasscode;
    QRadioButton* m_passcodeChoice;
    QLabel* m_status;
    QLineEdit* m_display;
    std::array<QPushButton*, KEY_COUNT> m_keys;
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
