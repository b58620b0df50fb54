/*
 * Tests how ClientPkiHandler finds and keeps its key pair: the shipped keys by default, key files
 * named by environment variables together with a passphrase, or keys stored in the settings.
 * ProbeHandler exposes the protected encrypt and decrypt helpers and the loaded key pointers.
 * Tests use it to round-trip texts against a ServerRsaKeys playing the server, and compare
 * pointers to see when keys are shared. The fixture empties the settings and unsets all three
 * variables, and each test sets what it needs in scoped objects.
 */
#include "library/security/clientpkihandler.h"
#include "library/security/securitysettings.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/scopedenvironmentvariable.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace {

using securitytest::DataFile;
using securitytest::ReadFile;
using testsupport::ScopedEnvironmentVariable;

// The passphrase that opens perpetualclientprivatekey.pem. With "wrong" or with none, the private
// key does not load.
constexpr const char* PERPETUAL_PASSPHRASE = "perpetual-test-passphrase";

// Exposes the keys the handler loaded, as the request handlers built on it use them.
class ProbeHandler : public ClientPkiHandler
{
public:
    // The ciphertext of a text under the handler's server public key, or nothing with the result code.
    std::optional<std::string> encrypt(const std::string& plaintext, int* result = nullptr)
    {
        // Only the text up to its first NUL is encrypted, because c_str is passed without a size.
        // The ciphertext length comes back through the out parameter.
        Buffer out;
        unsigned long length = 0;
        const int code = encryptDataWithPublicKey(plaintext.c_str(), out, length, m_publicKey.get());
        if (result != nullptr) {
            *result = code;
        }
        // The code is stored before this check, so callers can see why nothing was returned.
        if (code != AUTH_CODE_SUCCESS) {
            return std::nullopt;
        }
        return std::string(reinterpret_cast<const char*>(out.get()), length);
    }

    std::optional<std::string> decrypt(const std::string& ciphertext, int* result = nullptr)
    {
        // Unlike encrypt, the ciphertext goes in with its size, so embedded zero bytes are kept.
        Buffer out;
        unsigned long length = 0;
        const int code
            = decryptEncryptedDataWithPrivateKey(ciphertext.data(), ciphertext.size(), out, length, m_privateKey.get());
        if (result != nullptr) {
            *result = code;
        }
        if (code != AUTH_CODE_SUCCESS) {
            return std::nullopt;
        }
        return std::string(reinterpret_cast<const char*>(out.get()), length);
    }

    // Raw pointers let tests tell whether two handlers hold the same loaded key object.
    const EVP_PKEY* privateKey() const { return m_privateKey.get(); }
    const EVP_PKEY* publicKey() const { return m_publicKey.get(); }
};

class ClientPkiHandlerTest : public testing::Test
{
protected:
    void SetUp() override { securitytest::RegisterClientResources(); }

    testsupport::TemporarySettings m_settings;
    // No test sees the environment of the machine it runs on.
    ScopedEnvironmentVariable m_privateKeyFile { ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, std::nullopt };
    ScopedEnvironmentVariable m_passphrase { ClientPkiHandler::PRIVATE_KEY_PASSPHRASE_VARIABLE, std::nullopt };
    ScopedEnvironmentVariable m_publicKeyFile { ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, std::nullopt };
    // Default construction gives the server side of the shipped keys.
    testsupport::ServerRsaKeys m_shippedServer;
};

// Server side of the perpetual test pair. It decrypts what is encrypted under
// perpetualserverpublickey.pem and encrypts for the client whose key is
// perpetualclientprivatekey.pem.
testsupport::ServerRsaKeys PerpetualServer()
{
    return testsupport::ServerRsaKeys(
        DataFile("perpetualserverprivatekey.pem"), DataFile("perpetualclientpublickey.pem"));
}

TEST_F(ClientPkiHandlerTest, UsesTheShippedKeysWhenNoKeyFileIsNamed)
{
    // An unset variable and a variable set to an empty value must both fall back to the shipped
    // keys.
    for (const std::optional<std::string>& privateKeyFile :
        { std::optional<std::string>(), std::optional<std::string>("") }) {
        SCOPED_TRACE(privateKeyFile ? "the variable set to an empty value" : "the variable unset");
        ScopedEnvironmentVariable variable(ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, privateKeyFile);
        ProbeHandler handler;
        const std::optional<std::string> request = handler.encrypt("name hash");
        ASSERT_TRUE(request);
        // 256 bytes is the length of every RSA ciphertext under the shipped server key.
        EXPECT_EQ(request->size(), 256u);
        EXPECT_EQ(m_shippedServer.decryptFromClient(*request), "name hash");
        EXPECT_EQ(handler.decrypt(m_shippedServer.encryptForClient("session id")), "session id");
    }
}

