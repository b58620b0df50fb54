/*
 * Wraps OpenSSL for AES-128 in CTR and GCM modes, SHA-256 and SHA-1 digests, PBKDF2-HMAC-SHA1
 * password derivation and HMAC-SHA1 message hashes, returning digests and derived keys as
 * uppercase hex text. Several entry points take a length that counts a terminating NUL, which
 * BytesBeforeNul turns back into the byte count before the library sees it. A library failure
 * throws OpenSSLRuntimeError and a wrong-sized input throws CryptoLengthError, while a GCM tag
 * that does not verify returns -1. Cryptographer guards a key buffer and maps of authcodes, keyed
 * by lowercased text or by user id, with one ACE mutex, and draws random passwords and authcodes
 * from a 31-character alphabet.
 */
#include "library/security/cryptographer.h"

#include "library/security/cryptolengtherror.h"
#include "library/security/opensslruntimeerror.h"
#include "library/security/securitysettings.h"

#include <boost/algorithm/hex.hpp>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// The session key is 16 bytes, which the static_assert below ties to Cryptographer::EKEY_SIZE.
constexpr int AES_KEY_BITS = 128;
// Every GCM message carries a 16-byte tag, both when it is written and when it is checked.
constexpr int GCM_TAG_SIZE = 16;
// Only this many leading bytes of a CTR nonce are used; the rest of the counter block starts at
// zero.
constexpr std::size_t CTR_NONCE_SIZE = 8;
constexpr std::size_t CTR_COUNTER_BLOCK_SIZE = 16;
// Along with SHA-1 and a 16-byte output, this fixes the stored form, so client and server must use
// the same values.
constexpr int PBKDF2_ITERATIONS = 4096;
constexpr int PBKDF2_KEY_SIZE = 16;
// A SHA-256 hex digest has 64 characters, and that is the only password hash EncodePassword and
// DecodePassword accept.
constexpr std::size_t PASSWORD_HASH_LENGTH = 64;
// 32 characters of salt text followed by 32 hex characters of the 16-byte PBKDF2 key.
constexpr std::size_t STORED_PASSWORD_LENGTH = 64;
constexpr std::size_t SALT_SIZE = 16;
constexpr std::size_t SALT_TEXT_LENGTH = 2 * SALT_SIZE;
constexpr std::size_t HMAC_SHA1_SIZE = 20;

// Fails the build if the key size in the header stops matching the AES key length used here.
static_assert(AES_KEY_BITS == 8 * Cryptographer::EKEY_SIZE);

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

struct DigestContextDeleter
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

struct MacDeleter
{
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
};

struct MacContextDeleter
{
    void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

// Writes two characters per byte, so 20 bytes of SHA-1 become 40 characters. boost::algorithm::hex
// writes uppercase digits.
std::string ToHex(const unsigned char* bytes, std::size_t size)
{
    std::string text;
    text.reserve(2 * size);
    boost::algorithm::hex(bytes, bytes + size, std::back_inserter(text));
    return text;
}

// The number of bytes that a length counting a terminating NUL stands for. A length of 0 counts no NUL and no
// byte: nothing is read.
std::size_t BytesBeforeNul(std::size_t length)
{
    // For example, 4 for "abc" with its NUL gives 3 bytes, and 0 gives 0 rather than wrapping
    // around.
    return length == 0 ? 0 : length - 1;
}

CipherContext NewCipherContext()
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw OpenSSLRuntimeError("EVP_CIPHER_CTX_new");
    }
    return context;
}

// The three names only label the exception thrown when that step fails.
std::string Digest(const EVP_MD* md, const void* data, std::size_t size, const char* initName, const char* updateName,
    const char* finalName)
{
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), md, nullptr) != 1) {
        throw OpenSSLRuntimeError(initName);
    }
    if (EVP_DigestUpdate(context.get(), data, size) != 1) {
        throw OpenSSLRuntimeError(updateName);
    }
    // Sized for the largest digest the library supports, so any md passed in fits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &digestSize) != 1) {
        throw OpenSSLRuntimeError(finalName);
    }
    return ToHex(digest, digestSize);
}

