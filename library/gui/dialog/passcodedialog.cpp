#include "library/gui/dialog/passcodedialog.h"

#include <QFont>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const KEY_FONT_FAMILY = "Courier";
constexpr int KEY_FONT_POINT_SIZE = 12;
constexpr int KEYPAD_COLUMNS = 3;

// The key labels in keypad order, row by row: 1 to 9, then Enter, 0 and Delete.
constexpr std::array<const char*, 12> KEY_TEXTS = {
    QT_TRANSLATE_NOOP("PasscodeDialog", "P01BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P02BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P03BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P04BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P05BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P06BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P07BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P08BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P09BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P10BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P11BL"),
    QT_TRANSLATE_NOOP("PasscodeDialog", "P12BL"),
};

} // namespace

PasscodeDialog::PasscodeDialog(QWidget* parent)
    : QDialog(parent)
    , m_display(new QLineEdit(this))
{
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignHCenter);
    m_display->setEchoMode(QLineEdit::Password);
    m_display->setFocusPolicy(Qt::NoFocus);

    QFont keyFont(KEY_FONT_FAMILY, KEY_FONT_POINT_SIZE, QFont::Normal, false);
    for (int index = 0; index < KEY_COUNT; ++index) {
        m_keys[index] = new QPushButton(tr(KEY_TEXTS[index]), this);
        m_keys[index]->setFont(keyFont);
        // Enter is the only way to confirm: Return on the keyboard must not press a key that has the focus.
        m_keys[index]->setAutoDefault(false);
    }
    connect(m_keys[0], &QPushButton::clicked, this, &PasscodeDialog::passcode1ButtonClicked);
    connect(m_keys[1], &QPushButton::clicked, this, &PasscodeDialog::passcode2ButtonClicked);
    connect(m_keys[2], &QPushButton::clicked, this, &PasscodeDialog::passcode3ButtonClicked);
    connect(m_keys[3], &QPushButton::clicked, this, &PasscodeDialog::passcode4ButtonClicked);
    connect(m_keys[4], &QPushButton::clicked, this, &PasscodeDialog::passcode5ButtonClicked);
    connect(m_keys[5], &QPushButton::clicked, this, &PasscodeDialog::passcode6ButtonClicked);
    connect(m_keys[6], &QPushButton::clicked, this, &PasscodeDialog::passcode7ButtonClicked);
    connect(m_keys[7], &QPushButton::clicked, this, &PasscodeDialog::passcode8ButtonClicked);
    connect(m_keys[8], &QPushButton::clicked, this, &PasscodeDialog::passcode9ButtonClicked);
    connect(m_keys[9], &QPushButton::clicked, this, &PasscodeDialog::passcode10ButtonClicked);
    connect(m_keys[10], &QPushButton::clicked, this, &PasscodeDialog::passcode11ButtonClicked);
    connect(m_keys[11], &QPushButton::clicked, this, &PasscodeDialog::passcode12ButtonClicked);

    setWindowTitle(tr("PasscodeDialog"));
    initializeLayout();
}

PasscodeDialog::~PasscodeDialog() = default;

void PasscodeDialog::initializeLayout()
{
    auto* keypad = new QGridLayout;
    for (int index = 0; index < KEY_COUNT; ++index) {
        keypad->addWidget(m_keys[index], index / KEYPAD_COLUMNS, index % KEYPAD_COLUMNS);
    }
    auto* inner = new QVBoxLayout;
    inner->addWidget(m_display);
    inner->addLayout(keypad);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(inner);
}

const QString& PasscodeDialog::getPasscode() const
{
    return m_passcode;
}

void PasscodeDialog::appendDigit(QChar digit)
{
    m_display->setText(m_display->text() + digit);
}

void PasscodeDialog::passcode1ButtonClicked(bool)
{
    appendDigit(u'1');
}

void PasscodeDialog::passcode2ButtonClicked(bool)
{
    appendDigit(u'2');
}

void PasscodeDialog::passcode3ButtonClicked(bool)
{
    appendDigit(u'3');
}

void PasscodeDialog::passcode4ButtonClicked(bool)
{
    appendDigit(u'4');
}

void PasscodeDialog::passcode5ButtonClicked(bool)
{
    appendDigit(u'5');
}

void PasscodeDialog::passcode6ButtonClicked(bool)
{
    appendDigit(u'6');
}

void PasscodeDialog::passcode7ButtonClicked(bool)
{
    appendDigit(u'7');
}

void PasscodeDialog::passcode8ButtonClicked(bool)
{
    appendDigit(u'8');
}

void PasscodeDialog::passcode9ButtonClicked(bool)
{
    appendDigit(u'9');
}

void PasscodeDialog::passcode10ButtonClicked(bool)
{
    m_passcode = m_display->text();
    done(m_passcode.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}

void PasscodeDialog::passcode11ButtonClicked(bool)
{
    appendDigit(u'0');
}

void PasscodeDialog::passcode12ButtonClicked(bool)
{
    QString text = m_display->text();
    if (!text.isEmpty()) {
        text.chop(1);
        m_display->setText(text);
    }
}
