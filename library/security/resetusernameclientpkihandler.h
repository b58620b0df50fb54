#pragma once

#include "library/security/clientpkihandler.h"

#include <string>

namespace brv::data {
class ResetUserNameRequest;
} // namespace brv::data

// Protects the second exchange of the forgotten-user-name flow: the account's e-mail address, the reset
// authorization code and the hash of the new user name, each encrypted with the server public key. Every operation
// returns a result code of PkiHandler (0 is success). The callers make sure that no value is empty.
class ResetUserNameClientPkiHandler : public ClientPkiHandler
{
public:
    ResetUserNameClientPkiHandler();
    ~ResetUserNameClientPkiHandler() override;

    void setUserEmailAddress(const std::string& address);
    int encryptUserEmailAddress();
    void setUserNameResetAuthcode(const std::string& authcode);
    int encryptUserNameResetAuthcode();
    void setUserName(const std::string& userName);
    int encryptUserName();
    // Encrypts the three values and, only when all three succeed, writes the three pairs into the request.
    int encryptRequest(brv::data::ResetUserNameRequest& request);

private:
    std::string m_userEmailAddress;
    Buffer m_encryptedUserEmailAddress;
    unsigned long m_encryptedUserEmailAddressLen = 0;
    std::string m_userNameResetAuthcode;
    Buffer m_encryptedUserNameResetAuthcode;
    unsigned long m_encryptedUserNameResetAuthcodeLen = 0;
    std::string m_userName;
    Buffer m_encryptedUserName;
    unsigned long m_encryptedUserNameLen = 0;
};
