// The user-group changes of the fake directory: create (32), change (67) and delete (17) a user group, add (33) and
// remove (18) a member, each answered with the server's SQL diagnostics and applied to the directory at once, so
// that the selects that follow see it. A name that another group of the same owner has is refused, on a create as
// on a rename.

#include "tests/support/fakedirectory.h"

#include "tests/support/fakeserver.h"

#include "schema/deleteusergroupreply3.pb.h"
#include "schema/deleteusergrouprequest3.pb.h"
#include "schema/deleteusergroupuserreply3.pb.h"
#include "schema/deleteusergroupuserrequest3.pb.h"
#include "schema/insertusergroupreply3.pb.h"
#include "schema/insertusergrouprequest3.pb.h"
#include "schema/insertusergroupuserreply3.pb.h"
#include "schema/insertusergroupuserrequest3.pb.h"
#include "schema/updateusergroupreply3.pb.h"
#include "schema/updateusergrouprequest3.pb.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace testsupport {

namespace {

// Major opcodes of the user-group changes. teachUserGroupChanges registers each one without a
// minor.
constexpr int DELETE_USER_GROUP = 17;
constexpr int DELETE_USER_GROUP_USER = 18;
constexpr int INSERT_USER_GROUP = 32;
constexpr int INSERT_USER_GROUP_USER = 33;
constexpr int UPDATE_USER_GROUP = 67;

// What a change came to, as the SQLSTATE of its diagnostics.
constexpr char DONE[] = "00000";
// Returned when the group, or the member row, named by an update or delete is not stored.
constexpr char NOT_FOUND[] = "02000";
// Returned by insertUserGroupUser when the group or the user it names is missing.
constexpr char NOT_REFERENCED[] = "23503"; // the group or the user that the row names does not exist
// Used both for a group name that the owner already has and for a member row that already exists.
constexpr char NAME_TAKEN[] = "23505";
// The return code of a change that was made, and of one that was not.
constexpr int CHANGED = 1;
constexpr int UNCHANGED = 0;

// Six bits a character, the first character in the lowest bits, each less the character 0.
int PackSqlState(const char* state)
{
    // Example: for "23505" the digits 2, 3, 5, 0 and 5 are shifted by 0, 6, 12, 18 and 24 bits,
    // giving 2 + 192 + 20480 + 0 + 83886080 = 83906754. "00000" packs to 0. Five characters use 30
    // bits.
    unsigned packed = 0;
    for (int position = 0; state[position] != '\0'; ++position) {
        packed |= static_cast<unsigned>(state[position] - '0') << (6 * position);
    }
    return static_cast<int>(packed);
}

// Writes both the packed and the textual SQLSTATE into the reply's diagnostics, then sets the
// return code from the state.
template <typename Reply> std::string Diagnosed(Reply& reply, const char* state)
{
    reply.mutable_sql_diag_rec()->set_sqlc(PackSqlState(state));
    reply.mutable_sql_diag_rec()->set_sqls(state);
    reply.set_return_code(std::string_view(state) == DONE ? CHANGED : UNCHANGED);
    return reply.SerializeAsString();
}

} // namespace

// The function is replaced under m_mutex, the same lock that the directory's handlers take.
void FakeDirectory::setSessionUser(std::function<std::optional<int>()> sessionUser)
{
    const std::lock_guard lock(m_mutex);
    m_sessionUser = std::move(sessionUser);
}

// Each change gets a handler that forwards the payload to its member function. The member pointer
// is captured by value, so the handler outlives the local array.
void FakeDirectory::teachUserGroupChanges(FakeServer& server)
{
    using Change = std::optional<std::string> (FakeDirectory::*)(const std::string&);
    const std::pair<int, Change> changes[] = {
        { INSERT_USER_GROUP, &FakeDirectory::insertUserGroup },
        { UPDATE_USER_GROUP, &FakeDirectory::updateUserGroup },
        { DELETE_USER_GROUP, &FakeDirectory::deleteUserGroup },
        { INSERT_USER_GROUP_USER, &FakeDirectory::insertUserGroupUser },
        { DELETE_USER_GROUP_USER, &FakeDirectory::deleteUserGroupUser },
    };
    for (const auto& [opcode, change] : changes) {
        handle(
            server, opcode, [this, change](const std::string& payload) { return std::invoke(change, this, payload); });
    }
}

// Group names are unique per owner (user_group_user_id), not across owners. The name check, the id
// choice and the push share one lock.
std::optional<std::string> FakeDirectory::insertUserGroup(const std::string& payload)
{
    brv::data::InsertUserGroupRequest request;
    if (!request.ParseFromString(payload) || !request.has_user_group()) {
        return std::nullopt;
    }
    brv::data::UserGroup userGroup = request.user_group();
    brv::data::InsertUserGroupReply reply;
    const std::lock_guard lock(m_mutex);
    const auto sameName = [&userGroup](const brv::data::UserGroup& other) {
        return other.user_group_user_id() == userGroup.user_group_user_id()
            && other.user_group_name() == userGroup.user_group_name();
    };
    if (std::any_of(m_userGroups.begin(), m_userGroups.end(), sameName)) {
        return Diagnosed(reply, NAME_TAKEN);
    }
    // Example: with group ids 1, 4 and 2 the new group gets 5; an empty list gives 1.
    int lastId = 0;
    for (const brv::data::UserGroup& other : m_userGroups) {
        lastId = std::max(lastId, other.user_group_group_id());
    }
    userGroup.set_user_group_group_id(lastId + 1);
    m_userGroups.push_back(userGroup);
    reply.set_user_group_group_id(userGroup.user_group_group_id());
    return Diagnosed(reply, DONE);
}

