/*
 * Lets the user choose no passcode, or type one on an on-screen keypad and type it again. A
 * QStateMachine drives the page: its no-passcode state hides the keypad and clears the "passcode"
 * and "passcodeIsValid" properties, while the passcode state runs through enter, validate,
 * re-enter, validate again and validated substates. Enter moves to a validating state; the slot
 * run on its entry checks the display and emits a signal that moves the machine on or back.
 * validatePage also accepts a matching re-entry typed before Enter.
 */
#include "product/client/wizard/selectpasscodewizardpage.h"

#include "library/gui/dialog/passcodekeypad.h"
#include "library/gui/linguist.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QState>
#include <QStateMachine>
#include <QVBoxLayout>
#include <QWizard>

namespace {

constexpr char LOGO[] = ":icons/32x32/lock3.png";
constexpr char ENTER_ICON[] = ":icons/32x32/ok.png";
constexpr char DELETE_ICON[] = ":icons/32x32/delete.png";
constexpr char BLACK[] = "QLabel {color : black; }";
constexpr char RED[] = "QLabel {color : red; }";

} // namespace

SelectPasscodeWizardPage::SelectPasscodeWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_noPasscode(new QRadioButton(tr("NoPasscode"), this))
    , m_passcodeChoice(new QRadioButton(tr("Passcode"), this))
    , m_status(new QLabel(this))
    , m_keypad(nullptr)
    , m_machine(new QStateMachine(this))
    , m_noPasscodeState(new QState)
    , m_passcodeState(new QState)
    , m_enterPasscodeState(new QState(m_passcodeState))
    , m_validateEnteredPasscodeState(new QState(m_passcodeState))
    , m_reenterPasscodeState(new QState(m_passcodeState))
    , m_validateReenteredPasscodeState(new QState(m_passcodeState))
    , m_passcodeValidatedState(new QState(m_passcodeState))
{
    setTitle(tr("SelectPasscodeWizardPageTitle"));
    setSubTitle(tr("SelectPasscodeWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(LOGO));

    // The machine starts in the no-passcode state, so this button must start checked to match it.
    m_noPasscode->setChecked(true);

    QFont keyFont = QApplication::font();
    keyFont.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    // Display and keys are taken from the keypad at once, because the layout and
    // assignStateProperties use them.
    m_keypad = new PasscodeKeypad("Linguist", keyFont, this);
    m_display = m_keypad->display();
    m_keys = m_keypad->keys();
    for (QPushButton* key : m_keys) {
        // The keyboard belongs to the wizard's buttons, never to a key of the pad.
        key->setFocusPolicy(Qt::NoFocus);
    }
    m_keys[PasscodeKeypad::ENTER_KEY]->setIcon(QIcon(ENTER_ICON));
    m_keys[PasscodeKeypad::DELETE_KEY]->setIcon(QIcon(DELETE_ICON));

    registerField("noPasscode", m_noPasscode);
    // These fields read the page's own "passcode" and "passcodeIsValid" properties, which the
    // states and the validation slots set.
    registerField("passcode", this, "passcode");
    registerField("passcodeIsValid", this, "passcodeIsValid");

    initializeLayout();
    initializeStateMachine();
}

SelectPasscodeWizardPage::~SelectPasscodeWizardPage() = default;

void SelectPasscodeWizardPage::initializeLayout()
{
    auto* separator = new QLabel(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Raised);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noPasscode);
    layout->addWidget(m_passcodeChoice);
    layout->addWidget(separator);
    layout->addWidget(m_status);
    layout->addWidget(m_keypad);
}

void SelectPasscodeWizardPage::initializeStateMachine()
{
    // Properties, transitions and connections must all be in place before start().
    assignStateProperties();
    addStateTransitions();
    connectStateSignalsToSlots();
    m_machine->addState(m_noPasscodeState);
    m_machine->addState(m_passcodeState);
    // Each entry into the passcode state goes through the enter substate, which empties the
    // display, so a return from no-passcode starts afresh.
    m_passcodeState->setInitialState(m_enterPasscodeState);
    m_machine->setInitialState(m_noPasscodeState);
    // start() is asynchronous: the initial state is entered, and its properties assigned, once the
    // event loop runs.
    m_machine->start();
}

void SelectPasscodeWizardPage::assignStateProperties()
{
    // The machine keeps the values after a state is left and restores nothing.
    m_noPasscodeState->assignProperty(this, "passcode", QString());
    m_noPasscodeState->assignProperty(this, "passcodeIsValid", false);
    m_noPasscodeState->assignProperty(m_status, "visible", false);
    m_noPasscodeState->assignProperty(m_status, "styleSheet", BLACK);
    m_noPasscodeState->assignProperty(m_display, "visible", false);

    m_passcodeState->assignProperty(m_status, "visible", true);
    m_passcodeState->assignProperty(m_status, "styleSheet", BLACK);
    m_passcodeState->assignProperty(m_display, "visible", true);

    // A child state's assignment wins over its parent's for the same property, so the validated
    // state hides the keys the passcode state shows.
    for (QPushButton* key : m_keys) {
        m_noPasscodeState->assignProperty(key, "visible", false);
        m_passcodeState->assignProperty(key, "visible", true);
        m_passcodeValidatedState->assignProperty(key, "visible", false);
    }

    // Clearing on entry means a rejected empty entry is retyped from scratch.
    m_enterPasscodeState->assignProperty(m_display, "text", QString());
    m_enterPasscodeState->assignProperty(m_status, "styleSheet", BLACK);
    m_enterPasscodeState->assignProperty(m_status, "text", tr("EnterPasscode"));

    m_validateEnteredPasscodeState->assignProperty(m_status, "text", tr("ValidatingPasscode"));
    m_validateEnteredPasscodeState->assignProperty(m_status, "styleSheet", BLACK);

    m_reenterPasscodeState->assignProperty(m_status, "text", tr("ReenterPasscode"));
    m_reenterPasscodeState->assignProperty(m_status, "styleSheet", RED);
    // After a mismatch the display empties but m_passcode is kept, so the user retypes the first
    // passcode, not a new one.
    m_reenterPasscodeState->assignProperty(m_display, "text", QString());

    m_validateReenteredPasscodeState->assignProperty(m_status, "text", tr("ValidatingReenteredPasscode"));
    m_validateReenteredPasscodeState->assignProperty(m_status, "styleSheet", BLACK);

    m_passcodeValidatedState->assignProperty(m_status, "text", tr("PasscodeHasBeenEntered"));
    m_passcodeValidatedState->assignProperty(m_status, "styleSheet", BLACK);
    m_passcodeValidatedState->assignProperty(m_display, "visible", false);
}

void SelectPasscodeWizardPage::addStateTransitions()
{
    // The radio buttons' presses move the machine, not their checked state.
    m_noPasscodeState->addTransition(m_passcodeChoice, &QRadioButton::pressed, m_passcodeState);
    m_passcodeState->addTransition(m_noPasscode, &QRadioButton::pressed, m_noPasscodeState);
    // The validating states assign no text, so their slots read the display exactly as typed
    // before Enter.
    m_enterPasscodeState->addTransition(m_keypad->enterKey(), &QPushButton::clicked, m_validateEnteredPasscodeState);
    m_validateEnteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::validPasscodeEntered, m_reenterPasscodeState);
    m_validateEnteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::invalidPasscodeEntered, m_enterPasscodeState);
    m_reenterPasscodeState->addTransition(
        m_keypad->enterKey(), &QPushButton::clicked, m_validateReenteredPasscodeState);
    m_validateReenteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::validPasscodeReentered, m_passcodeValidatedState);
    m_validateReenteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::invalidPasscodeReentered, m_reenterPasscodeState);
}

