/*
 * Builds the audit line for the reply to a request that adds one recipient record to a message.
 * The constructor sets the header and counts the event under its reply's outcome. handleEvent,
 * which ReplyLogEvent::operator() calls only for an audited event, parses the request and logs the
 * message id and the recipient's user id as cn1 and cn2. The reply is not read, so success and
 * failure add the same keys.
 */
#include "library/gui/log/insertmessageuserlogevent.h"

#include "schema/insertmessageuserrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 33;
constexpr int SEVERITY = 4;

} // namespace

// Counts shared by every event of this class in the process; the constructor raises one of them
// whether or not the event is later logged.
int InsertMessageUserLogEvent::m_SuccessOutcomeCnt = 0;
int InsertMessageUserLogEvent::m_FailureOutcomeCnt = 0;

InsertMessageUserLogEvent::InsertMessageUserLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertMessageUserLogEvent::handleEvent()
{
    brv::data::InsertMessageUserRequest request;
    if (!request.ParseFromString(m_request)) {
        // A refusal answers false, which leaves the line empty and writes nothing.
        return warn(PARSE_FAILED);
    }
    // The message stands for one recipient: message_id and message_user_id copy the sent message, while
    // message_user_message_id names the message and message_user_user_id the recipient.
    if (!request.has_message()) {
        return warn("Bad message user!");
    }
    const brv::data::Message& recipient = request.message();
    if (!recipient.has_message_id()) {
        return warn("Bad message user message id!");
    }
    if (!recipient.has_message_user_id()) {
        return warn("Bad message user user id!");
    }
    // If either id is the null record id, the event is refused before any key is added.
    if (isNullId(recipient.message_user_message_id())) {
        return warn("Invalid message id!");
    }
    if (isNullId(recipient.message_user_user_id())) {
        return warn("Invalid user id!");
    }
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", recipient.message_user_message_id());
    addLabel("cn2Label", "userId");
    addKeyValuePair("cn2", recipient.message_user_user_id());
    return true;
}

int InsertMessageUserLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertMessageUserLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
