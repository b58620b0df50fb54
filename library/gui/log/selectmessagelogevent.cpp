/*
 * Builds the audit line for selecting messages. The constructor passes class id 48 and severity 1
 * to setHeader, and registers the outcome with this class's static counters. handleEvent parses
 * the reply and lists the id of each returned message under messageIdList.
 */
#include "library/gui/log/selectmessagelogevent.h"

#include "schema/selectmessagereply3.pb.h"

#include <vector>

namespace {

constexpr int CLASS_ID = 48;
constexpr int SEVERITY = 1;

} // namespace

// These counters are shared by all SelectMessageLogEvent objects; both getters read these
// class-wide totals.
int SelectMessageLogEvent::m_SuccessOutcomeCnt = 0;
int SelectMessageLogEvent::m_FailureOutcomeCnt = 0;

SelectMessageLogEvent::SelectMessageLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool SelectMessageLogEvent::handleEvent()
{
    brv::data::SelectMessageReply reply;
    if (!reply.ParseFromString(m_reply)) {
        // If the reply does not parse, no ids are added and warn's result is returned.
        return warn(PARSE_FAILED);
    }
    // The ids keep the reply's order. A reply with no messages still adds messageIdList, holding
    // no ids.
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(reply.message_size()));
    for (const brv::data::Message& record : reply.message()) {
        ids.push_back(record.message_id());
    }
    addIdList(ids, "messageIdList");
    return true;
}

int SelectMessageLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int SelectMessageLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
