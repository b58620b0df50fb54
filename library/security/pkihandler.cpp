/*
 * Turns the library's public-key calls into result codes. Each encrypt or decrypt overload that
 * takes a file path or PEM text first loads the key into a scoped holder, which frees it on
 * return, and then hands it to the overload taking an EVP_PKEY, which does the work. The char
 * overloads only reinterpret their text as bytes. That worker first asks the library for the
 * output size with a null buffer, allocates a buffer of that size, then runs the operation again
 * to fill it. The two key-mode methods instead hand raw keys to the caller, and newEncryptionKey
 * formats fresh random bytes as text.
 */
#include "library/security/pkihandler.h"

#include "library/security/securitysettings.h"

#include <boost/algorithm/hex.hpp>
#include <boost/algorithm/string/case_conv.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/format.hpp>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <cstring>
#include <iterator>

namespace {

// Sixteen random bytes, which newEncryptionKey turns into 32 hex digits.
constexpr std::size_t SESSION_KEY_SIZE = 16;
// boost::format pattern: %1% receives the hex digits, after a literal backslash and x.
constexpr const char* SESSION_KEY_FORMAT = "\\x%1%";
// PEM keys are text, so key files are opened for reading in text mode.
constexpr const char* READ_MODE = "r";

using File = std::unique_ptr<FILE, FILE_deleter>;
using Key = std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, EVP_PKEY_CTX_deleter>;
using MemoryBuffer = std::unique_ptr<BIO, BIO_deleter>;

// Hands the library the passphrase given as callback data. Without one the read fails: the library's own
// callback would otherwise ask for a passphrase on the terminal and block the client.
int PassphraseCallback(char* buffer, int size, int, void* data)
{
    // size is the room in the library's buffer; a non-positive size leaves nothing to copy into.
    if (data == nullptr || size <= 0) {
        return -1;
    }
    const char* passphrase = static_cast<const char*>(data);
    const std::size_t length = std::strlen(passphrase);
    // A passphrase longer than the buffer is refused rather than cut short. No NUL is copied,
    // because the library uses the returned length, so a passphrase of exactly size bytes still
    // fits.
    if (length > static_cast<std::size_t>(size)) {
        return -1;
    }
    std::memcpy(buffer, passphrase, length);
    return static_cast<int>(length);
}

void* PassphraseData(const char* passphrase)
{
    // The library takes callback data as a non-const void pointer; PassphraseCallback only reads
    // through it.
    return const_cast<char*>(passphrase);
}

EVP_PKEY* ReadPublicKey(FILE* file)
{
    // No callback data is passed, so if the library asked for a passphrase here,
    // PassphraseCallback would answer -1 and the read would fail.
    return PEM_read_PUBKEY(file, nullptr, PassphraseCallback, nullptr);
}

EVP_PKEY* ReadPublicKey(BIO* bio)
{
    return PEM_read_bio_PUBKEY(bio, nullptr, PassphraseCallback, nullptr);
}

EVP_PKEY* ReadPrivateKey(FILE* file, const char* passphrase)
{
    // With a null passphrase the callback data is null, so an encrypted key fails to load instead
    // of prompting.
    return PEM_read_PrivateKey(file, nullptr, PassphraseCallback, PassphraseData(passphrase));
}

EVP_PKEY* ReadPrivateKey(BIO* bio, const char* passphrase)
{
    return PEM_read_bio_PrivateKey(bio, nullptr, PassphraseCallback, PassphraseData(passphrase));
}

File OpenForReading(const char* path)
{
    // A null path gives an empty holder, which callers report exactly as they report a failed
    // fopen.
    return File(path == nullptr ? nullptr : std::fopen(path, READ_MODE));
}

// A memory buffer object over pemLength bytes, or up to the NUL when pemLength is negative.
MemoryBuffer OpenMemory(const char* pem, int pemLength)
{
    // BIO_new_mem_buf makes a read-only buffer over the caller's bytes, so pem must outlive the
    // returned object. A null pem gives an empty holder, reported as AUTH_CODE_KEY_BUFFER_FAILED.
    return MemoryBuffer(pem == nullptr ? nullptr : BIO_new_mem_buf(pem, pemLength));
}

const unsigned char* Bytes(const char* text)
{
    // Lets the char overloads forward to the unsigned char ones without copying.
    return reinterpret_cast<const unsigned char*>(text);
}

} // namespace

void FILE_deleter::operator()(FILE* file) const
{
    // fclose must not be given a null pointer.
    if (file != nullptr) {
        std::fclose(file);
    }
}

