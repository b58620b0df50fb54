// What the message editor changes of a message besides its text: recipients added one by one and attached
// documents. Part of FakeMessages (fakemessages.h).
#include "tests/support/fakemessages.h"

#include "tests/support/fakeserver.h"

#include "schema/deletemessagedocumentreply3.pb.h"
#include "schema/deletemessagedocumentrequest3.pb.h"
#include "schema/insertmessagedocumentreply3.pb.h"
#include "schema/insertmessagedocumentrequest3.pb.h"
#include "schema/insertmessageuserreply3.pb.h"
#include "schema/insertmessageuserrequest3.pb.h"
#include "schema/selectmessagedocumentreply3.pb.h"
#include "schema/selectmessagedocumentrequest3.pb.h"

#include <algorithm>
#include <functional>

namespace testsupport {

namespace {

// The return code of a change that took effect.
constexpr std::int32_t CHANGED = 1;
// The message that addDemoAttachments attaches the notes document to.
constexpr int WELCOME_ABOARD = demo::WELCOME_ABOARD_MESSAGE;
// Document id that addDemoAttachments asks the source for, and the id of the placeholder record
// when the source has no such document.
constexpr int NOTES = 2000;

} // namespace

// Sets the lookup that turns a document id into the full record embedded in an attachment row;
// insertAttachment and addDemoAttachments copy it under the lock and call it after releasing it,
// and an empty source makes both build a record from the id.
void FakeMessages::setDocumentSource(DocumentSource source)
{
    const std::lock_guard lock(m_mutex);
    m_documentSource = std::move(source);
}

// Seeds an attachment row straight into the store without the duplicate check that
// insertAttachment makes, so attaching the same document twice lists it twice in attachments() and
// selectAttachments; the document record is embedded as given.
void FakeMessages::addAttachment(int messageId, const brv::data::Document& document)
{
    brv::data::MessageDocument row;
    row.set_message_document_message_id(messageId);
    row.set_message_document_document_id(document.document_id());
    // Seeded rows carry zero properties and a fixed creation date, so replies built from them are
    // the same on every run.
    row.set_message_document_properties(0);
    row.set_message_document_creation_date("2026-12-01 09:00:00");
    *row.mutable_message_document_document() = document;
    // The row is built before the lock, which is held only for the push.
    const std::lock_guard lock(m_mutex);
    m_attachments.push_back(row);
}

void FakeMessages::addDemoAttachments()
{
    // The source is copied under the lock and called without it, for the reason given in
    // insertAttachment.
    DocumentSource source;
    {
        const std::lock_guard lock(m_mutex);
        source = m_documentSource;
    }
    std::optional<brv::data::Document> notes = source ? source(NOTES) : std::nullopt;
    // With no source, or a source that has no record for NOTES, the row gets a record holding just
    // the id and the name Notes.
    if (!notes) {
        notes.emplace();
        notes->set_document_id(NOTES);
        notes->set_document_name("Notes");
    }
    addAttachment(WELCOME_ABOARD, *notes);
}

// Lists the document ids attached to messageId in the order they were added, repeats included; a
// message without attachments gives an empty list.
std::vector<int> FakeMessages::attachments(int messageId) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<int> ids;
    for (const brv::data::MessageDocument& row : m_attachments) {
        if (row.message_document_message_id() == messageId) {
            ids.push_back(row.message_document_document_id());
        }
    }
    return ids;
}

// Lists the users entered for messageId under the given field, in insertion order; insertRecipient
// never adds a user the message already has, whatever the field.
std::vector<int> FakeMessages::recipients(int messageId, int field) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<int> ids;
    for (const Recipient& row : m_recipients) {
        if (row.messageId == messageId && row.field == field) {
            ids.push_back(row.userId);
        }
    }
    return ids;
}

// Registers the four composing requests on server under MINOR_OPCODE. Each handler parses the
// decrypted payload and answers with ercodes 0 and the serialized reply; a payload that does not
// parse gives BAD_REQUEST_ERCODE and an empty payload. The handlers keep this pointer, so this
// store must stay alive as long as the server can call them.
void FakeMessages::teachComposing(FakeServer& server)
{
    const auto answer = [](const std::optional<std::string>& reply) {
        return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
    };
    const std::pair<std::int32_t, std::function<std::optional<std::string>(const std::string&)>> handlers[] = {
        { INSERT_MESSAGE_USER, [this](const std::string& payload) { return insertRecipient(payload); } },
        { SELECT_MESSAGE_DOCUMENT, [this](const std::string& payload) { return selectAttachments(payload); } },
        { INSERT_MESSAGE_DOCUMENT, [this](const std::string& payload) { return insertAttachment(payload); } },
        { DELETE_MESSAGE_DOCUMENT, [this](const std::string& payload) { return deleteAttachment(payload); } },
    };
    // A later registration for the same opcode pair replaces the earlier one, since
    // FakeServer::handle assigns into its map.
    for (const auto& [opcode, handler] : handlers) {
        server.handle(opcode, MINOR_OPCODE,
            [handler, answer](const FakeRequest& request) { return answer(handler(request.payload)); });
    }
}

