#pragma once

#include "library/network/abstractexchangewaiter.h"
#include "library/network/messagedispatcher.h"

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace testsupport {

// An exchange waiter without a window system, installed for its lifetime: it carries the exchange on a thread of
// its own, as the client's waiter does, and meanwhile hands the waiting thread to `during` with the worker's thread
// id and the exchange's cancel, so that a test can act while the exchange waits (start another one, let a timer
// come due, cancel it). Header-only, so that only the tests that use it link the transport.
//
//     testsupport::ThreadWaiter waiter([&](pid_t, const std::function<void()>& cancel) { cancel(); });
//     EXPECT_FALSE(dispatcher.dispatch());
class ThreadWaiter : public AbstractExchangeWaiter
{
public:
    using During = std::function<void(pid_t worker, const std::function<void()>& cancel)>;

    explicit ThreadWaiter(During during)
        : m_during(std::move(during))
    {
        MessageDispatcher::setWaiter(this);
    }
    ~ThreadWaiter() override { MessageDispatcher::setWaiter(nullptr); }

    void wait(const std::function<void()>& work, const std::function<void()>& cancel) override
    {
        std::atomic<pid_t> worker = 0;
        std::thread thread([&] {
            worker = static_cast<pid_t>(::syscall(SYS_gettid));
            work();
        });
        const auto deadline = std::chrono::steady_clock::now() + STARTED_WITHIN;
        while (worker == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        if (worker != 0) {
            m_during(worker, cancel);
        }
        thread.join();
    }

private:
    static constexpr std::chrono::seconds STARTED_WITHIN { 10 };
    During m_during;
};

} // namespace testsupport
