/*
 * Loads a PEM private key and a PEM public key into EVP_PKEY handles at construction. It offers
 * RSA with PKCS #1 v1.5 padding through the library's EVP interface: decryption with the private
 * key, and encryption with the public key. Encryption uses either the library's random padding or
 * padding drawn from a seeded generator that is then encrypted raw. Both directions make two
 * calls, one for the output size and one to fill a buffer of that size.
 */
#include "tests/support/serverrsakeys.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <random>
#include <stdexcept>

namespace testsupport {

namespace {

// The deleters let unique_ptr close the file or free the context on every path out, throws
// included.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

struct ContextDeleter
{
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

std::unique_ptr<FILE, FileCloser> Open(const std::string& path)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    return file;
}

// The ciphertext of `bytes` under `key` with the given padding; throws when the library refuses.
std::string Encrypt(EVP_PKEY* key, int padding, const std::string& bytes)
{
    std::unique_ptr<EVP_PKEY_CTX, ContextDeleter> context(EVP_PKEY_CTX_new(key, nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), padding) <= 0) {
        throw std::runtime_error("cannot set up an encryption for the client");
    }
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = 0;
    // The call with a null output only reports the largest output size. The second call writes and
    // may lower size to the real length, hence the resize.
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, in, bytes.size()) <= 0) {
        throw std::runtime_error("cannot encrypt for the client");
    }
    std::string ciphertext(size, '\0');
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(ciphertext.data()), &size, in, bytes.size())
        <= 0) {
        throw std::runtime_error("cannot encrypt for the client");
    }
    ciphertext.resize(size);
    return ciphertext;
}

} // namespace

void ServerRsaKeys::KeyDeleter::operator()(EVP_PKEY* key) const
{
    EVP_PKEY_free(key);
}

ServerRsaKeys::ServerRsaKeys()
    : ServerRsaKeys(serverPrivateKeyFile(), clientPublicKeyFile())
{ }

ServerRsaKeys::ServerRsaKeys(const std::string& serverPrivateKeyFile, const std::string& clientPublicKeyFile)
{
    // Each file stays open only during its read, because the temporary from Open closes it at the
    // end of the full expression. A failed read leaves its pointer empty, and that is caught
    // below.
    m_serverPrivateKey.reset(PEM_read_PrivateKey(Open(serverPrivateKeyFile).get(), nullptr, nullptr, nullptr));
    m_clientPublicKey.reset(PEM_read_PUBKEY(Open(clientPublicKeyFile).get(), nullptr, nullptr, nullptr));
    if (!m_serverPrivateKey || !m_clientPublicKey) {
        throw std::runtime_error("cannot read the server's test keys");
    }
}

ServerRsaKeys::~ServerRsaKeys() = default;

std::string ServerRsaKeys::serverPrivateKeyFile()
{
    // BRV_TEST_SUPPORT_DIRECTORY must expand to a string literal, since it is joined to the path
    // by literal concatenation.
    return BRV_TEST_SUPPORT_DIRECTORY "/keys/serverprivatekey.pem";
}

std::string ServerRsaKeys::clientPublicKeyFile()
{
    return BRV_TEST_SUPPORT_DIRECTORY "/keys/clientpublickey.pem";
}

std::optional<std::string> ServerRsaKeys::decryptFromClient(const std::string& ciphertext) const
{
    std::unique_ptr<EVP_PKEY_CTX, ContextDeleter> context(EVP_PKEY_CTX_new(m_serverPrivateKey.get(), nullptr));
    if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        // A set-up failure answers nothing, the same as a ciphertext that does not decrypt.
        return std::nullopt;
    }
    // Bad padding is a failure here, not random bytes, on libraries that would answer it so (3.2 on).
    unsigned int implicitRejection = 0;
    const OSSL_PARAM parameters[]
        = { OSSL_PARAM_construct_uint("implicit-rejection", &implicitRejection), OSSL_PARAM_construct_end() };
    // The result is not checked: where the parameter is unknown, setting it fails and decryption
    // goes ahead with the library's default behaviour.
    EVP_PKEY_CTX_set_params(context.get(), parameters);
    const auto* in = reinterpret_cast<const unsigned char*>(ciphertext.data());
    std::size_t size = 0;
    if (EVP_PKEY_decrypt(context.get(), nullptr, &size, in, ciphertext.size()) <= 0) {
        return std::nullopt;
    }
    std::string plaintext(size, '\0');
    if (EVP_PKEY_decrypt(
            context.get(), reinterpret_cast<unsigned char*>(plaintext.data()), &size, in, ciphertext.size())
        <= 0) {
        return std::nullopt;
    }
    plaintext.resize(size);
    return plaintext;
}

std::string ServerRsaKeys::encryptForClient(const std::string& plaintext) const
{
    return Encrypt(m_clientPublicKey.get(), RSA_PKCS1_PADDING, plaintext);
}

std::string ServerRsaKeys::encryptForClient(const std::string& plaintext, std::uint32_t paddingSeed) const
{
    // The PKCS #1 v1.5 block 00 02 <nonzero padding> 00 <text>, raised to the public exponent as it stands.
    const auto modulusSize = static_cast<std::size_t>(EVP_PKEY_get_size(m_clientPublicKey.get()));
    // The eleven bytes are the 00 02 header, at least eight padding bytes and the 00 separator, so
    // a 256-byte modulus takes at most 245 bytes of text.
    if (plaintext.size() + 11 > modulusSize) {
        throw std::runtime_error("a text too long to encrypt for the client");
    }
    std::minstd_rand padding(paddingSeed);
    std::string block(modulusSize, '\0');
    block[1] = '\x02';
    // Example: with a modulus of 256 and a text of 20 bytes, the text starts at 236, padding fills
    // bytes 2 to 234, and byte 235 stays the zero separator.
    const std::size_t textStart = modulusSize - plaintext.size();
    for (std::size_t i = 2; i + 1 < textStart; ++i) {
        // 1 + x % 255 keeps every padding byte in 1..255, because a zero would end the padding
        // early.
        block[i] = static_cast<char>(1 + padding() % 255);
    }
    block.replace(textStart, plaintext.size(), plaintext);
    return Encrypt(m_clientPublicKey.get(), RSA_NO_PADDING, block);
}

int ServerRsaKeys::serverKeySize() const
{
    return EVP_PKEY_get_size(m_serverPrivateKey.get());
}

} // namespace testsupport