// Adds one recipient row, unread, and answers CHANGED; for a message the store does not hold, or a
// user the message already has in any field, the reply has no return code and nothing changes.
// Example: user 5, already under one field of message 9, is refused when sent again under another
// field.
std::optional<std::string> FakeMessages::insertRecipient(const std::string& payload)
{
    brv::data::InsertMessageUserRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const brv::data::Message& row = request.message();
    brv::data::InsertMessageUserReply reply;
    // The lock is held through both checks and the insert, so two requests for the same pair
    // cannot both pass the duplicate check.
    const std::lock_guard lock(m_mutex);
    const bool known = std::any_of(m_messages.begin(), m_messages.end(),
        [&row](const brv::data::Message& message) { return message.message_id() == row.message_user_message_id(); });
    const bool already = std::any_of(m_recipients.begin(), m_recipients.end(), [&row](const Recipient& recipient) {
        return recipient.messageId == row.message_user_message_id() && recipient.userId == row.message_user_user_id();
    });
    if (!known || already) {
        return reply.SerializeAsString();
    }
    // As the server joins its user table, the store names a recipient it did not know yet by the record that
    // the insert carries, so that the recipient lists of the message name him.
    if (row.has_message_recipient() && !m_users.contains(row.message_user_user_id())) {
        // A user record the store already holds is never overwritten by the one the insert
        // carries.
        m_users[row.message_user_user_id()] = row.message_recipient();
    }
    // A recipient whose record names his folder files the copy there; the rows of the demo users always do.
    m_recipients.push_back({ row.message_user_message_id(), row.message_user_user_id(), row.message_user_field(),
        row.message_user_message_folder_id(), UNREAD, row.message_user_creation_date() });
    // Only a row that was actually added reports CHANGED.
    reply.set_return_code(CHANGED);
    return reply.SerializeAsString();
}

// Returns every attachment row of the requested message with its embedded document, in insertion
// order; the message is not looked up, so an unknown id gives an empty list.
std::optional<std::string> FakeMessages::selectAttachments(const std::string& payload) const
{
    brv::data::SelectMessageDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectMessageDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::MessageDocument& row : m_attachments) {
        if (row.message_document_message_id() == request.message_document_message_id()) {
            *reply.add_message_document() = row;
        }
    }
    return reply.SerializeAsString();
}

// Attaches a document once per message and document pair: a pair already present answers without a
// return code and adds nothing. The lock is released while the source is called and taken again to
// store the row, so the duplicate check and the push are two separate locked steps.
std::optional<std::string> FakeMessages::insertAttachment(const std::string& payload)
{
    brv::data::InsertMessageDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    // The row is copied so its embedded document can be replaced; whatever document the client put
    // in the row is overwritten below.
    brv::data::MessageDocument row = request.message_document();
    brv::data::InsertMessageDocumentReply reply;
    DocumentSource source;
    {
        const std::lock_guard lock(m_mutex);
        const auto same = [&row](const brv::data::MessageDocument& attached) {
            return attached.message_document_message_id() == row.message_document_message_id()
                && attached.message_document_document_id() == row.message_document_document_id();
        };
        if (std::any_of(m_attachments.begin(), m_attachments.end(), same)) {
            return reply.SerializeAsString();
        }
        source = m_documentSource;
    }
    // The source takes locks of its own; it is asked outside this one.
    std::optional<brv::data::Document> document = source ? source(row.message_document_document_id()) : std::nullopt;
    // Without a record from the source the row still embeds a document carrying only the id,
    // unlike addDemoAttachments, which also sets a name.
    if (!document) {
        document.emplace();
        document->set_document_id(row.message_document_document_id());
    }
    *row.mutable_message_document_document() = *document;
    const std::lock_guard lock(m_mutex);
    m_attachments.push_back(row);
    reply.set_return_code(CHANGED);
    return reply.SerializeAsString();
}

// Removes every row for the requested message and document pair; CHANGED is set only when at least
// one row went, so deleting an absent attachment answers with no return code.
std::optional<std::string> FakeMessages::deleteAttachment(const std::string& payload)
{
    brv::data::DeleteMessageDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    const auto removed = std::erase_if(m_attachments, [&request](const brv::data::MessageDocument& row) {
        return row.message_document_message_id() == request.message_document_message_id()
            && row.message_document_document_id() == request.message_document_document_id();
    });
    brv::data::DeleteMessageDocumentReply reply;
    if (removed != 0) {
        reply.set_return_code(CHANGED);
    }
    return reply.SerializeAsString();
}

} // namespace testsupport
