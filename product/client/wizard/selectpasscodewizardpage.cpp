#include "product/client/wizard/selectpasscodewizardpage.h"

#include "library/gui/linguist.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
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
constexpr int KEYPAD_COLUMNS = 3;
constexpr int ENTER_KEY = 9;
constexpr int DELETE_KEY = 11;

// The shared keypad labels in keypad order, row by row: 1 to 9, then Enter, 0 and Delete.
constexpr std::array<const char*, 12> KEY_TEXTS = {
    QT_TRANSLATE_NOOP("Linguist", "P01BL"),
    QT_TRANSLATE_NOOP("Linguist", "P02BL"),
    QT_TRANSLATE_NOOP("Linguist", "P03BL"),
    QT_TRANSLATE_NOOP("Linguist", "P04BL"),
    QT_TRANSLATE_NOOP("Linguist", "P05BL"),
    QT_TRANSLATE_NOOP("Linguist", "P06BL"),
    QT_TRANSLATE_NOOP("Linguist", "P07BL"),
    QT_TRANSLATE_NOOP("Linguist", "P08BL"),
    QT_TRANSLATE_NOOP("Linguist", "P09BL"),
    QT_TRANSLATE_NOOP("Linguist", "P10BL"),
    QT_TRANSLATE_NOOP("Linguist", "P11BL"),
    QT_TRANSLATE_NOOP("Linguist", "P12BL"),
};

} // namespace

SelectPasscodeWizardPage::SelectPasscodeWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_noPasscode(new QRadioButton(tr("NoPasscode"), this))
    , m_passcodeChoice(new QRadioButton(tr("Passcode"), this))
    , m_status(new QLabel(this))
    , m_display(new QLineEdit(this))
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

    m_noPasscode->setChecked(true);
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignHCenter);
    m_display->setEchoMode(QLineEdit::Password);
    m_display->setFocusPolicy(Qt::NoFocus);

    QFont keyFont = QApplication::font();
    keyFont.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    for (int index = 0; index < KEY_COUNT; ++index) {
        m_keys[index] = new QPushButton(Linguist::tr(KEY_TEXTS[index]), this);
        m_keys[index]->setFont(keyFont);
        m_keys[index]->setFocusPolicy(Qt::NoFocus);
        // Return on the keyboard belongs to the wizard's buttons, never to a key of the pad.
        m_keys[index]->setAutoDefault(false);
    }
    m_keys[ENTER_KEY]->setIcon(QIcon(ENTER_ICON));
    m_keys[DELETE_KEY]->setIcon(QIcon(DELETE_ICON));
    connect(m_keys[0], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode1ButtonClicked);
    connect(m_keys[1], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode2ButtonClicked);
    connect(m_keys[2], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode3ButtonClicked);
    connect(m_keys[3], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode4ButtonClicked);
    connect(m_keys[4], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode5ButtonClicked);
    connect(m_keys[5], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode6ButtonClicked);
    connect(m_keys[6], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode7ButtonClicked);
    connect(m_keys[7], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode8ButtonClicked);
    connect(m_keys[8], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode9ButtonClicked);
    connect(m_keys[10], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode11ButtonClicked);
    connect(m_keys[11], &QPushButton::clicked, this, &SelectPasscodeWizardPage::passcode12ButtonClicked);

    registerField("noPasscode", m_noPasscode);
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

    auto* keypad = new QGridLayout;
    for (int index = 0; index < KEY_COUNT; ++index) {
        keypad->addWidget(m_keys[index], index / KEYPAD_COLUMNS, index % KEYPAD_COLUMNS);
    }
    auto* inner = new QVBoxLayout;
    inner->addWidget(m_display);
    inner->addLayout(keypad);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noPasscode);
    layout->addWidget(m_passcodeChoice);
    layout->addWidget(separator);
    layout->addWidget(m_status);
    layout->addLayout(inner);
}

