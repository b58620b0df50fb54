/*
 * Keeps users, message folders, messages and recipient rows in memory and answers a FakeServer's
 * message opcodes from them. teach registers one handler per opcode and minor opcode. Each handler
 * parses its protobuf payload, takes m_mutex, reads or changes the vectors and returns a
 * serialized reply, or nullopt when the payload does not parse. A change that takes effect sets
 * return code DONE. A refused change sets return code 0 and a unique- or foreign-key SQL
 * diagnostic. A change that finds no row returns a reply with nothing set. The add* methods seed
 * the store and the accessors read it back, all under the same lock.
 */
#include "tests/support/fakemessages.h"

#include "tests/support/demoids.h"
#include "tests/support/fakedocumentfilter.h"
#include "tests/support/fakeserver.h"

#include "schema/deletemessagefolderreply3.pb.h"
#include "schema/deletemessagefolderrequest3.pb.h"
#include "schema/deletemessagereply3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserreply3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/insertmessagefolderreply3.pb.h"
#include "schema/insertmessagefolderrequest3.pb.h"
#include "schema/insertmessagereply3.pb.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/selectmessagefolderreply3.pb.h"
#include "schema/selectmessagefolderrequest3.pb.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updatemessagefolderreply3.pb.h"
#include "schema/updatemessagefolderrequest3.pb.h"
#include "schema/updatemessagereply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"
#include "schema/updatemessageuserreply3.pb.h"
#include "schema/updatemessageuserrequest3.pb.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace testsupport {

namespace {

// The return code of a change that took effect.
constexpr std::int32_t DONE = 1;

// The sender and subject filters that both message selects carry under the same names, as the server's SQL
// compares them; no filter matches everything. The date filters are not looked at.
template <typename Request> bool Matches(const Request& request, const brv::data::Message& message)
{
    // The from filters are compared against "Last, First". For Alice Liddell that is "Liddell,
    // Alice"; a message without a sender record gives ", ".
    const std::string sender
        = message.message_sender().user_last_name() + ", " + message.message_sender().user_first_name();
    // Holds one result per filter value in the request, so an empty vector means the request
    // carried no filter at all.
    std::vector<bool> results;
    // Each value of each of the four lists adds one result. The equal lists compare exactly, and
    // the like lists go through MatchesLike, negated for the not-like list.
    const auto compare = [&results](const std::string& text, const auto& equal, const auto& notEqual, const auto& like,
                             const auto& notLike) {
        for (const std::string& value : equal) {
            results.push_back(text == value);
        }
        for (const std::string& value : notEqual) {
            results.push_back(text != value);
        }
        for (const std::string& value : like) {
            results.push_back(MatchesLike(text, value));
        }
        for (const std::string& value : notLike) {
            results.push_back(!MatchesLike(text, value));
        }
    };
    compare(sender, request.message_from_equal(), request.message_from_not_equal(), request.message_from_like(),
        request.message_from_not_like());
    compare(message.message_subject(), request.message_subject_equal(), request.message_subject_not_equal(),
        request.message_subject_like(), request.message_subject_not_like());
    // A plain substring search in the stored body, markup included. "budget" finds both the team
    // meeting notes, inside "<b>budget</b>", and the draft budget message.
    for (const std::string& text : request.message_body_contains()) {
        results.push_back(message.message_body().find(text) != std::string::npos);
    }
    // No filters means every message passes, whatever the logical operator.
    if (results.empty()) {
        return true;
    }
    const auto isTrue = [](bool result) { return result; };
    // Operator 1 needs any one filter to hold; any other value needs all of them. With a subject
    // filter that holds and a body filter that fails, the message matches only under operator 1.
    return request.logical_operator() == 1 ? std::any_of(results.begin(), results.end(), isTrue)
                                           : std::all_of(results.begin(), results.end(), isTrue);
}

// Takes the reply by value so callers can pass a temporary or a filled-in reply and still get the
// return code set before serializing.
template <typename Reply> std::string Done(Reply reply)
{
    reply.set_return_code(DONE);
    return reply.SerializeAsString();
}

// A refusal carries return code 0 and the SQL code and state in the diagnostic record, with no
// other reply fields set.
template <typename Reply> std::string Refused(std::int32_t sqlc, std::string_view sqls)
{
    Reply reply;
    reply.set_return_code(0);
    reply.mutable_sql_diag_rec()->set_sqlc(sqlc);
    reply.mutable_sql_diag_rec()->set_sqls(std::string(sqls));
    return reply.SerializeAsString();
}

// Used for every refusal that depends on another row: a folder still in use, a missing target
// folder, or a message that another message answers.
template <typename Reply> std::string ForeignKeyViolation()
{
    return Refused<Reply>(brv::data::SQLC_FOREIGN_KEY_VIOLATION, brv::data::SQLSTATE_FOREIGN_KEY_VIOLATION);
}

// A name without the white space at either end: the server's unique name of a folder does not count it.
std::string_view Trimmed(std::string_view name)
{
    // The same six characters that isspace treats as white space in the C locale.
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const auto first = name.find_first_not_of(SPACE);
    // An empty or all-white name trims to an empty view, so two such names count as equal.
    if (first == std::string_view::npos) {
        return {};
    }
    // For "  Team " the first non-space is at 2 and the last at 5, so the length is 5 - 2 + 1 = 4,
    // giving "Team".
    return name.substr(first, name.find_last_not_of(SPACE) - first + 1);
}

// A folder's name is unique among the folders of its user in the same parent, as the server's key makes it.
template <typename Reply> std::string UniqueViolation()
{
    return Refused<Reply>(brv::data::SQLC_UNIQUE_VIOLATION, brv::data::SQLSTATE_UNIQUE_VIOLATION);
}

} // namespace

