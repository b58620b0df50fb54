/*
 * Keeps an in-memory directory of folders, documents, groups, users and user groups, and answers
 * the FakeServer's select requests from it. The add methods build protobuf records and append them
 * under one mutex. teach registers each select on the server through handle, which turns an empty
 * answer (a request that did not parse) into BAD_REQUEST_ERCODE and a payload into a (0, 0) reply.
 * Each select parses its request, walks the stored vectors in insertion order under the lock,
 * keeps the records whose ids match the request and are not excluded, and serializes the reply.
 * Record sources, when set, can swap listed users or documents for fuller records.
 */
#include "tests/support/fakedirectory.h"

#include "tests/support/demoids.h"
#include "tests/support/fakedocumentfilter.h"
#include "tests/support/fakeserver.h"

#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "schema/selectgroupkeyreply3.pb.h"
#include "schema/selectgroupkeyrequest3.pb.h"
#include "schema/selectusergroupreply3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"
#include "schema/selectusergroupuserreply3.pb.h"
#include "schema/selectusergroupuserrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace testsupport {

namespace {

// Linear search over any range with begin and end; used on the requests' repeated exclusion
// fields, so its cost grows with both the list and the store.
template <typename Ids> bool Contains(const Ids& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void FakeDirectory::addDemo()
{
    using namespace demo;
    // alice and bob are the demo server's log-on users: their home groups are Head Office and Field Staff, their
    // home folders 100 and 200 (and their message folders 101 and 201, which hold no documents), as the log-on
    // reply says.
    addGroup(HEAD_OFFICE, "Head Office");
    addGroup(FIELD_STAFF, "Field Staff");
    addGroup(AUDITORS, "Auditors");
    addUser(ALICE, HEAD_OFFICE, 100, "alice", "Alice", "Liddell");
    addUser(BOB, FIELD_STAFF, 200, "bob", "Bob", "Marley");
    addUser(CAROL, HEAD_OFFICE, 300, "carol", "Carol", "Castillo");
    addUser(DAVE, FIELD_STAFF, 400, "dave", "Dave", "Dunmore");
    addUser(ERIN, AUDITORS, 500, "erin", "Erin", "Eastwood");
    // Keys are looked up by user at select time, so a select group key for ALICE answers two keys,
    // Head Office then Field Staff, in this order.
    addGroupKey(ALICE, HEAD_OFFICE);
    addGroupKey(ALICE, FIELD_STAFF);
    addGroupKey(BOB, FIELD_STAFF);
    addGroupKey(BOB, AUDITORS);

    // Folders 100 and 200 have parent 0, so a select by folder_parent_id 0 lists them as the
    // roots. A select by parent 110 lists Archive (130) and then Harbour Bridge (140), because
    // answers keep the order of these calls.
    addFolder(100, 0, "Alice");
    addFolder(110, 100, "Projects");
    addFolder(120, 100, "Reports");
    addFolder(130, 110, "Archive");
    addFolder(140, 110, "Harbour Bridge");
    addDocument(1000, 100, "Welcome");
    addDocument(1001, 100, "To Do");
    addDocument(1100, 110, "Project Plan");
    addDocument(1101, 110, "Risk Register");
    addDocument(1200, 120, "Quarterly Report Q1");
    addDocument(1201, 120, "Quarterly Report Q2");
    addDocument(1300, 130, "Old Plan");
    addDocument(1400, 140, "Bridge Survey");
    addFolder(200, 0, "Bob");
    addFolder(210, 200, "Drafts");
    addDocument(2000, 200, "Notes");
    addDocument(2100, 210, "Letter Draft");

    // The owner is not added as a member, so a member select for PROJECT_TEAM lists bob, dave and
    // erin, and not alice.
    addUserGroup(PROJECT_TEAM, ALICE, "Project Team");
    addUserGroupMember(PROJECT_TEAM, BOB);
    addUserGroupMember(PROJECT_TEAM, DAVE);
    addUserGroupMember(PROJECT_TEAM, ERIN);
    addUserGroup(REVIEWERS, BOB, "Reviewers");
    addUserGroupMember(REVIEWERS, ALICE);
    addUserGroupMember(REVIEWERS, CAROL);
    addDemoKeys();
}

void FakeDirectory::addFolder(int folderId, int parentId, const std::string& name)
{
    // The record is built before the lock is taken, so only the append is serialized. Ids are not
    // checked: adding the same id twice stores two records, and both are listed.
    brv::data::Folder folder;
    folder.set_folder_id(folderId);
    folder.set_folder_parent_id(parentId);
    folder.set_folder_name(name);
    const std::lock_guard lock(m_mutex);
    m_folders.push_back(folder);
}

void FakeDirectory::addDocument(int documentId, int folderId, const std::string& name)
{
    brv::data::Document document;
    document.set_document_id(documentId);
    document.set_document_folder_id(folderId);
    document.set_document_name(name);
    const std::lock_guard lock(m_mutex);
    m_documents.push_back(document);
}

void FakeDirectory::addGroup(int groupId, const std::string& name)
{
    brv::data::Group group;
    group.set_group_id(groupId);
    group.set_group_name(name);
    const std::lock_guard lock(m_mutex);
    m_groups.push_back(group);
}

void FakeDirectory::addUser(int userId, int groupId, int folderId, const std::string& userName,
    const std::string& firstName, const std::string& lastName)
{
    brv::data::User user;
    user.set_user_id(userId);
    user.set_user_group_id(groupId);
    user.set_user_folder_id(folderId);
    user.set_user_name(userName);
    user.set_user_first_name(firstName);
    user.set_user_last_name(lastName);
    const std::lock_guard lock(m_mutex);
    m_users.push_back(user);
}

// Only the id pair is stored; the group record is joined in when the select runs, so a key may be
// added before its group.
void FakeDirectory::addGroupKey(int userId, int groupId)
{
    const std::lock_guard lock(m_mutex);
    m_groupKeys.emplace_back(userId, groupId);
}

void FakeDirectory::addUserGroup(int userGroupId, int ownerId, const std::string& name)
{
    brv::data::UserGroup userGroup;
    userGroup.set_user_group_group_id(userGroupId);
    userGroup.set_user_group_user_id(ownerId);
    userGroup.set_user_group_name(name);
    const std::lock_guard lock(m_mutex);
    m_userGroups.push_back(userGroup);
}

void FakeDirectory::addUserGroupMember(int userGroupId, int userId)
{
    const std::lock_guard lock(m_mutex);
    m_members.emplace_back(userGroupId, userId);
}

// The first user with this name wins; a default-constructed record is returned when no user
// matches.
brv::data::User FakeDirectory::user(const std::string& userName) const
{
    const std::lock_guard lock(m_mutex);
    for (const brv::data::User& user : m_users) {
        if (user.user_name() == userName) {
            return user;
        }
    }
    return {};
}

void FakeDirectory::setUserRecordSource(UserRecordSource source)
{
    // The user source runs in selectUser while the lock is held, so it must not call back into
    // this directory; the mutex is not recursive.
    const std::lock_guard lock(m_mutex);
    m_userRecordSource = std::move(source);
}

void FakeDirectory::setDocumentRecordSource(DocumentRecordSource source)
{
    const std::lock_guard lock(m_mutex);
    m_documentRecordSource = std::move(source);
}

std::optional<brv::data::Document> FakeDirectory::document(int documentId) const
{
    const std::lock_guard lock(m_mutex);
    for (const brv::data::Document& document : m_documents) {
        if (document.document_id() == documentId) {
            return document;
        }
    }
    return std::nullopt;
}

void FakeDirectory::teach(FakeServer& server)
{
    using Select = std::optional<std::string> (FakeDirectory::*)(const std::string&) const;
    // Each row is major opcode, minor opcode and the select that answers it. Document and folder
    // selects appear twice, under minor 1 and minor -38, and share one member function.
    const std::tuple<int, int, Select> selects[] = {
        { SELECT_DOCUMENT, MINOR_OPCODE, &FakeDirectory::selectDocument },
        { SELECT_FOLDER, MINOR_OPCODE, &FakeDirectory::selectFolder },
        { SELECT_GROUP_KEY, MINOR_OPCODE, &FakeDirectory::selectGroupKey },
        { SELECT_USER_GROUP, MINOR_OPCODE, &FakeDirectory::selectUserGroup },
        { SELECT_USER_GROUP_USER, MINOR_OPCODE, &FakeDirectory::selectUserGroupUser },
        { SELECT_USER, MINOR_OPCODE, &FakeDirectory::selectUser },
        { SELECT_DOCUMENT, LIST_FOLDER_MINOR_OPCODE, &FakeDirectory::selectDocument },
        { SELECT_FOLDER, LIST_FOLDER_MINOR_OPCODE, &FakeDirectory::selectFolder },
        { SELECT_FOLDER_KEY, LIST_FOLDER_KEYS_MINOR_OPCODE, &FakeDirectory::selectFolderKey },
    };
    for (const auto& [opcode, minor, select] : selects) {
        // The lambda captures this, so the directory must outlive the server's use of the handler.
        handle(
            server, opcode, [this, select](const std::string& payload) { return std::invoke(select, this, payload); },
            minor);
    }
    teachRestore(server);
}

void FakeDirectory::handle(FakeServer& server, int majorOpcode, Answer answer, int minorOpcode)
{
    server.handle(majorOpcode, minorOpcode, [answer = std::move(answer)](const FakeRequest& request) {
        const std::optional<std::string> reply = answer(request.payload);
        // A parse failure becomes error (3, 0) with an empty payload; any parsed request is a
        // success, even when nothing matches.
        return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
    });
}

std::optional<std::string> FakeDirectory::selectDocument(const std::string& payload) const
{
    brv::data::SelectDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    // Deleted revisions are answered by their own select, and none of the live-document matching
    // below applies to them.
    if (request.select_deleted_documents()) {
        return selectDeletedDocuments(request);
    }
    brv::data::SelectDocumentReply reply;
    DocumentRecordSource source;
    {
        const std::lock_guard lock(m_mutex);
        for (const brv::data::Document& document : m_documents) {
            // A document is chosen when either id field that the request sets matches; a request
            // that sets neither selects nothing. Example: document_folder_id 110 chooses 1100 and
            // 1101.
            const bool chosen = (request.has_document_id() && document.document_id() == request.document_id())
                || (request.has_document_folder_id() && document.document_folder_id() == request.document_folder_id());
            if (chosen && !Contains(request.exclude_document_id(), document.document_id())
                && MatchesNameFilters(request, document)) {
                *reply.add_document() = document;
            }
        }
        // The source is copied under the lock and called after the lock is released, so it may
        // call document() or other locking members without deadlocking.
        source = m_documentRecordSource;
    }
    if (source) {
        for (brv::data::Document& document : *reply.mutable_document()) {
            // A found record replaces the listed one whole. It is not checked again against the
            // exclusions or name filters, and when the source returns nothing the directory's own
            // record stays.
            if (std::optional<brv::data::Document> whole = source(document.document_id())) {
                document = std::move(*whole);
            }
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDirectory::selectFolder(const std::string& payload) const
{
    brv::data::SelectFolderRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectFolderReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::Folder& folder : m_folders) {
        // This uses the same either-id rule as documents. Example: folder_parent_id 100 chooses
        // Projects (110) and Reports (120).
        const bool chosen = (request.has_folder_id() && folder.folder_id() == request.folder_id())
            || (request.has_folder_parent_id() && folder.folder_parent_id() == request.folder_parent_id());
        if (chosen && !Contains(request.exclude_folder_id(), folder.folder_id())) {
            *reply.add_folder() = folder;
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDirectory::selectGroupKey(const std::string& payload) const
{
    brv::data::SelectGroupKeyRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectGroupKeyReply reply;
    const std::lock_guard lock(m_mutex);
    for (const auto& [userId, groupId] : m_groupKeys) {
        // The user id is compared without a has_ check, so a request that does not set it is
        // matched against the field's default value.
        if (userId != request.group_key_user_id()) {
            continue;
        }
        brv::data::GroupKey& key = *reply.add_group_key();
        // The group is copied into the key for each match, so with a duplicate group id the last
        // record wins. A key whose group is unknown is still listed, with no group filled in.
        for (const brv::data::Group& group : m_groups) {
            if (group.group_id() == groupId) {
                *key.mutable_group_key_group() = group;
            }
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDirectory::selectUserGroup(const std::string& payload) const
{
    brv::data::SelectUserGroupRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectUserGroupReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::UserGroup& userGroup : m_userGroups) {
        const bool chosen
            = (request.has_user_group_group_id() && userGroup.user_group_group_id() == request.user_group_group_id())
            || (request.has_user_group_user_id() && userGroup.user_group_user_id() == request.user_group_user_id());
        if (chosen && !Contains(request.exclude_group_id(), userGroup.user_group_group_id())) {
            *reply.add_user_group() = userGroup;
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDirectory::selectUserGroupUser(const std::string& payload) const
{
    brv::data::SelectUserGroupUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectUserGroupUserReply reply;
    const std::lock_guard lock(m_mutex);
    // The session user is asked only when the request wants it left out and a callback is set. It
    // is called with the lock held, so the callback must not use the directory.
    const std::optional<int> sessionUser
        = request.exclude_session_user_id() && m_sessionUser ? m_sessionUser() : std::nullopt;
    // The comparison with an empty optional is false, so nobody is left out then. Example:
    // REVIEWERS lists alice and carol; with alice as the session user and the exclusion asked for,
    // only carol is listed.
    for (const auto& [userGroupId, userId] : m_members) {
        if (userGroupId != request.user_group_user_user_group_group_id() || Contains(request.exclude_user_id(), userId)
            || userId == sessionUser) {
            continue;
        }
        // A member with no user record adds no entry, so the answer can be shorter than the member
        // list.
        for (const brv::data::User& user : m_users) {
            if (user.user_id() == userId) {
                *reply.add_user_group_user()->mutable_user() = user;
            }
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDirectory::selectUser(const std::string& payload) const
{
    brv::data::SelectUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectUserReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::User& user : m_users) {
        const bool chosen = (request.has_user_id() && user.user_id() == request.user_id())
            || (request.has_user_group_id() && user.user_group_id() == request.user_group_id());
        if (!chosen || Contains(request.exclude_user_id(), user.user_id())) {
            continue;
        }
        // The source is used only for selects by user id; selects by group always list the
        // directory's own records.
        const std::optional<brv::data::User> full
            = request.has_user_id() && m_userRecordSource ? m_userRecordSource(user.user_id()) : std::nullopt;
        *reply.add_user() = full ? *full : user;
    }
    return reply.SerializeAsString();
}

} // namespace testsupport
