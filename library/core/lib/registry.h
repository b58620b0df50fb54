#pragma once

#include "schema/user3.pb.h"

#include <ace/Null_Mutex.h>
#include <ace/Singleton.h>

#include <string>

class Registry;
using RegistrySingleton = ACE_Singleton<Registry, ACE_Null_Mutex>;

// The logged-on user's record as the logon reply delivered it, for the whole process: empty before logon and
// after log-off. Its user name is the user-name hash and its security descriptor's password the stored form of
// the password hash, never the readable texts. Reached through RegistrySingleton::instance(); GUI thread only.
class Registry
{
public:
    Registry();
    virtual ~Registry();

    brv::data::User& getUser();
    const brv::data::User& getUser() const;
    void setUser(const brv::data::User& user);

    // "" when the record has no user name.
    std::string getUserName() const;
    // An empty name is refused and changes nothing.
    void setUserName(const std::string& name);

    // "" when the record has no security descriptor or the descriptor no password.
    std::string getUserPassword() const;
    // Creates an empty security descriptor when the record has none; an empty password is refused and changes
    // nothing.
    void setUserPassword(const std::string& password);

    void clear();

private:
    brv::data::User m_user;
};

namespace registry {

// The logged-on user's id from the process-wide record; `whenNone` when nobody is logged on or the record
// carries no id. Callers that need another value than 0 for "nobody" pass it here.
int LoggedOnUserId(int whenNone = 0);

} // namespace registry
