#include "library/security/clientpkihandler.h"

#include "library/security/securitysettings.h"

#include <ace/Log_Msg.h>

#include <cstdlib>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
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
    EVP_PKEY* privateKey = nullptr;
    EVP_PKEY* publicKey = nullptr;
    const int authcode = ephemeralKeysMode(privateKeyPem.c_str(), publicKeyPem.c_str(), privateKey, publicKey);
    m_privateKey.reset(privateKey);
    m_publicKey.reset(publicKey);
    return authcode;
}

int ClientPkiHandler::perpetualKeysMode()
{
    m_privateKey.reset();
    m_publicKey.reset();
    const char* passphrase = std::getenv(PRIVATE_KEY_PASSPHRASE_VARIABLE);
    EVP_PKEY* privateKey = nullptr;
    EVP_PKEY* publicKey = nullptr;
    const int authcode
        = perpetualKeysMode(m_privateKeyFile.c_str(), m_publicKeyFile.c_str(), privateKey, publicKey, passphrase);
    m_privateKey.reset(privateKey);
    m_publicKey.reset(publicKey);
    return authcode;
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
