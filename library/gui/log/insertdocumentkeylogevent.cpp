/*
 * Audit event for inserting a document key, which pairs a document with a user, with class id 25
 * and severity 4. The outcome counters are static and shared by all instances. handleEvent parses
 * the request and walks down from the key to its document and user, then to their ids, warning at
 * the first level that is missing. It writes the document id as cn1 and the user id as cn2. When
 * details are wanted it adds the document name and the user's last, first and middle names as cs1
 * to cs4.
 */
#include "library/gui/log/insertdocumentkeylogevent.h"

#include "schema/insertdocumentkeyrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 25;
constexpr int SEVERITY = 4;

} // namespace

int InsertDocumentKeyLogEvent::m_SuccessOutcomeCnt = 0;
int InsertDocumentKeyLogEvent::m_FailureOutcomeCnt = 0;

InsertDocumentKeyLogEvent::InsertDocumentKeyLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertDocumentKeyLogEvent::handleEvent()
{
    brv::data::InsertDocumentKeyRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_document_key()) {
        return warn("Bad document key!");
    }
    // A reference into the parsed request; it and the two below stay valid only as long as
    // request, which lives to the end of this method.
    const brv::data::DocumentKey& key = request.document_key();
    if (!key.has_document_key_document()) {
        return warn("Bad document key document!");
    }
    if (!key.has_document_key_user()) {
        return warn("Bad document key user!");
    }
    const brv::data::Document& document = key.document_key_document();
    const brv::data::User& user = key.document_key_user();
    // The ids are checked only after both key parts are known to be present. A key lacking its
    // user reports "Bad document key user!" before the document id is looked at.
    if (!document.has_document_id()) {
        return warn("Bad document id!");
    }
    if (!user.has_user_id()) {
        return warn("Bad user id!");
    }
    // Null tests follow all presence tests, so any missing level reports "Bad", never "Invalid".
    if (isNullId(document.document_id())) {
        return warn("Invalid document id!");
    }
    if (isNullId(user.user_id())) {
        return warn("Invalid user id!");
    }
    addLabel("cn1Label", "documentId");
    addKeyValuePair("cn1", document.document_id());
    addLabel("cn2Label", "userId");
    addKeyValuePair("cn2", user.user_id());
    if (addEventDetails()) {
        // A detail that the record lacks is left out; the event itself is never dropped for it.
        addText("cs1", "documentName", document.document_name());
        // Each name part stands alone: a user with no middle name gets cs2, cs3 and their labels,
        // but no cs4 and no cs4Label.
        addText("cs2", "userLastName", user.user_last_name());
        addText("cs3", "userFirstName", user.user_first_name());
        addText("cs4", "userMiddleName", user.user_middle_name());
    }
    return true;
}

int InsertDocumentKeyLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertDocumentKeyLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
