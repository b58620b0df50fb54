/*
 * Answers questions about one stored message by reading its protobuf record through a pointer it
 * never changes. The id, user id, parent and the sender's or recipient's folders go through
 * RecordId, so an absent field reads as the null id. The folder, properties and body format return
 * the raw field. Dates come back as text from the keyreader helpers, and names feed the two
 * display-name forms.
 */
#include "library/core/proxy/messagereader.h"

#include "library/core/proxy/keyreader.h"
#include "library/database/lib/dbid.h"
#include "schema/message3.pb.h"

namespace {
// The parent relation of a message that does not say.
constexpr int NO_PARENT_RELATION = -1;
} // namespace

MessageReader::MessageReader(const brv::data::Message& message)
    : m_message(&message)
{ }

MessageReader::~MessageReader() = default;

int MessageReader::id() const
{
    return RecordId(m_message->has_message_id(), m_message->message_id());
}

int MessageReader::userId() const
{
    return RecordId(m_message->has_message_user_id(), m_message->message_user_id());
}

int MessageReader::parentId() const
{
    return RecordId(m_message->has_message_parent_id(), m_message->message_parent_id());
}

// MessageWriter's initialize fills an absent relation with PARENT_RELATION_NONE, so -1 here marks
// a message whose relation was never set.
int MessageReader::parentRelation() const
{
    return m_message->has_message_parent_relation() ? static_cast<int>(m_message->message_parent_relation())
                                                    : NO_PARENT_RELATION;
}

// The recipient flag picks the field, and MessageWriter::setFolderId uses the same flag. So the
// flag has to be set before a folder is written, or this reads the other field.
int MessageReader::folderId() const
{
    // Absent folders read as 0 here, unlike the ids above.
    return messageUserIsRecipient() ? m_message->message_user_message_folder_id() : m_message->message_folder_id();
}

std::string MessageReader::subject() const
{
    return m_message->message_subject();
}

std::string MessageReader::description() const
{
    return m_message->message_description();
}

std::string MessageReader::body() const
{
    return m_message->message_body();
}

unsigned MessageReader::properties() const
{
    return m_message->message_properties();
}

int MessageReader::bodyFormat() const
{
    return m_message->message_body_format();
}

std::string MessageReader::creationDate() const
{
    return GetTimestampIso(m_message->message_creation_date());
}

std::string MessageReader::modificationDate() const
{
    return GetTimestampIso(m_message->message_modification_date());
}

std::string MessageReader::creationDateDisplay() const
{
    return GetTimestampDisplay(m_message->message_creation_date());
}

std::string MessageReader::modificationDateDisplay() const
{
    return GetTimestampDisplay(m_message->message_modification_date());
}

unsigned MessageReader::permissions() const
{
    // Reads the word even when the descriptor or the field is absent, unlike permission(), which
    // tests presence first.
    return m_message->message_security_descriptor().permissions();
}

bool MessageReader::permission(Permission permission) const
{
    // The reference may be bound while the descriptor is absent. The && chain stops at the
    // presence tests before any bit is read, so a missing descriptor or word denies every
    // permission.
    const auto& descriptor = m_message->message_security_descriptor();
    return m_message->has_message_security_descriptor() && descriptor.has_permissions()
        && getBit(permission, descriptor.permissions());
}

bool MessageReader::messageUserIsRecipient() const
{
    return m_message->message_user_is_recipient();
}

bool MessageReader::messageUserIsSender() const
{
    // There is no third case: a message the user did not receive counts as sent by him.
    return !messageUserIsRecipient();
}

brv::data::User MessageReader::sender() const
{
    return m_message->message_sender();
}

brv::data::User MessageReader::recipient() const
{
    return m_message->message_recipient();
}

std::string MessageReader::senderLastName() const
{
    return m_message->message_sender().user_last_name();
}

std::string MessageReader::senderFirstName() const
{
    return m_message->message_sender().user_first_name();
}

std::string MessageReader::senderMiddleName() const
{
    return m_message->message_sender().user_middle_name();
}

std::string MessageReader::recipientLastName() const
{
    return m_message->message_recipient().user_last_name();
}

std::string MessageReader::recipientFirstName() const
{
    return m_message->message_recipient().user_first_name();
}

std::string MessageReader::recipientMiddleName() const
{
    return m_message->message_recipient().user_middle_name();
}

int MessageReader::senderFolderId() const
{
    const auto& sender = m_message->message_sender();
    // Both the sender and its folder field must be present. MessageWriter's sender constructor
    // copies no user_folder_id, so a message built that way reads the null id here until one is
    // set.
    return RecordId(m_message->has_message_sender() && sender.has_user_folder_id(), sender.user_folder_id());
}

int MessageReader::recipientFolderId() const
{
    const auto& recipient = m_message->message_recipient();
    return RecordId(m_message->has_message_recipient() && recipient.has_user_folder_id(), recipient.user_folder_id());
}

int MessageReader::senderMessageFolderId() const
{
    const auto& sender = m_message->message_sender();
    // That constructor does copy user_message_folder_id when the given user holds it, so this id
    // survives it.
    return RecordId(
        m_message->has_message_sender() && sender.has_user_message_folder_id(), sender.user_message_folder_id());
}

int MessageReader::recipientMessageFolderId() const
{
    const auto& recipient = m_message->message_recipient();
    return RecordId(m_message->has_message_recipient() && recipient.has_user_message_folder_id(),
        recipient.user_message_folder_id());
}

// An absent sender or recipient reads as empty names, which the name forms turn into the empty string.
std::string MessageReader::senderDisplayName() const
{
    // For example, last "B", first "A" and middle "" give "A B", and the alphabetical form below
    // gives "B, A".
    return GetUserDisplayName(senderLastName(), senderFirstName(), senderMiddleName());
}

std::string MessageReader::recipientDisplayName() const
{
    return GetUserDisplayName(recipientLastName(), recipientFirstName(), recipientMiddleName());
}

std::string MessageReader::senderDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(senderLastName(), senderFirstName(), senderMiddleName());
}

std::string MessageReader::recipientDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(recipientLastName(), recipientFirstName(), recipientMiddleName());
}

bool MessageReader::isValid() const
{
    // Compares the raw fields instead of going through RecordId, so an absent field reads its
    // stored default instead of the null id. MessageWriter's initialize puts the null id into an
    // absent id and user id, so a filled message not yet given ids fails here.
    const int nullId = DbId::m_NullId;
    return m_message->message_id() != nullId && m_message->message_parent_id() != nullId
        && m_message->message_user_id() != nullId;
}