// The AES-128-GCM implementation, fetched from the library once per process: a fetch by name costs more than
// sealing a short request. Without a provider that has it, the library's own lookup runs at each use instead.
const EVP_CIPHER* AesGcmCipher()
{
    // The lambda runs once, thread-safely, at the first call. The fetched cipher is kept for the
    // whole process and never freed.
    static const EVP_CIPHER* const Cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-128-GCM", nullptr);
        return fetched != nullptr ? fetched : EVP_aes_128_gcm();
    }();
    return Cipher;
}

enum class GcmDirection
{
    Seal,
    Open
};

// One cipher context per thread and direction, made at the first use and keyed afresh for every message: the key
// and the nonce are set each time, so nothing of one message carries over to the next, and no thread shares a
// context with another.
EVP_CIPHER_CTX* GcmContext(GcmDirection direction, const unsigned char* key, const unsigned char* iv)
{
    thread_local CipherContext sealing;
    thread_local CipherContext opening;
    CipherContext& context = direction == GcmDirection::Seal ? sealing : opening;
    if (!context) {
        context = NewCipherContext();
    }
    // The cipher is set once; later calls keep it and the library's state for it, and only take the new key and
    // nonce. The cipher's default nonce length is 12 bytes: bytes 12 to 15 of iv are not used.
    const EVP_CIPHER* cipher = EVP_CIPHER_CTX_get0_cipher(context.get()) == nullptr ? AesGcmCipher() : nullptr;
    if (direction == GcmDirection::Seal) {
        if (EVP_EncryptInit_ex(context.get(), cipher, nullptr, key, iv) != 1) {
            // A context that failed to initialise is dropped, and the next call on this thread
            // builds a fresh one.
            context.reset();
            throw OpenSSLRuntimeError("EVP_EncryptInit_ex");
        }
    } else if (EVP_DecryptInit_ex(context.get(), cipher, nullptr, key, iv) != 1) {
        context.reset();
        throw OpenSSLRuntimeError("EVP_DecryptInit_ex");
    }
    return context.get();
}

// Opens length bytes from in to out (which may be in itself); false when the tag does not verify, and out then
// holds bytes that must not be used.
bool OpenGcm(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag)
{
    EVP_CIPHER_CTX* context = GcmContext(GcmDirection::Open, key, iv);
    int total = 0;
    // A zero length skips the update, so an empty message only has its tag checked.
    if (length > 0) {
        // The library takes an int length, so anything longer than INT_MAX is refused before the
        // narrowing cast.
        if (length > static_cast<std::size_t>(INT_MAX)
            || EVP_DecryptUpdate(context, out, &total, in, static_cast<int>(length)) != 1) {
            throw OpenSSLRuntimeError("EVP_DecryptUpdate");
        }
    }
    // The expected tag must be set before the final call, which is where the check happens.
    if (EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, GCM_TAG_SIZE, tag) != 1) {
        throw OpenSSLRuntimeError("EVP_CIPHER_CTX_ctrl");
    }
    int finalWritten = 0;
    return EVP_DecryptFinal_ex(context, out + total, &finalWritten) == 1;
}

} // namespace

