#pragma once

#include "library/core/proxy/groupproxy.h"
#include "library/database/lib/dbid.h"

#include <string>

namespace brv::data {
class Group;
}

// The read-only view of a user group. It holds only a pointer: the caller keeps the group alive.
class GroupReader : public GroupProxy
{
public:
    explicit GroupReader(const brv::data::Group& group);
    ~GroupReader() override;

    operator const brv::data::Group&() const { return *m_group; }

    DbId id() const;
    std::string name() const;
    std::string description() const;
    unsigned properties() const;
    // Bit `property` of the properties word (0 when absent); a position of 32 or more throws.
    bool property(Property property) const;
    // In the ISO basic form; empty when absent or not a timestamp.
    std::string creationDate() const;
    // In UTC as "YYYY-MM-DD hh:mm:ss[.ffffff]"; empty when absent or not a timestamp.
    std::string creationDateDisplay() const;

private:
    const brv::data::Group* m_group;
};
