/*
 * Builds the audit line for selecting folders. The constructor passes class id 43 and severity 1
 * to setHeader, and registers the outcome with this class's static success and failure counters.
 * handleEvent parses the reply and adds the id of each returned folder under folderIdList.
 */
#include "library/gui/log/selectfolderlogevent.h"

#include "schema/selectfolderreply3.pb.h"

#include <vector>

namespace {

constexpr int CLASS_ID = 43;
constexpr int SEVERITY = 1;

} // namespace

// These counters are class-wide statics shared by every SelectFolderLogEvent; the getters return
// these totals.
int SelectFolderLogEvent::m_SuccessOutcomeCnt = 0;
int SelectFolderLogEvent::m_FailureOutcomeCnt = 0;

SelectFolderLogEvent::SelectFolderLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool SelectFolderLogEvent::handleEvent()
{
    brv::data::SelectFolderReply reply;
    if (!reply.ParseFromString(m_reply)) {
        // An unparsable reply adds nothing, and warn's result is returned.
        return warn(PARSE_FAILED);
    }
    // The ids keep the reply's order. An empty reply still adds folderIdList, holding no ids.
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(reply.folder_size()));
    for (const brv::data::Folder& record : reply.folder()) {
        ids.push_back(record.folder_id());
    }
    addIdList(ids, "folderIdList");
    return true;
}

int SelectFolderLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int SelectFolderLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
