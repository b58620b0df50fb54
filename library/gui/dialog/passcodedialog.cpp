/*
 * Puts a PasscodeKeypad in a dialog and turns its Enter key into the dialog's result, keeping the
 * displayed digits for the caller.
 */
#include "library/gui/dialog/passcodedialog.h"

#include "library/gui/dialog/passcodekeypad.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const KEY_FONT_FAMILY = "Courier";
constexpr int KEY_FONT_POINT_SIZE = 12;

} // namespace

PasscodeDialog::PasscodeDialog(QWidget* parent)
    : QDialog(parent)
    , m_keypad(
          new PasscodeKeypad("PasscodeDialog", QFont(KEY_FONT_FAMILY, KEY_FONT_POINT_SIZE, QFont::Normal, false), this))
{
    // Only Enter is connected here; the keypad handles its digit and Delete keys itself.
    connect(m_keypad->enterKey(), &QPushButton::clicked, this, &PasscodeDialog::passcode10ButtonClicked);
    setWindowTitle(tr("PasscodeDialog"));
    initializeLayout();
}

PasscodeDialog::~PasscodeDialog() = default;

void PasscodeDialog::initializeLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_keypad);
}

const QString& PasscodeDialog::getPasscode() const
{
    return m_passcode;
}

void PasscodeDialog::passcode10ButtonClicked(bool)
{
    m_passcode = m_keypad->display()->text();
    // An empty display rejects, so exec() returns Accepted only when there is at least one digit.
    done(m_passcode.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}
