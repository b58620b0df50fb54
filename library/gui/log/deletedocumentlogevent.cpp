/*
 * Audit event for a document deletion, built from the request and its reply, with class id 7 and
 * severity 5. The outcome counters are static and shared by all instances. handleEvent parses the
 * request and gives up through warn when the id or name is absent or the id is null. Otherwise it
 * writes the id as cn1 and, when details are wanted, the name as cs1.
 */
#include "library/gui/log/deletedocumentlogevent.h"

#include "schema/deletedocumentrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 7;
constexpr int SEVERITY = 5;

} // namespace

int DeleteDocumentLogEvent::m_SuccessOutcomeCnt = 0;
int DeleteDocumentLogEvent::m_FailureOutcomeCnt = 0;

DeleteDocumentLogEvent::DeleteDocumentLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool DeleteDocumentLogEvent::handleEvent()
{
    brv::data::DeleteDocumentRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_document_id()) {
        return warn("Bad document id!");
    }
    if (!request.has_document_name()) {
        return warn("Bad document name!");
    }
    // Runs only after both presence checks, so a request lacking a field reports "Bad", never
    // "Invalid".
    if (isNullId(request.document_id())) {
        return warn("Invalid document id!");
    }
    addLabel("cn1Label", "documentId");
    addKeyValuePair("cn1", request.document_id());
    if (addEventDetails()) {
        // An empty name adds neither cs1 nor cs1Label, because addText returns early on empty
        // text.
        addText("cs1", "documentName", request.document_name());
    }
    return true;
}

int DeleteDocumentLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int DeleteDocumentLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
