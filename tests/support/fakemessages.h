#pragma once

#include "tests/support/demoids.h"

#include "schema/document3.pb.h"
#include "schema/message3.pb.h"
#include "schema/messagedocument3.pb.h"
#include "schema/messagefolder3.pb.h"
#include "schema/user3.pb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class FakeServer;

// The internal messages of a FakeServer: message folders, messages and their recipient rows, kept while the
// server runs and changed by the requests of the message windows. It answers
//   the selects of message folders (49), messages (50: by author and folder, by id, by chain, with the search
//   filters) and recipient rows (51: the received copies of a user, the recipients of a message), minor 1;
//   new, renamed and deleted folders (29, 64, 14; a name that another folder of the user has in the same parent,
//   white space at either end not counted, is refused with the unique-violation SQLSTATE and return code 0, and a
//   folder that still holds a message or a received copy with the foreign-key SQLSTATE); new and saved messages (30,
//   65), a moved message (65, -25), a moved received copy (66, -25) and its unread mark (66, 1), deleted messages (15;
//   one that another message answers is refused like a folder, under error codes (2, 0)) and deleted recipient rows
//   (16). A message made in or moved to a folder that does not exist (deleted by another client meanwhile) is
//   refused with the foreign-key SQLSTATE and return code 0, as the server's key refuses it.
// A request that does not parse is answered with (3, 0) and no payload. Handlers run on the server's thread.
//
//     testsupport::FakeMessages messages;
//     messages.addUser(1, "Alice", "Liddell", 101);
//     messages.addFolder(102, 1, 101, "Team");
//     messages.teach(server);
class FakeMessages
{
public:
    static constexpr std::int32_t DELETE_MESSAGE_FOLDER = 14;
    static constexpr std::int32_t DELETE_MESSAGE = 15;
    static constexpr std::int32_t DELETE_MESSAGE_USER = 16;
    static constexpr std::int32_t INSERT_MESSAGE_FOLDER = 29;
    static constexpr std::int32_t INSERT_MESSAGE = 30;
    static constexpr std::int32_t SELECT_MESSAGE_FOLDER = 49;
    static constexpr std::int32_t SELECT_MESSAGE = 50;
    static constexpr std::int32_t SELECT_MESSAGE_USER = 51;
    static constexpr std::int32_t UPDATE_MESSAGE_FOLDER = 64;
    static constexpr std::int32_t UPDATE_MESSAGE = 65;
    static constexpr std::int32_t UPDATE_MESSAGE_USER = 66;
    static constexpr std::int32_t DELETE_MESSAGE_DOCUMENT = 13;
    static constexpr std::int32_t INSERT_MESSAGE_DOCUMENT = 28;
    static constexpr std::int32_t INSERT_MESSAGE_USER = 31;
    static constexpr std::int32_t SELECT_MESSAGE_DOCUMENT = 48;
    static constexpr std::int32_t MINOR_OPCODE = 1;
    static constexpr std::int32_t MOVE_MINOR_OPCODE = -25;
    static constexpr std::int32_t BAD_REQUEST_ERCODE = 3;
    static constexpr std::int32_t REFUSED_ERCODE = 2;
    // Bit 0 of a recipient row's properties: its recipient has not opened it yet.
    static constexpr std::uint32_t UNREAD = 1U;
    // View, search, reply and reply to all: what a new message allows unless its author changes it.
    static constexpr std::uint32_t DEFAULT_PERMISSIONS = (1U << 0) | (1U << 7) | (1U << 8) | (1U << 9);

    FakeMessages() = default;
    FakeMessages(const FakeMessages&) = delete;
    FakeMessages& operator=(const FakeMessages&) = delete;

    // The messages of brolvane-demo-server between alice (root message folder 101), bob (201) and carol (301):
    // alice's folder "Team", bob's unread "Welcome aboard" to alice and a short conversation (demoids.h names them).
    void addDemo();

