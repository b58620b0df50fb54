#include "library/core/proxy/groupkeyreader.h"

#include "library/core/proxy/keyreader.h"
#include "library/database/lib/dbtimestamp.h"
#include "schema/groupkey3.pb.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <QtGlobal>

GroupKeyReader::GroupKeyReader(const brv::data::GroupKey& key)
    : m_key(&key)
{ }

GroupKeyReader::~GroupKeyReader() = default;

int GroupKeyReader::groupId() const
{
    const auto& group = m_key->group_key_group();
    return RecordId(m_key->has_group_key_group() && group.has_group_id(), group.group_id());
}

std::string GroupKeyReader::groupName() const
{
    return m_key->group_key_group().group_name();
}

int GroupKeyReader::userId() const
{
    const auto& user = m_key->group_key_user();
    return RecordId(m_key->has_group_key_user() && user.has_user_id(), user.user_id());
}

std::string GroupKeyReader::userLastName() const
{
    return m_key->group_key_user().user_last_name();
}

std::string GroupKeyReader::userFirstName() const
{
    return m_key->group_key_user().user_first_name();
}

std::string GroupKeyReader::userMiddleName() const
{
    return m_key->group_key_user().user_middle_name();
}

std::string GroupKeyReader::description() const
{
    return m_key->group_key_description();
}

std::string GroupKeyReader::creationDate() const
{
    return m_key->group_key_creation_date();
}

std::string GroupKeyReader::userDisplayName() const
{
    return GetUserDisplayName(userLastName(), userFirstName(), userMiddleName());
}

std::string GroupKeyReader::userDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(userLastName(), userFirstName(), userMiddleName());
}

std::string GroupKeyReader::creationDateDisplay() const
{
    const std::string text = creationDate();
    if (text.empty()) {
        return {};
    }
    // The date part in year-month-day order, read as the records write their dates; the time of day that follows
    // is ignored.
    const DbTimestamp creation(text);
    if (!creation.isValid()) {
        // A date from the server that cannot be read shows nothing rather than ending the view.
        qWarning("GroupKeyReader::creationDateDisplay(): unreadable creation date");
        return {};
    }
    return boost::gregorian::to_iso_extended_string(creation.toPosixTime().date());
}

bool operator==(const GroupKeyReader& left, const GroupKeyReader& right)
{
    // The display names follow from the three name parts, so comparing the parts covers them.
    return left.groupId() == right.groupId() && left.userId() == right.userId()
        && left.userLastName() == right.userLastName() && left.userFirstName() == right.userFirstName()
        && left.userMiddleName() == right.userMiddleName() && left.description() == right.description()
        && left.groupName() == right.groupName();
}

bool operator!=(const GroupKeyReader& left, const GroupKeyReader& right)
{
    return !(left == right);
}
