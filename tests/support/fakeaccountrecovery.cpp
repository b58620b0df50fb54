/*
 * Fakes the server's forgotten-password and forgotten-user-name exchanges on a FakeServer. The two
 * verify handlers decrypt an e-mail address, issue a code through issueAuthcode and return the
 * code encrypted for the client. The two reset handlers decrypt the address, the code and the new
 * value. They accept only the code last issued for that address in the same flow, and apply the
 * change to the FakeLogon given to applyTo, if any. One mutex guards the codes, the records and
 * the settings, which the handlers and the test's accessors share.
 */
#include "tests/support/fakeaccountrecovery.h"

#include "schema/resetpasswordreply3.pb.h"
#include "schema/resetpasswordrequest3.pb.h"
#include "schema/resetusernamereply3.pb.h"
#include "schema/resetusernamerequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/verifypasswordresetreply3.pb.h"
#include "schema/verifypasswordresetrequest3.pb.h"
#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/serverrsakeys.h"

#include <openssl/rand.h>

#include <optional>
#include <stdexcept>

namespace testsupport {

namespace {

// Every handler here is registered under minor opcode 1.
constexpr std::int32_t MINOR_OPCODE = 1;
// Codes as the real server makes them: six characters without the look-alikes i, l, o, 0 and 1.
constexpr char AUTHCODE_ALPHABET[] = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr std::size_t AUTHCODE_LENGTH = 6;

FakeReply Refused()
{
    return { FakeAccountRecovery::REFUSED_MAJOR_ERCODE, FakeAccountRecovery::REFUSED_MINOR_ERCODE, {} };
}

// Opens one encrypted pair; nothing when a field is missing, the length lies outside the bytes or the bytes do
// not decrypt.
std::optional<std::string> Open(const ServerRsaKeys& keys, bool present, const std::string& bytes, std::int32_t length)
{
    // The length says how many leading bytes are ciphertext. For example, 300 bytes with a length
    // of 256 decrypt the first 256, while a length of 301 or -1 is refused without decrypting.
    if (!present || length < 0 || static_cast<std::size_t>(length) > bytes.size()) {
        return std::nullopt;
    }
    return keys.decryptFromClient(bytes.substr(0, static_cast<std::size_t>(length)));
}

template <typename Request> std::optional<std::string> OpenAddress(const ServerRsaKeys& keys, const Request& request)
{
    // Both the bytes field and its length field must be present.
    return Open(keys, request.has_encrypted_user_email_address() && request.has_encrypted_user_email_address_len(),
        request.encrypted_user_email_address(), request.encrypted_user_email_address_len());
}

std::string RandomAuthcode()
{
    constexpr std::size_t alphabetSize = sizeof(AUTHCODE_ALPHABET) - 1;
    std::string code;
    // Draws one random byte at a time until six characters are kept, so the loop may take more
    // than six draws.
    while (code.size() < AUTHCODE_LENGTH) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) {
            // A failing random source throws rather than yielding a shorter code.
            throw std::runtime_error("RAND_bytes failed");
        }
        // Drop the bytes above the largest multiple of the alphabet's size, so that every character is as likely.
        if (byte < (256 / alphabetSize) * alphabetSize) {
            // The alphabet has 31 characters, so bytes 0 to 247 (8 × 31 values) are kept and 248
            // to 255 are redrawn. For example, byte 100 gives index 100 % 31 = 7, the character
            // 'h'.
            code.push_back(AUTHCODE_ALPHABET[byte % alphabetSize]);
        }
    }
    return code;
}

} // namespace

// Only the pointer is kept, so these keys must outlive this object.
FakeAccountRecovery::FakeAccountRecovery(const ServerRsaKeys& keys)
    : m_keys(&keys)
{ }

FakeAccountRecovery::FakeAccountRecovery()
    : m_ownKeys(std::make_unique<ServerRsaKeys>())
{
    // m_keys then points at the owned pair, so the handlers use one pointer in either case.
    m_keys = m_ownKeys.get();
}

FakeAccountRecovery::~FakeAccountRecovery() = default;

