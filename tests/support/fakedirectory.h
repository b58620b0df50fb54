#pragma once

#include "tests/support/demoids.h"

#include "schema/document3.pb.h"
#include "schema/folder3.pb.h"
#include "schema/folderkey3.pb.h"
#include "schema/group3.pb.h"
#include "schema/sqlstate.h"
#include "schema/user3.pb.h"
#include "schema/usergroup3.pb.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brv::data {
class SelectDocumentRequest;
} // namespace brv::data

namespace testsupport {

class FakeServer;

// A small directory of folders, documents, home groups, users and user groups that a FakeServer answers the
// selects of the document and user pickers from: select document (41), select folder (44), select group key (45),
// select user group (52), select user group user (53) and select user (54), each under minor opcode 1, the folder and
// document selects of a browser's listing (44 and 41 under minor -38), and the folder keys a user holds to the
// folders below a folder (43 under minor -6; the document keys are FakeDocumentKeys'). Answers list records in the
// order they were added and honour the requests' exclusion lists and a document select's name filters
// (fakedocumentfilter.h). A request that does not parse is answered with error code (3, 0) and no payload.
//
//     testsupport::FakeDirectory directory;
//     directory.addFolder(10, 0, "Home");
//     directory.addDocument(500, 10, "Budget");
//     directory.teach(server);
//
// Handlers run on the server's thread; the directory may be changed while the server runs.
class FakeDirectory
{
public:
    static constexpr int MINOR_OPCODE = 1;
    static constexpr int SELECT_DOCUMENT = 41;
    static constexpr int SELECT_FOLDER = 44;
    static constexpr int SELECT_GROUP_KEY = 45;
    static constexpr int SELECT_USER_GROUP = 52;
    static constexpr int SELECT_USER_GROUP_USER = 53;
    static constexpr int SELECT_USER = 54;
    static constexpr int SELECT_FOLDER_KEY = 43;
    static constexpr int LIST_FOLDER_MINOR_OPCODE = -38;
    static constexpr int LIST_FOLDER_KEYS_MINOR_OPCODE = -6;
    // The passcode of the demo folder key that has one.
    static constexpr char DEMO_PASSCODE[] = "2468";
    static constexpr int BAD_REQUEST_ERCODE = 3;

    FakeDirectory() = default;
    FakeDirectory(const FakeDirectory&) = delete;
    FakeDirectory& operator=(const FakeDirectory&) = delete;

    // Adds the demo directory of brolvane-demo-server (its ids are named in demoids.h): users alice, bob, carol,
    // dave and erin, a folder tree under the home folders of alice and bob, three home groups and two user groups.
    void addDemo();

    void addFolder(int folderId, int parentId, const std::string& name);
    void addDocument(int documentId, int folderId, const std::string& name);
    void addGroup(int groupId, const std::string& name);
    // A user whose home group is `groupId` and whose home folder is `folderId`.
    void addUser(int userId, int groupId, int folderId, const std::string& userName, const std::string& firstName,
        const std::string& lastName);
    // The user holds a key to the home group, so the group is one of the user's home groups.
    void addGroupKey(int userId, int groupId);
    void addUserGroup(int userGroupId, int ownerId, const std::string& name);
    void addUserGroupMember(int userGroupId, int userId);
    // A key that its user holds to a folder of the directory; the key's folder names the folder by id (the key is
    // listed with the directory's folder record).
    void addFolderKey(const brv::data::FolderKey& key);

    // Deleted documents and their restore (fakedirectory_deleteddocuments.cpp): one stored revision of a deleted
    // document, with its validity period; a select with `select_deleted_documents` lists them, and an insert
    // under (22, -51) restores one as a new document of the directory.
    void addDeletedRevision(const brv::data::Document& revision);
    // The demo's deleted documents of alice, dated back from now: "Old Budget" from her Reports folder and
    // "Minutes" from a folder that is gone too; their revisions are `ownerId`'s (alice's unless told).
    void addDeletedDemo(int ownerId = demo::ALICE);

    // The user record of `userName`, or an empty record when there is none.
    brv::data::User user(const std::string& userName) const;
    // The user record of `userId`, or an empty record when there is none.
    brv::data::User user(int userId) const;
    // The folder keys that users hold to the directory's folders, each with its whole folder record.
    std::vector<brv::data::FolderKey> folderKeys() const;
    // The document record of `documentId` as the directory holds it now.
    std::optional<brv::data::Document> document(int documentId) const;

    // Where the full record of a user selected by id comes from (the log-on's accounts in the demo server, so that
    // the user reload answers with the address, properties and message folder of the log-on); the directory's own
    // record serves when there is no source or the source knows no such user.
    using UserRecordSource = std::function<std::optional<brv::data::User>(int userId)>;
    void setUserRecordSource(UserRecordSource source);
    // Where the whole record of a listed document comes from (the document contents in the demo server, so that a
    // listing carries the body, owner and dates as the server's does, and a copy pasted from it is not empty);
    // the directory's own record serves when there is no source or the source knows no such document. The source
    // is called without the directory's lock held, so it may ask the directory.
    using DocumentRecordSource = std::function<std::optional<brv::data::Document>(int documentId)>;
    void setDocumentRecordSource(DocumentRecordSource source);