void EVP_PKEY_CTX_deleter::operator()(EVP_PKEY_CTX* context) const
{
    if (context != nullptr) {
        EVP_PKEY_CTX_free(context);
    }
}

void EVP_PKEY_deleter::operator()(EVP_PKEY* key) const
{
    if (key != nullptr) {
        EVP_PKEY_free(key);
    }
}

void BIO_deleter::operator()(BIO* bio) const
{
    if (bio != nullptr) {
        BIO_free(bio);
    }
}

PkiHandler::PkiHandler()
    : m_timestamp(boost::posix_time::second_clock::universal_time())
{ }

PkiHandler::~PkiHandler() = default;

// The worker that every other encrypt overload ends in. The key stays the caller's; only the
// context made from it is freed here, by KeyContext, on every return path.
int PkiHandler::encryptDataWithPublicKey(
    const unsigned char* plaintext, Buffer& out, unsigned long& outLength, EVP_PKEY* key)
{
    // A key that failed to load is never handed to the library.
    if (key == nullptr) {
        return AUTH_CODE_KEY_CONTEXT_FAILED;
    }
    KeyContext context(EVP_PKEY_CTX_new(key, nullptr));
    if (!context) {
        return AUTH_CODE_KEY_CONTEXT_FAILED;
    }
    if (EVP_PKEY_encrypt_init(context.get()) <= 0) {
        return AUTH_CODE_ENCRYPTION_SETUP_FAILED;
    }
    // Checked only after the context is set up, so a null text with a bad key reports the key or
    // setup failure first.
    if (plaintext == nullptr) {
        return AUTH_CODE_ENCRYPTION_FAILED;
    }
    // The length stops at the first NUL, so bytes after a zero byte are never encrypted. With a
    // 2048-bit key (a 256-byte modulus), at most 256 - 11 = 245 bytes fit.
    const std::size_t plaintextLength = std::strlen(reinterpret_cast<const char*>(plaintext));
    std::size_t size = 0;
    // With a null output buffer the library only writes the size it needs into size: the modulus
    // length, 256 for a 2048-bit key.
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, plaintext, plaintextLength) <= 0) {
        return AUTH_CODE_ENCRYPTION_FAILED;
    }
    // The caller's previous buffer is released here and the new one is zero-filled. If the next
    // call fails, out keeps this new buffer while outLength keeps its old value.
    out = std::make_unique<unsigned char[]>(size);
    if (EVP_PKEY_encrypt(context.get(), out.get(), &size, plaintext, plaintextLength) <= 0) {
        return AUTH_CODE_ENCRYPTION_FAILED;
    }
    // size now holds the number of bytes actually written.
    outLength = size;
    return AUTH_CODE_SUCCESS;
}

int PkiHandler::encryptDataWithPublicKey(const char* plaintext, Buffer& out, unsigned long& outLength, EVP_PKEY* key)
{
    return encryptDataWithPublicKey(Bytes(plaintext), out, outLength, key);
}

int PkiHandler::encryptDataWithPublicKey(
    const unsigned char* plaintext, Buffer& out, unsigned long& outLength, const char* publicKeyFile)
{
    // File closes the file when this returns; by then the key has been read into memory.
    File file = OpenForReading(publicKeyFile);
    if (!file) {
        return AUTH_CODE_KEY_FILE_OPEN_FAILED;
    }
    // Key frees the loaded key on return, so the caller gets back only the ciphertext.
    Key key(ReadPublicKey(file.get()));
    if (!key) {
        return AUTH_CODE_PUBLIC_KEY_READ_FAILED;
    }
    return encryptDataWithPublicKey(plaintext, out, outLength, key.get());
}

int PkiHandler::encryptDataWithPublicKey(
    const char* plaintext, Buffer& out, unsigned long& outLength, const char* publicKeyFile)
{
    return encryptDataWithPublicKey(Bytes(plaintext), out, outLength, publicKeyFile);
}

int PkiHandler::encryptDataWithPublicKey(
    const unsigned char* plaintext, Buffer& out, unsigned long& outLength, const char* pem, int pemLength)
{
    MemoryBuffer memory = OpenMemory(pem, pemLength);
    if (!memory) {
        return AUTH_CODE_KEY_BUFFER_FAILED;
    }
    Key key(ReadPublicKey(memory.get()));
    if (!key) {
        return AUTH_CODE_PUBLIC_KEY_READ_FAILED;
    }
    return encryptDataWithPublicKey(plaintext, out, outLength, key.get());
}

int PkiHandler::encryptDataWithPublicKey(
    const char* plaintext, Buffer& out, unsigned long& outLength, const char* pem, int pemLength)
{
    return encryptDataWithPublicKey(Bytes(plaintext), out, outLength, pem, pemLength);
}

