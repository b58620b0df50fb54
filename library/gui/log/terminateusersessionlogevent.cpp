/*
 * Builds the audit line for ending a user session. The header gets class id 54 and severity 4, and
 * the outcome is counted in this class's static counters. handleEvent parses neither the request
 * nor the reply, and adds no keys.
 */
#include "library/gui/log/terminateusersessionlogevent.h"

namespace {

constexpr int CLASS_ID = 54;
constexpr int SEVERITY = 4;

} // namespace

// These counters are shared by all instances of this class, not kept per event.
int TerminateUserSessionLogEvent::m_SuccessOutcomeCnt = 0;
int TerminateUserSessionLogEvent::m_FailureOutcomeCnt = 0;

TerminateUserSessionLogEvent::TerminateUserSessionLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

// Always succeeds, so the line's content is only what the header and the outcome carry.
bool TerminateUserSessionLogEvent::handleEvent()
{
    // The line tells only who logged off from where, and how it ended.
    return true;
}

int TerminateUserSessionLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int TerminateUserSessionLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