// The users come before the messages because addMessage copies the sender record at the moment it
// is called. The root folders 101, 201 and 301 given to addUser are the ones the folders, messages
// and rows below are filed in.
void FakeMessages::addDemo()
{
    using namespace demo;
    addUser(ALICE, "Alice", "Liddell", 101);
    addUser(BOB, "Bob", "Marley", 201);
    addUser(CAROL, "Carol", "Castillo", 301);
    addFolder(102, ALICE, 101, "Team");
    addFolder(202, BOB, 201, "Projects");

    // Filed in Bob's root folder 201. Alice's copy sits in her root 101, unread.
    addMessage(WELCOME_ABOARD_MESSAGE, BOB, 201, "Welcome aboard",
        "<p>Welcome to the team, Alice! Your desk is by the window.</p>", "2026-12-01 09:00:00");
    addRecipient(WELCOME_ABOARD_MESSAGE, ALICE, brv::data::Message_ufield_TO, 101, true);
    // Names the welcome message as its parent. A chain select from here returns this message and
    // then the welcome. Deleting the welcome is refused while this reply exists.
    addMessage(THANK_YOU_MESSAGE, ALICE, 101, "Thank you", "<p>Thank you, Bob. See you on Monday.</p>",
        "2026-12-01 10:30:00", WELCOME_ABOARD_MESSAGE, brv::data::Message_rfield_PARENT_RELATION_REPLY);
    addRecipient(THANK_YOU_MESSAGE, BOB, brv::data::Message_ufield_TO, 201, false);
    // Filed in Alice's "Team" folder 102, so deleting folder 102 is refused with the foreign-key
    // diagnostic.
    addMessage(TEAM_MEETING_MESSAGE, ALICE, 102, "Team meeting notes",
        "<p>Minutes of the first meeting: <b>budget</b>, <i>rota</i> and the harbour survey.</p>",
        "2026-12-02 14:15:00");
    addRecipient(TEAM_MEETING_MESSAGE, BOB, brv::data::Message_ufield_TO, 201, true);
    addRecipient(TEAM_MEETING_MESSAGE, CAROL, brv::data::Message_ufield_CC, 301, false);
    // The angle brackets in the subject are kept as given.
    addMessage(DRAFT_BUDGET_MESSAGE, CAROL, 301, "Budget <draft>", "<p>The draft budget is in the Reports folder.</p>",
        "2026-12-03 08:45:00");
    addRecipient(DRAFT_BUDGET_MESSAGE, ALICE, brv::data::Message_ufield_TO, 101, false);
}