    // The sender and recipient record of a user: names and root message folder.
    void addUser(int userId, const std::string& firstName, const std::string& lastName, int messageFolderId);
    void addFolder(int folderId, int userId, int parentId, const std::string& name);
    // A message of `userId` in its author's folder `folderId`; returns its record as stored.
    brv::data::Message addMessage(int messageId, int userId, int folderId, const std::string& subject,
        const std::string& body, const std::string& date, int parentId = 0, int parentRelation = 0);
    // A recipient row: `userId` received the message in field `field` and files it in `folderId`.
    void addRecipient(int messageId, int userId, int field, int folderId, bool unread);

    std::vector<brv::data::MessageFolder> folders() const;
    std::optional<brv::data::Message> message(int messageId) const;
    // The folder and properties of a received copy, when there is one.
    std::optional<std::pair<int, std::uint32_t>> recipientRow(int messageId, int userId) const;

    // Registers the handlers on `server`; the object must outlive the server's use of them.
    void teach(FakeServer& server);

    // Composing (fakemessages_composing.cpp): the recipients added to a message (31) and its attached documents,
    // listed (48), added (28) and removed (13).
    // Where the record of a document that a message gets attached comes from; without a source, or when it
    // knows no such document, the attachment carries only the document's id.
    using DocumentSource = std::function<std::optional<brv::data::Document>(int documentId)>;
    void setDocumentSource(DocumentSource source);
    void addAttachment(int messageId, const brv::data::Document& document);
    // Bob's "Notes" attached to his "Welcome aboard" (see addDemo and FakeDirectory::addDemo), its record taken
    // from the document source.
    void addDemoAttachments();
    // The ids of the documents attached to the message, in the order they were attached.
    std::vector<int> attachments(int messageId) const;
    // The user ids of the message's recipients in one field, in the order they were added.
    std::vector<int> recipients(int messageId, int field) const;

private:
    struct Recipient
    {
        int messageId = 0;
        int userId = 0;
        int field = 0;
        int folderId = 0;
        std::uint32_t properties = 0;
        std::string creationDate;
    };

    brv::data::Message recipientRecord(const brv::data::Message& message, const Recipient& row) const;
    bool folderHoldsMessages(int folderId) const;
    // Whether a message may be filed in the folder: one of the folders, or a user's top-level message folder.
    bool folderExists(int folderId) const;
    // Whether another folder than `exceptFolderId` of the folder's user and parent has its name.
    bool nameTaken(const brv::data::MessageFolder& folder, int exceptFolderId) const;

    std::optional<std::string> selectFolders(const std::string& payload) const;
    std::optional<std::string> selectMessages(const std::string& payload) const;
    std::optional<std::string> selectRecipients(const std::string& payload) const;
    std::optional<std::string> insertFolder(const std::string& payload);
    std::optional<std::string> updateFolder(const std::string& payload);
    std::optional<std::string> deleteFolder(const std::string& payload);
    std::optional<std::string> insertMessage(const std::string& payload);
    std::optional<std::string> updateMessage(const std::string& payload, bool move);
    std::optional<std::string> updateRecipient(const std::string& payload, bool move);
    std::optional<std::string> deleteMessage(const std::string& payload, bool& refused);
    std::optional<std::string> deleteRecipient(const std::string& payload);
    void teachComposing(FakeServer& server);
    std::optional<std::string> insertRecipient(const std::string& payload);
    std::optional<std::string> selectAttachments(const std::string& payload) const;
    std::optional<std::string> insertAttachment(const std::string& payload);
    std::optional<std::string> deleteAttachment(const std::string& payload);

    mutable std::mutex m_mutex;
    std::map<int, brv::data::User> m_users;
    std::vector<brv::data::MessageFolder> m_folders;
    std::vector<brv::data::Message> m_messages;
    std::vector<Recipient> m_recipients;
    std::vector<brv::data::MessageDocument> m_attachments;
    DocumentSource m_documentSource;
    int m_nextFolderId = demo::NEW_MESSAGE_FOLDER_ID;
    int m_nextMessageId = demo::NEW_MESSAGE_ID;
};

} // namespace testsupport
