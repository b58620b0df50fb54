#include "library/gui/log/insertfolderlogevent.h"

#include "schema/insertfolderreply3.pb.h"
#include "schema/insertfolderrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 26;
constexpr int SEVERITY = 4;

} // namespace

int InsertFolderLogEvent::m_SuccessOutcomeCnt = 0;
int InsertFolderLogEvent::m_FailureOutcomeCnt = 0;

InsertFolderLogEvent::InsertFolderLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertFolderLogEvent::handleEvent()
{
    // A failed insert, a failed exchange among them, is audited with what is known: its reply may lack the new
    // id or be no reply at all.
    brv::data::InsertFolderReply reply;
    const bool replyParsed = reply.ParseFromString(m_reply);
    if (!replyParsed && !failed()) {
        return warn(PARSE_FAILED);
    }
    const bool hasId = replyParsed && reply.has_folder_id();
    if (!hasId && !failed()) {
        return warn("Bad folder id!");
    }
    if (hasId) {
        if (isNullId(reply.folder_id())) {
            return warn("Invalid folder id!");
        }
        addLabel("cn1Label", "folderId");
        addKeyValuePair("cn1", reply.folder_id());
    }
    if (addEventDetails()) {
        // The name is a detail: a request that does not give it leaves it out of the line.
        brv::data::InsertFolderRequest request;
        if (request.ParseFromString(m_request) && request.has_folder()) {
            addText("cs1", "folderName", request.folder().folder_name());
        }
    }
    return true;
}

int InsertFolderLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertFolderLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
