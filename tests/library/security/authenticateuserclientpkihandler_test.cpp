/*
 * Tests AuthenticateUserClientPkiHandler on both legs of a logon. encryptRequest puts the name
 * hash, the password hash and a client time stamp into the request, each encrypted for the server.
 * decryptReply opens every pair of a server reply into a User. A ServerRsaKeys object plays the
 * server: it decrypts what the handler sends and encrypts reply texts for the client. The fixture
 * empties the settings and unsets the key file variables, and the failure tests check result codes
 * and how much of the request or User is written before the failure.
 */
#include "library/security/authenticateuserclientpkihandler.h"
#include "library/security/cryptographer.h"
#include "library/security/securitysettings.h"
#include "schema/authenticateuserreply3.pb.h"
#include "schema/authenticateuserrequest3.pb.h"
#include "schema/logontext.h"
#include "schema/user3.pb.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/scopedenvironmentvariable.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <QSettings>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

using brv::data::AuthenticateUserReply;
using brv::data::AuthenticateUserRequest;
using brv::data::User;
using testsupport::ScopedEnvironmentVariable;

// ReadSessionKey turns this text into the sixteen bytes the logon test lists, the last of them
// 0xff.
const std::string SESSION_KEY_TEXT = "\\x000102030405060708090a0b0c0d0eff";
// Sent back in the password pair and expected unchanged in the security descriptor.
const std::string STORED_PASSWORD = "00096B608B97D1139F4099A29FD0B8079CD1B3F70760B6D6B10F71C429060C5E";

// The plain texts of a good reply, by the name of the pair after "encrypted_".
std::map<std::string, std::string> GoodReplyTexts()
{
    // Signed texts land in unsigned descriptor fields as their 32-bit pattern: audits
    // "-2147483648" gives 0x80000000 and permissions "-2147483647" gives 0x80000001, as GoodUser
    // expects. The empty middle name and expiration date are still sent as pairs and read back as
    // set, empty values.
    return {
        { "server_time_stamp", "2025-01-31 13:45:07.123456" },
        { "encryption_key", SESSION_KEY_TEXT },
        { "session_id", "123456" },
        { "user_id", "42" },
        { "user_group_id", "7" },
        { "user_name", "7F3628FFC5ABFA866D145E8CF2508D527342D320A635F03D37C888DA3E5518E0" },
        { "user_last_name", "Doe" },
        { "user_first_name", "Jane" },
        { "user_middle_name", "" },
        { "user_description", "Head of records" },
        { "user_email_address", "jane@example.org" },
        { "user_properties", "1" },
        { "user_creation_date", "2024-03-05 14:07:09" },
        { "active", "1" },
        { "active_region", "Europe/London" },
        { "active_from", "08:00:00" },
        { "active_to", "17:00:00" },
        { "audits", "-2147483648" },
        { "password", STORED_PASSWORD },
        { "permissions", "-2147483647" },
        { "session_duration", "30" },
        { "expiration_date", "" },
        { "expiration_action", "0" },
        { "user_security_descriptor_password_length", "8" },
        { "user_folder_id", "100" },
        { "user_message_folder_id", "200" },
    };
}

// The user that GoodReplyTexts describes.
User GoodUser()
{
    // Fields are set in the order the reply is read, which the refused-reply rows count. The user
    // id is the first value, the user name the third, the last name the fourth, permissions the
    // seventeenth, the user folder id the twenty-second and the message folder id the
    // twenty-third.
    User user;
    user.set_user_id(42);
    user.set_user_group_id(7);
    user.set_user_name("7F3628FFC5ABFA866D145E8CF2508D527342D320A635F03D37C888DA3E5518E0");
    user.set_user_last_name("Doe");
    user.set_user_first_name("Jane");
    user.set_user_middle_name("");
    user.set_user_description("Head of records");
    user.set_user_email_address("jane@example.org");
    user.set_user_properties(1);
    user.set_user_creation_date("2024-03-05 14:07:09");
    brv::data::SecurityDescriptor* descriptor = user.mutable_user_security_descriptor();
    descriptor->set_active(1);
    descriptor->set_active_region("Europe/London");
    descriptor->set_active_from("08:00:00");
    descriptor->set_active_to("17:00:00");
    descriptor->set_audits(0x80000000u);
    descriptor->set_password(STORED_PASSWORD);
    descriptor->set_permissions(0x80000001u);
    descriptor->set_session_duration(30);
    descriptor->set_expiration_date("");
    descriptor->set_expiration_action(0);
    user.set_user_security_descriptor_password_length(8);
    user.set_user_folder_id(100);
    user.set_user_message_folder_id(200);
    return user;
}

