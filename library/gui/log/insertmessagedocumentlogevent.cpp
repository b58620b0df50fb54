/*
 * Builds the audit line for the reply to a request that carries one message-document record, which
 * pairs a message id with a document id. The constructor sets the header and counts the event
 * under its reply's outcome. ReplyLogEvent::operator() later calls handleEvent, which reads only
 * the request, so a failed reply with no usable body is still logged as long as the request holds
 * both ids.
 */
#include "library/gui/log/insertmessagedocumentlogevent.h"

#include "schema/insertmessagedocumentrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 31;
// Severity 4 is recorded only while bit 4 of the user's audits word is set, and it goes to the ACE
// log at LM_INFO.
constexpr int SEVERITY = 4;

} // namespace

// Process-wide counts, one per outcome, shared by every event of this class; each construction
// raises one of them, even for an event that is later not logged.
int InsertMessageDocumentLogEvent::m_SuccessOutcomeCnt = 0;
int InsertMessageDocumentLogEvent::m_FailureOutcomeCnt = 0;

InsertMessageDocumentLogEvent::InsertMessageDocumentLogEvent(int majorOpcode, int minorOpcode,
    const std::string& request, int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertMessageDocumentLogEvent::handleEvent()
{
    brv::data::InsertMessageDocumentRequest request;
    if (!request.ParseFromString(m_request)) {
        // Every refusal answers false, so operator() returns an empty string and no line is
        // written.
        return warn(PARSE_FAILED);
    }
    if (!request.has_message_document()) {
        return warn("Bad message document!");
    }
    const brv::data::MessageDocument& attachment = request.message_document();
    if (!attachment.has_message_document_message_id()) {
        return warn("Bad message document message id!");
    }
    if (!attachment.has_message_document_document_id()) {
        return warn("Bad message document document id!");
    }
    // Each id is checked for presence before its value; the null record id names no record, so a
    // pairing that uses it is refused.
    if (isNullId(attachment.message_document_message_id())) {
        return warn("Invalid message id!");
    }
    if (isNullId(attachment.message_document_document_id())) {
        return warn("Invalid document id!");
    }
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", attachment.message_document_message_id());
    addLabel("cn2Label", "documentId");
    addKeyValuePair("cn2", attachment.message_document_document_id());
    return true;
}

int InsertMessageDocumentLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertMessageDocumentLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
