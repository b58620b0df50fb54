/*
 * Every getter reads the record through the pointer taken at construction and never changes it.
 * Ids become DbId through RecordId, the creation date goes through GetTimestampIso and
 * GetTimestampDisplay, flags go through Proxy::getBit on the properties word, and the two display
 * names join the name parts.
 */
#include "library/core/proxy/userreader.h"

#include "library/core/proxy/keyreader.h"
#include "schema/user3.pb.h"

UserReader::UserReader(const brv::data::User& user)
    : m_user(&user)
{ }

UserReader::~UserReader() = default;

DbId UserReader::id() const
{
    return DbId(RecordId(m_user->has_user_id(), m_user->user_id()));
}

DbId UserReader::groupId() const
{
    return DbId(RecordId(m_user->has_user_group_id(), m_user->user_group_id()));
}

std::string UserReader::userName() const
{
    return m_user->user_name();
}

std::string UserReader::lastName() const
{
    return m_user->user_last_name();
}

std::string UserReader::firstName() const
{
    return m_user->user_first_name();
}

std::string UserReader::middleName() const
{
    return m_user->user_middle_name();
}

std::string UserReader::description() const
{
    return m_user->user_description();
}

std::string UserReader::emailAddress() const
{
    return m_user->user_email_address();
}

unsigned UserReader::properties() const
{
    return m_user->user_properties();
}

bool UserReader::property(Property property) const
{
    // The enum value is the bit position, so PropertyMessageReceivedNotification tests bit 2: a
    // word of 5 gives true, a word of 3 gives false.
    return getBit(property, properties());
}

std::string UserReader::creationDate() const
{
    return GetTimestampIso(m_user->user_creation_date());
}

std::string UserReader::creationDateDisplay() const
{
    return GetTimestampDisplay(m_user->user_creation_date());
}

std::string UserReader::displayName() const
{
    if (!m_user->has_user_last_name() || !m_user->has_user_first_name()) {
        return std::string();
    }
    // The log-on reply sets a missing middle name present and empty; it is still no middle name.
    if (!m_user->user_middle_name().empty()) {
        // Example: "Jo", "K" and "Roe" give "Jo K Roe"; with an empty middle name they give "Jo
        // Roe".
        return m_user->user_first_name() + ' ' + m_user->user_middle_name() + ' ' + m_user->user_last_name();
    }
    return m_user->user_first_name() + ' ' + m_user->user_last_name();
}

std::string UserReader::displayNameAlphabetical() const
{
    if (!m_user->has_user_last_name() || !m_user->has_user_first_name()) {
        return std::string();
    }
    if (!m_user->user_middle_name().empty()) {
        // Example: "Roe", "Jo" and "K" give "Roe, Jo K", so sorting by this text orders by last
        // name first.
        return m_user->user_last_name() + ", " + m_user->user_first_name() + ' ' + m_user->user_middle_name();
    }
    return m_user->user_last_name() + ", " + m_user->user_first_name();
}

bool UserReader::isValid() const
{
    // Each call builds its value afresh, and && stops at the first failure, so a record without a
    // usable id never reaches the name reads.
    return !id().null() && !groupId().null() && !lastName().empty() && !firstName().empty();
}
