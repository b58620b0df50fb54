/*
 * Audit event for a folder deletion, built from the request and its reply, with class id 9 and
 * severity 5. The outcome counters are static and shared by all instances. handleEvent parses the
 * request and gives up through warn when the id or name is absent or the id is null. Otherwise it
 * writes the id as cn1 and, when details are wanted, the name as cs1.
 */
#include "library/gui/log/deletefolderlogevent.h"

#include "schema/deletefolderrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 9;
constexpr int SEVERITY = 5;

} // namespace

int DeleteFolderLogEvent::m_SuccessOutcomeCnt = 0;
int DeleteFolderLogEvent::m_FailureOutcomeCnt = 0;

DeleteFolderLogEvent::DeleteFolderLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool DeleteFolderLogEvent::handleEvent()
{
    brv::data::DeleteFolderRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_folder_id()) {
        return warn("Bad folder id!");
    }
    if (!request.has_folder_name()) {
        return warn("Bad folder name!");
    }
    // Runs only after both presence checks, so a request lacking a field reports "Bad", never
    // "Invalid".
    if (isNullId(request.folder_id())) {
        return warn("Invalid folder id!");
    }
    addLabel("cn1Label", "folderId");
    addKeyValuePair("cn1", request.folder_id());
    if (addEventDetails()) {
        // An empty folder name adds neither cs1 nor cs1Label, because addText skips empty text.
        addText("cs1", "folderName", request.folder_name());
    }
    return true;
}

int DeleteFolderLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int DeleteFolderLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