void SelectPasscodeWizardPage::connectStateSignalsToSlots()
{
    // Entering either validating state runs its slot, whose emitted signal picks the next state
    // through the transitions above.
    connect(
        m_validateEnteredPasscodeState, &QState::entered, this, &SelectPasscodeWizardPage::validatingEnteredPasscode);
    connect(m_validateReenteredPasscodeState, &QState::entered, this,
        &SelectPasscodeWizardPage::validatingReenteredPasscode);
}

QString SelectPasscodeWizardPage::getPasscode() const
{
    return m_passcode;
}

void SelectPasscodeWizardPage::setPasscode(QString passcode)
{
    if (m_passcode != passcode) {
        m_passcode = passcode;
    }
}

bool SelectPasscodeWizardPage::getPasscodeIsValid() const
{
    return m_passcodeIsValid;
}

void SelectPasscodeWizardPage::setPasscodeIsValid(bool valid)
{
    if (m_passcodeIsValid != valid) {
        m_passcodeIsValid = valid;
    }
}

// The box is modal and runs its own event loop while the machine waits in a validating state.
void SelectPasscodeWizardPage::warn(const QString& text)
{
    QMessageBox::warning(this, Linguist::tr("Warning"), text, QMessageBox::Ok);
}

void SelectPasscodeWizardPage::validatingEnteredPasscode()
{
    const QString entry = m_display->text();
    if (!entry.isEmpty()) {
        setPasscode(entry);
        emit validPasscodeEntered();
        return;
    }
    warn(tr("PasscodeCannotBeEmptyWarning"));
    setPasscode(QString());
    emit invalidPasscodeEntered();
}

void SelectPasscodeWizardPage::validatingReenteredPasscode()
{
    // "1234" then "1234" sets passcodeIsValid and moves to the validated state; "1234" then "1243"
    // warns and returns to re-entry.
    if (m_display->text() == m_passcode) {
        setPasscodeIsValid(true);
        emit validPasscodeReentered();
        return;
    }
    warn(tr("PasscodesDoNotMatchWarning"));
    setPasscodeIsValid(false);
    emit invalidPasscodeReentered();
}

// The base version, which resets registered fields, is not called; the machine's state and the
// stored passcode survive Back.
void SelectPasscodeWizardPage::cleanupPage() { }

bool SelectPasscodeWizardPage::validatePage()
{
    if (m_noPasscode->isChecked()) {
        return true;
    }
    const QString entry = m_display->text();
    if (entry.isEmpty()) {
        warn(tr("PasscodeCannotBeEmptyWarning"));
        return false;
    }
    // In the validated state the display is hidden but not cleared, so Next there passes. During
    // the first entry m_passcode is still empty, so "1234" typed without Enter gives the mismatch
    // warning.
    if (entry == m_passcode) {
        // A re-entry that matches the first entry confirms it, even when Next comes before Enter: the user sees
        // a passcode accepted, so the wizard must not build the key without it.
        setPasscodeIsValid(true);
        return true;
    }
    warn(tr("PasscodesDoNotMatchWarning"));
    return false;
}
