#pragma once

#include "library/security/clientpkihandler.h"

#include <cstdint>
#include <string>

// What the first exchanges of the forgotten-user-name and forgotten-password flows share, made before any logon
// under the all-zero session key: the account's e-mail address goes out encrypted with the server public key, and
// the reset authorization code comes back encrypted with the client public key. The two requests carry the address
// in fields of the same names; the replies name their code pair apart, so each flow reads its own. Every operation
// returns a result code of PkiHandler (0 is success).
class VerifyResetClientPkiHandler : public ClientPkiHandler
{
public:
    // An empty address is refused: the kept address stays as it was.
    void setUserEmailAddress(const std::string& address);
    int encryptUserEmailAddress();

protected:
    VerifyResetClientPkiHandler();
    ~VerifyResetClientPkiHandler() override;

    // Writes the encrypted address into the request only when the encryption succeeds.
    template <typename Request> int encryptAddressInto(Request& request)
    {
        const int result = encryptUserEmailAddress();
        if (result != AUTH_CODE_SUCCESS) {
            return result;
        }
        request.set_encrypted_user_email_address_len(static_cast<std::int32_t>(m_encryptedUserEmailAddressLen));
        request.set_encrypted_user_email_address(Text(m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen));
        return AUTH_CODE_SUCCESS;
    }
    // A reply without the code pair (no bytes, length 0), or with a length outside the bytes it holds, fails as a
    // decryption.
    int decryptAuthcode(const std::string& bytes, std::int32_t length);
    // Empty when no code was decrypted.
    std::string decryptedAuthcode() const;

private:
    std::string m_userEmailAddress;
    Buffer m_encryptedUserEmailAddress;
    unsigned long m_encryptedUserEmailAddressLen = 0;
    Buffer m_decryptedAuthcode;
    unsigned long m_decryptedAuthcodeLen = 0;
};
