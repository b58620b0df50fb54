#include "tests/support/serverrsakeys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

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
    m_serverPrivateKey.reset(PEM_read_PrivateKey(Open(serverPrivateKeyFile).get(), nullptr, nullptr, nullptr));
    m_clientPublicKey.reset(PEM_read_PUBKEY(Open(clientPublicKeyFile).get(), nullptr, nullptr, nullptr));
    if (!m_serverPrivateKey || !m_clientPublicKey) {
        throw std::runtime_error("cannot read the server's test keys");
    }
}

ServerRsaKeys::~ServerRsaKeys() = default;

std::string ServerRsaKeys::serverPrivateKeyFile()
{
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
        return std::nullopt;
    }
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
    std::unique_ptr<EVP_PKEY_CTX, ContextDeleter> context(EVP_PKEY_CTX_new(m_clientPublicKey.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        throw std::runtime_error("cannot set up an encryption for the client");
    }
    const auto* in = reinterpret_cast<const unsigned char*>(plaintext.data());
    std::size_t size = 0;
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, in, plaintext.size()) <= 0) {
        throw std::runtime_error("cannot encrypt for the client");
    }
    std::string ciphertext(size, '\0');
    if (EVP_PKEY_encrypt(
            context.get(), reinterpret_cast<unsigned char*>(ciphertext.data()), &size, in, plaintext.size())
        <= 0) {
        throw std::runtime_error("cannot encrypt for the client");
    }
    ciphertext.resize(size);
    return ciphertext;
}

int ServerRsaKeys::serverKeySize() const
{
    return EVP_PKEY_get_size(m_serverPrivateKey.get());
}

} // namespace testsupport