void AesCtrEncrypt(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* nonce)
{
    // The counter block is the nonce's first 8 bytes and 8 zero bytes, counted up as one 128-bit big-endian
    // number, which is how the library's CTR mode counts.
    unsigned char counter[CTR_COUNTER_BLOCK_SIZE] = {};
    // For example, nonce bytes n0 to n7 give the block n0..n7 followed by 8 zero bytes, and the
    // low bytes count 0, 1, 2 and so on per 16-byte block.
    std::copy(nonce, nonce + CTR_NONCE_SIZE, counter);
    // A new context is made per call, unlike GCM, so this function shares nothing between threads.
    // CTR is its own inverse, so the same call also decrypts.
    CipherContext context = NewCipherContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_ctr(), nullptr, key, counter) != 1) {
        throw OpenSSLRuntimeError("EVP_EncryptInit_ex");
    }
    // The library takes lengths as int: longer inputs go through in pieces, the counter running on.
    while (length > 0) {
        const int piece = static_cast<int>(std::min<std::size_t>(length, INT_MAX));
        int written = 0;
        if (EVP_EncryptUpdate(context.get(), out, &written, in, piece) != 1) {
            throw OpenSSLRuntimeError("EVP_EncryptUpdate");
        }
        in += piece;
        out += written;
        length -= static_cast<std::size_t>(piece);
    }
    int written = 0;
    // CTR has no padding, so this writes no bytes, but it still reports a failure of the library.
    if (EVP_EncryptFinal_ex(context.get(), out, &written) != 1) {
        throw OpenSSLRuntimeError("EVP_EncryptFinal_ex");
    }
}

// Lets text be passed directly. The bytes are read as is, and no NUL counts as a terminator.
void AesCtrEncrypt(
    const char* in, unsigned char* out, std::size_t length, const unsigned char* key, const unsigned char* nonce)
{
    AesCtrEncrypt(reinterpret_cast<const unsigned char*>(in), out, length, key, nonce);
}

// Returns the number of ciphertext bytes, which equals length for GCM. out must hold length bytes
// and tag must hold 16.
int AesGcmEncrypt(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag)
{
    EVP_CIPHER_CTX* context = GcmContext(GcmDirection::Seal, key, iv);
    int total = 0;
    if (length > 0) {
        if (length > static_cast<std::size_t>(INT_MAX)
            || EVP_EncryptUpdate(context, out, &total, in, static_cast<int>(length)) != 1) {
            throw OpenSSLRuntimeError("EVP_EncryptUpdate");
        }
    }
    int finalWritten = 0;
    if (EVP_EncryptFinal_ex(context, out + total, &finalWritten) != 1) {
        throw OpenSSLRuntimeError("EVP_EncryptFinal_ex");
    }
    if (EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, GCM_TAG_SIZE, tag) != 1) {
        throw OpenSSLRuntimeError("EVP_CIPHER_CTX_ctrl");
    }
    // The final call writes nothing for GCM, so the result is length, for example 100 for a
    // 100-byte message.
    return total + finalWritten;
}

int AesGcmEncrypt(const char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag)
{
    return AesGcmEncrypt(reinterpret_cast<const unsigned char*>(in), out, length, key, iv, tag);
}

int AesGcmDecrypt(const unsigned char* in, unsigned char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag)
{
    if (OpenGcm(in, out, length, key, iv, tag)) {
        // length was checked against INT_MAX inside OpenGcm, so this cast cannot overflow.
        return static_cast<int>(length);
    }
    // Bytes that failed authentication are not left behind for a careless caller.
    if (length > 0) {
        // The whole output is wiped, including any bytes the update call already wrote before the
        // tag failed to verify.
        OPENSSL_cleanse(out, length);
    }
    return -1;
}

int AesGcmDecryptInPlace(
    unsigned char* bytes, std::size_t length, const unsigned char* key, const unsigned char* iv, unsigned char* tag)
{
    if (OpenGcm(bytes, bytes, length, key, iv, tag)) {
        return static_cast<int>(length);
    }
    // The cipher stream is its own inverse: sealing the opened bytes again under the same key and nonce gives
    // back the sealed bytes as they were, so no unauthenticated byte is left behind.
    unsigned char scratchTag[GCM_TAG_SIZE];
    // The tag produced here is thrown away. Only restoring the input bytes matters, and a library
    // failure in this step still throws.
    AesGcmEncrypt(bytes, bytes, length, key, iv, scratchTag);
    return -1;
}

