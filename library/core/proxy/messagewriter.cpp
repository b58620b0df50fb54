/*
 * Fills and edits a mutable protobuf message through a stored pointer. Both constructors end in
 * initialize, which gives every absent field, the security descriptor's included, a default and
 * leaves present fields alone. Plain setters overwrite one field, descriptor setters create the
 * descriptor on first use, and setActive and setPermission rewrite a word read from the message.
 * Assignment from a reader copies the whole record and runs no initialize.
 */
#include "library/core/proxy/messagewriter.h"

#include "library/core/lib/timezonedatabase.h"
#include "library/core/proxy/keyconditionreader.h"
#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/messagereader.h"
#include "library/database/lib/dbid.h"
#include "library/database/lib/dbtimestamp.h"
#include "schema/message3.pb.h"

namespace {
// A time of day that, used for both ends of the active hours, restricts nothing.
const char* const UNRESTRICTED_TIME = "00:00:00";
} // namespace

MessageWriter::MessageWriter(brv::data::Message& message)
    : m_message(&message)
{
    initialize();
}

MessageWriter::MessageWriter(brv::data::Message& message, const brv::data::User& sender)
    : m_message(&message)
{
    // The sender travels with the message to every recipient: who he is and where replies go, never his
    // credentials (the user-name hash, the password) or anything else of his account.
    brv::data::User& copy = *m_message->mutable_message_sender();
    // Clearing first also drops whatever an earlier sender left there, so only the fields copied
    // below remain.
    copy.Clear();
    // Each field is copied only when the given user holds it, so an absent one stays absent
    // instead of becoming an empty value.
    if (sender.has_user_id()) {
        copy.set_user_id(sender.user_id());
    }
    if (sender.has_user_first_name()) {
        copy.set_user_first_name(sender.user_first_name());
    }
    if (sender.has_user_middle_name()) {
        copy.set_user_middle_name(sender.user_middle_name());
    }
    if (sender.has_user_last_name()) {
        copy.set_user_last_name(sender.user_last_name());
    }
    if (sender.has_user_message_folder_id()) {
        copy.set_user_message_folder_id(sender.user_message_folder_id());
    }
    // This has to come before initialize, which would otherwise store the null id and make this
    // test skip the sender's id.
    if (!m_message->has_message_user_id()) {
        m_message->set_message_user_id(sender.user_id());
    }
    initialize();
}

MessageWriter::~MessageWriter() = default;

MessageWriter& MessageWriter::operator=(const MessageReader& reader)
{
    const brv::data::Message& source = reader;
    // A reader over this same message makes the assignment do nothing. No defaults are filled
    // afterwards, so the copy is exactly as complete as its source.
    if (&source != m_message) {
        m_message->CopyFrom(source);
    }
    return *this;
}

void MessageWriter::initialize()
{
    auto& message = *m_message;
    const int nullId = DbId::m_NullId;
    if (!message.has_message_id()) {
        message.set_message_id(nullId);
    }
    if (!message.has_message_user_id()) {
        message.set_message_user_id(nullId);
    }
    // Runs only when neither folder field is present. A received message that holds a sender
    // folder but no user message folder is left without the latter.
    if (!message.has_message_folder_id() && !message.has_message_user_message_folder_id()) {
        setFolderId(nullId);
    }
    if (!message.has_message_parent_id()) {
        message.set_message_parent_id(DbId::m_RootId);
    }
    if (!message.has_message_parent_relation()) {
        message.set_message_parent_relation(brv::data::Message_rfield_PARENT_RELATION_NONE);
    }
    if (!message.has_message_subject()) {
        message.set_message_subject(std::string());
    }
    if (!message.has_message_description()) {
        message.set_message_description(std::string());
    }
    if (!message.has_message_properties()) {
        message.set_message_properties(0);
    }
    if (!message.has_message_creation_date()) {
        // The two dates read the clock separately, so with microseconds they can differ slightly.
        message.set_message_creation_date(GetCurrentTimestamp());
    }
    if (!message.has_message_modification_date()) {
        message.set_message_modification_date(GetCurrentTimestamp());
    }
    if (!message.has_message_body()) {
        message.set_message_body(std::string());
    }
    if (!message.has_message_body_format()) {
        message.set_message_body_format(0);
    }
    // The descriptor is created by the first of its fields that needs a default.
    const auto& descriptor = message.message_security_descriptor();
    // When the descriptor is absent, descriptor refers to protobuf's empty default instance, not
    // the one setActive creates. Every has_ test below then fails and every field gets its
    // default, which is what a new descriptor needs.
    if (!message.has_message_security_descriptor() || !descriptor.has_active()) {
        // setActive starts from the stored active word, which reads as its default when absent.
        setActive(true);
    }
    if (!descriptor.has_active_region()) {
        setActiveRegion(TimeZoneDatabase::instance().getDefaultTimeZoneRegion());
    }
    if (!descriptor.has_active_from()) {
        // The ends default separately: a descriptor holding only active_from "08:00:00" gets
        // active_to "00:00:00", not an unrestricted pair.
        setActiveFrom(UNRESTRICTED_TIME);
    }
    if (!descriptor.has_active_to()) {
        setActiveTo(UNRESTRICTED_TIME);
    }
    if (!descriptor.has_audits()) {
        setAudits(0);
    }
    if (!descriptor.has_permissions()) {
        setPermissions(0);
    }
    if (!descriptor.has_session_duration()) {
        setSessionDuration(0);
    }
    if (!descriptor.has_expiration_action()) {
        setExpirationAction(0);
    }
    if (!descriptor.has_password()) {
        setPassword(std::string());
    }
    if (!descriptor.has_expiration_date()) {
        // Stored as DbTimestamp's record text, the form DbTimestamp can read back from a string.
        setExpirationDate(DbTimestamp(DbTimestamp::m_MaxTimestamp).toDbString());
    }
}

