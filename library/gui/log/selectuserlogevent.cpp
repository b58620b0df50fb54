/*
 * Builds the audit line for selecting users. The constructor passes class id 52 and severity 1 to
 * setHeader, and registers the outcome with this class's static counters. handleEvent parses the
 * reply and adds the id of each returned user under userIdList.
 */
#include "library/gui/log/selectuserlogevent.h"

#include "schema/selectuserreply3.pb.h"

#include <vector>

namespace {

constexpr int CLASS_ID = 52;
constexpr int SEVERITY = 1;

} // namespace

// These counters are statics shared by every SelectUserLogEvent, so the getters give per-class
// totals.
int SelectUserLogEvent::m_SuccessOutcomeCnt = 0;
int SelectUserLogEvent::m_FailureOutcomeCnt = 0;

SelectUserLogEvent::SelectUserLogEvent(int majorOpcode, int minorOpcode, const std::string& request, int majorErcode,
    int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool SelectUserLogEvent::handleEvent()
{
    brv::data::SelectUserReply reply;
    if (!reply.ParseFromString(m_reply)) {
        // A reply that fails to parse adds no ids, and warn's result is returned.
        return warn(PARSE_FAILED);
    }
    // The ids keep the reply's order. An empty reply still yields userIdList with no entries.
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(reply.user_size()));
    for (const brv::data::User& record : reply.user()) {
        ids.push_back(record.user_id());
    }
    addIdList(ids, "userIdList");
    return true;
}

int SelectUserLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int SelectUserLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