int AesGcmDecrypt(const unsigned char* in, char* out, std::size_t length, const unsigned char* key,
    const unsigned char* iv, unsigned char* tag)
{
    return AesGcmDecrypt(in, reinterpret_cast<unsigned char*>(out), length, key, iv, tag);
}

std::string HashText(const char* text, std::size_t length)
{
    // Hashes every byte before the counted NUL, including any embedded NUL bytes of a std::string
    // passed through the overload below.
    return Digest(EVP_sha256(), text, BytesBeforeNul(length), "SHA256_Init", "SHA256_Update", "SHA256_Final");
}

std::string HashText(const std::string& text)
{
    // The +1 counts the NUL that c_str guarantees, so BytesBeforeNul gives back exactly size
    // bytes.
    return HashText(text.c_str(), text.size() + 1);
}

std::string HashUrl(const std::string& url)
{
    // Unlike the functions around it, this one uses the plain size with no NUL convention.
    return Digest(EVP_sha1(), url.data(), url.size(), "SHA1_Init", "SHA1_Update", "SHA1_Final");
}

std::string HashPassword(const char* password, std::size_t passwordLength, const unsigned char* salt,
    std::size_t saltLength, int iterations, int keyLength)
{
    const std::size_t passwordBytes = BytesBeforeNul(passwordLength);
    const std::size_t saltBytes = BytesBeforeNul(saltLength);
    // Both lengths are narrowed to int for the library, so larger values and non-positive
    // parameters are refused before any derivation starts.
    if (keyLength <= 0 || iterations <= 0 || passwordBytes > static_cast<std::size_t>(INT_MAX)
        || saltBytes > static_cast<std::size_t>(INT_MAX)) {
        throw OpenSSLRuntimeError("PKCS5_PBKDF2_HMAC");
    }
    // The derived bytes are written straight into the string's own storage and then re-encoded as
    // hex, so 16 bytes give 32 characters.
    std::string key(static_cast<std::size_t>(keyLength), '\0');
    unsigned char* keyBytes = reinterpret_cast<unsigned char*>(key.data());
    if (PKCS5_PBKDF2_HMAC(password, static_cast<int>(passwordBytes), salt, static_cast<int>(saltBytes), iterations,
            EVP_sha1(), keyLength, keyBytes)
        != 1) {
        throw OpenSSLRuntimeError("PKCS5_PBKDF2_HMAC");
    }
    return ToHex(keyBytes, key.size());
}

std::string HashPassword(
    const char* password, std::size_t passwordLength, const unsigned char* salt, std::size_t saltLength)
{
    return HashPassword(password, passwordLength, salt, saltLength, PBKDF2_ITERATIONS, PBKDF2_KEY_SIZE);
}

std::string HashPassword(const std::string& password, const std::string& salt)
{
    // Both lengths get +1 to match the NUL-counting convention, so the salt's whole text, not its
    // raw bytes, enters the derivation.
    return HashPassword(
        password.c_str(), password.size() + 1, reinterpret_cast<const unsigned char*>(salt.c_str()), salt.size() + 1);
}

std::string EncodePassword(const std::string& passwordHash)
{
    if (passwordHash.size() != PASSWORD_HASH_LENGTH) {
        throw CryptoLengthError("bad pass size");
    }
    unsigned char salt[SALT_SIZE];
    // RAND_bytes draws a fresh salt on every call, so encoding the same hash twice gives two
    // different stored values.
    if (RAND_bytes(salt, sizeof salt) != 1) {
        throw OpenSSLRuntimeError("RAND_bytes");
    }
    // The salt enters the derivation as its 32 characters of text, not as the 16 raw bytes, in every stored form
    // the client and the server share.
    const std::string saltText = ToHex(salt, sizeof salt);
    // 32 salt characters plus 32 key characters make the 64 that DecodePassword requires.
    return saltText + HashPassword(passwordHash, saltText);
}

