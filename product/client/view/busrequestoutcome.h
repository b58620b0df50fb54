#pragma once

#include "library/gui/common.h"

#include <optional>
#include <string>

// The outcome of one request that a window puts on the bus, read from the reply that answers it. The bus is wired
// with direct connections, so the reply has come back (or the exchange has failed) before the emitting call
// returns, and the first reply under the request's codes that arrives meanwhile is its own. The echoed request is
// kept as it came back: the server component may have completed it on the way (a message update is stamped with
// its modification time).
class BusRequestOutcome
{
public:
    BusRequestOutcome(common::Opcode majorOpcode, common::Opcode minorOpcode)
        : m_majorOpcode(majorOpcode)
        , m_minorOpcode(minorOpcode)
    { }

    // Takes the reply when it is the first under the request's codes; true when it was taken.
    bool take(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request,
        common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply)
    {
        if (m_accepted || majorOpcode != m_majorOpcode || minorOpcode != m_minorOpcode) {
            return false;
        }
        m_accepted = majorErcode == 0 && minorErcode == 0;
        m_request = request;
        m_reply = reply;
        return true;
    }

    // False also when no reply came back.
    bool accepted() const { return m_accepted.value_or(false); }
    // The request as the reply echoed it, once taken.
    const std::string& request() const { return m_request; }
    const std::string& reply() const { return m_reply; }

private:
    common::Opcode m_majorOpcode;
    common::Opcode m_minorOpcode;
    std::optional<bool> m_accepted;
    std::string m_request;
    std::string m_reply;
};