// Assignment into the map replaces any earlier user of the same id. Messages added before keep
// their old copy of the sender.
void FakeMessages::addUser(int userId, const std::string& firstName, const std::string& lastName, int messageFolderId)
{
    brv::data::User user;
    user.set_user_id(userId);
    user.set_user_first_name(firstName);
    user.set_user_last_name(lastName);
    user.set_user_message_folder_id(messageFolderId);
    // The record is built outside the lock; only the write into the shared map is guarded.
    const std::lock_guard lock(m_mutex);
    m_users[userId] = user;
}

// Seeding takes the id as given and skips the unique-name check that insertFolder applies.
void FakeMessages::addFolder(int folderId, int userId, int parentId, const std::string& name)
{
    brv::data::MessageFolder folder;
    folder.set_message_folder_id(folderId);
    folder.set_message_folder_user_id(userId);
    folder.set_message_folder_parent_id(parentId);
    folder.set_message_folder_name(name);
    const std::lock_guard lock(m_mutex);
    m_folders.push_back(folder);
}

// Both dates get the same value and the permissions start as DEFAULT_PERMISSIONS. The sender is
// copied from m_users only when the user is already known; otherwise the message has no sender
// record.
brv::data::Message FakeMessages::addMessage(int messageId, int userId, int folderId, const std::string& subject,
    const std::string& body, const std::string& date, int parentId, int parentRelation)
{
    brv::data::Message message;
    message.set_message_id(messageId);
    message.set_message_user_id(userId);
    message.set_message_folder_id(folderId);
    message.set_message_parent_id(parentId);
    message.set_message_parent_relation(parentRelation);
    message.set_message_subject(subject);
    message.set_message_body(body);
    message.set_message_creation_date(date);
    message.set_message_modification_date(date);
    message.mutable_message_security_descriptor()->set_permissions(DEFAULT_PERMISSIONS);
    const std::lock_guard lock(m_mutex);
    // The user map is shared with the handlers, so the lookup happens under the lock.
    const auto sender = m_users.find(userId);
    if (sender != m_users.end()) {
        *message.mutable_message_sender() = sender->second;
    }
    m_messages.push_back(message);
    return message;
}

// The unread flag becomes the UNREAD bit or no properties at all. Every seeded row gets the same
// fixed creation date.
void FakeMessages::addRecipient(int messageId, int userId, int field, int folderId, bool unread)
{
    const std::lock_guard lock(m_mutex);
    m_recipients.push_back({ messageId, userId, field, folderId, unread ? UNREAD : 0U, "2026-12-01 00:00:00" });
}

// Returns a copy, so the caller may read it after the lock is released while handlers keep
// changing the store.
std::vector<brv::data::MessageFolder> FakeMessages::folders() const
{
    const std::lock_guard lock(m_mutex);
    return m_folders;
}

// A linear search that returns a copy of the first message with that id.
std::optional<brv::data::Message> FakeMessages::message(int messageId) const
{
    const std::lock_guard lock(m_mutex);
    for (const brv::data::Message& message : m_messages) {
        if (message.message_id() == messageId) {
            return message;
        }
    }
    return std::nullopt;
}

// The first row for the pair, as (folder id, properties). Tests read the UNREAD bit from the
// second member.
std::optional<std::pair<int, std::uint32_t>> FakeMessages::recipientRow(int messageId, int userId) const
{
    const std::lock_guard lock(m_mutex);
    for (const Recipient& row : m_recipients) {
        if (row.messageId == messageId && row.userId == userId) {
            return std::pair(row.folderId, row.properties);
        }
    }
    return std::nullopt;
}

