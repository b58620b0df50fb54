#pragma once

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <string>

class QWidget;

namespace testsupport {

// Answers the modal dialogs that the code under test runs with exec(), from a timer that finds
// QApplication::activeModalWidget(). Each expected dialog gets one handler, in order; the handler may inspect
// the dialog and must end it (click a button, type and accept, accept or reject). A modal dialog that stays open
// past the timeout, expected or not, fails the test and is closed, so the test ends instead of hanging; a
// handler still queued when the driver goes fails the test as well.
//
//     ModalDialogDriver driver;
//     driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
//     window.logOff();                                // runs a question box
//     EXPECT_TRUE(driver.done());
class ModalDialogDriver : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QWidget* dialog)>;

    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT { 10000 };

    explicit ModalDialogDriver(std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);
    ~ModalDialogDriver() override;

    // Queues a handler for the next modal dialog that opens.
    void expect(Handler handler);
    // True once every queued handler has run.
    bool done() const { return m_handlers.empty(); }
    int handledCount() const { return m_handled; }

    // Ready-made handlers.
    static Handler Accept();
    static Handler Reject();
    static Handler ClickMessageBoxButton(QMessageBox::StandardButton button);
    // Notes a message box's title and text, then clicks its button.
    static Handler NoteMessageBox(QString& title, QString& text, QMessageBox::StandardButton button = QMessageBox::Ok);
    // What a message box showed before the handler pressed one of its buttons.
    struct ShownMessageBox
    {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The text and the informative text as the box's labels render them: markup applied, entities resolved.
        QString seenText;
        QString seenInformativeText;
    };
    // Records what the box shows into `shown`, then clicks `button` as ClickMessageBoxButton does.
    static Handler ReadMessageBox(ShownMessageBox* shown, QMessageBox::StandardButton button);
    // Records what the labels of a message box show the eye (ShownTexts), then clicks `button`.
    static Handler ReadShownTexts(QStringList* shown, QMessageBox::StandardButton button);
    static Handler ClickButtonBoxButton(QDialogButtonBox::StandardButton button);
    // Types into the dialog's QInputDialog text value (or its first line edit) and accepts it.
    static Handler TypeAndAccept(const QString& text);
    // Presses the digits on the passcode keypad (its twelve push buttons "1" to "9", "Enter", "0", "Delete")
    // and then its Enter.
    static Handler TypePasscode(const std::string& digits);

private:
    void poll();

    std::chrono::milliseconds m_timeout;
    std::deque<Handler> m_handlers;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    std::chrono::steady_clock::time_point m_currentSince;
    int m_handled = 0;
};

} // namespace testsupport