// Writes one encrypted pair of the reply through its descriptor, as the server fills it.
void SetPair(AuthenticateUserReply& reply, const std::string& name, const std::string& bytes, int length)
{
    // Looks both fields up by name through reflection, so one helper serves every pair. A failed
    // ASSERT here returns only from SetPair, not from the calling test, though the failure is
    // still recorded.
    const google::protobuf::Descriptor* descriptor = reply.GetDescriptor();
    const google::protobuf::FieldDescriptor* bytesField = descriptor->FindFieldByName("encrypted_" + name);
    const google::protobuf::FieldDescriptor* lengthField = descriptor->FindFieldByName("encrypted_" + name + "_len");
    ASSERT_NE(bytesField, nullptr) << name;
    ASSERT_NE(lengthField, nullptr) << name;
    reply.GetReflection()->SetString(&reply, bytesField, bytes);
    reply.GetReflection()->SetInt32(&reply, lengthField, length);
}

class AuthenticateUserClientPkiHandlerTest : public testing::Test
{
protected:
    // Runs before every test body, so every handler a test builds finds the client resources
    // registered.
    void SetUp() override { securitytest::RegisterClientResources(); }

    // A reply as the server builds it, every pair encrypted under the client public key.
    AuthenticateUserReply Reply(const std::map<std::string, std::string>& texts)
    {
        // All three server flags start true, so only the pairs decide the outcome. Each length is
        // the true ciphertext size, which tests then alter to build bad replies.
        AuthenticateUserReply reply;
        reply.set_user_name_found(true);
        reply.set_user_password_decoded(true);
        reply.set_user_session_inserted(true);
        for (const auto& [name, text] : texts) {
            const std::string ciphertext = m_server.encryptForClient(text);
            SetPair(reply, name, ciphertext, static_cast<int>(ciphertext.size()));
        }
        return reply;
    }

    testsupport::TemporarySettings m_settings;
    // Both key file variables are unset for each test, so the handler uses the shipped keys that
    // m_server matches.
    ScopedEnvironmentVariable m_privateKeyFile { ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, std::nullopt };
    ScopedEnvironmentVariable m_publicKeyFile { ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, std::nullopt };
    testsupport::ServerRsaKeys m_server;
};

TEST_F(AuthenticateUserClientPkiHandlerTest, LogonRoundTrip)
{
    testsupport::AceLogCapture log;
    // Clock readings taken on either side of construction bracket the client time stamp checked
    // further down. second_clock drops fractions, as the stamp's whole-second form does.
    const boost::posix_time::ptime before = boost::posix_time::second_clock::universal_time();
    AuthenticateUserClientPkiHandler handler;
    const boost::posix_time::ptime after = boost::posix_time::second_clock::universal_time();
    const std::string nameHash = HashUserName("alice");
    const std::string passwordHash = HashPassword(std::string("secret"));
    handler.setUserNameHash(nameHash);
    handler.setUserPasswordHash(passwordHash);

    AuthenticateUserRequest request;
    ASSERT_EQ(handler.encryptRequest(request), AUTH_CODE_SUCCESS);
    // RSA output is as long as the key modulus, so every ciphertext and its stated length must
    // equal the server key size, whatever the plaintext length.
    const std::pair<const std::string&, int> pairs[] = {
        { request.encrypted_user_name(), request.encrypted_user_name_len() },
        { request.encrypted_user_password(), request.encrypted_user_password_len() },
        { request.encrypted_client_time_stamp(), request.encrypted_client_time_stamp_len() },
    };
    for (const auto& [bytes, length] : pairs) {
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(m_server.serverKeySize()));
        EXPECT_EQ(length, m_server.serverKeySize());
    }
    EXPECT_EQ(m_server.decryptFromClient(request.encrypted_user_name()), nameHash);
    EXPECT_EQ(m_server.decryptFromClient(request.encrypted_user_password()), passwordHash);
    const std::optional<std::string> timestamp = m_server.decryptFromClient(request.encrypted_client_time_stamp());
    ASSERT_TRUE(timestamp);
    // The stamp is ISO extended with no fraction or zone, which from_iso_extended_string can
    // parse. The handler must report the same text it sent.
    EXPECT_THAT(*timestamp, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(*timestamp, handler.getClientTimestamp());
    const boost::posix_time::ptime sent = boost::posix_time::from_iso_extended_string(*timestamp);
    EXPECT_LE(before, sent);
    EXPECT_LE(sent, after);

    User user;
    // A good reply must give exactly the user that GoodUser builds, field for field.
    ASSERT_EQ(handler.decryptReply(Reply(GoodReplyTexts()), user), AUTH_CODE_SUCCESS);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(user, GoodUser()))
        << user.DebugString() << "\nexpected\n"
        << GoodUser().DebugString();
    // Checked apart from the comparison: the empty middle name must still be set, not left out.
    EXPECT_TRUE(user.has_user_middle_name());
    EXPECT_EQ(handler.getDecryptedServerTimestamp(), "2025-01-31 13:45:07.123456");
    EXPECT_EQ(handler.getDecryptedServerSessionId(), "123456");
    EXPECT_EQ(handler.getDecryptedServerEncryptionKey(), SESSION_KEY_TEXT);
    const std::optional<brv::data::SessionKey> key
        = brv::data::ReadSessionKey(handler.getDecryptedServerEncryptionKey());
    ASSERT_TRUE(key);
    const brv::data::SessionKey expected
        = { 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0xff };
    EXPECT_EQ(*key, expected);
    EXPECT_TRUE(log.entries().empty()) << "a logon logs nothing, least of all its hashes and keys";
}