    // Registers the six selects and the restore on `server`; the directory must outlive the server's use of them.
    void teach(FakeServer& server);

    // Who is logged on, for the member select's exclude_session_user_id; nobody is left out until it is told.
    void setSessionUser(std::function<std::optional<int>()> sessionUser);
    // Registers the user-group changes (fakedirectory_usergroups.cpp), each changing the directory as it runs.
    void teachUserGroupChanges(FakeServer& server);
    // Registers the document browser's folder and document changes (fakedirectory_changes.cpp) the same way.
    void teachChanges(FakeServer& server);

private:
    // The return code of a change that was made, and of one that was not.
    static constexpr int CHANGED = 1;
    static constexpr int UNCHANGED = 0;

    // Answers a request's payload with the reply's payload, or nothing when the request does not parse.
    using Answer = std::function<std::optional<std::string>(const std::string& request)>;
    // Registers `answer` under the opcodes; a request it cannot parse gets BAD_REQUEST_ERCODE.
    static void handle(FakeServer& server, int majorOpcode, Answer answer, int minorOpcode = MINOR_OPCODE);

    // Each answers a request's payload with the reply's payload, or nothing when the request does not parse.
    std::optional<std::string> selectDocument(const std::string& request) const;
    std::optional<std::string> selectFolder(const std::string& request) const;
    std::optional<std::string> selectGroupKey(const std::string& request) const;
    std::optional<std::string> selectUserGroup(const std::string& request) const;
    std::optional<std::string> selectUserGroupUser(const std::string& request) const;
    std::optional<std::string> selectUser(const std::string& request) const;
    std::optional<std::string> insertUserGroup(const std::string& request);
    std::optional<std::string> updateUserGroup(const std::string& request);
    std::optional<std::string> deleteUserGroup(const std::string& request);
    std::optional<std::string> insertUserGroupUser(const std::string& request);
    std::optional<std::string> deleteUserGroupUser(const std::string& request);
    // The keys of a user to the folders below a folder.
    std::optional<std::string> selectFolderKey(const std::string& request) const;
    std::optional<std::string> insertFolder(int minorOpcode, const std::string& request);
    std::optional<std::string> insertDocument(int minorOpcode, const std::string& request);
    std::optional<std::string> updateFolder(int minorOpcode, const std::string& request);
    std::optional<std::string> updateDocument(int minorOpcode, const std::string& request);
    std::optional<std::string> deleteFolder(int minorOpcode, const std::string& request);
    std::optional<std::string> deleteDocument(int minorOpcode, const std::string& request);
    // Whether another folder or document in the folder has the name; called with the lock held.
    bool folderNameTaken(int parentId, const std::string& name, int exceptId) const;
    bool documentNameTaken(int folderId, const std::string& name, int exceptId) const;
    bool folderExists(int folderId) const;
    // The SQLSTATE with which the server's keys refuse a document of this name in the folder (the folder does not
    // exist, or another document in it has the name), or none; called with the lock held.
    std::optional<std::string_view> documentRefusal(int folderId, const std::string& name, int exceptId) const;
    // Fills the reply's diagnostics with `state`, and its return code with CHANGED on success, UNCHANGED otherwise.
    template <typename Reply> static std::string Diagnosed(Reply& reply, std::string_view state)
    {
        reply.mutable_sql_diag_rec()->set_sqlc(brv::data::PackSqlState(state));
        reply.mutable_sql_diag_rec()->set_sqls(std::string(state));
        reply.set_return_code(state == brv::data::SQLSTATE_SUCCESS ? CHANGED : UNCHANGED);
        return reply.SerializeAsString();
    }
    // Alice's key to bob's Drafts, and his Payroll (FakeDocumentKeys holds alice's keys to his documents).
    void addDemoKeys();
    std::optional<std::string> selectDeletedDocuments(const brv::data::SelectDocumentRequest& request) const;
    std::optional<std::string> restoreDocument(const std::string& request);
    void teachRestore(FakeServer& server);

    mutable std::mutex m_mutex;
    std::vector<brv::data::Folder> m_folders;
    std::vector<brv::data::Document> m_documents;
    std::vector<brv::data::Document> m_deletedRevisions;
    std::vector<brv::data::Group> m_groups;
    std::vector<brv::data::User> m_users;
    std::vector<std::pair<int, int>> m_groupKeys; // user id, group id
    std::vector<brv::data::UserGroup> m_userGroups;
    std::vector<std::pair<int, int>> m_members; // user group id, user id
    std::function<std::optional<int>()> m_sessionUser;
    std::vector<brv::data::FolderKey> m_folderKeys;
    UserRecordSource m_userRecordSource;
    DocumentRecordSource m_documentRecordSource;
};

} // namespace testsupport