bool DecodePassword(const std::string& passwordHash, const std::string& storedPassword)
{
    if (passwordHash.size() != PASSWORD_HASH_LENGTH) {
        throw CryptoLengthError("bad pass size");
    }
    if (storedPassword.size() != STORED_PASSWORD_LENGTH) {
        throw CryptoLengthError("bad key size");
    }
    // Splits the stored value back into the salt text and the expected key, then derives the key
    // again under that salt.
    const std::string saltText = storedPassword.substr(0, SALT_TEXT_LENGTH);
    const std::string expected = storedPassword.substr(SALT_TEXT_LENGTH);
    const std::string derived = HashPassword(passwordHash, saltText);
    // CRYPTO_memcmp takes the same time wherever the first difference lies.
    return derived.size() == expected.size() && CRYPTO_memcmp(derived.data(), expected.data(), derived.size()) == 0;
}

std::string HashMessage(const unsigned char* data, std::size_t length, const char* key, int keyLength)
{
    // keyLength counts a terminating NUL like the other lengths here, so 4 for "abc" gives a
    // 3-byte key, and 0 or less gives an empty key.
    const std::size_t keyBytes = keyLength > 0 ? static_cast<std::size_t>(keyLength) - 1 : 0;
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    std::unique_ptr<EVP_MAC_CTX, MacContextDeleter> context(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    if (!context) {
        throw OpenSSLRuntimeError("HMAC_CTX_new");
    }
    // A writable array, because the parameter constructor takes a non-const pointer. The 0 length
    // lets the library measure the string itself.
    char digestName[] = "SHA1";
    const OSSL_PARAM parameters[]
        = { OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0), OSSL_PARAM_construct_end() };
    // A key pointer is always given, also for an empty key: a null one would mean "keep the previous key".
    static const unsigned char noKey = 0;
    const unsigned char* keyPointer = keyBytes > 0 ? reinterpret_cast<const unsigned char*>(key) : &noKey;
    if (EVP_MAC_init(context.get(), keyPointer, keyBytes, parameters) != 1) {
        throw OpenSSLRuntimeError("HMAC_Init_ex");
    }
    if (EVP_MAC_update(context.get(), data, BytesBeforeNul(length)) != 1) {
        throw OpenSSLRuntimeError("HMAC_Update");
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t digestSize = 0;
    if (EVP_MAC_final(context.get(), digest, &digestSize, sizeof digest) != 1) {
        throw OpenSSLRuntimeError("HMAC_Final");
    }
    // HMAC-SHA1 always yields 20 bytes, so any other size means the digest was not the SHA-1 one
    // asked for.
    if (digestSize != HMAC_SHA1_SIZE) {
        throw CryptoLengthError("bad digest length");
    }
    return ToHex(digest, digestSize);
}

std::string HashMessage(const unsigned char* data, std::size_t length)
{
    const std::string key = SecuritySettings::hmacKey();
    // Keeps key.size() + 1 within int for the call below.
    if (key.size() >= static_cast<std::size_t>(INT_MAX)) {
        throw CryptoLengthError("bad key size");
    }
    return HashMessage(data, length, key.c_str(), static_cast<int>(key.size() + 1));
}

std::string HashMessage(const std::string& data)
{
    return HashMessage(reinterpret_cast<const unsigned char*>(data.c_str()), data.size() + 1);
}

std::string HashUserName(const std::string& userName)
{
    // The pepper from the settings is appended to the name, and SHA-256 of the result gives 64 hex
    // characters.
    return HashText(userName + SecuritySettings::userNamePepper());
}

std::string HashPassword(const std::string& password)
{
    // This 64-character digest is the password hash that EncodePassword and DecodePassword expect.
    return HashText(password + SecuritySettings::passwordPepper());
}

// Cryptographer

namespace {

// 31 characters. The string's own terminating NUL is excluded from ALPHABET_SIZE, so it can never
// be drawn.
constexpr char ALPHABET[] = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr unsigned ALPHABET_SIZE = sizeof ALPHABET - 1;
// Bytes from this value up would favour the first characters of the alphabet: they are drawn again.
constexpr unsigned UNBIASED_BYTE_LIMIT = 256 - 256 % ALPHABET_SIZE;

// 256 % 31 is 8, so the limit is 248. Each of the 31 characters then gets exactly 8 of the byte
// values from 0 to 247.
static_assert(ALPHABET_SIZE == 31);

std::string NormalizeKey(const std::string& key)
{
    // Lowercases each byte on its own, so "Key@X" and "key@x" reach the same map entry.
    std::string normalized = key;
    std::transform(normalized.begin(), normalized.end(), normalized.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return normalized;
}

template <typename Map> std::string GetAuthcode(const std::string& key, const Map& map, ACE_Thread_Mutex& mutex)
{
    // If the lock cannot be taken, an empty string is returned, the same as for an unknown key.
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, mutex, std::string());
    if (key.empty()) {
        return std::string();
    }
    const auto found = map.find(NormalizeKey(key));
    return found == map.end() ? std::string() : found->second;
}

template <typename Map> bool DelAuthcode(const std::string& key, Map& map, ACE_Thread_Mutex& mutex)
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, mutex, false);
    if (key.empty()) {
        return false;
    }
    // Reports true only when an entry was actually removed.
    return map.erase(NormalizeKey(key)) > 0;
}

} // namespace

