/*
 * A timer every 10 ms looks for the active modal widget; when one appears that differs from the
 * last seen, it takes the oldest queued handler and runs it from a zero-delay timer, so the
 * dialog's own event loop is running when the handler acts. The time a widget became current
 * bounds how long it may stay open; past the timeout the test fails and the widget is rejected or
 * closed. The static factories build handlers that end a dialog themselves, or fail and close it
 * when it lacks what they need.
 */
#include "tests/support/modaldialogdriver.h"

#include "tests/support/itemtexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL { 10 };

// What the box's label holding `text` shows: its text as typed when the label takes it as plain, else rendered.
QString Seen(const QMessageBox& box, const QString& text)
{
    // An empty text matches no label, so an empty text or informative text reads as empty.
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (text.isEmpty() || label->text() != text) {
            continue;
        }
        const Qt::TextFormat format = label->textFormat();
        const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
        return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }
    return QString();
}

void CloseDialog(QWidget* widget)
{
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        // reject() makes a running exec() return QDialog::Rejected; a widget that is no dialog can
        // only be closed.
        dialog->reject();
    } else {
        widget->close();
    }
}

} // namespace

ModalDialogDriver::ModalDialogDriver(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogDriver::poll);
    m_timer.start(POLL_INTERVAL);
}

ModalDialogDriver::~ModalDialogDriver()
{
    if (!m_handlers.empty()) {
        ADD_FAILURE() << m_handlers.size() << " expected modal dialog(s) never opened";
    }
}

void ModalDialogDriver::expect(Handler handler)
{
    m_handlers.push_back(std::move(handler));
}

void ModalDialogDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        m_current = nullptr;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // A modal widget counts as new whenever it differs from the last one seen, so an outer dialog
    // that becomes active again after an inner one closes takes the next handler too.
    if (modal != m_current) {
        m_current = modal;
        m_currentSince = now;
        if (!m_handlers.empty()) {
            Handler handler = std::move(m_handlers.front());
            m_handlers.pop_front();
            ++m_handled;
            // Run the handler outside this timer's slot, so that a dialog it opens in turn is still served.
            QTimer::singleShot(0, modal, [handler = std::move(handler), modal]() { handler(modal); });
            return;
        }
    }
    if (now - m_currentSince > m_timeout) {
        ADD_FAILURE() << "a modal dialog (" << modal->metaObject()->className() << ", \""
                      << modal->windowTitle().toStdString() << "\") stayed open with no handler to end it";
        // Restarting the clock spaces further failures one timeout apart should closing not end
        // the widget.
        m_currentSince = now;
        CloseDialog(modal);
    }
}

ModalDialogDriver::Handler ModalDialogDriver::Accept()
{
    return [](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        // A failed ASSERT only leaves this lambda, so the dialog stays open until the poll's
        // timeout closes it.
        ASSERT_NE(dialog, nullptr) << "the modal widget is no dialog";
        dialog->accept();
    };
}

ModalDialogDriver::Handler ModalDialogDriver::Reject()
{
    return [](QWidget* widget) { CloseDialog(widget); };
}

ModalDialogDriver::Handler ModalDialogDriver::ClickMessageBoxButton(QMessageBox::StandardButton button)
{
    return [button](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << "the modal widget is no message box";
        QAbstractButton* target = box->button(button);
        ASSERT_NE(target, nullptr) << "the message box has no such button";
        target->click();
    };
}

ModalDialogDriver::Handler ModalDialogDriver::NoteMessageBox(
    QString& title, QString& text, QMessageBox::StandardButton button)
{
    // title and text are held by reference and must outlive the handler's run.
    return [&title, &text, button](QWidget* widget) {
        ShownMessageBox shown;
        ReadMessageBox(&shown, button)(widget);
        title = shown.title;
        text = shown.text;
    };
}

ModalDialogDriver::Handler ModalDialogDriver::ReadMessageBox(ShownMessageBox* shown, QMessageBox::StandardButton button)
{
    return [shown, button](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << "expected a message box, got " << widget->metaObject()->className();
        *shown = { box->windowTitle(), box->text(), box->informativeText(), box->standardButton(box->defaultButton()),
            Seen(*box, box->text()), Seen(*box, box->informativeText()) };
        ClickMessageBoxButton(button)(widget);
    };
}

ModalDialogDriver::Handler ModalDialogDriver::ReadShownTexts(QStringList* shown, QMessageBox::StandardButton button)
{
    return [shown, button](QWidget* widget) {
        *shown << ShownTexts(widget);
        ClickMessageBoxButton(button)(widget);
    };
}

ModalDialogDriver::Handler ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::StandardButton button)
{
    return [button](QWidget* widget) {
        for (auto* box : widget->findChildren<QDialogButtonBox*>()) {
            if (QAbstractButton* target = box->button(button)) {
                target->click();
                return;
            }
        }
        // Closing keeps exec() from hanging when no button box offers the button.
        ADD_FAILURE() << "the dialog has no such button";
        CloseDialog(widget);
    };
}

ModalDialogDriver::Handler ModalDialogDriver::TypeAndAccept(const QString& text)
{
    return [text](QWidget* widget) {
        if (auto* input = qobject_cast<QInputDialog*>(widget)) {
            input->setTextValue(text);
            input->accept();
            return;
        }
        // findChild searches all descendants and takes the first line edit it finds.
        auto* edit = widget->findChild<QLineEdit*>();
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (edit == nullptr || dialog == nullptr) {
            ADD_FAILURE() << "the modal widget has no line edit to type into";
            CloseDialog(widget);
            return;
        }
        edit->setText(text);
        dialog->accept();
    };
}

ModalDialogDriver::Handler ModalDialogDriver::TypePasscode(const std::string& digits)
{
    return [digits](QWidget* dialog) {
        constexpr int KEYS = 12;
        constexpr int ENTER = 9;
        constexpr int ZERO = 10;
        const auto keys = dialog->findChildren<QPushButton*>();
        if (keys.size() != KEYS) {
            ADD_FAILURE() << "the modal widget is not the passcode keypad";
            CloseDialog(dialog);
            return;
        }
        for (char digit : digits) {
            // Buttons are indexed in findChildren order, taken as "1" to "9" at 0 to 8, Enter at 9
            // and "0" at 10: the digits "40" click indices 3 and 10, then Enter at 9. Only the
            // characters '0' to '9' map to keys.
            keys.at(digit == '0' ? ZERO : digit - '1')->click();
        }
        keys.at(ENTER)->click();
    };
}

} // namespace testsupport
