/*
 * Builds the audit line for updating a message, parsed from the request. The constructor sets
 * class id 62 and severity 4 and counts the outcome in this class's statics. handleEvent requires
 * the message, its id and its subject to be present, adds the id as cn1, and with details adds the
 * subject as cs1.
 */
#include "library/gui/log/updatemessagelogevent.h"

#include "schema/updatemessagerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 62;
constexpr int SEVERITY = 4;

} // namespace

// Counters shared by every UpdateMessageLogEvent and read by the two getters.
int UpdateMessageLogEvent::m_SuccessOutcomeCnt = 0;
int UpdateMessageLogEvent::m_FailureOutcomeCnt = 0;

UpdateMessageLogEvent::UpdateMessageLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool UpdateMessageLogEvent::handleEvent()
{
    brv::data::UpdateMessageRequest request;
    if (!request.ParseFromString(m_request)) {
        // Failed checks return warn's result before any key is added. The order is parse, message,
        // id presence, subject presence, then isNullId.
        return warn(PARSE_FAILED);
    }
    if (!request.has_message()) {
        return warn("Bad message!");
    }
    const brv::data::Message& message = request.message();
    if (!message.has_message_id()) {
        return warn("Bad message id!");
    }
    // Only the subject's presence is checked; a present but empty subject passes and is added as
    // it is.
    if (!message.has_message_subject()) {
        return warn("Bad message subject!");
    }
    if (isNullId(message.message_id())) {
        return warn("Invalid message id!");
    }
    // The label comes first so that cn1 is named messageId.
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", message.message_id());
    if (addEventDetails()) {
        addText("cs1", "messageSubject", message.message_subject());
    }
    return true;
}

int UpdateMessageLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int UpdateMessageLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
