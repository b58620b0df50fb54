#pragma once

#include <functional>

// What the dispatcher hands the blocking part of an exchange (connect, send, receive) to, so that the thread that
// asked for the exchange can go on with other work meanwhile: a window system keeps its windows painted and offers
// a way out of a server that does not answer. The dispatcher still returns only when the exchange has ended.
// Without a waiter installed (MessageDispatcher::setWaiter) an exchange blocks its caller's thread.
class AbstractExchangeWaiter
{
public:
    AbstractExchangeWaiter() = default;
    virtual ~AbstractExchangeWaiter();
    AbstractExchangeWaiter(const AbstractExchangeWaiter&) = delete;
    AbstractExchangeWaiter& operator=(const AbstractExchangeWaiter&) = delete;

    // Runs `work`, which blocks and throws nothing, and returns once it has ended. `cancel` may be called on the
    // calling thread while the wait lasts, any number of times: the work then ends soon, as a failed exchange.
    virtual void wait(const std::function<void()>& work, const std::function<void()>& cancel) = 0;
};
