#pragma once

#include "library/network/abstractexchangewaiter.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QProgressDialog;

// Waits for a server exchange with the windows painted. The exchange runs on the waiter's worker thread, one
// thread for all the exchanges (they come one at a time), started with the waiter and ended when it goes. The GUI
// thread first waits QUICK_WAIT for the exchange to end, which most exchanges with a server nearby do; then it
// goes on processing events other than user input; once it has waited DIALOG_DELAY, an application-modal busy
// dialog "Waiting for the server…" shows with a Cancel button, which ends the exchange like a dropped connection.
// Nothing but that dialog takes input meanwhile, and a window manager's close of another window is refused, so
// that no second request can start. The application installs one at start-up (MessageDispatcher::setWaiter) and
// destroys it before the application object, since it keeps its dialog between waits and its thread.
//
// Work that could change a window or start an exchange of its own (timers, queued calls, clipboard changes) goes
// through whenIdle() or later(), so that it waits until the exchange has returned.
class ExchangeWaiter : public QObject, public AbstractExchangeWaiter
{
    Q_OBJECT

public:
    // How long an exchange runs before the waiting dialog shows.
    static constexpr std::chrono::milliseconds DIALOG_DELAY { 1000 };
    // When the dialog is built, the first time an exchange runs that long: building and showing it apart keeps
    // each of the two pauses of the painting short.
    static constexpr std::chrono::milliseconds BUILD_DELAY { DIALOG_DELAY / 2 };
    // How long the GUI thread waits for an exchange before it processes events meanwhile: a third of a frame at
    // 60 Hz, far below what a user sees, and long enough for an exchange with a server nearby, the log-on's with its
    // RSA work on the server included, which then returns without waking an event loop.
    static constexpr std::chrono::milliseconds QUICK_WAIT { 5 };
    // How long the windows may go without their events across a run of exchanges that each end within QUICK_WAIT:
    // once the run lasts that long, the next exchange waits processing events, as a longer one does.
    static constexpr std::chrono::milliseconds QUICK_RUN_LIMIT { 20 };

    explicit ExchangeWaiter(QObject* parent = nullptr);
    ~ExchangeWaiter() override;

    void wait(const std::function<void()>& work, const std::function<void()>& cancel) override;

    // How long this waiter waits for an exchange before it processes events, QUICK_WAIT unless set. A test widens
    // it so that every exchange of a run ends within it, however loaded the machine, and only the quick-run limit
    // can let the events run.
    void setQuickWait(std::chrono::milliseconds quickWait) { m_quickWait = quickWait; }

    // Runs `job` now when no exchange waits, otherwise once the exchange has returned, and then only while
    // `context` still exists.
    static void whenIdle(QObject* context, std::function<void()> job);
    // As a zero-time single-shot timer of `context`: `job` runs from the event loop, and when it comes due while
    // an exchange waits, once that has returned.
    static void later(QObject* context, std::function<void()> job);

private:
    class Worker;

    void buildDialog();

    std::unique_ptr<QProgressDialog> m_dialog;
    std::unique_ptr<Worker> m_worker;
    std::chrono::milliseconds m_quickWait = QUICK_WAIT;
    // When the current run of exchanges that returned without processing events began; none when the event loop
    // has had its turn since.
    std::optional<std::chrono::steady_clock::time_point> m_quickRunStart;
};
