#pragma once

#include "library/core/proxy/userproxy.h"

#include <string>

namespace brv::data {
class User;
}

// Changes a user record; each setter makes its field present. A value that breaks the setter's rule (a null id,
// an empty name or e-mail address) is a programming error: it is reported in the ACE log and never stored.
class UserWriter : public UserProxy
{
public:
    explicit UserWriter(brv::data::User& user);
    ~UserWriter() override;

    void setId(int id);
    void setGroupId(int id);
    void setName(const std::string& name);
    void setLastName(const std::string& name);
    void setFirstName(const std::string& name);
    void setMiddleName(const std::string& name);
    void setDescription(const std::string& description);
    void setEmailAddress(const std::string& address);
    void setProperties(unsigned properties);
    // The current word (0 when absent) with one bit set or cleared; a position of 32 or more throws before
    // anything changes.
    void setProperty(Property property, bool on);

private:
    brv::data::User* m_user;
};