TEST_F(AuthenticateUserClientPkiHandlerTest, RefusedRepliesGiveTheirResultCodeWithoutThrowing)
{
    // A session id encrypted under the perpetual pair's client public key, which the shipped
    // private key the handler holds cannot open.
    const std::string anotherKeyCiphertext = testsupport::ServerRsaKeys(
        securitytest::DataFile("perpetualserverprivatekey.pem"), securitytest::DataFile("perpetualclientpublickey.pem"))
                                                 .encryptForClient("123456", 1);
    struct Row
    {
        const char* name;
        // changeTexts alters a plain text before encryption, and changeReply alters the encrypted
        // reply afterwards. Either one may be empty.
        std::function<void(std::map<std::string, std::string>&)> changeTexts;
        std::function<void(AuthenticateUserReply&)> changeReply;
        // The user values set before the failure, by their place in the reply; 0 leaves the user untouched.
        int valuesSet;
    } rows[] = {
        { "a missing session id pair", [](auto& texts) { texts.erase("session_id"); }, nullptr, 0 },
        { "an empty key text", [](auto& texts) { texts["encryption_key"] = ""; }, nullptr, 0 },
        { "an empty server time stamp", [](auto& texts) { texts["server_time_stamp"] = ""; }, nullptr, 0 },
        { "a session id made for another key", nullptr,
            [&](AuthenticateUserReply& reply) { SetPair(reply, "session_id", anotherKeyCiphertext, 256); }, 0 },
        { "a last name pair with length 0", nullptr,
            [](AuthenticateUserReply& reply) { reply.set_encrypted_user_last_name_len(0); }, 3 },
        { "a last name pair with a negative length", nullptr,
            [](AuthenticateUserReply& reply) { reply.set_encrypted_user_last_name_len(-256); }, 3 },
        { "a last name pair with a length beyond its bytes", nullptr,
            [](AuthenticateUserReply& reply) { reply.set_encrypted_user_last_name_len(257); }, 3 },
        { "a last name pair with fewer bytes than its length", nullptr,
            [](AuthenticateUserReply& reply) {
                // Cuts the ciphertext to 100 bytes while its stated length stays 256, so the
                // length overruns the bytes.
                reply.set_encrypted_user_last_name(reply.encrypted_user_last_name().substr(0, 100));
            },
            3 },
        { "2147483648 as permissions", [](auto& texts) { texts["permissions"] = "2147483648"; }, nullptr, 16 },
        { "an empty user id", [](auto& texts) { texts["user_id"] = ""; }, nullptr, 0 },
        { "a word as the message folder id", [](auto& texts) { texts["user_message_folder_id"] = "folder"; }, nullptr,
            22 },
    };
    // Each row starts from the good texts. The session id, key and time stamp failures all expect
    // 0, so those pairs are checked before any user value is set. Every bad last name length, like
    // too few bytes, expects 3. "2147483648" fails because it does not fit a signed 32-bit number,
    // even though permissions is unsigned.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<std::string, std::string> texts = GoodReplyTexts();
        if (row.changeTexts) {
            row.changeTexts(texts);
        }
        AuthenticateUserReply reply = Reply(texts);
        if (row.changeReply) {
            row.changeReply(reply);
        }
        AuthenticateUserClientPkiHandler handler;
        User user;
        int result = AUTH_CODE_SUCCESS;
        // The result starts as success, so a throw caught by EXPECT_NO_THROW also fails the next
        // check.
        EXPECT_NO_THROW(result = handler.decryptReply(reply, user));
        EXPECT_EQ(result, AUTH_CODE_DECRYPTION_FAILED);
        if (row.valuesSet == 0) {
            // A size of 0 means no field of the user was written at all.
            EXPECT_EQ(user.ByteSizeLong(), 0u) << user.DebugString();
        }
        // The values before the failing one stay set, the failing one and those after it are not.
        EXPECT_EQ(user.has_user_id(), row.valuesSet >= 1);
        EXPECT_EQ(user.has_user_name(), row.valuesSet >= 3);
        EXPECT_EQ(user.has_user_last_name(), row.valuesSet >= 4);
        EXPECT_EQ(user.has_user_folder_id(), row.valuesSet >= 22);
        // The message folder id is the last value, so no refused row ever gets it set.
        EXPECT_FALSE(user.has_user_message_folder_id());
    }
}

