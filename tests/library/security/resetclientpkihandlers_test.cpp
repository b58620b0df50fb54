/*
 * Typed tests run the password and user-name reset handlers through the same checks. The
 * ResetPassword and ResetUserName traits say how to feed each handler its address, code and new
 * value, and how to read the three encrypted fields back from its request. Each test builds a
 * handler, fills it through set and calls encryptRequest. It then either opens every field with
 * the fixture's server keys or checks that a failure wrote nothing to the request. The fixture
 * registers the client resources before each test and keeps its settings, key-file variables and
 * server key pair for the test's whole run.
 */
#include "library/security/cryptographer.h"
#include "library/security/resetpasswordclientpkihandler.h"
#include "library/security/resetusernameclientpkihandler.h"
#include "schema/resetpasswordrequest3.pb.h"
#include "schema/resetusernamerequest3.pb.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/scopedenvironmentvariable.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <string>

namespace {

using testsupport::ScopedEnvironmentVariable;

// One encrypted field of a request as the tests see it: present is true only when both the bytes
// and their length field are set, so a request missing either half fails the check.
struct Pair
{
    bool present;
    std::string bytes;
    int length;
};

// What a test needs to know of each reset handler: how to give it the three values and where they travel.
struct ResetPassword
{
    using Handler = ResetPasswordClientPkiHandler;
    using Request = brv::data::ResetPasswordRequest;
    // The password is hashed and then encoded before it reaches the handler, and that encoded form
    // is what the first test expects to decrypt from the request.
    static std::string newValue() { return EncodePassword(HashPassword(std::string("new secret"))); }
    static void set(Handler& handler, const std::string& address, const std::string& code, const std::string& value)
    {
        handler.setUserEmailAddress(address);
        handler.setPasswordResetAuthcode(code);
        handler.setUserPassword(value);
    }
    static std::array<Pair, 3> pairs(const Request& r)
    {
        // The order address, code, value must match the expected array of the first test;
        // reordering these entries would pair each field with the wrong plaintext.
        return { { { r.has_encrypted_user_email_address() && r.has_encrypted_user_email_address_len(),
                       r.encrypted_user_email_address(), r.encrypted_user_email_address_len() },
            { r.has_encrypted_password_reset_authcode() && r.has_encrypted_password_reset_authcode_len(),
                r.encrypted_password_reset_authcode(), r.encrypted_password_reset_authcode_len() },
            { r.has_encrypted_user_password() && r.has_encrypted_user_password_len(), r.encrypted_user_password(),
                r.encrypted_user_password_len() } } };
    }
};

struct ResetUserName
{
    using Handler = ResetUserNameClientPkiHandler;
    using Request = brv::data::ResetUserNameRequest;
    static std::string newValue() { return HashUserName("jane.doe"); }
    static void set(Handler& handler, const std::string& address, const std::string& code, const std::string& value)
    {
        handler.setUserEmailAddress(address);
        handler.setUserNameResetAuthcode(code);
        handler.setUserName(value);
    }
    static std::array<Pair, 3> pairs(const Request& r)
    {
        return { { { r.has_encrypted_user_email_address() && r.has_encrypted_user_email_address_len(),
                       r.encrypted_user_email_address(), r.encrypted_user_email_address_len() },
            { r.has_encrypted_user_name_reset_authcode() && r.has_encrypted_user_name_reset_authcode_len(),
                r.encrypted_user_name_reset_authcode(), r.encrypted_user_name_reset_authcode_len() },
            { r.has_encrypted_user_name() && r.has_encrypted_user_name_len(), r.encrypted_user_name(),
                r.encrypted_user_name_len() } } };
    }
};

// Members are built before SetUp runs, so resources are registered only once the settings, the two
// environment variables and the server keys exist; all of them are torn down after each test.
template <typename Kind> class ResetClientPkiHandlerTest : public testing::Test
{
protected:
    void SetUp() override { securitytest::RegisterClientResources(); }

    testsupport::TemporarySettings m_settings;
    // Both key-file variables named by ClientPkiHandler are given std::nullopt through
    // ScopedEnvironmentVariable for as long as the fixture lives.
    ScopedEnvironmentVariable m_privateKeyFile { ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, std::nullopt };
    ScopedEnvironmentVariable m_publicKeyFile { ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, std::nullopt };
    testsupport::ServerRsaKeys m_server;
};

using ResetKinds = testing::Types<ResetPassword, ResetUserName>;
TYPED_TEST_SUITE(ResetClientPkiHandlerTest, ResetKinds);

TYPED_TEST(ResetClientPkiHandlerTest, SendsTheThreeValuesEncryptedForTheServerInOrder)
{
    const std::string value = TypeParam::newValue();
    // Stops the test at once if a trait's newValue is not 64 characters, for either kind, rather
    // than going on to check a value of another size.
    ASSERT_EQ(value.size(), 64u);
    typename TypeParam::Handler handler;
    TypeParam::set(handler, "jane@example.org", "abc234", value);
    typename TypeParam::Request request;
    ASSERT_EQ(handler.encryptRequest(request), AUTH_CODE_SUCCESS);
    const std::string expected[] = { "jane@example.org", "abc234", value };
    const std::array<Pair, 3> pairs = TypeParam::pairs(request);
    // Each field must be present, carry a length equal to its byte count, and open with the
    // server's keys to the plaintext at the same index of expected.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Labels any failure with the plaintext expected, since the loop index alone does not name
        // the field.
        SCOPED_TRACE(expected[i]);
        EXPECT_TRUE(pairs[i].present);
        EXPECT_EQ(pairs[i].length, static_cast<int>(pairs[i].bytes.size()));
        EXPECT_EQ(this->m_server.decryptFromClient(pairs[i].bytes), expected[i]);
    }
}

TYPED_TEST(ResetClientPkiHandlerTest, AValueThatDoesNotEncryptLeavesTheRequestEmpty)
{
    // One character over serverKeySize() - 11; were the key 256 bytes, that is 246 characters,
    // which encryptRequest must reject.
    const std::string tooLong(this->m_server.serverKeySize() - 11 + 1, 'x');
    // Each row spoils exactly one of the three values, so a failure at every position in the
    // encryption order is checked on its own.
    struct Row
    {
        const char* name;
        std::string address;
        std::string code;
        std::string value;
    } rows[] = {
        { "the address", tooLong, "abc234", "value" },
        { "the code, after the address encrypted", "jane@example.org", tooLong, "value" },
        { "the new value", "jane@example.org", "abc234", tooLong },
    };
    // The middle row shows that the address is encrypted first, yet the request must still come
    // back empty, so the handler may not keep a field before all three succeed.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        typename TypeParam::Handler handler;
        TypeParam::set(handler, row.address, row.code, row.value);
        typename TypeParam::Request request;
        EXPECT_EQ(handler.encryptRequest(request), AUTH_CODE_ENCRYPTION_FAILED);
        // A serialized size of zero means no field of the request was set at all, not even the
        // address that did encrypt.
        EXPECT_EQ(request.ByteSizeLong(), 0u) << "the request was touched";
    }
}

} // namespace
