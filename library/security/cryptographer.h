#pragma once

#include <ace/Singleton.h>
#include <ace/Thread_Mutex.h>

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

// Cryptographic functions. They share no state between threads and may run on any thread; a failure of the
// library throws OpenSSLRuntimeError naming the failed function, a text of the wrong length throws
// CryptoLengthError.
// Digests and derived keys come back as upper-case hexadecimal text. The overloads that take a pointer and a
// length count a terminating NUL in the length, as the size of a character array does: they process length - 1
// bytes. Keys are 16 bytes (AES-128).

// AES-128-CTR; encrypting twice gives back the input. The counter starts at the first 8 bytes of nonce
// followed by 8 zero bytes.
void AesCtrEncrypt(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* nonce);
void AesCtrEncrypt(
    const char* in, unsigned char* out, std::size_t length, const unsigned char* key, const unsigned char* nonce);

// AES-128-GCM with the first 12 bytes of iv as nonce and no additional data. The cipher is fetched once per
// process and each thread keeps its own contexts, keyed afresh for every call. Encryption writes length bytes and
// the 16-byte tag and returns length; decryption returns length, or -1 when the tag does not verify (the output
// is then zeroed and must not be used). length must not exceed INT_MAX.
int AesGcmEncrypt(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag);
int AesGcmEncrypt(const char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag);
int AesGcmDecrypt(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag);
int AesGcmDecrypt(const unsigned char* in, char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag);
// Opens length bytes where they are: length, or -1 when the tag does not verify, and the bytes are then sealed as
// they were before the call.
int AesGcmDecryptInPlace(
    unsigned char* bytes, std::size_t length, const unsigned char* key, const unsigned char* iv, unsigned char* tag);

// SHA-256, 64 characters.
std::string HashText(const char* text, std::size_t length);
std::string HashText(const std::string& text);

// SHA-1 of the bytes exactly as given, 40 characters.
std::string HashUrl(const std::string& url);

// PBKDF2-HMAC-SHA1, 2 x keyLength characters; the shorter forms use 4096 iterations and 16 bytes.
std::string HashPassword(const char* password, std::size_t passwordLength, const unsigned char* salt,
    std::size_t saltLength, int iterations, int keyLength);
std::string HashPassword(
    const char* password, std::size_t passwordLength, const unsigned char* salt, std::size_t saltLength);
std::string HashPassword(const std::string& password, const std::string& salt);

// The stored form of a 64-character password hash: 32 characters of random salt text, then the 32 characters of
// HashPassword(hash, salt text). DecodePassword tells whether a hash matches a stored form (case-sensitive).
std::string EncodePassword(const std::string& passwordHash);
bool DecodePassword(const std::string& passwordHash, const std::string& storedPassword);

// HMAC-SHA1, 40 characters; without a key, under the shared message key of the settings.
std::string HashMessage(const unsigned char* data, std::size_t length, const char* key, int keyLength);
std::string HashMessage(const unsigned char* data, std::size_t length);
std::string HashMessage(const std::string& data);

// SHA-256 of the text followed by the shared pepper of the settings: the only forms in which a user name and a
// password leave the client. 64 characters.
std::string HashUserName(const std::string& userName);
std::string HashPassword(const std::string& password);

class Cryptographer;
using CryptographerSingleton = ACE_Singleton<Cryptographer, ACE_Thread_Mutex>;

// The process-wide holder of the 16-byte session key that seals every envelope, and of the authorization codes.
// Reached only through CryptographerSingleton::instance(). Every member takes the one lock for its whole body,
// except encodePassword and decodePassword, which touch no member; when the lock cannot be taken a member
// returns nullptr, false or an empty text and changes nothing.
class Cryptographer
{
public:
    static constexpr std::size_t EKEY_SIZE = 16;
    static constexpr unsigned long AUTHCODE_LENGTH = 6;

    virtual ~Cryptographer();
    Cryptographer(const Cryptographer&) = delete;
    Cryptographer& operator=(const Cryptographer&) = delete;

    // The writable 16-byte key buffer. The lock is released before the pointer is returned: the one GUI thread
    // does the logon and every exchange, so nobody else touches the bytes.
    unsigned char* getEkey() const;
    // Zeroes the key and empties the password and user-name reset codes.
    void clear();
    bool isClear() const;

    std::string hashUserName(const std::string& userName) const;
    std::string hashPassword(const std::string& password) const;
    std::string hashMessage(const std::string& data) const;
    std::string encodePassword(const std::string& passwordHash) const;
    bool decodePassword(const std::string& passwordHash, const std::string& storedPassword) const;

    // Random texts from the 31 characters "abcdefghjkmnpqrstuvwxyz23456789"; throw std::runtime_error
    // "RAND_priv_bytes failed" when the random generator fails.
    std::string createPassword(unsigned long length) const;
    std::string createAuthcode() const;

    // Code keys are compared without regard to the case of their letters; empty keys and codes are refused.
    bool setPasswordResetAuthcode(const std::string& key, const std::string& authcode);
    std::string getPasswordResetAuthcode(const std::string& key) const;
    bool delPasswordResetAuthcode(const std::string& key);
    bool setUserNameResetAuthcode(const std::string& key, const std::string& authcode);
    std::string getUserNameResetAuthcode(const std::string& key) const;
    bool delUserNameResetAuthcode(const std::string& key);
    bool setUserEmailAddressResetAuthcode(const std::string& key, const std::string& authcode);
    std::string getUserEmailAddressResetAuthcode(const std::string& key) const;
    bool delUserEmailAddressResetAuthcode(const std::string& key);
    bool setMultiFactorAuthenticationAuthcode(int userId, const std::string& authcode);
    std::string getMultiFactorAuthenticationAuthcode(int userId) const;
    bool delMultiFactorAuthenticationAuthcode(int userId);

private:
    friend class ACE_Singleton<Cryptographer, ACE_Thread_Mutex>;
    Cryptographer();

    using AuthcodeMap = std::unordered_map<std::string, std::string>;

    mutable ACE_Thread_Mutex m_mutex;
    mutable std::array<unsigned char, EKEY_SIZE> m_ekey {};
    AuthcodeMap m_passwordResetAuthcodes;
    AuthcodeMap m_userNameResetAuthcodes;
    AuthcodeMap m_userEmailAddressResetAuthcodes;
    std::unordered_map<int, std::string> m_multiFactorAuthenticationAuthcodes;
};