TEST_F(AuthenticateUserClientPkiHandlerTest, NumberTextsReadAsTheirLeadingDecimal)
{
    struct Row
    {
        const char* text;
        std::int32_t userId;
    } rows[] = { { " 42xyz", 42 }, { "42 ", 42 }, { "-7", -7 }, { "+2147483647", 2147483647 } };
    // Leading spaces and a sign are accepted, reading stops at the first non-digit, and the
    // largest 32-bit value is kept. A text with no digits is refused, as the refused-reply rows
    // show.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::map<std::string, std::string> texts = GoodReplyTexts();
        texts["user_id"] = row.text;
        AuthenticateUserClientPkiHandler handler;
        User user;
        ASSERT_EQ(handler.decryptReply(Reply(texts), user), AUTH_CODE_SUCCESS);
        EXPECT_EQ(user.user_id(), row.userId);
    }
}

TEST_F(AuthenticateUserClientPkiHandlerTest, SendsNothingWhenAValueDoesNotEncrypt)
{
    struct Row
    {
        const char* name;
        std::string nameHash;
        std::string passwordHash;
        const char* serverPublicKey;
        int expected;
    } rows[] = {
        { "a password hash longer than the key allows", std::string(64, 'A'), std::string(300, 'B'), nullptr,
            AUTH_CODE_ENCRYPTION_FAILED },
        { "a server public key that does not load", std::string(64, 'A'), std::string(64, 'B'), "damaged",
            AUTH_CODE_KEY_CONTEXT_FAILED },
    };
    // The first row uses the shipped key with a 300-byte password hash, longer than one RSA block
    // under it. The second row stores a server public key setting that does not parse.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSettings settings;
        if (row.serverPublicKey != nullptr) {
            settings.setValue(SecuritySettings::SERVER_PUBLIC_KEY_KEY, row.serverPublicKey);
        } else {
            settings.remove(SecuritySettings::SERVER_PUBLIC_KEY_KEY);
        }
        // Synced before the handler is built, so the handler reads the changed setting.
        settings.sync();
        AuthenticateUserClientPkiHandler handler;
        handler.setUserNameHash(row.nameHash);
        handler.setUserPasswordHash(row.passwordHash);
        AuthenticateUserRequest request;
        EXPECT_EQ(handler.encryptRequest(request), row.expected);
        // A failure on any one value must leave the request with no pair at all, not a partial
        // one.
        EXPECT_EQ(request.ByteSizeLong(), 0u) << "the request was touched";
    }
}

TEST_F(AuthenticateUserClientPkiHandlerTest, EmptyHashesAreRefused)
{
    AuthenticateUserClientPkiHandler handler;
    handler.setUserNameHash("name hash");
    // An empty hash does not replace one already set, so the earlier name and password hashes are
    // what the server decrypts.
    handler.setUserNameHash("");
    handler.setUserPasswordHash("password hash");
    handler.setUserPasswordHash("");
    AuthenticateUserRequest request;
    ASSERT_EQ(handler.encryptRequest(request), AUTH_CODE_SUCCESS);
    EXPECT_EQ(m_server.decryptFromClient(request.encrypted_user_name()), "name hash");
    EXPECT_EQ(m_server.decryptFromClient(request.encrypted_user_password()), "password hash");
}

} // namespace
