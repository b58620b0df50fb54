/*
 * Builds the audit line for updating a folder, parsed from the request. The constructor sets class
 * id 58 and severity 4 and counts the outcome in this class's statics. handleEvent validates the
 * folder and its id, adds the id as cn1, and with details adds the name or else the description as
 * cs1.
 */
#include "library/gui/log/updatefolderlogevent.h"

#include "schema/updatefolderrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 58;
constexpr int SEVERITY = 4;

} // namespace

// Class-wide counters shared by all UpdateFolderLogEvent objects.
int UpdateFolderLogEvent::m_SuccessOutcomeCnt = 0;
int UpdateFolderLogEvent::m_FailureOutcomeCnt = 0;

UpdateFolderLogEvent::UpdateFolderLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool UpdateFolderLogEvent::handleEvent()
{
    brv::data::UpdateFolderRequest request;
    if (!request.ParseFromString(m_request)) {
        // Any failed check returns warn's result before keys are added. The order is parse, folder
        // present, id present, then isNullId.
        return warn(PARSE_FAILED);
    }
    if (!request.has_folder()) {
        return warn("Bad folder!");
    }
    const brv::data::Folder& folder = request.folder();
    if (!folder.has_folder_id()) {
        return warn("Bad folder id!");
    }
    if (isNullId(folder.folder_id())) {
        return warn("Invalid folder id!");
    }
    // The label precedes the value so that cn1 is named folderId.
    addLabel("cn1Label", "folderId");
    addKeyValuePair("cn1", folder.folder_id());
    if (addEventDetails()) {
        // The name when it changes, else the description.
        if (!folder.folder_name().empty()) {
            // A non-empty name wins. Otherwise the description is added, even when it is empty
            // too, e.g. name "" and description "" gives cs1 folderDescription "".
            addText("cs1", "folderName", folder.folder_name());
        } else {
            addText("cs1", "folderDescription", folder.folder_description());
        }
    }
    return true;
}

int UpdateFolderLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int UpdateFolderLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
