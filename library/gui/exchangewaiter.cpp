#include "library/gui/exchangewaiter.h"

#include "library/gui/linguist.h"
#include "library/network/messagedispatcher.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace {

// While an exchange waits, a window system's request to close a window other than the waiting dialog is refused:
// closing a window may ask a question or send a request of its own. Once the dialog shows, Qt itself blocks the
// other windows; before, nothing else would.
class CloseRefusal : public QObject
{
public:
    CloseRefusal() { QCoreApplication::instance()->installEventFilter(this); }
    ~CloseRefusal() override { QCoreApplication::instance()->removeEventFilter(this); }
    CloseRefusal(const CloseRefusal&) = delete;
    CloseRefusal& operator=(const CloseRefusal&) = delete;

    void allow(QWidget* dialog) { m_allowed = dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWindowType()) {
            return false;
        }
        if (m_allowed != nullptr && m_allowed->windowHandle() == watched) {
            return false;
        }
        event->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_allowed;
};

// The arrow over the dialog's Cancel button, even where the caller shows a wait cursor for the exchange.
class ArrowCursor
{
public:
    ArrowCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~ArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;
};

// Processes the events other than user input until the work has finished or the deadline has passed.
void ProcessUntil(QEventLoop& loop, const std::atomic<bool>& finished, const QDeadlineTimer& deadline)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::max<qint64>(0, deadline.remainingTime()));
    while (!finished && timer.isActive()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

// The dialog goes over the window the user worked in, so that it shows where the user looks.
void PlaceOver(QProgressDialog& dialog)
{
    QWidget* over = QApplication::activeModalWidget();
    if (over == nullptr) {
        over = QApplication::activeWindow();
    }
    if (over == nullptr || over == &dialog) {
        return;
    }
    dialog.move(over->frameGeometry().center() - dialog.rect().center());
    if (dialog.windowHandle() != nullptr) {
        dialog.windowHandle()->setTransientParent(over->windowHandle());
    }
}

} // namespace

ExchangeWaiter::ExchangeWaiter(QObject* parent)
    : QObject(parent)
{ }

ExchangeWaiter::~ExchangeWaiter() = default;

void ExchangeWaiter::wait(const std::function<void()>& work, const std::function<void()>& cancel)
{
    const QDeadlineTimer showAt(DIALOG_DELAY);
    QEventLoop loop;
    std::atomic<bool> finished = false;
    // Declared after the loop, so that the worker has been joined before the loop it wakes goes.
    const std::jthread worker([&] {
        work();
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    CloseRefusal refusal;

    // First the windows are kept painted while user input waits in the queue.
    if (!m_dialog) {
        ProcessUntil(loop, finished, QDeadlineTimer(BUILD_DELAY));
        if (finished) {
            return;
        }
        buildDialog();
    }
    ProcessUntil(loop, finished, showAt);
    if (finished) {
        return;
    }

    // Then the dialog, the only window that takes input, until the exchange ends or the user cancels it.
    QProgressDialog& dialog = *m_dialog;
    bool cancelled = false;
    const auto cancelExchange = [&] {
        if (!cancelled) {
            cancelled = true;
            cancel();
        }
        loop.quit();
    };
    const QMetaObject::Connection cancelClicked = connect(&dialog, &QProgressDialog::canceled, &loop, cancelExchange);
    const QMetaObject::Connection closed = connect(&dialog, &QDialog::rejected, &loop, cancelExchange);
    refusal.allow(&dialog);
    PlaceOver(dialog);
    {
        const ArrowCursor arrow;
        dialog.show();
        // Kept between waits, it would map again where it lay in the stack, under windows opened since.
        dialog.raise();
        dialog.activateWindow();
        while (!finished && !cancelled) {
            loop.exec();
        }
    }
    // A cancelled exchange ends within moments; meanwhile no window takes input.
    while (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(cancelClicked);
    disconnect(closed);
    dialog.hide();
    dialog.reset();
}

void ExchangeWaiter::buildDialog()
{
    // Kept hidden between waits, without a parent, whose windows may come and go.
    m_dialog = std::make_unique<QProgressDialog>(tr("WaitingForServer"), Linguist::tr("Cancel"), 0, 0);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setWindowTitle(QGuiApplication::applicationDisplayName());
    m_dialog->setAutoClose(false);
    // The dialog would show itself a few seconds after it was built; it shows only while an exchange waits.
    m_dialog->reset();
    m_dialog->ensurePolished();
    m_dialog->adjustSize();
    // Its native window and a first rendering too, so that showing it later only maps and paints it.
    static_cast<void>(m_dialog->winId());
    static_cast<void>(m_dialog->grab());
}

void ExchangeWaiter::whenIdle(QObject* context, std::function<void()> job)
{
    MessageDispatcher::runWhenIdle([guard = QPointer<QObject>(context), job = std::move(job)] {
        if (guard != nullptr) {
            job();
        }
    });
}

void ExchangeWaiter::later(QObject* context, std::function<void()> job)
{
    QTimer::singleShot(0, context, [context, job = std::move(job)]() mutable { whenIdle(context, std::move(job)); });
}
