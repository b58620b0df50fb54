/*
 * Typed tests run the password-reset and user-name-reset verify handlers through the same checks.
 * Two traits name each kind's handler, request and reply types, and say how to write the encrypted
 * code into a reply and read the decrypted one back. On the way out, a test sets an address, calls
 * encryptRequest and opens the result with the fixture's server keys. On the way back, the server
 * keys encrypt a code, a trait writes it into a reply, and decryptReply must recover it or fail.
 * The fixture registers resources in SetUp and holds settings, key-file variables and server keys
 * for each test.
 */
#include "library/security/verifypasswordresetclientpkihandler.h"
#include "library/security/verifyusernameresetclientpkihandler.h"
#include "schema/verifypasswordresetreply3.pb.h"
#include "schema/verifypasswordresetrequest3.pb.h"
#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"
#include "tests/library/security/securitytestresources.h"
#include "tests/support/scopedenvironmentvariable.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using testsupport::ScopedEnvironmentVariable;

// What a test needs to know of each verify handler: its records, and where the code travels.
struct VerifyPasswordReset
{
    using Handler = VerifyPasswordResetClientPkiHandler;
    using Request = brv::data::VerifyPasswordResetRequest;
    using Reply = brv::data::VerifyPasswordResetReply;
    // Writes the ciphertext and its stated length separately, so a test can pair the bytes with a
    // length that does not match them.
    static void setCode(Reply& reply, const std::string& bytes, int length)
    {
        reply.set_encrypted_password_reset_authcode(bytes);
        reply.set_encrypted_password_reset_authcode_len(length);
    }
    static std::string code(const Handler& handler) { return handler.getDecryptedPasswordResetAuthcode(); }
};

struct VerifyUserNameReset
{
    using Handler = VerifyUserNameResetClientPkiHandler;
    using Request = brv::data::VerifyUserNameResetRequest;
    using Reply = brv::data::VerifyUserNameResetReply;
    static void setCode(Reply& reply, const std::string& bytes, int length)
    {
        reply.set_encrypted_user_name_reset_authcode(bytes);
        reply.set_encrypted_user_name_reset_authcode_len(length);
    }
    static std::string code(const Handler& handler) { return handler.getDecryptedUserNameResetAuthcode(); }
};

template <typename Kind> class VerifyResetClientPkiHandlerTest : public testing::Test
{
protected:
    void SetUp() override { securitytest::RegisterClientResources(); }

    testsupport::TemporarySettings m_settings;
    ScopedEnvironmentVariable m_privateKeyFile { ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, std::nullopt };
    ScopedEnvironmentVariable m_publicKeyFile { ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, std::nullopt };
    testsupport::ServerRsaKeys m_server;
};

using VerifyKinds = testing::Types<VerifyPasswordReset, VerifyUserNameReset>;
TYPED_TEST_SUITE(VerifyResetClientPkiHandlerTest, VerifyKinds);

TYPED_TEST(VerifyResetClientPkiHandlerTest, SendsTheAddressEncryptedForTheServer)
{
    typename TypeParam::Handler handler;
    handler.setUserEmailAddress("jane@example.org");
    // An empty address set after a real one must not replace it: the request below must still
    // decrypt to the first address.
    handler.setUserEmailAddress("");
    typename TypeParam::Request request;
    ASSERT_EQ(handler.encryptRequest(request), AUTH_CODE_SUCCESS);
    ASSERT_TRUE(request.has_encrypted_user_email_address());
    ASSERT_TRUE(request.has_encrypted_user_email_address_len());
    // The ciphertext must be exactly one server key long, both as stated in the length field and
    // as counted in the bytes.
    EXPECT_EQ(request.encrypted_user_email_address_len(), this->m_server.serverKeySize());
    EXPECT_EQ(request.encrypted_user_email_address().size(), static_cast<std::size_t>(this->m_server.serverKeySize()));
    EXPECT_EQ(this->m_server.decryptFromClient(request.encrypted_user_email_address()), "jane@example.org");
}

TYPED_TEST(VerifyResetClientPkiHandlerTest, AnAddressTooLongForTheKeyLeavesTheRequestEmpty)
{
    typename TypeParam::Handler handler;
    // The local part alone is one byte over serverKeySize() - 11, and the domain adds more;
    // encryption must fail and leave both the address and its length unset.
    handler.setUserEmailAddress(std::string(this->m_server.serverKeySize() - 11 + 1, 'a') + "@example.org");
    typename TypeParam::Request request;
    EXPECT_EQ(handler.encryptRequest(request), AUTH_CODE_ENCRYPTION_FAILED);
    EXPECT_FALSE(request.has_encrypted_user_email_address());
    EXPECT_FALSE(request.has_encrypted_user_email_address_len());
}

TYPED_TEST(VerifyResetClientPkiHandlerTest, OpensTheCodeOnlyFromACompletePair)
{
    // The space and tab check that the decrypted code comes back byte for byte, neither trimmed
    // nor split.
    const std::string code = "k7m 2x\tq";
    const std::string ciphertext = this->m_server.encryptForClient(code);
    const int size = static_cast<int>(ciphertext.size());
    // Only the first row states a length equal to the ciphertext's size. Lengths of zero, minus
    // one, one over and one short must each fail and leave the code empty, as must a reply with
    // neither field.
    struct Row
    {
        const char* name;
        std::function<void(typename TypeParam::Reply&)> fill;
        int expected;
        std::string code;
    } rows[] = {
        { "a complete pair", [&](auto& reply) { TypeParam::setCode(reply, ciphertext, size); }, AUTH_CODE_SUCCESS,
            code },
        { "no pair", [](auto&) {}, AUTH_CODE_DECRYPTION_FAILED, "" },
        { "no length", [&](auto& reply) { TypeParam::setCode(reply, ciphertext, 0); }, AUTH_CODE_DECRYPTION_FAILED,
            "" },
        { "a length beyond the bytes", [&](auto& reply) { TypeParam::setCode(reply, ciphertext, size + 1); },
            AUTH_CODE_DECRYPTION_FAILED, "" },
        { "a negative length", [&](auto& reply) { TypeParam::setCode(reply, ciphertext, -1); },
            AUTH_CODE_DECRYPTION_FAILED, "" },
        { "a length short of the ciphertext", [&](auto& reply) { TypeParam::setCode(reply, ciphertext, size - 1); },
            AUTH_CODE_DECRYPTION_FAILED, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh handler and reply for each row, so no row can see a code left over from the one
        // before.
        typename TypeParam::Handler handler;
        typename TypeParam::Reply reply;
        row.fill(reply);
        EXPECT_EQ(handler.decryptReply(reply), row.expected);
        EXPECT_EQ(TypeParam::code(handler), row.code);
    }
}

TYPED_TEST(VerifyResetClientPkiHandlerTest, AFailedReplyForgetsAnEarlierCode)
{
    const std::string ciphertext = this->m_server.encryptForClient("abc234");
    typename TypeParam::Handler handler;
    typename TypeParam::Reply good;
    TypeParam::setCode(good, ciphertext, static_cast<int>(ciphertext.size()));
    ASSERT_EQ(handler.decryptReply(good), AUTH_CODE_SUCCESS);
    ASSERT_EQ(TypeParam::code(handler), "abc234");
    // An empty reply after a good one must fail and also clear the stored code, so the earlier
    // code can no longer be read.
    EXPECT_EQ(handler.decryptReply(typename TypeParam::Reply()), AUTH_CODE_DECRYPTION_FAILED);
    EXPECT_EQ(TypeParam::code(handler), "");
}

} // namespace