void SelectPasscodeWizardPage::initializeStateMachine()
{
    assignStateProperties();
    addStateTransitions();
    connectStateSignalsToSlots();
    m_machine->addState(m_noPasscodeState);
    m_machine->addState(m_passcodeState);
    m_passcodeState->setInitialState(m_enterPasscodeState);
    m_machine->setInitialState(m_noPasscodeState);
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

    for (QPushButton* key : m_keys) {
        m_noPasscodeState->assignProperty(key, "visible", false);
        m_passcodeState->assignProperty(key, "visible", true);
        m_passcodeValidatedState->assignProperty(key, "visible", false);
    }

    m_enterPasscodeState->assignProperty(m_display, "text", QString());
    m_enterPasscodeState->assignProperty(m_status, "styleSheet", BLACK);
    m_enterPasscodeState->assignProperty(m_status, "text", tr("EnterPasscode"));

    m_validateEnteredPasscodeState->assignProperty(m_status, "text", tr("ValidatingPasscode"));
    m_validateEnteredPasscodeState->assignProperty(m_status, "styleSheet", BLACK);

    m_reenterPasscodeState->assignProperty(m_status, "text", tr("ReenterPasscode"));
    m_reenterPasscodeState->assignProperty(m_status, "styleSheet", RED);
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
    m_enterPasscodeState->addTransition(m_keys[ENTER_KEY], &QPushButton::clicked, m_validateEnteredPasscodeState);
    m_validateEnteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::validPasscodeEntered, m_reenterPasscodeState);
    m_validateEnteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::invalidPasscodeEntered, m_enterPasscodeState);
    m_reenterPasscodeState->addTransition(m_keys[ENTER_KEY], &QPushButton::clicked, m_validateReenteredPasscodeState);
    m_validateReenteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::validPasscodeReentered, m_passcodeValidatedState);
    m_validateReenteredPasscodeState->addTransition(
        this, &SelectPasscodeWizardPage::invalidPasscodeReentered, m_reenterPasscodeState);
}

void SelectPasscodeWizardPage::connectStateSignalsToSlots()
{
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
    if (m_display->text() == m_passcode) {
        setPasscodeIsValid(true);
        emit validPasscodeReentered();
        return;
    }
    warn(tr("PasscodesDoNotMatchWarning"));
    setPasscodeIsValid(false);
    emit invalidPasscodeReentered();
}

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
    if (entry == m_passcode) {
        // A re-entry that matches the first entry confirms it, even when Next comes before Enter: the user sees
        // a passcode accepted, so the wizard must not build the key without it.
        setPasscodeIsValid(true);
        return true;
    }
    warn(tr("PasscodesDoNotMatchWarning"));
    return false;
}

void SelectPasscodeWizardPage::appendDigit(QChar digit)
{
    m_display->setText(m_display->text() + digit);
}

void SelectPasscodeWizardPage::passcode1ButtonClicked(bool)
{
    appendDigit(u'1');
}

void SelectPasscodeWizardPage::passcode2ButtonClicked(bool)
{
    appendDigit(u'2');
}

void SelectPasscodeWizardPage::passcode3ButtonClicked(bool)
{
    appendDigit(u'3');
}

void SelectPasscodeWizardPage::passcode4ButtonClicked(bool)
{
    appendDigit(u'4');
}

void SelectPasscodeWizardPage::passcode5ButtonClicked(bool)
{
    appendDigit(u'5');
}

void SelectPasscodeWizardPage::passcode6ButtonClicked(bool)
{
    appendDigit(u'6');
}

void SelectPasscodeWizardPage::passcode7ButtonClicked(bool)
{
    appendDigit(u'7');
}

void SelectPasscodeWizardPage::passcode8ButtonClicked(bool)
{
    appendDigit(u'8');
}

void SelectPasscodeWizardPage::passcode9ButtonClicked(bool)
{
    appendDigit(u'9');
}

void SelectPasscodeWizardPage::passcode11ButtonClicked(bool)
{
    appendDigit(u'0');
}

void SelectPasscodeWizardPage::passcode12ButtonClicked(bool)
{
    QString text = m_display->text();
    if (!text.isEmpty()) {
        text.chop(1);
        m_display->setText(text);
    }
}