TEST_F(ClientPkiHandlerTest, UsesTheNamedKeyFilesWithTheirPassphrase)
{
    ScopedEnvironmentVariable privateKeyFile(
        ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, DataFile("perpetualclientprivatekey.pem"));
    ScopedEnvironmentVariable passphrase(ClientPkiHandler::PRIVATE_KEY_PASSPHRASE_VARIABLE, PERPETUAL_PASSPHRASE);
    ScopedEnvironmentVariable publicKeyFile(
        ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, DataFile("perpetualserverpublickey.pem"));
    testsupport::ServerRsaKeys server = PerpetualServer();
    ProbeHandler handler;
    const std::optional<std::string> request = handler.encrypt("name hash");
    ASSERT_TRUE(request);
    EXPECT_EQ(server.decryptFromClient(*request), "name hash");
    // Opened with another key it does not give the text (it may, rarely, give other bytes).
    EXPECT_NE(m_shippedServer.decryptFromClient(*request), std::optional<std::string>("name hash"));
    EXPECT_EQ(handler.decrypt(server.encryptForClient("session id")), "session id");
    // With both files loaded under the right passphrase, the perpetual key mode reports success.
    EXPECT_EQ(handler.perpetualKeysMode(), AUTH_CODE_SUCCESS);
}

TEST_F(ClientPkiHandlerTest, KeysReadOnceAreSharedUntilWhatTheyAreReadFromChanges)
{
    ProbeHandler shipped;
    ProbeHandler again;
    ASSERT_NE(shipped.privateKey(), nullptr);
    // Two handlers built from the same source share the very same key objects, not equal copies.
    EXPECT_EQ(again.privateKey(), shipped.privateKey());
    EXPECT_EQ(again.publicKey(), shipped.publicKey());

    // Key files are compared by their content, not their names.
    QTemporaryDir directory;
    const std::string privateFile = directory.filePath("private.pem").toStdString();
    const std::string publicFile = directory.filePath("public.pem").toStdString();
    const auto write = [](const std::string& path, const std::string& text) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
    };
    write(privateFile, ReadFile(DataFile("perpetualclientprivatekey.pem")));
    write(publicFile, ReadFile(DataFile("perpetualserverpublickey.pem")));
    ScopedEnvironmentVariable privateKeyFile(ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, privateFile);
    ScopedEnvironmentVariable passphrase(ClientPkiHandler::PRIVATE_KEY_PASSPHRASE_VARIABLE, PERPETUAL_PASSPHRASE);
    ScopedEnvironmentVariable publicKeyFile(ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, publicFile);
    ProbeHandler fromFiles;
    ProbeHandler fromTheSameFiles;
    ASSERT_NE(fromFiles.publicKey(), nullptr);
    // Content unlike the shipped keys gives new key objects, while a second handler on the same
    // files shares the first handler's keys.
    EXPECT_NE(fromFiles.privateKey(), shipped.privateKey());
    EXPECT_EQ(fromTheSameFiles.privateKey(), fromFiles.privateKey());
    EXPECT_EQ(fromTheSameFiles.publicKey(), fromFiles.publicKey());

    // Overwrites the public key file in place with the shipped server public key from the
    // settings. The path is the same but the content is new, so a new key object is read and the
    // shipped server can open what it encrypts.
    write(publicFile, SecuritySettings::serverPublicKey());
    ProbeHandler replaced;
    EXPECT_NE(replaced.publicKey(), fromFiles.publicKey());
    const std::optional<std::string> request = replaced.encrypt("name hash");
    ASSERT_TRUE(request);
    EXPECT_EQ(m_shippedServer.decryptFromClient(*request), "name hash");

    // A passphrase that does not open the key is never answered with the keys read under the right one.
    ScopedEnvironmentVariable wrongPassphrase(ClientPkiHandler::PRIVATE_KEY_PASSPHRASE_VARIABLE, "wrong");
    ProbeHandler refused;
    EXPECT_EQ(refused.privateKey(), nullptr);
}

