/*
 * Audit event for removing a user from a message, with class id 16 and severity 5. The outcome
 * counters are static and shared by all instances. handleEvent parses the request and requires
 * both the message id and the user id to be present and not null. It then writes them as cn1 and
 * cn2. It never calls addEventDetails, so no names go into the line.
 */
#include "library/gui/log/deletemessageuserlogevent.h"

#include "schema/deletemessageuserrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 16;
constexpr int SEVERITY = 5;

} // namespace

int DeleteMessageUserLogEvent::m_SuccessOutcomeCnt = 0;
int DeleteMessageUserLogEvent::m_FailureOutcomeCnt = 0;

DeleteMessageUserLogEvent::DeleteMessageUserLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool DeleteMessageUserLogEvent::handleEvent()
{
    brv::data::DeleteMessageUserRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_message_user_message_id()) {
        return warn("Bad message user message id!");
    }
    if (!request.has_message_user_user_id()) {
        return warn("Bad message user user id!");
    }
    // Null checks follow both presence checks. A request lacking the user id reports "Bad message
    // user user id!" whatever its message id holds.
    if (isNullId(request.message_user_message_id())) {
        return warn("Invalid message id!");
    }
    if (isNullId(request.message_user_user_id())) {
        return warn("Invalid user id!");
    }
    // The labels pair cn1 with messageId and cn2 with userId.
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", request.message_user_message_id());
    addLabel("cn2Label", "userId");
    addKeyValuePair("cn2", request.message_user_user_id());
    return true;
}

int DeleteMessageUserLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int DeleteMessageUserLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
