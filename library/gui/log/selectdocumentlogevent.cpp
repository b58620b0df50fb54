/*
 * Builds the audit line for selecting documents. The constructor passes class id 41, a translated
 * name and severity 1 to setHeader, and hands both of this class's static counters to
 * countOutcome. handleEvent then parses the reply and adds the id of each returned document under
 * documentIdList.
 */
#include "library/gui/log/selectdocumentlogevent.h"

#include "schema/selectdocumentreply3.pb.h"

#include <vector>

namespace {

constexpr int CLASS_ID = 41;
constexpr int SEVERITY = 1;

} // namespace

// These counters are static, so every SelectDocumentLogEvent shares them, and both getters report
// totals for the whole class rather than for one event.
int SelectDocumentLogEvent::m_SuccessOutcomeCnt = 0;
int SelectDocumentLogEvent::m_FailureOutcomeCnt = 0;

SelectDocumentLogEvent::SelectDocumentLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool SelectDocumentLogEvent::handleEvent()
{
    brv::data::SelectDocumentReply reply;
    if (!reply.ParseFromString(m_reply)) {
        // A reply that does not parse adds no ids, and the result of warn is what this method
        // returns.
        return warn(PARSE_FAILED);
    }
    // Ids are added in reply order. A reply with no documents still adds the key, with an empty
    // list; the reserve call sizes the vector once.
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(reply.document_size()));
    for (const brv::data::Document& record : reply.document()) {
        ids.push_back(record.document_id());
    }
    addIdList(ids, "documentIdList");
    return true;
}

int SelectDocumentLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int SelectDocumentLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
