#pragma once

#include "library/core/proxy/groupkeyproxy.h"

#include <string>

namespace brv::data {
class GroupKey;
}

// The read-only view of a group key, which ties one user to one user group. It holds only a pointer: the caller
// keeps the key alive.
class GroupKeyReader : public GroupKeyProxy
{
public:
    explicit GroupKeyReader(const brv::data::GroupKey& key);
    ~GroupKeyReader() override;

    operator const brv::data::GroupKey&() const { return *m_key; }

    int groupId() const;
    std::string groupName() const;
    int userId() const;
    std::string userLastName() const;
    std::string userFirstName() const;
    std::string userMiddleName() const;
    std::string description() const;
    // The text as stored.
    std::string creationDate() const;

    std::string userDisplayName() const;
    std::string userDisplayNameAlphabetical() const;
    // The calendar date of the stored creation date, "YYYY-MM-DD", without conversion to any zone; empty when the
    // date is absent or cannot be read.
    std::string creationDateDisplay() const;

private:
    const brv::data::GroupKey* m_key;
};

// Equal when the group, the user and the description agree; the creation date is not compared.
bool operator==(const GroupKeyReader& left, const GroupKeyReader& right);
bool operator!=(const GroupKeyReader& left, const GroupKeyReader& right);
