/*
 * Audit event for inserting a folder key, which pairs a folder with a user, with class id 27 and
 * severity 4. The outcome counters are static and shared by all instances. handleEvent parses the
 * request and walks down from the key to its folder and user, then to their ids, warning at the
 * first level that is missing. It writes the folder id as cn1 and the user id as cn2. When details
 * are wanted it adds the folder name and the user's last, first and middle names as cs1 to cs4.
 */
#include "library/gui/log/insertfolderkeylogevent.h"

#include "schema/insertfolderkeyrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 27;
constexpr int SEVERITY = 4;

} // namespace

int InsertFolderKeyLogEvent::m_SuccessOutcomeCnt = 0;
int InsertFolderKeyLogEvent::m_FailureOutcomeCnt = 0;

InsertFolderKeyLogEvent::InsertFolderKeyLogEvent(int majorOpcode, int minorOpcode, const std::string& request,
    int majorErcode, int minorErcode, const std::string& reply, QObject* parent)
    : ReplyLogEvent(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    countOutcome(m_SuccessOutcomeCnt, m_FailureOutcomeCnt);
}

bool InsertFolderKeyLogEvent::handleEvent()
{
    brv::data::InsertFolderKeyRequest request;
    if (!request.ParseFromString(m_request)) {
        return warn(PARSE_FAILED);
    }
    if (!request.has_folder_key()) {
        return warn("Bad folder key!");
    }
    // A reference into the parsed request; it and the two below stay valid only as long as
    // request, which lives to the end of this method.
    const brv::data::FolderKey& key = request.folder_key();
    if (!key.has_folder_key_folder()) {
        return warn("Bad folder key folder!");
    }
    if (!key.has_folder_key_user()) {
        return warn("Bad folder key user!");
    }
    const brv::data::Folder& folder = key.folder_key_folder();
    const brv::data::User& user = key.folder_key_user();
    // The ids are checked only after both key parts are known to be present. A key lacking its
    // folder reports "Bad folder key folder!" before the user is looked at.
    if (!folder.has_folder_id()) {
        return warn("Bad folder id!");
    }
    if (!user.has_user_id()) {
        return warn("Bad user id!");
    }
    // Null tests follow all presence tests, so any missing level reports "Bad", never "Invalid".
    if (isNullId(folder.folder_id())) {
        return warn("Invalid folder id!");
    }
    if (isNullId(user.user_id())) {
        return warn("Invalid user id!");
    }
    addLabel("cn1Label", "folderId");
    addKeyValuePair("cn1", folder.folder_id());
    addLabel("cn2Label", "userId");
    addKeyValuePair("cn2", user.user_id());
    if (addEventDetails()) {
        // A detail that the record lacks is left out; the event itself is never dropped for it.
        addText("cs1", "folderName", folder.folder_name());
        // Each name part stands alone: a user with only a last name gets cs2 and cs2Label, but
        // nothing for cs3 or cs4.
        addText("cs2", "userLastName", user.user_last_name());
        addText("cs3", "userFirstName", user.user_first_name());
        addText("cs4", "userMiddleName", user.user_middle_name());
    }
    return true;
}

int InsertFolderKeyLogEvent::getSuccessOutcomeCnt() const
{
    return m_SuccessOutcomeCnt;
}

int InsertFolderKeyLogEvent::getFailureOutcomeCnt() const
{
    return m_FailureOutcomeCnt;
}
