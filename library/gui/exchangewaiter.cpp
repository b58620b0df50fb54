#include "library/gui/exchangewaiter.h"

#include "library/gui/linguist.h"
#include "library/network/messagedispatcher.h"

#include <QAbstractEventDispatcher>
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
#include <condition_variable>
#include <mutex>
#include <optional>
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

// The thread that carries the exchanges, one at a time. It sleeps until it is handed an exchange's work, runs it
// and tells the GUI thread, which either waits for the end on the same condition, or sleeps in its event loop,
// which the end then quits.
class ExchangeWaiter::Worker
{
public:
    Worker()
        : m_thread([this] { run(); })
    { }
    ~Worker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_handed.notify_one();
        m_thread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // One exchange's work on the thread, and the event loop the GUI thread sleeps in when the work outlasts the
    // quick wait, made only then. The caller keeps `work` until the span ends, which is only once the work has ended,
    // also when the wait ends early by an exception: the thread never runs work or wakes a loop that has gone.
    class Exchange
    {
    public:
        Exchange(Worker& worker, const std::function<void()>& work)
            : m_worker(worker)
        {
            m_worker.begin(work);
        }
        // The loop goes after the work has ended.
        ~Exchange() { m_worker.finish(); }
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;

        // Waits up to `bound` for the work to end without processing events; true once it has.
        bool endsWithin(std::chrono::milliseconds bound) { return m_worker.endsWithin(bound); }
        bool ended() const { return m_worker.ended(); }
        // From now on the end of the work quits the loop, in which the GUI thread will sleep; false when the work
        // has already ended.
        bool quitLoopAtEnd() { return m_worker.quitLoopAtEnd(loop()); }

        QEventLoop& loop()
        {
            if (!m_loop) {
                m_loop.emplace();
            }
            return *m_loop;
        }

        // Processes the events other than user input until the work has ended or the deadline has passed.
        void processUntil(const QDeadlineTimer& deadline)
        {
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop(), &QEventLoop::quit);
            timer.start(std::max<qint64>(0, deadline.remainingTime()));
            while (!ended() && timer.isActive()) {
                loop().exec(QEventLoop::ExcludeUserInputEvents);
            }
        }

    private:
        Worker& m_worker;
        std::optional<QEventLoop> m_loop;
    };

private:
    void begin(const std::function<void()>& work)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_work = &work;
            m_loop = nullptr;
            m_quitsLoop = false;
            m_ended = false;
        }
        m_handed.notify_one();
    }

    bool endsWithin(std::chrono::milliseconds bound)
    {
        std::unique_lock lock(m_mutex);
        return m_done.wait_for(lock, bound, [this] { return m_ended; });
    }

    bool ended() const
    {
        const std::lock_guard lock(m_mutex);
        return m_ended;
    }

    bool quitLoopAtEnd(QEventLoop& loop)
    {
        const std::lock_guard lock(m_mutex);
        m_loop = &loop;
        m_quitsLoop = !m_ended;
        return m_quitsLoop;
    }

    void finish()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_ended; });
        m_loop = nullptr;
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_handed.wait(lock, [this] { return m_work != nullptr || m_stopping; });
            if (m_work == nullptr) {
                return;
            }
            const std::function<void()>& work = *m_work;
            lock.unlock();
            work();
            lock.lock();
            m_work = nullptr;
            m_ended = true;
            if (m_quitsLoop) {
                QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
            // The condition lives as long as this thread, so the GUI thread may go on as soon as it sees the end.
            lock.unlock();
            m_done.notify_one();
            lock.lock();
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_handed;
    std::condition_variable m_done;
    const std::function<void()>* m_work = nullptr;
    QEventLoop* m_loop = nullptr;
    bool m_quitsLoop = false;
    bool m_ended = true;
    bool m_stopping = false;
    // Last: the thread starts once the state above has been made.
    std::thread m_thread;
};

ExchangeWaiter::ExchangeWaiter(QObject* parent)
    : QObject(parent)
    , m_worker(std::make_unique<Worker>())
{
    // The event loop has done all it had to when it is about to sleep: a new run of quick exchanges may begin.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(); dispatcher != nullptr) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { m_quickRunStart.reset(); });
    }
}

ExchangeWaiter::~ExchangeWaiter() = default;

void ExchangeWaiter::wait(const std::function<void()>& work, const std::function<void()>& cancel)
{
    const QDeadlineTimer showAt(DIALOG_DELAY);
    const auto start = std::chrono::steady_clock::now();
    const bool runTooLong = m_quickRunStart && start - *m_quickRunStart >= QUICK_RUN_LIMIT;
    Worker::Exchange exchange(*m_worker, work);

    // Most exchanges end within moments, and return without an event processed.
    if (!runTooLong && exchange.endsWithin(m_quickWait)) {
        if (!m_quickRunStart) {
            m_quickRunStart = start;
        }
        return;
    }
    m_quickRunStart.reset();
    CloseRefusal refusal;
    if (runTooLong) {
        // The windows have gone without their events for the whole run: what waits (a timer come due, a paint) runs
        // now, also when this exchange has ended before the loop below would have started.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!exchange.quitLoopAtEnd()) {
        return;
    }

    // Then the windows are kept painted while user input waits in the queue.
    if (!m_dialog) {
        exchange.processUntil(QDeadlineTimer(BUILD_DELAY));
        if (exchange.ended()) {
            return;
        }
        buildDialog();
    }
    exchange.processUntil(showAt);
    if (exchange.ended()) {
        return;
    }

    // Then the dialog, the only window that takes input, until the exchange ends or the user cancels it.
    QEventLoop& loop = exchange.loop();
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
        while (!exchange.ended() && !cancelled) {
            loop.exec();
        }
    }
    // A cancelled exchange ends within moments; meanwhile no window takes input.
    while (!exchange.ended()) {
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
