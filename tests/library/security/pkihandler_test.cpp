/*
 * Tests PkiHandler's RSA encryption for the server and its decryption of server replies. SetUp
 * loads the client private key and server public key from the SecuritySettings defaults through
 * ephemeralKeysMode and gives both to unique_ptrs, while ServerRsaKeys plays the server end with
 * its own key pair. The tests pin a 256-byte ciphertext and a 245-byte plaintext limit, accept
 * only ciphertexts of exactly the modulus length, check the status code each file, memory,
 * perpetual and ephemeral load returns for its first failed step, and cover the random key helper
 * and the passphrase lookup.
 */
#include "library/security/pkihandler.h"
#include "library/security/securitysettings.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <QSettings>

#include <openssl/evp.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using securitytest::DataFile;
using securitytest::ReadFile;

// The modulus in bytes, which is also the length of every ciphertext.
constexpr int MODULUS_SIZE = 256;
// 256 − 11 = 245, the most plaintext that still leaves room for the 11 bytes of padding overhead.
constexpr int LARGEST_PLAINTEXT = MODULUS_SIZE - 11;
// The passphrase that unlocks the perpetual client private key file.
constexpr const char* PERPETUAL_PASSPHRASE = "perpetual-test-passphrase";

using Key = std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter>;

std::string Text(const PkiHandler::Buffer& buffer, unsigned long length)
{
    // Copies exactly length bytes, so a NUL inside the result is kept and compared.
    return std::string(reinterpret_cast<const char*>(buffer.get()), length);
}

// A handler with the shipped key pair loaded from the settings' defaults.
class PkiHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        securitytest::RegisterClientResources();
        EVP_PKEY* privateKey = nullptr;
        EVP_PKEY* publicKey = nullptr;
        // ASSERT here stops the test if the shipped keys do not load, since every test needs them.
        ASSERT_EQ(m_handler.ephemeralKeysMode(SecuritySettings::clientPrivateKey().c_str(),
                      SecuritySettings::serverPublicKey().c_str(), privateKey, publicKey),
            AUTH_CODE_SUCCESS);
        // The fixture takes ownership only once the load has succeeded, and the EVP_PKEY_deleter
        // frees both keys when it is destroyed.
        m_privateKey.reset(privateKey);
        m_publicKey.reset(publicKey);
    }

    testsupport::TemporarySettings m_settings;
    PkiHandler m_handler;
    Key m_privateKey;
    Key m_publicKey;
    testsupport::ServerRsaKeys m_server;
};

TEST_F(PkiHandlerTest, EncryptsForTheServerAndOpensWhatTheServerSends)
{
    PkiHandler::Buffer first;
    unsigned long firstLength = 0;
    ASSERT_EQ(m_handler.encryptDataWithPublicKey("a hash", first, firstLength, m_publicKey.get()), AUTH_CODE_SUCCESS);
    EXPECT_EQ(firstLength, static_cast<unsigned long>(MODULUS_SIZE));
    EXPECT_EQ(m_server.decryptFromClient(Text(first, firstLength)), "a hash");

    PkiHandler::Buffer second;
    unsigned long secondLength = 0;
    ASSERT_EQ(m_handler.encryptDataWithPublicKey("a hash", second, secondLength, m_publicKey.get()), AUTH_CODE_SUCCESS);
    // Random padding makes two encryptions of the same text differ, so equal outputs would mean
    // the padding is fixed.
    EXPECT_NE(Text(first, firstLength), Text(second, secondLength)) << "the padding must be random";

    const std::string reply = m_server.encryptForClient("a reply");
    PkiHandler::Buffer opened;
    // Preset to 99 so that a length left unwritten would show up as wrong.
    unsigned long openedLength = 99;
    ASSERT_EQ(m_handler.decryptEncryptedDataWithPrivateKey(
                  reply.data(), reply.size(), opened, openedLength, m_privateKey.get()),
        AUTH_CODE_SUCCESS);
    EXPECT_EQ(Text(opened, openedLength), "a reply");
}

