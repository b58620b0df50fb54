/*
 * Matches each reply a window hears to a request of its own that is still waiting, and tells
 * whether an echoed request is one such a request already took. Both scan the stack of pending
 * outcomes that send pushes and pops, so only requests still under way count.
 */
#include "product/client/view/shared/ownrequests.h"

#include "product/client/component/buscodes.h"

bool OwnRequests::take(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request,
    common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply)
{
    // Scanning from the back finds the innermost send first. An entry that already has an outcome
    // is skipped (the optional holds a value, even false), so a second reply under the same codes
    // goes to an outer entry or is not taken.
    for (auto pending = m_pending.rbegin(); pending != m_pending.rend(); ++pending) {
        if (pending->m_accepted || pending->m_majorOpcode != majorOpcode || pending->m_minorOpcode != minorOpcode
            || (pending->m_echo && *pending->m_echo != request)) {
            continue;
        }
        pending->m_accepted = majorErcode == common::ercode::SUCCESS && minorErcode == common::ercode::SUCCESS;
        pending->m_exchangeFailed = common::ercode::IsExchangeFailed(majorErcode, minorErcode);
        pending->m_request = request;
        pending->m_reply = reply;
        return true;
    }
    return false;
}

bool OwnRequests::isOwnEcho(common::Opcode majorOpcode, const std::string& request) const
{
    for (const Outcome& pending : m_pending) {
        if (pending.m_accepted && pending.m_majorOpcode == majorOpcode && pending.m_request == request) {
            return true;
        }
    }
    return false;
}
