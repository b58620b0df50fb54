/*
 * Audit event for removing a document from a message, with class id 14 and severity 5. The outcome
 * counters are static and shared by all instances. handleEvent parses the request and requires
 * both the message id and the document id to be present and not null. It then writes them as cn1
 * and cn2. Unlike the single-object deletions, it never calls addEventDetails and adds no text
 * fields.
 */
#include "library/gui/log/deletemessagedocumentlogevent.h"

#include "schema/deletemessagedocumentrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 14;
constexpr int SEVERITY = 5;

} // namespace

int DeleteMessageDocumentLogEvent::m_SuccessOutcomeCnt = 0;
int DeleteMessageDocumentLogEvent::m_FailureOutcomeCnt = 0;

DeleteMessageDocumentLogEvent::DeleteMessageDocumentLogEvent(int majorOpcode, int minorOpcode,
    const std::string& request, int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool DeleteMessageDocumentLogEvent::handleEvent()
{
    brv::data::DeleteMessageDocumentRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_message_document_message_id()) {
        return warn("Bad message document message id!");
    }
    if (!request.has_message_document_document_id()) {
        return warn("Bad message document document id!");
    }
    // Both ids are tested for presence before either is tested for null. A request lacking the
    // document id therefore reports "Bad" even when its message id is also null.
    if (isNullId(request.message_document_message_id())) {
        return warn("Invalid message id!");
    }
    if (isNullId(request.message_document_document_id())) {
        return warn("Invalid document id!");
    }
    // The labels are written before their values, pairing cn1 with messageId and cn2 with
    // documentId.
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", request.message_document_message_id());
    addLabel("cn2Label", "documentId");
    addKeyValuePair("cn2", request.message_document_document_id());
    return true;
}

int DeleteMessageDocumentLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int DeleteMessageDocumentLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