TEST_F(PkiHandlerTest, EncryptsTextsUpToTheirFirstNulAndWithinTheModulus)
{
    struct Row
    {
        const char* name;
        std::string plaintext;
        int expected;
        std::string received;
    } rows[] = {
        { "the empty text", "", AUTH_CODE_SUCCESS, "" },
        { "the longest text", std::string(LARGEST_PLAINTEXT, 'x'), AUTH_CODE_SUCCESS,
            std::string(LARGEST_PLAINTEXT, 'x') },
        { "one byte too long", std::string(LARGEST_PLAINTEXT + 1, 'x'), AUTH_CODE_ENCRYPTION_FAILED, "" },
        { "a text with a NUL inside", std::string("ab\0cd", 5), AUTH_CODE_SUCCESS, "ab" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PkiHandler::Buffer out;
        unsigned long length = 0;
        ASSERT_EQ(
            m_handler.encryptDataWithPublicKey(row.plaintext.c_str(), out, length, m_publicKey.get()), row.expected);
        if (row.expected == AUTH_CODE_SUCCESS) {
            EXPECT_EQ(length, static_cast<unsigned long>(MODULUS_SIZE));
            EXPECT_EQ(m_server.decryptFromClient(Text(out, length)), row.received);
        }
    }
}

TEST_F(PkiHandlerTest, OpensOnlyWholeCiphertextsMadeForItsKey)
{
    // Every ciphertext is made from fixed padding, so each row has the same bytes, and the same outcome, in
    // every run. One of them begins with a zero byte: without it the rest is still the same number, which
    // the library would open were the length not held to the modulus.
    const std::string good = m_server.encryptForClient("code", 1);
    // The good ciphertext must not start with zero, so that dropping its first byte drops a
    // non-zero byte.
    ASSERT_NE(good[0], '\0');
    std::string leadingZero;
    // Tries seeds from 2 up until a ciphertext starts with a zero byte; seed 1 was already seen
    // not to, and the cap keeps the loop finite.
    for (std::uint32_t seed = 2; seed < 20000 && leadingZero.empty(); ++seed) {
        const std::string ciphertext = m_server.encryptForClient("code", seed);
        if (ciphertext[0] == '\0') {
            leadingZero = ciphertext;
        }
    }
    ASSERT_FALSE(leadingZero.empty());
    // Keys from the perpetual files, so its replies are made for a different client key than the
    // one the fixture loads.
    testsupport::ServerRsaKeys otherServer(
        DataFile("perpetualserverprivatekey.pem"), DataFile("perpetualclientpublickey.pem"));
    std::string flipped = good;
    // Flips one bit at offset 100 of the good ciphertext, within its 256 bytes.
    flipped[100] ^= 0x01;
    struct Row
    {
        const char* name;
        std::string ciphertext;
        EVP_PKEY* key;
        int expected;
    } rows[] = {
        { "as the server sends it", good, m_privateKey.get(), AUTH_CODE_SUCCESS },
        { "as the server sends it, beginning with a zero byte", leadingZero, m_privateKey.get(), AUTH_CODE_SUCCESS },
        { "one byte short", good.substr(1), m_privateKey.get(), AUTH_CODE_DECRYPTION_FAILED },
        { "one byte short, its leading zero byte dropped", leadingZero.substr(1), m_privateKey.get(),
            AUTH_CODE_DECRYPTION_FAILED },
        { "one byte short at its end", good.substr(0, good.size() - 1), m_privateKey.get(),
            AUTH_CODE_DECRYPTION_FAILED },
        { "one zero byte long", std::string(1, '\0') + good, m_privateKey.get(), AUTH_CODE_DECRYPTION_FAILED },
        { "empty", "", m_privateKey.get(), AUTH_CODE_DECRYPTION_FAILED },
        { "made for another key", otherServer.encryptForClient("code", 1), m_privateKey.get(),
            AUTH_CODE_DECRYPTION_FAILED },
        { "with a changed bit", flipped, m_privateKey.get(), AUTH_CODE_DECRYPTION_FAILED },
        { "with no key loaded", good, nullptr, AUTH_CODE_KEY_CONTEXT_FAILED },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PkiHandler::Buffer out;
        // Preset to 99 so the check below can show that a failed decryption sets the length back
        // to 0.
        unsigned long length = 99;
        EXPECT_EQ(m_handler.decryptEncryptedDataWithPrivateKey(
                      row.ciphertext.data(), row.ciphertext.size(), out, length, row.key),
            row.expected);
        if (row.expected == AUTH_CODE_SUCCESS) {
            EXPECT_EQ(Text(out, length), "code");
        } else if (row.expected == AUTH_CODE_DECRYPTION_FAILED) {
            // Only decryption failures are checked for a zero length; the row with no key loaded
            // checks the status alone.
            EXPECT_EQ(length, 0u);
        }
    }
    PkiHandler::Buffer out;
    unsigned long length = 0;
    // The cast selects the overload that takes a loaded key, not the one taking a file path, and a
    // null key gives AUTH_CODE_KEY_CONTEXT_FAILED.
    EXPECT_EQ(m_handler.encryptDataWithPublicKey("text", out, length, static_cast<EVP_PKEY*>(nullptr)),
        AUTH_CODE_KEY_CONTEXT_FAILED);
}

TEST_F(PkiHandlerTest, FileAndMemoryOverloadsReportTheFailedStep)
{
    const std::string serverPublicFile = DataFile("perpetualserverpublickey.pem");
    const std::string clientPrivateFile = DataFile("perpetualclientprivatekey.pem");
    const std::string notAKey = DataFile("notakey.pem");
    const std::string missing = DataFile("missing.pem");
    const std::string serverPublicPem = ReadFile(serverPublicFile);
    const std::string garbage = "-----BEGIN PUBLIC KEY-----\nnot base64\n-----END PUBLIC KEY-----\n";
    testsupport::ServerRsaKeys perpetualServer(
        DataFile("perpetualserverprivatekey.pem"), DataFile("perpetualclientpublickey.pem"));
    // Made for the perpetual client public key, so only the perpetual client private key used
    // below can open it.
    const std::string reply = perpetualServer.encryptForClient("code");
    const std::string clientPrivatePem = ReadFile(clientPrivateFile);

    auto encryptFile = [&](const std::string& file) {
        PkiHandler::Buffer out;
        unsigned long length = 0;
        return m_handler.encryptDataWithPublicKey("text", out, length, file.c_str());
    };
    auto encryptMemory = [&](const std::string& pem) {
        PkiHandler::Buffer out;
        unsigned long length = 0;
        return m_handler.encryptDataWithPublicKey("text", out, length, pem.c_str(), static_cast<int>(pem.size()));
    };
    auto decryptFile = [&](const std::string& file, const char* passphrase) {
        PkiHandler::Buffer out;
        unsigned long length = 0;
        const int result = m_handler.decryptEncryptedDataWithPrivateKey(
            reply.data(), reply.size(), out, length, file.c_str(), passphrase);
        // A successful decrypt must also give back the sent text; a failed one is checked by its
        // status alone.
        EXPECT_TRUE(result != AUTH_CODE_SUCCESS || Text(out, length) == "code");
        return result;
    };
    auto decryptMemory = [&](const std::string& pem, const char* passphrase) {
        PkiHandler::Buffer out;
        unsigned long length = 0;
        const int result = m_handler.decryptEncryptedDataWithPrivateKey(
            reply.data(), reply.size(), out, length, pem.c_str(), static_cast<int>(pem.size()), passphrase);
        EXPECT_TRUE(result != AUTH_CODE_SUCCESS || Text(out, length) == "code");
        return result;
    };
    struct Row
    {
        const char* name;
        std::function<int()> call;
        int expected;
    } rows[] = {
        { "encrypting with a key file", [&] { return encryptFile(serverPublicFile); }, AUTH_CODE_SUCCESS },
        { "encrypting with a missing key file", [&] { return encryptFile(missing); }, AUTH_CODE_KEY_FILE_OPEN_FAILED },
        { "encrypting with a file that holds no key", [&] { return encryptFile(notAKey); },
            AUTH_CODE_PUBLIC_KEY_READ_FAILED },
        { "encrypting with a key block", [&] { return encryptMemory(serverPublicPem); }, AUTH_CODE_SUCCESS },
        { "encrypting with a damaged key block", [&] { return encryptMemory(garbage); },
            AUTH_CODE_PUBLIC_KEY_READ_FAILED },
        { "decrypting with a protected key file and its passphrase",
            [&] { return decryptFile(clientPrivateFile, PERPETUAL_PASSPHRASE); }, AUTH_CODE_SUCCESS },
        { "decrypting with a missing key file", [&] { return decryptFile(missing, nullptr); },
            AUTH_CODE_KEY_FILE_OPEN_FAILED },
        { "decrypting with a file that holds no key", [&] { return decryptFile(notAKey, nullptr); },
            AUTH_CODE_PRIVATE_KEY_READ_FAILED },
        { "decrypting with a protected key file and no passphrase",
            [&] { return decryptFile(clientPrivateFile, nullptr); }, AUTH_CODE_PRIVATE_KEY_READ_FAILED },
        { "decrypting with a protected key file and a wrong passphrase",
            [&] { return decryptFile(clientPrivateFile, "wrong"); }, AUTH_CODE_PRIVATE_KEY_READ_FAILED },
        { "decrypting with a protected key block and its passphrase",
            [&] { return decryptMemory(clientPrivatePem, PERPETUAL_PASSPHRASE); }, AUTH_CODE_SUCCESS },
        { "decrypting with a damaged key block", [&] { return decryptMemory(garbage, nullptr); },
            AUTH_CODE_PUBLIC_KEY_READ_FAILED },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

TEST_F(PkiHandlerTest, PerpetualKeysModeReportsTheFirstFailedStep)
{
    const std::string publicFile = DataFile("perpetualserverpublickey.pem");
    const std::string privateFile = DataFile("perpetualclientprivatekey.pem");
    const std::string notAKey = DataFile("notakey.pem");
    const std::string missing = DataFile("missing.pem");
    struct Row
    {
        const char* name;
        std::string privateFile;
        std::string publicFile;
        const char* passphrase;
        int expected;
        // Which keys were handed back: the rows show the public key is read first, so a bad public
        // file loads neither key while a bad private file still leaves the public key loaded.
        bool publicLoaded;
        bool privateLoaded;
    } rows[] = {
        { "both keys", privateFile, publicFile, PERPETUAL_PASSPHRASE, AUTH_CODE_SUCCESS, true, true },
        { "no public key file", privateFile, "", PERPETUAL_PASSPHRASE, AUTH_CODE_KEY_FILE_OPEN_FAILED, false, false },
        { "a public key file without a key", privateFile, notAKey, PERPETUAL_PASSPHRASE,
            AUTH_CODE_PUBLIC_KEY_READ_FAILED, false, false },
        { "a missing private key file", missing, publicFile, PERPETUAL_PASSPHRASE, AUTH_CODE_KEY_FILE_OPEN_FAILED, true,
            false },
        { "a private key file without a key", notAKey, publicFile, PERPETUAL_PASSPHRASE,
            AUTH_CODE_PRIVATE_KEY_READ_FAILED, true, false },
        { "a protected private key and no passphrase", privateFile, publicFile, nullptr,
            AUTH_CODE_PRIVATE_KEY_READ_FAILED, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EVP_PKEY* privateKey = nullptr;
        EVP_PKEY* publicKey = nullptr;
        EXPECT_EQ(m_handler.perpetualKeysMode(
                      row.privateFile.c_str(), row.publicFile.c_str(), privateKey, publicKey, row.passphrase),
            row.expected);
        // Both keys are owned before they are checked, so a partly loaded pair is freed whatever
        // the outcome.
        Key ownedPrivate(privateKey);
        Key ownedPublic(publicKey);
        EXPECT_EQ(publicKey != nullptr, row.publicLoaded);
        EXPECT_EQ(privateKey != nullptr, row.privateLoaded);
    }
}

TEST_F(PkiHandlerTest, EphemeralKeysModeReportsTheFirstFailedStep)
{
    const std::string privatePem = SecuritySettings::clientPrivateKey();
    const std::string publicPem = SecuritySettings::serverPublicKey();
    struct Row
    {
        const char* name;
        const char* privatePem;
        const char* publicPem;
        int expected;
    } rows[] = {
        { "no public key text", privatePem.c_str(), nullptr, AUTH_CODE_KEY_BUFFER_FAILED },
        { "a damaged public key", privatePem.c_str(), "damaged", AUTH_CODE_BUILT_IN_PUBLIC_KEY_READ_FAILED },
        { "no private key text", nullptr, publicPem.c_str(), AUTH_CODE_KEY_BUFFER_FAILED },
        { "a damaged private key", "damaged", publicPem.c_str(), AUTH_CODE_PRIVATE_KEY_READ_FAILED },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EVP_PKEY* privateKey = nullptr;
        EVP_PKEY* publicKey = nullptr;
        // Each row gives one of the two texts as null or damaged, and the status names the text
        // that failed.
        EXPECT_EQ(m_handler.ephemeralKeysMode(row.privatePem, row.publicPem, privateKey, publicKey), row.expected);
        Key ownedPrivate(privateKey);
        Key ownedPublic(publicKey);
        // No private key is handed back in any row, whichever of the two texts failed.
        EXPECT_EQ(privateKey, nullptr);
    }
}

TEST_F(PkiHandlerTest, NewEncryptionKeyIsBackslashXAndThirtyTwoLowerHexDigits)
{
    const std::string first = m_handler.newEncryptionKey();
    const std::string second = m_handler.newEncryptionKey();
    for (const std::string& key : { first, second }) {
        // Thirty-four characters: a backslash, an x and 32 lower-case hex digits, that is 16
        // bytes.
        ASSERT_EQ(key.size(), 34u);
        EXPECT_EQ(key.substr(0, 2), "\\x");
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef", 2), std::string::npos) << key;
    }
    // Two calls give different keys, so each is drawn anew rather than fixed.
    EXPECT_NE(first, second);
}

TEST_F(PkiHandlerTest, PassphraseIsTheShippedOneUnlessTheSettingsHoldAnother)
{
    EXPECT_EQ(m_handler.getPassphrase(), "4127.3306180219442467205226421356");
    // Repeated calls return the same value while the settings are unchanged.
    EXPECT_EQ(m_handler.getPassphrase(), m_handler.getPassphrase());
    // The lookup is made again on each call, so a stored passphrase takes over at once.
    QSettings().setValue(SecuritySettings::CLIENT_PRIVATE_KEY_PASSPHRASE_KEY, "another passphrase");
    EXPECT_EQ(m_handler.getPassphrase(), "another passphrase");
}

} // namespace