Cryptographer::Cryptographer() = default;

Cryptographer::~Cryptographer()
{
    // The key bytes are wiped before the object's memory is released.
    OPENSSL_cleanse(m_ekey.data(), m_ekey.size());
}

unsigned char* Cryptographer::getEkey() const
{
    // The lock covers only this call. The pointer refers to the object's own key bytes, not to a
    // copy.
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, nullptr);
    return m_ekey.data();
}

void Cryptographer::clear()
{
    ACE_GUARD(ACE_Thread_Mutex, guard, m_mutex);
    // The library's cleanse zeroes the key so that the compiler cannot drop the write, and the two
    // maps are emptied under the same lock.
    OPENSSL_cleanse(m_ekey.data(), m_ekey.size());
    m_passwordResetAuthcodes.clear();
    m_userNameResetAuthcodes.clear();
}

bool Cryptographer::isClear() const
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, false);
    // True only when every key byte is zero and both maps checked here are empty.
    return std::all_of(m_ekey.begin(), m_ekey.end(), [](unsigned char byte) { return byte == 0; })
        && m_passwordResetAuthcodes.empty() && m_userNameResetAuthcodes.empty();
}

std::string Cryptographer::hashUserName(const std::string& userName) const
{
    // The lock serialises the call. An empty result means either the lock failed or the result
    // itself was empty.
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, std::string());
    return HashUserName(userName);
}

std::string Cryptographer::hashPassword(const std::string& password) const
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, std::string());
    return HashPassword(password);
}

std::string Cryptographer::hashMessage(const std::string& data) const
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, std::string());
    return HashMessage(data);
}

// No lock is taken here, because these two functions touch no member.
std::string Cryptographer::encodePassword(const std::string& passwordHash) const
{
    return EncodePassword(passwordHash);
}

bool Cryptographer::decodePassword(const std::string& passwordHash, const std::string& storedPassword) const
{
    return DecodePassword(passwordHash, storedPassword);
}