// answer turns a parsed reply into a major code of 0 with the reply as payload. A nullopt becomes
// BAD_REQUEST_ERCODE with an empty payload. The other code is 0 either way.
void FakeMessages::teach(FakeServer& server)
{
    using Select = std::optional<std::string> (FakeMessages::*)(const std::string&) const;
    using Change = std::optional<std::string> (FakeMessages::*)(const std::string&);
    const auto answer = [](const std::optional<std::string>& reply) {
        return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
    };
    // The selects are const member pointers, so they cannot change the store.
    const std::pair<std::int32_t, Select> selects[] = {
        { SELECT_MESSAGE_FOLDER, &FakeMessages::selectFolders },
        { SELECT_MESSAGE, &FakeMessages::selectMessages },
        { SELECT_MESSAGE_USER, &FakeMessages::selectRecipients },
    };
    for (const auto& [opcode, select] : selects) {
        // Each lambda captures its own member pointer by value, so the loop variable may go out of
        // scope after registration.
        server.handle(opcode, MINOR_OPCODE, [this, select, answer](const FakeRequest& request) {
            return answer(std::invoke(select, this, request.payload));
        });
    }
    const std::pair<std::int32_t, Change> changes[] = {
        { INSERT_MESSAGE_FOLDER, &FakeMessages::insertFolder },
        { UPDATE_MESSAGE_FOLDER, &FakeMessages::updateFolder },
        { DELETE_MESSAGE_FOLDER, &FakeMessages::deleteFolder },
        { INSERT_MESSAGE, &FakeMessages::insertMessage },
        { DELETE_MESSAGE_USER, &FakeMessages::deleteRecipient },
    };
    for (const auto& [opcode, change] : changes) {
        server.handle(opcode, MINOR_OPCODE, [this, change, answer](const FakeRequest& request) {
            return answer(std::invoke(change, this, request.payload));
        });
    }
    // The same two opcodes are registered under both minors. Minor 1 saves a message or a row's
    // properties; MOVE_MINOR_OPCODE refiles it. The move flag picks the branch inside each method.
    for (const std::int32_t minor : { MINOR_OPCODE, MOVE_MINOR_OPCODE }) {
        const bool move = minor == MOVE_MINOR_OPCODE;
        server.handle(UPDATE_MESSAGE, minor,
            [this, move, answer](const FakeRequest& request) { return answer(updateMessage(request.payload, move)); });
        server.handle(UPDATE_MESSAGE_USER, minor, [this, move, answer](const FakeRequest& request) {
            return answer(updateRecipient(request.payload, move));
        });
    }
    // Only this handler raises the major code to REFUSED_ERCODE for a refusal. The payload still
    // carries the foreign-key diagnostic. Refused folder changes keep major 0.
    server.handle(DELETE_MESSAGE, MINOR_OPCODE, [this, answer](const FakeRequest& request) {
        bool refused = false;
        FakeReply reply = answer(deleteMessage(request.payload, refused));
        if (refused) {
            reply.majorErcode = REFUSED_ERCODE;
        }
        return reply;
    });
    // The composing handlers go onto the same server after the message handlers.
    teachComposing(server);
}

// Builds a copy of the message with the row's fields added. The recipient is an empty User when
// the row's user is unknown. This reads m_users, so callers must hold m_mutex.
brv::data::Message FakeMessages::recipientRecord(const brv::data::Message& message, const Recipient& row) const
{
    brv::data::Message record = message;
    record.set_message_user_message_id(row.messageId);
    record.set_message_user_user_id(row.userId);
    record.set_message_user_field(row.field);
    record.set_message_user_message_folder_id(row.folderId);
    record.set_message_user_properties(row.properties);
    record.set_message_user_creation_date(row.creationDate);
    const auto recipient = m_users.find(row.userId);
    *record.mutable_message_recipient() = recipient == m_users.end() ? brv::data::User() : recipient->second;
    return record;
}

// Passing the folder's own id lets a rename keep its name. Insert passes 0, which excludes only a
// folder whose id is 0. The caller holds m_mutex. Example: " Team" for Alice under 101 collides
// with her "Team".
bool FakeMessages::nameTaken(const brv::data::MessageFolder& folder, int exceptFolderId) const
{
    return std::any_of(m_folders.begin(), m_folders.end(), [&folder, exceptFolderId](const auto& other) {
        return other.message_folder_id() != exceptFolderId
            && other.message_folder_user_id() == folder.message_folder_user_id()
            && other.message_folder_parent_id() == folder.message_folder_parent_id()
            && Trimmed(other.message_folder_name()) == Trimmed(folder.message_folder_name());
    });
}

// A folder is in use when a message is filed there or when any recipient row files a received copy
// there. Folder 102 is in use because of the team meeting notes.
bool FakeMessages::folderHoldsMessages(int folderId) const
{
    return std::any_of(m_messages.begin(), m_messages.end(),
               [folderId](const brv::data::Message& message) { return message.message_folder_id() == folderId; })
        || std::any_of(m_recipients.begin(), m_recipients.end(),
            [folderId](const Recipient& row) { return row.folderId == folderId; });
}