TEST_F(ClientPkiHandlerTest, KeyFilesThatDoNotLoadLeaveEveryOperationFailing)
{
    const std::string privateFile = DataFile("perpetualclientprivatekey.pem");
    const std::string publicFile = DataFile("perpetualserverpublickey.pem");
    struct Row
    {
        const char* name;
        std::optional<std::string> publicFile;
        std::optional<std::string> passphrase;
        int expected;
    } rows[] = {
        { "a private key file without a public key file", std::nullopt, PERPETUAL_PASSPHRASE,
            AUTH_CODE_KEY_FILE_OPEN_FAILED },
        { "a wrong passphrase", publicFile, "wrong", AUTH_CODE_PRIVATE_KEY_READ_FAILED },
        { "no passphrase for a protected key", publicFile, std::nullopt, AUTH_CODE_PRIVATE_KEY_READ_FAILED },
    };
    // The private key file stays the same in every row; only the public file and the passphrase
    // change. A missing public file makes decrypt fail too, so a failed load blocks both
    // operations. Encrypt is checked only in the row where no public key can exist.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnvironmentVariable privateKeyFile(ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, privateFile);
        ScopedEnvironmentVariable passphrase(ClientPkiHandler::PRIVATE_KEY_PASSPHRASE_VARIABLE, row.passphrase);
        ScopedEnvironmentVariable publicKeyFile(ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, row.publicFile);
        ProbeHandler handler;
        int decrypted = AUTH_CODE_SUCCESS;
        EXPECT_EQ(handler.decrypt(PerpetualServer().encryptForClient("code"), &decrypted), std::nullopt);
        EXPECT_NE(decrypted, AUTH_CODE_SUCCESS);
        if (!row.publicFile) {
            int encrypted = AUTH_CODE_SUCCESS;
            EXPECT_EQ(handler.encrypt("text", &encrypted), std::nullopt);
            EXPECT_NE(encrypted, AUTH_CODE_SUCCESS);
        }
        // perpetualKeysMode names the step that failed: opening a key file or reading the private
        // key.
        EXPECT_EQ(handler.perpetualKeysMode(), row.expected);
    }
}

TEST_F(ClientPkiHandlerTest, ReplacingTheKeySettingsReplacesTheKeys)
{
    // Keys stored in the settings, with no variable set, are used in place of the shipped ones.
    QSettings settings;
    settings.setValue(SecuritySettings::SERVER_PUBLIC_KEY_KEY,
        QString::fromStdString(ReadFile(DataFile("perpetualserverpublickey.pem"))));
    settings.setValue(SecuritySettings::CLIENT_PRIVATE_KEY_KEY,
        QString::fromStdString(ReadFile(DataFile("perpetualclientprivatekey.pem"))));
    settings.setValue(SecuritySettings::CLIENT_PRIVATE_KEY_PASSPHRASE_KEY, PERPETUAL_PASSPHRASE);
    settings.sync();
    testsupport::ServerRsaKeys server = PerpetualServer();
    {
        ProbeHandler handler;
        const std::optional<std::string> request = handler.encrypt("name hash");
        ASSERT_TRUE(request);
        EXPECT_EQ(server.decryptFromClient(*request), "name hash");
        EXPECT_EQ(handler.decrypt(server.encryptForClient("session id")), "session id");
    }

    // A server public key setting that does not parse leaves encrypt failing and reports the
    // built-in public key read as failed.
    settings.setValue(SecuritySettings::SERVER_PUBLIC_KEY_KEY, "damaged");
    settings.sync();
    ProbeHandler damaged;
    EXPECT_EQ(damaged.encrypt("name hash"), std::nullopt);
    EXPECT_EQ(damaged.ephemeralKeysMode(), AUTH_CODE_BUILT_IN_PUBLIC_KEY_READ_FAILED);

    // Removing the whole Security group returns the same object to the shipped keys. The mode
    // check comes before encrypt because ProbeHandler::encrypt uses m_publicKey as it stands and
    // loads nothing itself.
    settings.remove("Security");
    settings.sync();
    EXPECT_EQ(damaged.ephemeralKeysMode(), AUTH_CODE_SUCCESS);
    const std::optional<std::string> request = damaged.encrypt("name hash");
    ASSERT_TRUE(request);
    EXPECT_EQ(m_shippedServer.decryptFromClient(*request), "name hash");
}

TEST_F(ClientPkiHandlerTest, AKeyThatDoesNotLoadIsLoggedWithoutKeyMaterial)
{
    const std::string wrongPassphrase = "a wrong passphrase 7Q";
    QSettings settings;
    settings.setValue(SecuritySettings::CLIENT_PRIVATE_KEY_KEY,
        QString::fromStdString(ReadFile(DataFile("perpetualclientprivatekey.pem"))));
    settings.setValue(SecuritySettings::CLIENT_PRIVATE_KEY_PASSPHRASE_KEY, QString::fromStdString(wrongPassphrase));
    settings.sync();
    // Capture starts after the settings are written, so only the handler's own loading is logged.
    testsupport::AceLogCapture log;
    ProbeHandler handler;
    EXPECT_EQ(handler.decrypt(m_shippedServer.encryptForClient("code")), std::nullopt);
    // The error must name the failed check and the source file.
    EXPECT_TRUE(log.contains(LM_ERROR, "AUTH_CODE_SUCCESS == authcode"));
    EXPECT_TRUE(log.contains(LM_ERROR, "clientpkihandler.cpp"));
    // No entry may hold the passphrase or a PEM private key marker.
    for (const testsupport::AceLogCapture::Entry& entry : log.entries()) {
        EXPECT_EQ(entry.text.find(wrongPassphrase), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("PRIVATE KEY"), std::string::npos) << entry.text;
    }
}

} // namespace
