/*
 * Builds a masked, read-only display above twelve translated buttons in a three-column grid. The
 * typed digits are kept as the display's text. The digit slots append through appendDigit, and
 * Delete chops one character. The Enter key at ENTER_KEY gets no connection here; the embedding
 * widget connects it through enterKey().
 */
#include "library/gui/dialog/passcodekeypad.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int KEYPAD_COLUMNS = 3;

// The key labels' translation keys in keypad order, row by row: 1 to 9, then Enter, 0 and Delete.
constexpr std::array<const char*, PasscodeKeypad::KEY_COUNT> KEY_TEXTS
    = { "P01BL", "P02BL", "P03BL", "P04BL", "P05BL", "P06BL", "P07BL", "P08BL", "P09BL", "P10BL", "P11BL", "P12BL" };

} // namespace

PasscodeKeypad::PasscodeKeypad(const char* textContext, const QFont& keyFont, QWidget* parent)
    : QWidget(parent)
    , m_display(new QLineEdit(this))
{
    // The display is read-only and takes no focus, so digits arrive only through the keys and
    // nothing can be typed or pasted into it.
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignHCenter);
    // Password echo shows one mask character per digit, while text() still returns the digits
    // themselves.
    m_display->setEchoMode(QLineEdit::Password);
    m_display->setFocusPolicy(Qt::NoFocus);

    for (int index = 0; index < KEY_COUNT; ++index) {
        // Parented to this widget, so each key is deleted together with the keypad.
        m_keys[index] = new QPushButton(QCoreApplication::translate(textContext, KEY_TEXTS[index]), this);
        m_keys[index]->setFont(keyFont);
        // Return on the keyboard must never press a key of the pad that has the focus.
        m_keys[index]->setAutoDefault(false);
    }
    // The slot numbers follow the key's position in the pad, not its digit. The key at index 10 is
    // the one labelled 0, so passcode11ButtonClicked appends '0'.
    connect(m_keys[0], &QPushButton::clicked, this, &PasscodeKeypad::passcode1ButtonClicked);
    connect(m_keys[1], &QPushButton::clicked, this, &PasscodeKeypad::passcode2ButtonClicked);
    connect(m_keys[2], &QPushButton::clicked, this, &PasscodeKeypad::passcode3ButtonClicked);
    connect(m_keys[3], &QPushButton::clicked, this, &PasscodeKeypad::passcode4ButtonClicked);
    connect(m_keys[4], &QPushButton::clicked, this, &PasscodeKeypad::passcode5ButtonClicked);
    connect(m_keys[5], &QPushButton::clicked, this, &PasscodeKeypad::passcode6ButtonClicked);
    connect(m_keys[6], &QPushButton::clicked, this, &PasscodeKeypad::passcode7ButtonClicked);
    connect(m_keys[7], &QPushButton::clicked, this, &PasscodeKeypad::passcode8ButtonClicked);
    connect(m_keys[8], &QPushButton::clicked, this, &PasscodeKeypad::passcode9ButtonClicked);
    connect(m_keys[10], &QPushButton::clicked, this, &PasscodeKeypad::passcode11ButtonClicked);
    connect(m_keys[DELETE_KEY], &QPushButton::clicked, this, &PasscodeKeypad::passcode12ButtonClicked);

    auto* keypad = new QGridLayout;
    for (int index = 0; index < KEY_COUNT; ++index) {
        // m_keys index equals grid position: index / 3 is the row and index % 3 the column. Enter
        // (9) lands at row 3, column 0, and Delete (11) at row 3, column 2.
        keypad->addWidget(m_keys[index], index / KEYPAD_COLUMNS, index % KEYPAD_COLUMNS);
    }
    auto* layout = new QVBoxLayout(this);
    // Zero margins leave the framing to the embedding layout's own margins.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_display);
    layout->addLayout(keypad);
}

PasscodeKeypad::~PasscodeKeypad() = default;

void PasscodeKeypad::appendDigit(QChar digit)
{
    // Each press rebuilds the text with one more character, and there is no length limit.
    m_display->setText(m_display->text() + digit);
}

void PasscodeKeypad::passcode1ButtonClicked(bool)
{
    appendDigit(u'1');
}

void PasscodeKeypad::passcode2ButtonClicked(bool)
{
    appendDigit(u'2');
}

void PasscodeKeypad::passcode3ButtonClicked(bool)
{
    appendDigit(u'3');
}

void PasscodeKeypad::passcode4ButtonClicked(bool)
{
    appendDigit(u'4');
}

void PasscodeKeypad::passcode5ButtonClicked(bool)
{
    appendDigit(u'5');
}

void PasscodeKeypad::passcode6ButtonClicked(bool)
{
    appendDigit(u'6');
}

void PasscodeKeypad::passcode7ButtonClicked(bool)
{
    appendDigit(u'7');
}

void PasscodeKeypad::passcode8ButtonClicked(bool)
{
    appendDigit(u'8');
}

void PasscodeKeypad::passcode9ButtonClicked(bool)
{
    appendDigit(u'9');
}

void PasscodeKeypad::passcode11ButtonClicked(bool)
{
    appendDigit(u'0');
}

void PasscodeKeypad::passcode12ButtonClicked(bool)
{
    QString text = m_display->text();
    if (!text.isEmpty()) {
        // chop(1) drops the last character, so "123" becomes "12".
        text.chop(1);
        m_display->setText(text);
    }
}
