#include "library/gui/log/insertmessagelogevent.h"

#include "schema/insertmessagereply3.pb.h"
#include "schema/insertmessagerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 30;
constexpr int SEVERITY = 4;

} // namespace

int InsertMessageLogEvent::m_SuccessOutcomeCnt = 0;
int InsertMessageLogEvent::m_FailureOutcomeCnt = 0;

InsertMessageLogEvent::InsertMessageLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertMessageLogEvent::handleEvent()
{
    // A failed insert, a failed exchange among them, is audited with what is known: its reply may lack the new
    // id or be no reply at all.
    brv::data::InsertMessageReply reply;
    const bool replyParsed = reply.ParseFromString(m_reply);
    if (!replyParsed && !failed()) {
        return warn(PARSE_FAILED);
    }
    const bool hasId = replyParsed && reply.has_message_id();
    if (!hasId && !failed()) {
        return warn("Bad message id!");
    }
    if (hasId) {
        if (isNullId(reply.message_id())) {
            return warn("Invalid message id!");
        }
        addLabel("cn1Label", "messageId");
        addKeyValuePair("cn1", reply.message_id());
    }
    if (addEventDetails()) {
        // The subject is a detail: a request that does not give it leaves it out of the line. Recipients and
        // attachments are not logged.
        brv::data::InsertMessageRequest request;
        if (request.ParseFromString(m_request) && request.has_message()) {
            addText("cs1", "messageSubject", request.message().message_subject());
        }
    }
    return true;
}

int InsertMessageLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertMessageLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