// A user's root folder is not in m_folders, so it counts through the user records. Folder 101
// exists because Alice's record names it.
bool FakeMessages::folderExists(int folderId) const
{
    return std::any_of(m_folders.begin(), m_folders.end(),
               [folderId](const brv::data::MessageFolder& folder) { return folder.message_folder_id() == folderId; })
        || std::any_of(m_users.begin(), m_users.end(),
            [folderId](const auto& user) { return user.second.user_message_folder_id() == folderId; });
}

// Each of the three filters applies only when the request sets it, so an empty request returns
// every folder. Root folders are never listed because they are not in m_folders.
std::optional<std::string> FakeMessages::selectFolders(const std::string& payload) const
{
    brv::data::SelectMessageFolderRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectMessageFolderReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::MessageFolder& folder : m_folders) {
        const bool chosen
            = (!request.has_message_folder_id() || folder.message_folder_id() == request.message_folder_id())
            && (!request.has_message_folder_user_id()
                || folder.message_folder_user_id() == request.message_folder_user_id())
            && (!request.has_message_folder_parent_id()
                || folder.message_folder_parent_id() == request.message_folder_parent_id());
        if (chosen) {
            *reply.add_message_folder() = folder;
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeMessages::selectMessages(const std::string& payload) const
{
    brv::data::SelectMessageRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectMessageReply reply;
    const std::lock_guard lock(m_mutex);
    // Points into m_messages. This is valid only while the lock is held and the vector is not
    // changed.
    const auto find = [this](int messageId) -> const brv::data::Message* {
        for (const brv::data::Message& message : m_messages) {
            if (message.message_id() == messageId) {
                return &message;
            }
        }
        return nullptr;
    };
    // The chain branch ignores every other filter in the request, including the search filters.
    if (request.has_message_chain_id()) {
        // The message of that id and the messages it answers, newest first; a loop in the parents ends the walk.
        std::vector<int> seen;
        // Stops when a parent id finds no message. seen stops a loop: if A names B and B names A,
        // the walk returns A and B once each.
        for (const brv::data::Message* message = find(request.message_chain_id());
             message != nullptr && std::find(seen.begin(), seen.end(), message->message_id()) == seen.end();
             message = find(message->message_parent_id())) {
            seen.push_back(message->message_id());
            *reply.add_message() = *message;
        }
        return reply.SerializeAsString();
    }
    // Without a chain id, the id, user and folder filters each apply only when set.
    for (const brv::data::Message& message : m_messages) {
        const bool chosen = (!request.has_message_id() || message.message_id() == request.message_id())
            && (!request.has_message_user_id() || message.message_user_id() == request.message_user_id())
            && (!request.has_message_folder_id() || message.message_folder_id() == request.message_folder_id());
        // A request with neither a message id nor a user id returns nothing, even when it sets a
        // folder. Only then are the search filters applied.
        if (chosen && (request.has_message_id() || request.has_message_user_id()) && Matches(request, message)) {
            *reply.add_message() = message;
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeMessages::selectRecipients(const std::string& payload) const
{
    brv::data::SelectMessageUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectMessageUserReply reply;
    // Without a message id or user id there is nothing to list. This returns before the lock
    // because it reads no state.
    if (!request.has_message_user_message_id() && !request.has_message_user_user_id()) {
        return reply.SerializeAsString();
    }
    const std::lock_guard lock(m_mutex);
    // Each chosen row is joined to its message, and the search filters test that message. A row
    // whose message is gone yields no record.
    for (const Recipient& row : m_recipients) {
        const bool chosen
            = (!request.has_message_user_message_id() || row.messageId == request.message_user_message_id())
            && (!request.has_message_user_user_id() || row.userId == request.message_user_user_id())
            && (!request.has_message_user_field() || row.field == request.message_user_field())
            && (!request.has_message_user_message_folder_id()
                || row.folderId == request.message_user_message_folder_id());
        if (!chosen) {
            continue;
        }
        // Every message with the row's id is emitted, so duplicate message ids would give one
        // record each.
        for (const brv::data::Message& message : m_messages) {
            if (message.message_id() == row.messageId && Matches(request, message)) {
                brv::data::Message record = recipientRecord(message, row);
                // The user's own received copies are marked as such; a recipient list is only a list.
                if (request.has_message_user_user_id()) {
                    record.set_message_user_is_recipient(true);
                }
                *reply.add_message() = record;
            }
        }
    }
    return reply.SerializeAsString();
}

// The id in the request is ignored. The folder takes the next counter value, starting at
// demo::NEW_MESSAGE_FOLDER_ID, and the reply returns it.
std::optional<std::string> FakeMessages::insertFolder(const std::string& payload)
{
    brv::data::InsertMessageFolderRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    brv::data::MessageFolder folder = request.message_folder();
    // Checked before the counter moves, so a refused insert uses no id.
    if (nameTaken(folder, 0)) {
        return UniqueViolation<brv::data::InsertMessageFolderReply>();
    }
    folder.set_message_folder_id(m_nextFolderId++);
    m_folders.push_back(folder);
    brv::data::InsertMessageFolderReply reply;
    reply.set_message_folder_id(folder.message_folder_id());
    return Done(reply);
}

// Only the name changes; the stored user and parent are kept. An unknown id returns a reply with
// no return code.
std::optional<std::string> FakeMessages::updateFolder(const std::string& payload)
{
    brv::data::UpdateMessageFolderRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    for (brv::data::MessageFolder& folder : m_folders) {
        if (folder.message_folder_id() == request.message_folder().message_folder_id()) {
            brv::data::MessageFolder renamed = folder;
            renamed.set_message_folder_name(request.message_folder().message_folder_name());
            // The check excludes this folder, so renaming "Team" to " Team " succeeds.
            if (nameTaken(renamed, folder.message_folder_id())) {
                return UniqueViolation<brv::data::UpdateMessageFolderReply>();
            }
            // The stored folder is overwritten only after the check, so a refused rename leaves it
            // as it was.
            folder = renamed;
            return Done(brv::data::UpdateMessageFolderReply());
        }
    }
    return brv::data::UpdateMessageFolderReply().SerializeAsString();
}

std::optional<std::string> FakeMessages::deleteFolder(const std::string& payload)
{
    brv::data::DeleteMessageFolderRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    // The in-use check runs whether or not the folder exists. A user's root folder that holds
    // messages is also refused.
    if (folderHoldsMessages(request.message_folder_id())) {
        return ForeignKeyViolation<brv::data::DeleteMessageFolderReply>();
    }
    const auto removed = std::erase_if(m_folders, [&request](const brv::data::MessageFolder& folder) {
        return folder.message_folder_id() == request.message_folder_id();
    });
    // Every folder with that id is removed. Finding none gives a reply with no return code.
    return removed == 0 ? brv::data::DeleteMessageFolderReply().SerializeAsString()
                        : Done(brv::data::DeleteMessageFolderReply());
}

std::optional<std::string> FakeMessages::insertMessage(const std::string& payload)
{
    brv::data::InsertMessageRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    // The message's own folder must be a folder or a user root. The recipients' folders are not
    // checked.
    if (!folderExists(request.message().message_folder_id())) {
        return ForeignKeyViolation<brv::data::InsertMessageReply>();
    }
    brv::data::Message message = request.message();
    // The counter starts at demo::NEW_MESSAGE_ID and ignores the request's id. The sender record
    // is stored as the request sent it.
    message.set_message_id(m_nextMessageId++);
    m_messages.push_back(message);
    // Every new row starts with properties UNREAD, whatever the request's rows carry.
    for (const brv::data::Message& row : request.message_user()) {
        m_recipients.push_back({ message.message_id(), row.message_user_user_id(), row.message_user_field(),
            row.message_user_message_folder_id(), UNREAD, row.message_user_creation_date() });
    }
    brv::data::InsertMessageReply reply;
    reply.set_message_id(message.message_id());
    return Done(reply);
}

std::optional<std::string> FakeMessages::updateMessage(const std::string& payload, bool move)
{
    brv::data::UpdateMessageRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const brv::data::Message& changed = request.message();
    const std::lock_guard lock(m_mutex);
    for (brv::data::Message& message : m_messages) {
        if (message.message_id() != changed.message_id()) {
            continue;
        }
        // A move changes only the folder, after checking that it exists.
        if (move) {
            if (!folderExists(changed.message_folder_id())) {
                return ForeignKeyViolation<brv::data::UpdateMessageReply>();
            }
            message.set_message_folder_id(changed.message_folder_id());
        } else {
            // The author's record; what a recipient row adds to it is not the message's.
            const brv::data::User sender = message.message_sender();
            // A save replaces the whole stored message with the request's.
            message = changed;
            // These fields come from a recipient record or a cache. A record read through
            // selectRecipients and saved back would otherwise store its row fields in the message.
            for (const int field : { brv::data::Message::kMessageRecipientFieldNumber,
                     brv::data::Message::kMessageUserIsRecipientFieldNumber,
                     brv::data::Message::kMessageUserMessageIdFieldNumber,
                     brv::data::Message::kMessageUserUserIdFieldNumber,
                     brv::data::Message::kMessageUserMessageFolderIdFieldNumber,
                     brv::data::Message::kMessageUserFieldFieldNumber,
                     brv::data::Message::kMessageUserPropertiesFieldNumber,
                     brv::data::Message::kMessageUserCreationDateFieldNumber,
                     brv::data::Message::kMessageChainCacheFieldNumber,
                     brv::data::Message::kMessageParentChainCacheFieldNumber }) {
                // Clears each field by number through protobuf reflection on the stored copy.
                message.GetReflection()->ClearField(&message, message.GetDescriptor()->FindFieldByNumber(field));
            }
            *message.mutable_message_sender() = sender;
        }
        // For a save this value already came with the replacement. For a move it is the only other
        // field taken from the request.
        if (changed.has_message_modification_date()) {
            message.set_message_modification_date(changed.message_modification_date());
        }
        return Done(brv::data::UpdateMessageReply());
    }
    // No message with that id: a reply with no return code.
    return brv::data::UpdateMessageReply().SerializeAsString();
}

std::optional<std::string> FakeMessages::updateRecipient(const std::string& payload, bool move)
{
    brv::data::UpdateMessageUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const brv::data::Message& changed = request.message();
    const std::lock_guard lock(m_mutex);
    for (Recipient& row : m_recipients) {
        // Rows are keyed by message id and user id; only the first match changes.
        if (row.messageId != changed.message_user_message_id() || row.userId != changed.message_user_user_id()) {
            continue;
        }
        if (move) {
            if (!folderExists(changed.message_user_message_folder_id())) {
                return ForeignKeyViolation<brv::data::UpdateMessageUserReply>();
            }
            row.folderId = changed.message_user_message_folder_id();
        } else if (changed.has_message_user_properties()) {
            row.properties = changed.message_user_properties();
        }
        return Done(brv::data::UpdateMessageUserReply());
    }
    return brv::data::UpdateMessageUserReply().SerializeAsString();
}

std::optional<std::string> FakeMessages::deleteMessage(const std::string& payload, bool& refused)
{
    brv::data::DeleteMessageRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    const int messageId = request.message_id();
    // Refused while any message names this one as its parent. The welcome message can be deleted
    // only after the thank-you that answers it.
    if (std::any_of(m_messages.begin(), m_messages.end(),
            [messageId](const brv::data::Message& message) { return message.message_parent_id() == messageId; })) {
        refused = true;
        return ForeignKeyViolation<brv::data::DeleteMessageReply>();
    }
    const auto removed = std::erase_if(
        m_messages, [messageId](const brv::data::Message& message) { return message.message_id() == messageId; });
    // The rows are removed even when no message had the id. The reply still reports only whether a
    // message was removed.
    std::erase_if(m_recipients, [messageId](const Recipient& row) { return row.messageId == messageId; });
    return removed == 0 ? brv::data::DeleteMessageReply().SerializeAsString() : Done(brv::data::DeleteMessageReply());
}

std::optional<std::string> FakeMessages::deleteRecipient(const std::string& payload)
{
    brv::data::DeleteMessageUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    // Removes every row for the pair. The message itself stays even when it has no rows left.
    const auto removed = std::erase_if(m_recipients, [&request](const Recipient& row) {
        return row.messageId == request.message_user_message_id() && row.userId == request.message_user_user_id();
    });
    return removed == 0 ? brv::data::DeleteMessageUserReply().SerializeAsString()
                        : Done(brv::data::DeleteMessageUserReply());
}

} // namespace testsupport