// The worker that every decrypt overload ends in; the key stays owned by the caller.
int PkiHandler::decryptEncryptedDataWithPrivateKey(const unsigned char* ciphertext, unsigned long ciphertextLength,
    Buffer& out, unsigned long& outLength, EVP_PKEY* key)
{
    if (key == nullptr) {
        return AUTH_CODE_KEY_CONTEXT_FAILED;
    }
    KeyContext context(EVP_PKEY_CTX_new(key, nullptr));
    if (!context) {
        return AUTH_CODE_KEY_CONTEXT_FAILED;
    }
    if (EVP_PKEY_decrypt_init(context.get()) <= 0) {
        return AUTH_CODE_DECRYPTION_SETUP_FAILED;
    }
    // Libraries from 3.2 on answer a ciphertext with bad padding with random bytes instead of an error; callers
    // rely on such a ciphertext failing, so that answer is switched off where the library knows the parameter
    // (older libraries ignore it).
    unsigned int implicitRejection = 0;
    const OSSL_PARAM parameters[]
        = { OSSL_PARAM_construct_uint("implicit-rejection", &implicitRejection), OSSL_PARAM_construct_end() };
    EVP_PKEY_CTX_set_params(context.get(), parameters);
    // Cleared only after the context checks: a failure before this point leaves outLength as it
    // was, and any later failure leaves it 0.
    outLength = 0;
    // A null ciphertext with length 0 passes this test but then fails the length check below,
    // because the length must equal the positive modulus size.
    if (ciphertext == nullptr && ciphertextLength > 0) {
        return AUTH_CODE_DECRYPTION_FAILED;
    }
    // A ciphertext is exactly as long as the key's modulus. The library also takes a shorter one as a smaller
    // number, so a ciphertext whose leading zero byte was lost would still open; it is refused here instead.
    const int modulusSize = EVP_PKEY_get_size(key);
    // With a 2048-bit key modulusSize is 256: a 256-byte ciphertext goes on, while a 255-byte one
    // returns AUTH_CODE_DECRYPTION_FAILED.
    if (modulusSize <= 0 || ciphertextLength != static_cast<unsigned long>(modulusSize)) {
        return AUTH_CODE_DECRYPTION_FAILED;
    }
    std::size_t size = 0;
    // The size query gives an upper bound, the modulus length; the second call writes the real
    // plaintext length into size.
    if (EVP_PKEY_decrypt(context.get(), nullptr, &size, ciphertext, ciphertextLength) <= 0) {
        return AUTH_CODE_DECRYPTION_FAILED;
    }
    // Zero-filled and as long as the bound, so the buffer can be longer than the plaintext: for
    // example, 256 bytes allocated, 16 written, and outLength set to 16.
    out = std::make_unique<unsigned char[]>(size);
    if (EVP_PKEY_decrypt(context.get(), out.get(), &size, ciphertext, ciphertextLength) <= 0) {
        return AUTH_CODE_DECRYPTION_FAILED;
    }
    outLength = size;
    return AUTH_CODE_SUCCESS;
}

int PkiHandler::decryptEncryptedDataWithPrivateKey(
    const char* ciphertext, unsigned long ciphertextLength, Buffer& out, unsigned long& outLength, EVP_PKEY* key)
{
    return decryptEncryptedDataWithPrivateKey(Bytes(ciphertext), ciphertextLength, out, outLength, key);
}

int PkiHandler::decryptEncryptedDataWithPrivateKey(const unsigned char* ciphertext, unsigned long ciphertextLength,
    Buffer& out, unsigned long& outLength, const char* privateKeyFile, const char* passphrase)
{
    // As in encryption, the file is closed and the key freed when this returns.
    File file = OpenForReading(privateKeyFile);
    if (!file) {
        return AUTH_CODE_KEY_FILE_OPEN_FAILED;
    }
    Key key(ReadPrivateKey(file.get(), passphrase));
    if (!key) {
        return AUTH_CODE_PRIVATE_KEY_READ_FAILED;
    }
    return decryptEncryptedDataWithPrivateKey(ciphertext, ciphertextLength, out, outLength, key.get());
}

int PkiHandler::decryptEncryptedDataWithPrivateKey(const char* ciphertext, unsigned long ciphertextLength, Buffer& out,
    unsigned long& outLength, const char* privateKeyFile, const char* passphrase)
{
    return decryptEncryptedDataWithPrivateKey(
        Bytes(ciphertext), ciphertextLength, out, outLength, privateKeyFile, passphrase);
}

