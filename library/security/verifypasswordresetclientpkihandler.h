#pragma once

#include "library/security/clientpkihandler.h"

#include <string>

namespace brv::data {
class VerifyPasswordResetRequest;
class VerifyPasswordResetReply;
} // namespace brv::data

// Protects the first exchange of the forgotten-password flow, made before any logon under the all-zero session
// key: the account's e-mail address goes out encrypted with the server public key, and the password reset
// authorization code comes back encrypted with the client public key. Every operation returns a result code of
// PkiHandler (0 is success).
class VerifyPasswordResetClientPkiHandler : public ClientPkiHandler
{
public:
    VerifyPasswordResetClientPkiHandler();
    ~VerifyPasswordResetClientPkiHandler() override;

    // An empty address is refused: the kept address stays as it was.
    void setUserEmailAddress(const std::string& address);
    int encryptUserEmailAddress();
    // Writes the encrypted address into the request only when the encryption succeeds.
    int encryptRequest(brv::data::VerifyPasswordResetRequest& request);
    // A reply without the code pair, or with a length outside the bytes it holds, fails as a decryption.
    int decryptReply(const brv::data::VerifyPasswordResetReply& reply);
    // Empty when no code was decrypted.
    std::string getDecryptedPasswordResetAuthcode() const;

private:
    std::string m_userEmailAddress;
    Buffer m_encryptedUserEmailAddress;
    unsigned long m_encryptedUserEmailAddressLen = 0;
    Buffer m_decryptedPasswordResetAuthcode;
    unsigned long m_decryptedPasswordResetAuthcodeLen = 0;
};
