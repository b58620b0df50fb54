#pragma once

#include "library/security/clientpkihandler.h"

#include <string>

namespace brv::data {
class ResetPasswordRequest;
} // namespace brv::data

// Protects the second exchange of the forgotten-password flow: the account's e-mail address, the reset
// authorization code and the new password in its stored form, each encrypted with the server public key. Every
// operation returns a result code of PkiHandler (0 is success). The callers make sure that no value is empty.
class ResetPasswordClientPkiHandler : public ClientPkiHandler
{
public:
    ResetPasswordClientPkiHandler();
    ~ResetPasswordClientPkiHandler() override;

    void setUserEmailAddress(const std::string& address);
    int encryptUserEmailAddress();
    void setPasswordResetAuthcode(const std::string& authcode);
    int encryptPasswordResetAuthcode();
    void setUserPassword(const std::string& password);
    int encryptUserPassword();
    // Encrypts the three values and, only when all three succeed, writes the three pairs into the request.
    int encryptRequest(brv::data::ResetPasswordRequest& request);

private:
    std::string m_userEmailAddress;
    Buffer m_encryptedUserEmailAddress;
    unsigned long m_encryptedUserEmailAddressLen = 0;
    std::string m_passwordResetAuthcode;
    Buffer m_encryptedPasswordResetAuthcode;
    unsigned long m_encryptedPasswordResetAuthcodeLen = 0;
    std::string m_userPassword;
    Buffer m_encryptedUserPassword;
    unsigned long m_encryptedUserPasswordLen = 0;
};
