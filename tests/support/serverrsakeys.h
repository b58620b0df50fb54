#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// The server's half of an RSA key pair set, for tests and fake servers that play the server's side of the
// RSA-protected logon and recovery fields: the server private key (to open what the client encrypted) and the
// client public key (to encrypt what the client opens). Written directly on the cryptographic library, so that
// a fault in the client's key handling is not mirrored here. PKCS #1 v1.5 padding, as the client uses.
class ServerRsaKeys
{
public:
    // The counterparts of the key pair shipped with the client.
    ServerRsaKeys();
    // Other counterparts, from PEM files (the private key not encrypted).
    ServerRsaKeys(const std::string& serverPrivateKeyFile, const std::string& clientPublicKeyFile);
    ~ServerRsaKeys();
    ServerRsaKeys(const ServerRsaKeys&) = delete;
    ServerRsaKeys& operator=(const ServerRsaKeys&) = delete;

    // Paths of the files that hold the counterparts of the shipped key pair.
    static std::string serverPrivateKeyFile();
    static std::string clientPublicKeyFile();

    // The plain text of a ciphertext made with the server public key; nothing when it does not decrypt.
    std::optional<std::string> decryptFromClient(const std::string& ciphertext) const;
    // The ciphertext of a text under the client public key (as long as the key's modulus).
    std::string encryptForClient(const std::string& plaintext) const;
    // The same, with padding bytes drawn from `paddingSeed` instead of the random generator: one seed gives one
    // ciphertext in every run, for tests whose case hangs on the ciphertext's bytes.
    std::string encryptForClient(const std::string& plaintext, std::uint32_t paddingSeed) const;
    // The modulus length of the server key in bytes.
    int serverKeySize() const;

private:
    struct KeyDeleter
    {
        void operator()(EVP_PKEY* key) const;
    };
    std::unique_ptr<EVP_PKEY, KeyDeleter> m_serverPrivateKey;
    std::unique_ptr<EVP_PKEY, KeyDeleter> m_clientPublicKey;
};

} // namespace testsupport