void MessageWriter::setId(int id)
{
    m_message->set_message_id(id);
}

void MessageWriter::setUserId(int id)
{
    m_message->set_message_user_id(id);
}

void MessageWriter::setFolderId(int id)
{
    // The recipient flag must be set before this call. Changing it later makes folderId() read the
    // other field, and initialize's default lands wherever the flag pointed at that time.
    if (m_message->message_user_is_recipient()) {
        m_message->set_message_user_message_folder_id(id);
    } else {
        m_message->set_message_folder_id(id);
    }
}

void MessageWriter::setParentId(int id)
{
    m_message->set_message_parent_id(id);
}

void MessageWriter::setParentRelation(brv::data::Message_rfield relation)
{
    m_message->set_message_parent_relation(relation);
}

void MessageWriter::setSubject(const std::string& subject)
{
    m_message->set_message_subject(subject);
}

void MessageWriter::setDescription(const std::string& description)
{
    m_message->set_message_description(description);
}

void MessageWriter::setCreationDate(const std::string& date)
{
    m_message->set_message_creation_date(date);
}

void MessageWriter::setModificationDate(const std::string& date)
{
    m_message->set_message_modification_date(date);
}

void MessageWriter::setBody(const std::string& body)
{
    m_message->set_message_body(body);
}

void MessageWriter::setProperties(int properties)
{
    // The cast keeps the bit pattern: -1 becomes UINT_MAX, a word with every bit set.
    m_message->set_message_properties(static_cast<unsigned>(properties));
}

void MessageWriter::setBodyFormat(TextFormat format)
{
    m_message->set_message_body_format(format);
}

void MessageWriter::setAudits(int audits)
{
    m_message->mutable_message_security_descriptor()->set_audits(static_cast<unsigned>(audits));
}

void MessageWriter::setPermissions(int permissions)
{
    m_message->mutable_message_security_descriptor()->set_permissions(static_cast<unsigned>(permissions));
}

void MessageWriter::setSessionDuration(int seconds)
{
    // In seconds: GetSessionDurationDisplay turns 7200 into "2 hour(s)" and the default 0 into the
    // empty string.
    m_message->mutable_message_security_descriptor()->set_session_duration(seconds);
}

void MessageWriter::setExpirationAction(int action)
{
    m_message->mutable_message_security_descriptor()->set_expiration_action(static_cast<unsigned>(action));
}

void MessageWriter::setActiveRegion(const std::string& region)
{
    m_message->mutable_message_security_descriptor()->set_active_region(region);
}

void MessageWriter::setActiveFrom(const std::string& time)
{
    m_message->mutable_message_security_descriptor()->set_active_from(time);
}

void MessageWriter::setActiveTo(const std::string& time)
{
    m_message->mutable_message_security_descriptor()->set_active_to(time);
}

void MessageWriter::setPassword(const std::string& password)
{
    m_message->mutable_message_security_descriptor()->set_password(password);
}

void MessageWriter::setExpirationDate(const std::string& date)
{
    m_message->mutable_message_security_descriptor()->set_expiration_date(date);
}

void MessageWriter::setActive(bool on)
{
    // The new word is worked out first, so a failure leaves the message as it was.
    const unsigned word
        = setBit(KeyConditionReader::ACTIVE_STATUS, m_message->message_security_descriptor().active(), on);
    m_message->mutable_message_security_descriptor()->set_active(word);
}

void MessageWriter::setPermission(Permission permission, bool on)
{
    // Unlike setPermissions, which replaces the whole word, this starts from the stored word, so
    // the other positions reach setBit as they stand.
    const unsigned word = setBit(permission, m_message->message_security_descriptor().permissions(), on);
    m_message->mutable_message_security_descriptor()->set_permissions(word);
}