int PkiHandler::decryptEncryptedDataWithPrivateKey(const unsigned char* ciphertext, unsigned long ciphertextLength,
    Buffer& out, unsigned long& outLength, const char* pem, int pemLength, const char* passphrase)
{
    MemoryBuffer memory = OpenMemory(pem, pemLength);
    if (!memory) {
        return AUTH_CODE_KEY_BUFFER_FAILED;
    }
    Key key(ReadPrivateKey(memory.get(), passphrase));
    if (!key) {
        return AUTH_CODE_PUBLIC_KEY_READ_FAILED;
    }
    return decryptEncryptedDataWithPrivateKey(ciphertext, ciphertextLength, out, outLength, key.get());
}

int PkiHandler::decryptEncryptedDataWithPrivateKey(const char* ciphertext, unsigned long ciphertextLength, Buffer& out,
    unsigned long& outLength, const char* pem, int pemLength, const char* passphrase)
{
    return decryptEncryptedDataWithPrivateKey(
        Bytes(ciphertext), ciphertextLength, out, outLength, pem, pemLength, passphrase);
}

// Reads the public key first. If the private key then fails, publicKey is already set and the
// caller must still free it. On any early failure an out-parameter not yet reached keeps whatever
// it held; it is not set to null.
int PkiHandler::perpetualKeysMode(const char* privateKeyFile, const char* publicKeyFile, EVP_PKEY*& privateKey,
    EVP_PKEY*& publicKey, const char* passphrase)
{
    File publicFile = OpenForReading(publicKeyFile);
    if (!publicFile) {
        return AUTH_CODE_KEY_FILE_OPEN_FAILED;
    }
    publicKey = ReadPublicKey(publicFile.get());
    if (publicKey == nullptr) {
        return AUTH_CODE_PUBLIC_KEY_READ_FAILED;
    }
    // Each file closes when its File holder goes out of scope; the keys read from it stay valid.
    File privateFile = OpenForReading(privateKeyFile);
    if (!privateFile) {
        return AUTH_CODE_KEY_FILE_OPEN_FAILED;
    }
    privateKey = ReadPrivateKey(privateFile.get(), passphrase);
    if (privateKey == nullptr) {
        return AUTH_CODE_PRIVATE_KEY_READ_FAILED;
    }
    return AUTH_CODE_SUCCESS;
}

int PkiHandler::ephemeralKeysMode(
    const char* privateKeyPem, const char* publicKeyPem, EVP_PKEY*& privateKey, EVP_PKEY*& publicKey)
{
    // -1 makes OpenMemory read each PEM text up to its NUL.
    MemoryBuffer publicMemory = OpenMemory(publicKeyPem, -1);
    if (!publicMemory) {
        return AUTH_CODE_KEY_BUFFER_FAILED;
    }
    publicKey = ReadPublicKey(publicMemory.get());
    if (publicKey == nullptr) {
        // Here a public key that fails to parse gets its own code, 17, where the other loaders
        // return AUTH_CODE_PUBLIC_KEY_READ_FAILED.
        return AUTH_CODE_BUILT_IN_PUBLIC_KEY_READ_FAILED;
    }
    MemoryBuffer privateMemory = OpenMemory(privateKeyPem, -1);
    if (!privateMemory) {
        return AUTH_CODE_KEY_BUFFER_FAILED;
    }
    // Fetched from the settings on every call and held in a local string, whose c_str() the read
    // below uses.
    const std::string passphrase = getPassphrase();
    privateKey = ReadPrivateKey(privateMemory.get(), passphrase.c_str());
    if (privateKey == nullptr) {
        return AUTH_CODE_PRIVATE_KEY_READ_FAILED;
    }
    return AUTH_CODE_SUCCESS;
}

std::string PkiHandler::getPassphrase() const
{
    return SecuritySettings::clientPrivateKeyPassphrase();
}

std::string PkiHandler::newEncryptionKey() const
{
    unsigned char key[SESSION_KEY_SIZE];
    // RAND_bytes returns 1 only on success; any other result gives the empty text.
    if (RAND_bytes(key, sizeof key) != 1) {
        return std::string();
    }
    std::string hex;
    // boost::algorithm::hex writes two upper-case digits per byte, so 16 bytes give 32 characters.
    boost::algorithm::hex(key, key + sizeof key, std::back_inserter(hex));
    // The format puts a backslash and x before the digits, then the whole text is lowered: bytes
    // AB 01 … give \xab01…, 34 characters in all.
    return boost::algorithm::to_lower_copy((boost::format(SESSION_KEY_FORMAT) % hex).str());
}
