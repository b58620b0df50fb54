/*
 * Audit event for a message deletion, with class id 13 and severity 5. The outcome counters are
 * static and shared by all instances. handleEvent parses the request and requires the message id,
 * the message user id and the subject all to be present, and the message id to be non-null. It
 * then writes the message id as cn1 and, when details are wanted, the subject as cs1.
 */
#include "library/gui/log/deletemessagelogevent.h"

#include "schema/deletemessagerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 13;
constexpr int SEVERITY = 5;

} // namespace

int DeleteMessageLogEvent::m_SuccessOutcomeCnt = 0;
int DeleteMessageLogEvent::m_FailureOutcomeCnt = 0;

DeleteMessageLogEvent::DeleteMessageLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool DeleteMessageLogEvent::handleEvent()
{
    brv::data::DeleteMessageRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_message_id()) {
        return warn("Bad message id!");
    }
    if (!request.has_message_user_id()) {
        return warn("Bad message user id!");
    }
    if (!request.has_message_subject()) {
        return warn("Bad message subject!");
    }
    // Only the message id is tested for null; the user id needs only to be present.
    if (isNullId(request.message_id())) {
        return warn("Invalid message id!");
    }
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", request.message_id());
    // An empty subject leaves out both cs1 and cs1Label, because addText skips empty text.
    if (addEventDetails()) {
        addText("cs1", "messageSubject", request.message_subject());
    }
    return true;
}

int DeleteMessageLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int DeleteMessageLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
