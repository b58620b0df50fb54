#pragma once

#include "library/security/clientpkihandler.h"

#include <array>
#include <cstddef>
#include <string>

namespace brv::data {
class AuthenticateUserReply;
class AuthenticateUserRequest;
class User;
} // namespace brv::data

// Protects the fields of the logon exchange. The logon travels under the all-zero session key, so every
// sensitive value is RSA-encrypted on its own: the user-name hash, the password hash and the client time stamp
// with the server public key on the way out; the server time stamp, the session key text, the session id and
// the user's values with the client private key on the way back. Every operation returns a result code of
// PkiHandler (0 is success) and throws nothing for a key, RSA or number failure.
class AuthenticateUserClientPkiHandler : public ClientPkiHandler
{
public:
    static constexpr std::size_t USER_VALUE_COUNT = 23;

    AuthenticateUserClientPkiHandler();
    ~AuthenticateUserClientPkiHandler() override;

    // An empty hash is refused: the kept hash stays as it was.
    void setUserNameHash(const std::string& userNameHash);
    void setUserPasswordHash(const std::string& userPasswordHash);

    int encryptUserName();
    int encryptUserPassword();
    int encryptTimestamp();
    // The client's UTC time when the handler was built, as 2025-01-31T13:45:07 (19 characters).
    std::string getClientTimestamp() const;
    // Encrypts the three values and, only when all three succeed, writes the three pairs into the request.
    int encryptRequest(brv::data::AuthenticateUserRequest& request);

    int decryptServerTimestamp(const brv::data::AuthenticateUserReply& reply);
    int decryptServerEncryptionKey(const brv::data::AuthenticateUserReply& reply);
    int decryptServerSessionId(const brv::data::AuthenticateUserReply& reply);
    // Decrypts the user's values in order into the record, stopping at the first failure; the values set
    // before it stay set. A number text that does not read as a signed 32-bit decimal fails as a decryption.
    int decryptUser(const brv::data::AuthenticateUserReply& reply, brv::data::User& user);
    // The three server values, none of which may be empty, then the user's values.
    int decryptReply(const brv::data::AuthenticateUserReply& reply, brv::data::User& user);

    std::string getDecryptedServerTimestamp() const;
    std::string getDecryptedServerEncryptionKey() const;
    std::string getDecryptedServerSessionId() const;

private:
    struct DecryptedValue
    {
        Buffer bytes;
        unsigned long length = 0;
    };

    Buffer m_encryptedUserName;
    unsigned long m_encryptedUserNameLen = 0;
    std::string m_userNameHash;
    std::string m_userPasswordHash;
    Buffer m_encryptedUserPassword;
    unsigned long m_encryptedUserPasswordLen = 0;
    Buffer m_encryptedTimestamp;
    unsigned long m_encryptedTimestampLen = 0;
    Buffer m_decryptedServerTimestamp;
    unsigned long m_decryptedServerTimestampLen = 0;
    Buffer m_decryptedServerEncryptionKey;
    unsigned long m_decryptedServerEncryptionKeyLen = 0;
    Buffer m_decryptedServerSessionId;
    unsigned long m_decryptedServerSessionIdLen = 0;
    // The user's values in the order they are decrypted (user id first, message folder id last).
    std::array<DecryptedValue, USER_VALUE_COUNT> m_decryptedUserValues;
};
