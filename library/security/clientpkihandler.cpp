#include "library/security/clientpkihandler.h"

#include "library/security/cryptographer.h"
#include "library/security/securitysettings.h"

#include <ace/Log_Msg.h>

#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>

namespace {

using Key = std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter>;

// The keys read last, kept for the process and handed to every later handler while what they were read from
// stays the same: reading a private key decrypts its PEM block, which costs more than the RSA operations of a
// whole request. What they were read from is kept only as a digest, never as key material or passphrase.
struct SharedKeys
{
    std::mutex mutex;
    std::string source;
    Key privateKey;
    Key publicKey;
};

SharedKeys& Shared()
{
    static SharedKeys Keys;
    return Keys;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A digest of the texts, each preceded by its length so that no two different lists give the same input.
std::string SourceDigest(std::initializer_list<std::string_view> texts)
{
    std::string input;
    for (const std::string_view text : texts) {
        input += std::to_string(text.size());
        input += ':';
        input += text;
    }
    return HashText(input);
}

EVP_PKEY* AnotherReference(EVP_PKEY* key)
{
    return key != nullptr && EVP_PKEY_up_ref(key) == 1 ? key : nullptr;
}

} // namespace

ClientPkiHandler::ClientPkiHandler()
{
    m_privateKeyFile = Environment(PRIVATE_KEY_FILE_VARIABLE);
    m_publicKeyFile = Environment(PUBLIC_KEY_FILE_VARIABLE);
    const int authcode = m_privateKeyFile.empty() ? ephemeralKeysMode() : perpetualKeysMode();
    if (AUTH_CODE_SUCCESS != authcode) {
        ACE_ERROR((LM_ERROR, ACE_TEXT("%N:%l: %s\n"), ACE_TEXT("AUTH_CODE_SUCCESS == authcode")));
    }
}

ClientPkiHandler::~ClientPkiHandler() = default;

int ClientPkiHandler::ephemeralKeysMode()
{
    m_privateKey.reset();
    m_publicKey.reset();
    const std::string privateKeyPem = SecuritySettings::clientPrivateKey();
    const std::string publicKeyPem = SecuritySettings::serverPublicKey();
    const std::string source = SourceDigest({ "settings", privateKeyPem, publicKeyPem, getPassphrase() });
    if (adoptSharedKeys(source)) {
        return AUTH_CODE_SUCCESS;
    }
    EVP_PKEY* privateKey = nullptr;
    EVP_PKEY* publicKey = nullptr;
    const int authcode = ephemeralKeysMode(privateKeyPem.c_str(), publicKeyPem.c_str(), privateKey, publicKey);
    m_privateKey.reset(privateKey);
    m_publicKey.reset(publicKey);
    if (authcode == AUTH_CODE_SUCCESS) {
        shareKeys(source);
    }
    return authcode;
}

int ClientPkiHandler::perpetualKeysMode()
{
    m_privateKey.reset();
    m_publicKey.reset();
    const char* passphrase = std::getenv(PRIVATE_KEY_PASSPHRASE_VARIABLE);
    // The files are compared by their content: a key file replaced while the client runs is read again.
    const std::optional<std::string> privateText = ReadWholeFile(m_privateKeyFile);
    const std::optional<std::string> publicText = ReadWholeFile(m_publicKeyFile);
    std::string source;
    if (privateText && publicText) {
        source = SourceDigest({ "files", *privateText, *publicText, passphrase != nullptr ? "passphrase" : "none",
            passphrase != nullptr ? passphrase : "" });
        if (adoptSharedKeys(source)) {
            return AUTH_CODE_SUCCESS;
        }
    }
    EVP_PKEY* privateKey = nullptr;
    EVP_PKEY* publicKey = nullptr;
    const int authcode
        = perpetualKeysMode(m_privateKeyFile.c_str(), m_publicKeyFile.c_str(), privateKey, publicKey, passphrase);
    m_privateKey.reset(privateKey);
    m_publicKey.reset(publicKey);
    if (authcode == AUTH_CODE_SUCCESS && !source.empty()) {
        shareKeys(source);
    }
    return authcode;
}

bool ClientPkiHandler::adoptSharedKeys(const std::string& source)
{
    SharedKeys& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    if (shared.source != source || !shared.privateKey || !shared.publicKey) {
        return false;
    }
    m_privateKey.reset(AnotherReference(shared.privateKey.get()));
    m_publicKey.reset(AnotherReference(shared.publicKey.get()));
    return m_privateKey && m_publicKey;
}

void ClientPkiHandler::shareKeys(const std::string& source) const
{
    SharedKeys& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    shared.privateKey.reset(AnotherReference(m_privateKey.get()));
    shared.publicKey.reset(AnotherReference(m_publicKey.get()));
    shared.source = source;
}

int ClientPkiHandler::encryptValue(const std::string& text, Buffer& out, unsigned long& outLength)
{
    out.reset();
    outLength = 0;
    return encryptDataWithPublicKey(text.c_str(), out, outLength, m_publicKey.get());
}

int ClientPkiHandler::decryptPair(const std::string& bytes, std::int32_t length, Buffer& out, unsigned long& outLength)
{
    out.reset();
    outLength = 0;
    // A missing pair reads as no bytes and length 0: nothing to decrypt, which is a failed decryption.
    if (length <= 0 || static_cast<std::size_t>(length) > bytes.size()) {
        return AUTH_CODE_DECRYPTION_FAILED;
    }
    return decryptEncryptedDataWithPrivateKey(
        bytes.data(), static_cast<unsigned long>(length), out, outLength, m_privateKey.get());
}

std::string ClientPkiHandler::Text(const Buffer& buffer, unsigned long length)
{
    if (!buffer || length == 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(buffer.get()), length);
}
