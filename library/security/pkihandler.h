#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <openssl/types.h>

#include <cstdio>
#include <memory>
#include <string>

// Result codes of the key operations: 0 is success, any other value names the step that failed.
constexpr int AUTH_CODE_SUCCESS = 0;
constexpr int AUTH_CODE_KEY_CONTEXT_FAILED = 1;
constexpr int AUTH_CODE_DECRYPTION_FAILED = 2;
constexpr int AUTH_CODE_DECRYPTION_SETUP_FAILED = 3;
constexpr int AUTH_CODE_ENCRYPTION_FAILED = 4;
constexpr int AUTH_CODE_ENCRYPTION_SETUP_FAILED = 5;
constexpr int AUTH_CODE_KEY_FILE_OPEN_FAILED = 6;
constexpr int AUTH_CODE_PRIVATE_KEY_READ_FAILED = 7;
constexpr int AUTH_CODE_PUBLIC_KEY_READ_FAILED = 8;
constexpr int AUTH_CODE_KEY_BUFFER_FAILED = 15;
constexpr int AUTH_CODE_BUILT_IN_PUBLIC_KEY_READ_FAILED = 17;

struct FILE_deleter
{
    void operator()(FILE* file) const;
};

struct EVP_PKEY_CTX_deleter
{
    void operator()(EVP_PKEY_CTX* context) const;
};

struct EVP_PKEY_deleter
{
    void operator()(EVP_PKEY* key) const;
};

struct BIO_deleter
{
    void operator()(BIO* bio) const;
};

// Loads RSA keys and performs single RSA encryptions (with a public key) and decryptions (with a private key),
// with the library's default PKCS #1 v1.5 padding. Every key operation reports its outcome as a result code
// and never throws for a key or RSA failure. A result goes into a caller's buffer, replaced by a zero-filled one
// as large as the library asks for, and its length into the caller's length; the buffer may be longer.
class PkiHandler
{
public:
    using Buffer = std::unique_ptr<unsigned char[]>;

    PkiHandler();
    virtual ~PkiHandler();
    PkiHandler(const PkiHandler&) = delete;
    PkiHandler& operator=(const PkiHandler&) = delete;

    // Encrypt the text up to its first NUL. A text longer than the key's modulus length minus 11 bytes fails.
    int encryptDataWithPublicKey(const unsigned char* plaintext, Buffer& out, unsigned long& outLength, EVP_PKEY* key);
    int encryptDataWithPublicKey(const char* plaintext, Buffer& out, unsigned long& outLength, EVP_PKEY* key);
    int encryptDataWithPublicKey(
        const unsigned char* plaintext, Buffer& out, unsigned long& outLength, const char* publicKeyFile);
    int encryptDataWithPublicKey(
        const char* plaintext, Buffer& out, unsigned long& outLength, const char* publicKeyFile);
    int encryptDataWithPublicKey(
        const unsigned char* plaintext, Buffer& out, unsigned long& outLength, const char* pem, int pemLength);
    int encryptDataWithPublicKey(
        const char* plaintext, Buffer& out, unsigned long& outLength, const char* pem, int pemLength);

    int decryptEncryptedDataWithPrivateKey(const unsigned char* ciphertext, unsigned long ciphertextLength, Buffer& out,
        unsigned long& outLength, EVP_PKEY* key);
    int decryptEncryptedDataWithPrivateKey(
        const char* ciphertext, unsigned long ciphertextLength, Buffer& out, unsigned long& outLength, EVP_PKEY* key);
    int decryptEncryptedDataWithPrivateKey(const unsigned char* ciphertext, unsigned long ciphertextLength, Buffer& out,
        unsigned long& outLength, const char* privateKeyFile, const char* passphrase);
    int decryptEncryptedDataWithPrivateKey(const char* ciphertext, unsigned long ciphertextLength, Buffer& out,
        unsigned long& outLength, const char* privateKeyFile, const char* passphrase);
    int decryptEncryptedDataWithPrivateKey(const unsigned char* ciphertext, unsigned long ciphertextLength, Buffer& out,
        unsigned long& outLength, const char* pem, int pemLength, const char* passphrase);
    int decryptEncryptedDataWithPrivateKey(const char* ciphertext, unsigned long ciphertextLength, Buffer& out,
        unsigned long& outLength, const char* pem, int pemLength, const char* passphrase);

    // Load both keys from PEM files (the private key with the passphrase; null: the key must not be encrypted).
    // The caller owns what comes back in the two out-parameters, also when loading fails half-way.
    int perpetualKeysMode(const char* privateKeyFile, const char* publicKeyFile, EVP_PKEY*& privateKey,
        EVP_PKEY*& publicKey, const char* passphrase);
    // Load both keys from NUL-terminated PEM texts, the private key with getPassphrase(). Ownership as above.
    int ephemeralKeysMode(
        const char* privateKeyPem, const char* publicKeyPem, EVP_PKEY*& privateKey, EVP_PKEY*& publicKey);

    // The passphrase of the ephemeral keys mode's private key, from the settings.
    std::string getPassphrase() const;
    // A new random 16-byte key as the server sends a session key: a backslash, "x" and 32 lower-case hex digits;
    // empty when the random generator fails.
    std::string newEncryptionKey() const;

protected:
    std::string m_privateKeyFile;
    std::string m_publicKeyFile;
    std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter> m_privateKey;
    std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter> m_publicKey;
    // The client's UTC time to the second when the handler was built.
    boost::posix_time::ptime m_timestamp;
};
