#pragma once

#include "library/core/proxy/userproxy.h"

namespace brv::data {
class User;
}

// Refreshes one user record from the server. Built on the logged-on user's record, it keeps the registry's copy
// current; it does not own the record.
class UserServer : public UserProxy
{
public:
    explicit UserServer(brv::data::User& user);
    ~UserServer() override;

    // Asks the server for the user with the held record's id (0 when it has none) in one direct exchange. Only a
    // reply that parses and holds exactly one user, with that same id, replaces the whole record; then true.
    // Anything else leaves the record as it was and gives false.
    bool reload();

private:
    brv::data::User* m_user;
};