// Only the fields present in the request are changed, so an update that carries only a description
// leaves the name alone and skips the name check.
std::optional<std::string> FakeDirectory::updateUserGroup(const std::string& payload)
{
    brv::data::UpdateUserGroupRequest request;
    if (!request.ParseFromString(payload) || !request.has_user_group()) {
        return std::nullopt;
    }
    const brv::data::UserGroup& changed = request.user_group();
    brv::data::UpdateUserGroupReply reply;
    const std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_userGroups.begin(), m_userGroups.end(),
        [&changed](const auto& userGroup) { return userGroup.user_group_group_id() == changed.user_group_group_id(); });
    if (found == m_userGroups.end()) {
        return Diagnosed(reply, NOT_FOUND);
    }
    // An owner's group names are unique, as they are when a group is created.
    const auto nameTaken = [&changed, &found](const brv::data::UserGroup& other) {
        // The stored group's owner is used, not the owner in the request. Leaving the group itself
        // out lets a rename to its current name succeed.
        return other.user_group_group_id() != found->user_group_group_id()
            && other.user_group_user_id() == found->user_group_user_id()
            && other.user_group_name() == changed.user_group_name();
    };
    // The name check runs before any field is written, so a refused rename leaves the description
    // unchanged as well.
    if (changed.has_user_group_name() && std::any_of(m_userGroups.begin(), m_userGroups.end(), nameTaken)) {
        return Diagnosed(reply, NAME_TAKEN);
    }
    if (changed.has_user_group_name()) {
        found->set_user_group_name(changed.user_group_name());
    }
    if (changed.has_user_group_description()) {
        found->set_user_group_description(changed.user_group_description());
    }
    return Diagnosed(reply, DONE);
}

std::optional<std::string> FakeDirectory::deleteUserGroup(const std::string& payload)
{
    brv::data::DeleteUserGroupRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const int userGroupId = request.user_group_group_id();
    brv::data::DeleteUserGroupReply reply;
    const std::lock_guard lock(m_mutex);
    // remove_if moves the kept groups to the front and returns where the removed ones begin; end
    // means nothing matched.
    const auto removed = std::remove_if(m_userGroups.begin(), m_userGroups.end(),
        [userGroupId](const auto& userGroup) { return userGroup.user_group_group_id() == userGroupId; });
    if (removed == m_userGroups.end()) {
        return Diagnosed(reply, NOT_FOUND);
    }
    m_userGroups.erase(removed, m_userGroups.end());
    // The group's member rows go with it.
    std::erase_if(m_members, [userGroupId](const auto& member) { return member.first == userGroupId; });
    // After the group's rows are erased, no member row refers to the deleted group id.
    return Diagnosed(reply, DONE);
}

// A member is the pair of group id and user id; both must name stored records before the row is
// added.
std::optional<std::string> FakeDirectory::insertUserGroupUser(const std::string& payload)
{
    brv::data::InsertUserGroupUserRequest request;
    if (!request.ParseFromString(payload) || !request.has_user_group_user()) {
        return std::nullopt;
    }
    const std::pair member(
        request.user_group_user().user_group().user_group_group_id(), request.user_group_user().user().user_id());
    brv::data::InsertUserGroupUserReply reply;
    const std::lock_guard lock(m_mutex);
    const bool groupExists = std::any_of(m_userGroups.begin(), m_userGroups.end(),
        [&member](const auto& userGroup) { return userGroup.user_group_group_id() == member.first; });
    const bool userExists = std::any_of(
        m_users.begin(), m_users.end(), [&member](const auto& user) { return user.user_id() == member.second; });
    if (!groupExists || !userExists) {
        return Diagnosed(reply, NOT_REFERENCED);
    }
    // Adding the same user to the same group twice is refused. This keeps each pair at most once,
    // which deleteUserGroupUser relies on when it erases only the first match.
    if (std::find(m_members.begin(), m_members.end(), member) != m_members.end()) {
        return Diagnosed(reply, NAME_TAKEN);
    }
    m_members.push_back(member);
    return Diagnosed(reply, DONE);
}

std::optional<std::string> FakeDirectory::deleteUserGroupUser(const std::string& payload)
{
    brv::data::DeleteUserGroupUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::pair member(request.user_group_user_user_group_group_id(), request.user_group_user_user_id());
    brv::data::DeleteUserGroupUserReply reply;
    const std::lock_guard lock(m_mutex);
    // Pairs compare by group id and then user id, so only an exact row matches.
    const auto found = std::find(m_members.begin(), m_members.end(), member);
    if (found == m_members.end()) {
        return Diagnosed(reply, NOT_FOUND);
    }
    m_members.erase(found);
    return Diagnosed(reply, DONE);
}

} // namespace testsupport
