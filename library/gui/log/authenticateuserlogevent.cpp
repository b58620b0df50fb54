/*
 * Builds the audit event of a user log-on with class id 1 and severity 4. The constructor fills
 * the header and counts the outcome into two static counters that every instance shares.
 * handleEvent adds no keys of its own and always returns true, so a log-on is never dropped at
 * this step.
 */
#include "library/gui/log/authenticateuserlogevent.h"

namespace {

constexpr int CLASS_ID = 1;
constexpr int SEVERITY = 4;

} // namespace

int AuthenticateUserLogEvent::m_SuccessOutcomeCnt = 0;
int AuthenticateUserLogEvent::m_FailureOutcomeCnt = 0;

AuthenticateUserLogEvent::AuthenticateUserLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool AuthenticateUserLogEvent::handleEvent()
{
    // The line tells only who logged on from where, and how it ended.
    return true;
}

int AuthenticateUserLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int AuthenticateUserLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
