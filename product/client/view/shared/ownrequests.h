#pragma once

#include "library/gui/common.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The requests a window puts on the bus, and the replies that answer them. Every window hears every reply; this is
// how one knows its own. The bus is wired with direct connections, so the reply to a request has come back (or its
// exchange has failed) before the emitting call returns: a window is asking for exactly that long, and the first
// reply under a request's codes that arrives meanwhile is that request's own. The echoed request is kept as it came
// back: the server component may have completed it on the way (a message update is stamped with its modification
// time).
class OwnRequests
{
public:
    // What became of one request.
    class Outcome
    {
    public:
        // True only when a reply came back with the error codes (0, 0).
        bool accepted() const { return m_accepted.value_or(false); }
        // False when no reply under the request's codes came back.
        bool answered() const { return m_accepted.has_value(); }
        // True when the server answered and said no: a reply under the request's codes with error codes of the
        // server's own, not the pair of a failed exchange. A change refused so was not made.
        bool refused() const { return answered() && !accepted() && !m_exchangeFailed; }
        // True when no usable answer came: no reply, or the pair of a failed exchange (no connection, a cut,
        // stalled or unreadable reply, or the user's Cancel). A change may or may not have been made.
        bool unconfirmed() const { return !answered() || m_exchangeFailed; }
        // The request as its reply echoed it, and the reply.
        const std::string& request() const { return m_request; }
        const std::string& reply() const { return m_reply; }

    private:
        friend class OwnRequests;
        common::Opcode m_majorOpcode = 0;
        common::Opcode m_minorOpcode = 0;
        // When set, only a reply that echoes exactly these bytes answers the request.
        std::optional<std::string> m_echo;
        std::optional<bool> m_accepted;
        bool m_exchangeFailed = false;
        std::string m_request;
        std::string m_reply;
    };

    // Runs `emitRequest`, which puts one request under (majorOpcode, minorOpcode) on the bus, while the window is
    // asking, and hands back what became of it.
    template <typename Emit> Outcome send(common::Opcode majorOpcode, common::Opcode minorOpcode, Emit&& emitRequest)
    {
        return sendExpecting(majorOpcode, minorOpcode, std::nullopt, std::forward<Emit>(emitRequest));
    }

    // The same for a request that its reply echoes unchanged: only a reply that echoes `request` answers it.
    template <typename Emit>
    Outcome sendEchoed(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request,
        Emit&& emitRequest)
    {
        return sendExpecting(majorOpcode, minorOpcode, request, std::forward<Emit>(emitRequest));
    }

    // Runs `work`, which may put several requests on the bus (an opener sends through the window), while the window
    // is asking; the replies are the window's own, but no outcome is kept.
    template <typename Work> void ask(Work&& work)
    {
        const Asking asking(*this);
        std::forward<Work>(work)();
    }

    // True while a request of this window is on its way: the replies that arrive now answer it.
    bool isAsking() const { return m_depth > 0; }

    // Takes the reply as the outcome of the innermost request under way that it answers, when that request has no
    // outcome yet; true when it was taken. Every reply that reaches the window goes through here first.
    bool take(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request,
        common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply);

    // True when `request` is the echo that a request of this window, still under way, has taken as its answer.
    bool isOwnEcho(common::Opcode majorOpcode, const std::string& request) const;

private:
    class Asking
    {
    public:
        explicit Asking(OwnRequests& requests)
            : m_requests(requests)
        {
            ++m_requests.m_depth;
        }
        ~Asking() { --m_requests.m_depth; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;

    private:
        OwnRequests& m_requests;
    };

    template <typename Emit>
    Outcome sendExpecting(common::Opcode majorOpcode, common::Opcode minorOpcode, std::optional<std::string> echo,
        Emit&& emitRequest)
    {
        Outcome pending;
        pending.m_majorOpcode = majorOpcode;
        pending.m_minorOpcode = minorOpcode;
        pending.m_echo = std::move(echo);
        m_pending.push_back(std::move(pending));
        {
            const Asking asking(*this);
            std::forward<Emit>(emitRequest)();
        }
        Outcome outcome = std::move(m_pending.back());
        m_pending.pop_back();
        return outcome;
    }

    int m_depth = 0;
    std::vector<Outcome> m_pending;
};