std::string Cryptographer::createPassword(unsigned long length) const
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, std::string());
    std::string text;
    // A length of 0 returns an empty string. On average about 256/248 random bytes are drawn per
    // character, because values of 248 and above are skipped.
    text.reserve(length);
    while (text.size() < length) {
        unsigned char byte = 0;
        // RAND_priv_bytes draws from the library's private generator. A failure throws a standard
        // runtime_error rather than OpenSSLRuntimeError.
        if (RAND_priv_bytes(&byte, 1) != 1) {
            throw std::runtime_error("RAND_priv_bytes failed");
        }
        if (byte < UNBIASED_BYTE_LIMIT) {
            // For example, byte 40 gives index 9, which is 'k', and byte 250 is skipped and a new
            // byte is drawn.
            text.push_back(ALPHABET[byte % ALPHABET_SIZE]);
        }
    }
    return text;
}

std::string Cryptographer::createAuthcode() const
{
    return createPassword(AUTHCODE_LENGTH);
}

bool Cryptographer::setPasswordResetAuthcode(const std::string& key, const std::string& authcode)
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, false);
    // An empty key or authcode is refused and nothing is stored.
    if (key.empty() || authcode.empty()) {
        return false;
    }
    // Replaces any authcode already kept under the lowercased key.
    m_passwordResetAuthcodes[NormalizeKey(key)] = authcode;
    return true;
}

std::string Cryptographer::getPasswordResetAuthcode(const std::string& key) const
{
    // Looks up the lowercased key under the lock. An empty or unknown key gives an empty string.
    return GetAuthcode(key, m_passwordResetAuthcodes, m_mutex);
}

bool Cryptographer::delPasswordResetAuthcode(const std::string& key)
{
    return DelAuthcode(key, m_passwordResetAuthcodes, m_mutex);
}

bool Cryptographer::setUserNameResetAuthcode(const std::string& key, const std::string& authcode)
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, false);
    if (key.empty() || authcode.empty()) {
        return false;
    }
    m_userNameResetAuthcodes[NormalizeKey(key)] = authcode;
    return true;
}

std::string Cryptographer::getUserNameResetAuthcode(const std::string& key) const
{
    return GetAuthcode(key, m_userNameResetAuthcodes, m_mutex);
}

bool Cryptographer::delUserNameResetAuthcode(const std::string& key)
{
    return DelAuthcode(key, m_userNameResetAuthcodes, m_mutex);
}

// Works the same way as the two setters above, but on its own map of email-address reset
// authcodes.
bool Cryptographer::setUserEmailAddressResetAuthcode(const std::string& key, const std::string& authcode)
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, false);
    if (key.empty() || authcode.empty()) {
        return false;
    }
    m_userEmailAddressResetAuthcodes[NormalizeKey(key)] = authcode;
    return true;
}

std::string Cryptographer::getUserEmailAddressResetAuthcode(const std::string& key) const
{
    return GetAuthcode(key, m_userEmailAddressResetAuthcodes, m_mutex);
}

bool Cryptographer::delUserEmailAddressResetAuthcode(const std::string& key)
{
    return DelAuthcode(key, m_userEmailAddressResetAuthcodes, m_mutex);
}

// Keyed by user id, so no lowercasing is needed. An empty authcode is refused, and a second call
// for the same id replaces the first.
bool Cryptographer::setMultiFactorAuthenticationAuthcode(int userId, const std::string& authcode)
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, false);
    if (authcode.empty()) {
        return false;
    }
    m_multiFactorAuthenticationAuthcodes[userId] = authcode;
    return true;
}

std::string Cryptographer::getMultiFactorAuthenticationAuthcode(int userId) const
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, std::string());
    const auto found = m_multiFactorAuthenticationAuthcodes.find(userId);
    // An unknown user id gives an empty string, the same result as a failed lock.
    return found == m_multiFactorAuthenticationAuthcodes.end() ? std::string() : found->second;
}

bool Cryptographer::delMultiFactorAuthenticationAuthcode(int userId)
{
    ACE_GUARD_RETURN(ACE_Thread_Mutex, guard, m_mutex, false);
    // True only when the user id had an entry.
    return m_multiFactorAuthenticationAuthcodes.erase(userId) > 0;
}
