/*
 * Builds the audit line for updating a document from the request, not from the reply. The
 * constructor sets class id 56 and severity 4 and counts the outcome in this class's statics.
 * handleEvent checks the request step by step, adds the document id as cn1, and with details adds
 * either the name or the description as cs1.
 */
#include "library/gui/log/updatedocumentlogevent.h"

#include "schema/updatedocumentrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 56;
constexpr int SEVERITY = 4;

} // namespace

// Static counters shared by every UpdateDocumentLogEvent and reported by both getters.
int UpdateDocumentLogEvent::m_SuccessOutcomeCnt = 0;
int UpdateDocumentLogEvent::m_FailureOutcomeCnt = 0;

UpdateDocumentLogEvent::UpdateDocumentLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool UpdateDocumentLogEvent::handleEvent()
{
    brv::data::UpdateDocumentRequest request;
    if (!request.ParseFromString(m_request)) {
        // Each failed check stops here and returns warn's result before any key is added. The
        // checks run in order: parsing, then the document's presence, then its id's presence, then
        // isNullId.
        return warn(PARSE_FAILED);
    }
    if (!request.has_document()) {
        return warn("Bad document!");
    }
    const brv::data::Document& document = request.document();
    if (!document.has_document_id()) {
        return warn("Bad document id!");
    }
    if (isNullId(document.document_id())) {
        return warn("Invalid document id!");
    }
    // The label goes in before the value, so cn1 carries its name in the line.
    addLabel("cn1Label", "documentId");
    addKeyValuePair("cn1", document.document_id());
    if (addEventDetails()) {
        // The name when it changes, else the description.
        if (!document.document_name().empty()) {
            // For example, a request with an empty name and the description "draft" yields cs1
            // documentDescription "draft". An empty description is still added when the name is
            // empty.
            addText("cs1", "documentName", document.document_name());
        } else {
            addText("cs1", "documentDescription", document.document_description());
        }
    }
    return true;
}

int UpdateDocumentLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int UpdateDocumentLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
