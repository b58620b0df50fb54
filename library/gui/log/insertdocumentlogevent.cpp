/*
 * Audit event for inserting a document, with class id 24 and severity 4. The outcome counters are
 * static and shared by all instances. handleEvent always needs the request to parse and to hold a
 * document. The id comes from the reply and the name from the request. When failed() is true, an
 * unparsable reply or a missing id is tolerated and the line simply goes without cn1.
 */
#include "library/gui/log/insertdocumentlogevent.h"

#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 24;
constexpr int SEVERITY = 4;

} // namespace

int InsertDocumentLogEvent::m_SuccessOutcomeCnt = 0;
int InsertDocumentLogEvent::m_FailureOutcomeCnt = 0;

InsertDocumentLogEvent::InsertDocumentLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertDocumentLogEvent::handleEvent()
{
    brv::data::InsertDocumentRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_document()) {
        return warn("Bad document!");
    }
    // A failed insert, a failed exchange among them, is audited with what is known: its reply may lack the new
    // id or be no reply at all.
    brv::data::InsertDocumentReply reply;
    const bool replyParsed = reply.ParseFromString(m_reply);
    // Worked cases: a successful exchange whose reply does not parse is dropped with a warning. A
    // failed one goes on, with hasId false and no cn1.
    if (!replyParsed && !failed()) {
        return warn(PARSE_FAILED);
    }
    // False whenever the reply did not parse, so the fields of an unparsed reply are never read.
    const bool hasId = replyParsed && reply.has_document_id();
    if (!hasId && !failed()) {
        return warn("Bad document id!");
    }
    if (hasId) {
        // A present but null id is rejected whether or not the exchange failed.
        if (isNullId(reply.document_id())) {
            return warn("Invalid document id!");
        }
        addLabel("cn1Label", "documentId");
        addKeyValuePair("cn1", reply.document_id());
    }
    if (addEventDetails()) {
        // The name is taken from the request, so it is there even when the reply gave no id; an
        // empty name adds neither cs1 nor its label.
        addText("cs1", "documentName", request.document().document_name());
    }
    return true;
}

int InsertDocumentLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertDocumentLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