std::string FakeAccountRecovery::issueAuthcode(
    const std::string& emailAddress, std::map<std::string, std::string>& issued)
{
    std::string code;
    Mailer mailer;
    {
        std::lock_guard lock(m_mutex);
        // A code from setNextAuthcode is used once and then cleared, so later codes are random
        // again.
        code = m_nextAuthcode.empty() ? RandomAuthcode() : m_nextAuthcode;
        m_nextAuthcode.clear();
        // A new code for the same address replaces the earlier one, so only the latest is
        // accepted.
        issued[emailAddress] = code;
        // Recorded on every verification, repeats of one address included.
        m_verifiedAddresses.push_back(emailAddress);
        // The mailer is copied out and called after the lock is released, so it runs without
        // holding the mutex.
        mailer = m_mailer;
    }
    if (mailer) {
        mailer(emailAddress, code);
    }
    return code;
}

void FakeAccountRecovery::teach(FakeServer& server)
{
    server.handle(VERIFY_PASSWORD_RESET, MINOR_OPCODE, [this](const FakeRequest& received) {
        brv::data::VerifyPasswordResetRequest request;
        if (!request.ParseFromString(received.payload)) {
            return Refused();
        }
        const auto address = OpenAddress(*m_keys, request);
        if (!address || address->empty()) {
            return Refused();
        }
        // Password codes and user-name codes go into separate maps, so a code from one flow never
        // satisfies the other.
        const std::string ciphertext = m_keys->encryptForClient(issueAuthcode(*address, m_passwordAuthcodes));
        brv::data::VerifyPasswordResetReply reply;
        reply.set_encrypted_password_reset_authcode(ciphertext);
        reply.set_encrypted_password_reset_authcode_len(static_cast<std::int32_t>(ciphertext.size()));
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(VERIFY_USER_NAME_RESET, MINOR_OPCODE, [this](const FakeRequest& received) {
        brv::data::VerifyUserNameResetRequest request;
        if (!request.ParseFromString(received.payload)) {
            return Refused();
        }
        const auto address = OpenAddress(*m_keys, request);
        if (!address || address->empty()) {
            return Refused();
        }
        const std::string ciphertext = m_keys->encryptForClient(issueAuthcode(*address, m_userNameAuthcodes));
        brv::data::VerifyUserNameResetReply reply;
        reply.set_encrypted_user_name_reset_authcode(ciphertext);
        reply.set_encrypted_user_name_reset_authcode_len(static_cast<std::int32_t>(ciphertext.size()));
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(RESET_PASSWORD, MINOR_OPCODE, [this](const FakeRequest& received) {
        brv::data::ResetPasswordRequest request;
        if (!request.ParseFromString(received.payload)) {
            return Refused();
        }
        const auto address = OpenAddress(*m_keys, request);
        const auto code = Open(*m_keys,
            request.has_encrypted_password_reset_authcode() && request.has_encrypted_password_reset_authcode_len(),
            request.encrypted_password_reset_authcode(), request.encrypted_password_reset_authcode_len());
        const auto password
            = Open(*m_keys, request.has_encrypted_user_password() && request.has_encrypted_user_password_len(),
                request.encrypted_user_password(), request.encrypted_user_password_len());
        // All three parts must decrypt, and the new password must not be empty.
        if (!address || !code || !password || password->empty()) {
            return Refused();
        }
        // The lock is held from the code lookup until the return, so the check, the account change
        // and the erase happen as one step.
        std::lock_guard lock(m_mutex);
        const auto issued = m_passwordAuthcodes.find(*address);
        // An unknown address or a wrong code is refused, and the issued code stays, so a retry
        // with the right one still succeeds.
        if (issued == m_passwordAuthcodes.end() || issued->second != *code) {
            return Refused();
        }
        // With no accounts applied, a matching code is accepted without any change. With accounts
        // applied, any result other than Applied refuses and keeps the code.
        if (m_accounts != nullptr
            && m_accounts->resetPassword(*address, *password) != FakeLogon::RecoveryResult::Applied) {
            return Refused();
        }
        // The code is erased only on success, so it cannot be used twice.
        m_passwordAuthcodes.erase(issued);
        m_passwordResets.push_back({ *address, *code, *password });
        return FakeReply { 0, 0, brv::data::ResetPasswordReply().SerializeAsString() };
    });
    server.handle(RESET_USER_NAME, MINOR_OPCODE, [this](const FakeRequest& received) {
        brv::data::ResetUserNameRequest request;
        if (!request.ParseFromString(received.payload)) {
            return Refused();
        }
        const auto address = OpenAddress(*m_keys, request);
        const auto code = Open(*m_keys,
            request.has_encrypted_user_name_reset_authcode() && request.has_encrypted_user_name_reset_authcode_len(),
            request.encrypted_user_name_reset_authcode(), request.encrypted_user_name_reset_authcode_len());
        const auto userName = Open(*m_keys, request.has_encrypted_user_name() && request.has_encrypted_user_name_len(),
            request.encrypted_user_name(), request.encrypted_user_name_len());
        if (!address || !code || !userName || userName->empty()) {
            return Refused();
        }
        std::lock_guard lock(m_mutex);
        const auto issued = m_userNameAuthcodes.find(*address);
        if (issued == m_userNameAuthcodes.end() || issued->second != *code) {
            return Refused();
        }
        brv::data::ResetUserNameReply reply;
        auto applied = FakeLogon::RecoveryResult::Applied;
        // Names from addTakenUserName, or from earlier resets made without accounts, are checked
        // before asking the accounts.
        if (m_takenUserNames.count(*userName) != 0) {
            applied = FakeLogon::RecoveryResult::NameTaken;
        } else if (m_accounts != nullptr) {
            applied = m_accounts->resetUserName(*address, *userName);
        }
        // The refusal carries an SQL unique-violation diagnostic in its payload, unlike the other
        // refusals, which carry none.
        if (applied == FakeLogon::RecoveryResult::NameTaken) {
            // The code stays valid: the user may choose another name.
            reply.mutable_sql_diag_rec()->set_sqls(std::string(brv::data::SQLSTATE_UNIQUE_VIOLATION));
            reply.mutable_sql_diag_rec()->set_sqlc(brv::data::SQLC_UNIQUE_VIOLATION);
            return FakeReply { REFUSED_MAJOR_ERCODE, REFUSED_MINOR_ERCODE, reply.SerializeAsString() };
        }
        // No matching account refuses with an empty payload, and the code stays issued.
        if (applied == FakeLogon::RecoveryResult::NoAccount) {
            return Refused();
        }
        m_userNameAuthcodes.erase(issued);
        // With no accounts applied, the new name is remembered as taken, so a second reset to the
        // same name gets the unique-violation refusal.
        if (m_accounts == nullptr) {
            // The accounts, where there are some, know whose name it is now.
            m_takenUserNames.insert(*userName);
        }
        m_userNameResets.push_back({ *address, *code, *userName });
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
}

void FakeAccountRecovery::applyTo(FakeLogon& logon)
{
    std::lock_guard lock(m_mutex);
    // Only a pointer is kept, so the FakeLogon must outlive every later reset request.
    m_accounts = &logon;
}

void FakeAccountRecovery::setNextAuthcode(const std::string& authcode)
{
    std::lock_guard lock(m_mutex);
    m_nextAuthcode = authcode;
}

void FakeAccountRecovery::setMailer(Mailer mailer)
{
    std::lock_guard lock(m_mutex);
    m_mailer = std::move(mailer);
}

void FakeAccountRecovery::addTakenUserName(const std::string& userNameHash)
{
    std::lock_guard lock(m_mutex);
    m_takenUserNames.insert(userNameHash);
}

std::vector<std::string> FakeAccountRecovery::verifiedAddresses() const
{
    std::lock_guard lock(m_mutex);
    // Each accessor returns a copy taken under the lock, so the caller holds a snapshot that later
    // handlers do not change.
    return m_verifiedAddresses;
}

std::vector<FakeAccountRecovery::Reset> FakeAccountRecovery::passwordResets() const
{
    std::lock_guard lock(m_mutex);
    return m_passwordResets;
}

std::vector<FakeAccountRecovery::Reset> FakeAccountRecovery::userNameResets() const
{
    std::lock_guard lock(m_mutex);
    return m_userNameResets;
}

} // namespace testsupport
