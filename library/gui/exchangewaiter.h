#pragma once

#include "library/network/abstractexchangewaiter.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class QProgressDialog;

// Waits for a server exchange with the windows painted. The exchange runs on a worker thread while the GUI thread
// goes on processing events other than user input; once it has waited DIALOG_DELAY, an application-modal busy
// dialog "Waiting for the server…" shows with a Cancel button, which ends the exchange like a dropped connection.
// Nothing but that dialog takes input meanwhile, and a window manager's close of another window is refused, so
// that no second request can start. The application installs one at start-up (MessageDispatcher::setWaiter) and
// destroys it before the application object, since it keeps its dialog between waits.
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

    explicit ExchangeWaiter(QObject* parent = nullptr);
    ~ExchangeWaiter() override;

    void wait(const std::function<void()>& work, const std::function<void()>& cancel) override;

    // Runs `job` now when no exchange waits, otherwise once the exchange has returned, and then only while
    // `context` still exists.
    static void whenIdle(QObject* context, std::function<void()> job);
    // As a zero-time single-shot timer of `context`: `job` runs from the event loop, and when it comes due while
    // an exchange waits, once that has returned.
    static void later(QObject* context, std::function<void()> job);

private:
    void buildDialog();

    std::unique_ptr<QProgressDialog> m_dialog;
};
