#pragma once

#include "library/core/proxy/userproxy.h"
#include "library/database/lib/dbid.h"

#include <string>

namespace brv::data {
class User;
}

// The read-only view of a user record. It holds only a pointer: the caller keeps the record alive. A field counts
// only when the record carries it.
class UserReader : public UserProxy
{
public:
    explicit UserReader(const brv::data::User& user);
    ~UserReader() override;

    operator const brv::data::User&() const { return *m_user; }

    DbId id() const;
    DbId groupId() const;
    std::string userName() const;
    std::string lastName() const;
    std::string firstName() const;
    std::string middleName() const;
    std::string description() const;
    std::string emailAddress() const;
    unsigned properties() const;
    // Bit `property` of the properties word (0 when absent); a position of 32 or more throws.
    bool property(Property property) const;
    // In the ISO basic form; empty when absent or not a timestamp.
    std::string creationDate() const;
    // In UTC as "YYYY-MM-DD hh:mm:ss[.ffffff]"; empty when absent or not a timestamp.
    std::string creationDateDisplay() const;

    // "First Middle Last", or "First Last" without a middle name; empty unless the first and the last name are
    // both present. Presence counts, not length: a present but empty part leaves its blanks.
    std::string displayName() const;
    // "Last, First Middle" or "Last, First", under the same condition.
    std::string displayNameAlphabetical() const;

    // Both ids present and not null, and a last and a first name that are not empty.
    bool isValid() const;

private:
    const brv::data::User* m_user;
};
