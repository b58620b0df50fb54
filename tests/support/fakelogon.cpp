/*
 * Simulates the server's accounts and log-on for tests: password checks, sessions, dictionaries,
 * user records, and the e-mail address and multi-factor flows. Accounts are kept by id in
 * m_accounts, filled by addAccount or read from a tab-separated file through readAccounts, and the
 * handlers registered by teach read and change them under m_mutex. A log-on decrypts the user-name
 * and password hashes with the server's RSA keys, checks the password by PBKDF2 against the stored
 * salt and hash, opens a session on the server under a fresh random key and records which user
 * holds it. loggedOnUser reports that user. The address and multi-factor flows all hand out the
 * one authcode set by setMailedAuthcode.
 */
#include "tests/support/fakelogon.h"

#include "tests/support/demoids.h"

#include "schema/authenticateuserreply3.pb.h"
#include "schema/authenticateuserrequest3.pb.h"
#include "schema/insertdictionaryrequest3.pb.h"
#include "schema/resetuseremailaddressreply3.pb.h"
#include "schema/resetuseremailaddressrequest3.pb.h"
#include "schema/selectdictionaryreply3.pb.h"
#include "schema/selectdictionaryrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/updateuserrequest3.pb.h"
#include "schema/user3.pb.h"
#include "schema/verifydisablemultifactorauthenticationreply3.pb.h"
#include "schema/verifydisablemultifactorauthenticationrequest3.pb.h"
#include "schema/verifyenablemultifactorauthenticationreply3.pb.h"
#include "schema/verifyenablemultifactorauthenticationrequest3.pb.h"
#include "schema/verifymultifactorauthenticationauthcodereply3.pb.h"
#include "schema/verifymultifactorauthenticationauthcoderequest3.pb.h"
#include "schema/verifyuseremailaddressresetreply3.pb.h"
#include "schema/verifyuseremailaddressresetrequest3.pb.h"
#include "tests/support/fakeserver.h"
#include "tests/support/serverrsakeys.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace testsupport {

namespace {

constexpr std::size_t SALT_TEXT_LENGTH = 32;
constexpr std::size_t STORED_PASSWORD_LENGTH = 64;
constexpr int PBKDF2_ITERATIONS = 4096;
constexpr int DERIVED_KEY_BYTES = 16;
constexpr std::size_t SESSION_KEY_BYTES = 16;
constexpr std::uint32_t MULTI_FACTOR_BIT = 1U;
constexpr std::size_t ACCOUNT_FIELDS = 6;

// Writes two hex digits per byte, in upper or lower case as asked; the buffer holds the two digits
// and the terminator. Example: the bytes 0x0a 0xff give "0aff", or "0AFF" when upper is set.
std::string Hex(const unsigned char* bytes, std::size_t size, bool upper)
{
    std::string text;
    char digits[3];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(digits, sizeof digits, upper ? "%02X" : "%02x", bytes[i]);
        text += digits;
    }
    return text;
}

// Writes one encrypted value and its length into the reply, by the value's name after "encrypted_".
void SetEncrypted(brv::data::AuthenticateUserReply& reply, const ServerRsaKeys& keys, const std::string& name,
    const std::string& text)
{
    // Fields are found by name through reflection, so each value name in logOn needs both an
    // encrypted_<name> field and an encrypted_<name>_len field in the reply. If either is missing,
    // std::logic_error is thrown out of the handler.
    const google::protobuf::Descriptor* descriptor = reply.GetDescriptor();
    const google::protobuf::FieldDescriptor* bytesField = descriptor->FindFieldByName("encrypted_" + name);
    const google::protobuf::FieldDescriptor* lengthField = descriptor->FindFieldByName("encrypted_" + name + "_len");
    if (bytesField == nullptr || lengthField == nullptr) {
        throw std::logic_error("no encrypted field " + name);
    }
    const std::string ciphertext = keys.encryptForClient(text);
    reply.GetReflection()->SetString(&reply, bytesField, ciphertext);
    // The length field carries the ciphertext's size, not the size of the plain text.
    reply.GetReflection()->SetInt32(&reply, lengthField, static_cast<std::int32_t>(ciphertext.size()));
}

// The account's user record as the log-on reply carries it: the user-name hash, the stored password as the
// descriptor's password, the address, the properties and the home and message folders.
brv::data::User UserRecord(const FakeAccount& account)
{
    brv::data::User user;
    user.set_user_id(account.id);
    // The group id is derived as GROUP_ID_BASE plus the user id, so each user id maps onto its own
    // group id.
    user.set_user_group_id(demo::GROUP_ID_BASE + account.id);
    user.set_user_name(account.userNameHash);
    user.set_user_last_name(account.lastName);
    user.set_user_first_name(account.firstName);
    user.set_user_middle_name(std::string());
    user.set_user_description(std::string());
    user.set_user_email_address(account.emailAddress);
    user.set_user_properties(account.properties);
    user.set_user_creation_date("2026-01-01 00:00:00");
    brv::data::SecurityDescriptor& descriptor = *user.mutable_user_security_descriptor();
    descriptor.set_active(1);
    descriptor.set_active_region("Etc/UTC");
    descriptor.set_active_from("00:00:00");
    descriptor.set_active_to("23:59:59");
    descriptor.set_audits(account.audits);
    // The descriptor carries the account's stored salt-and-hash text as its password, the same
    // text that passwordMatches checks against.
    descriptor.set_password(account.storedPassword);
    descriptor.set_permissions(0);
    descriptor.set_session_duration(0);
    descriptor.set_expiration_date("9999-12-31 00:00:00");
    descriptor.set_expiration_action(0);
    // The home folder id is the user id times FOLDER_ID_BASE, and the message folder is the id
    // right after it.
    user.set_user_folder_id(account.id * demo::FOLDER_ID_BASE);
    user.set_user_message_folder_id(account.id * demo::FOLDER_ID_BASE + 1);
    return user;
}

} // namespace

// Each FakeLogon makes its own ServerRsaKeys, which logOn uses to decrypt request fields and
// encrypt reply fields.
FakeLogon::FakeLogon()
    : m_keys(std::make_unique<ServerRsaKeys>())
{ }

FakeLogon::~FakeLogon() = default;

void FakeLogon::addAccount(FakeAccount account)
{
    // An account with a multi-factor code always has the multi-factor bit set. An account without
    // a code keeps whatever properties it came with.
    if (!account.multiFactorCode.empty()) {
        account.properties |= MULTI_FACTOR_BIT;
    }
    const std::lock_guard lock(m_mutex);
    const std::int32_t id = account.id;
    // A second account with the same id replaces the first.
    m_accounts[id] = std::move(account);
}

std::vector<std::string> FakeLogon::dictionaryWords(std::int32_t userId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_accounts.find(userId);
    // An unknown user has no words. Known words are copied out, so the caller holds no reference
    // into the locked map.
    return found == m_accounts.end() ? std::vector<std::string>() : found->second.dictionaryWords;
}

std::vector<std::string> FakeLogon::receivedCodes() const
{
    const std::lock_guard lock(m_mutex);
    return m_receivedCodes;
}

std::optional<brv::data::User> FakeLogon::userRecord(std::int32_t userId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_accounts.find(userId);
    return found == m_accounts.end() ? std::nullopt : std::optional<brv::data::User>(UserRecord(found->second));
}

std::optional<std::int32_t> FakeLogon::loggedOnUser() const
{
    // Inside a handler, the server names the session being served, and the answer is that
    // session's user, or none if the session was closed or never logged on. The server is asked
    // before m_mutex is taken.
    const std::optional<std::int32_t> handled = m_server != nullptr ? m_server->handledSessionId() : std::nullopt;
    const std::lock_guard lock(m_mutex);
    if (handled) {
        const auto found = m_sessionUsers.find(*handled);
        // Once the server names a session, the method never falls back to the newest session.
        return found == m_sessionUsers.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    }
    // Session ids grow with each log-on.
    return m_sessionUsers.empty() ? std::nullopt : std::optional<std::int32_t>(m_sessionUsers.rbegin()->second);
}

std::optional<FakeAccount> FakeLogon::account(std::int32_t userId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_accounts.find(userId);
    return found == m_accounts.end() ? std::nullopt : std::optional<FakeAccount>(found->second);
}

// Returns a pointer into m_accounts without locking; both callers hold m_mutex around it. When
// several accounts share the address, the first in id order wins.
FakeAccount* FakeLogon::accountWithAddress(const std::string& emailAddress)
{
    const auto found = std::find_if(m_accounts.begin(), m_accounts.end(),
        [&emailAddress](const auto& entry) { return entry.second.emailAddress == emailAddress; });
    return found == m_accounts.end() ? nullptr : &found->second;
}

FakeLogon::RecoveryResult FakeLogon::resetPassword(const std::string& emailAddress, const std::string& storedPassword)
{
    const std::lock_guard lock(m_mutex);
    // The new stored password is taken as given without a length check. A text that is not 64
    // characters long makes every later log-on fail in passwordMatches.
    FakeAccount* holder = accountWithAddress(emailAddress);
    if (holder == nullptr) {
        return RecoveryResult::NoAccount;
    }
    holder->storedPassword = storedPassword;
    return RecoveryResult::Applied;
}

FakeLogon::RecoveryResult FakeLogon::resetUserName(const std::string& emailAddress, const std::string& userNameHash)
{
    const std::lock_guard lock(m_mutex);
    FakeAccount* holder = accountWithAddress(emailAddress);
    if (holder == nullptr) {
        return RecoveryResult::NoAccount;
    }
    // The name hash must differ from every other account's. Setting the holder's own current hash
    // again counts as Applied.
    for (const auto& [id, account] : m_accounts) {
        if (id != holder->id && account.userNameHash == userNameHash) {
            return RecoveryResult::NameTaken;
        }
    }
    holder->userNameHash = userNameHash;
    return RecoveryResult::Applied;
}

void FakeLogon::setMailedAuthcode(const std::string& authcode)
{
    const std::lock_guard lock(m_mutex);
    m_mailedAuthcode = authcode;
}

bool FakeLogon::passwordMatches(const std::string& passwordHash, const std::string& storedPassword)
{
    // A stored password is 32 characters of salt text followed by 32 hex digits of the derived
    // key. Any other length never matches.
    if (storedPassword.size() != STORED_PASSWORD_LENGTH) {
        return false;
    }
    // The salt enters the derivation as its text.
    const std::string salt = storedPassword.substr(0, SALT_TEXT_LENGTH);
    std::array<unsigned char, DERIVED_KEY_BYTES> derived {};
    // Runs PBKDF2 with HMAC-SHA1 for 4096 iterations with 16 output bytes. The decrypted password
    // hash is the password input.
    if (PKCS5_PBKDF2_HMAC_SHA1(passwordHash.data(), static_cast<int>(passwordHash.size()),
            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), PBKDF2_ITERATIONS,
            DERIVED_KEY_BYTES, derived.data())
        != 1) {
        return false;
    }
    const std::string expected = storedPassword.substr(SALT_TEXT_LENGTH);
    // The derived key is written in upper-case hex, so a stored hash written in lower case never
    // matches.
    const std::string actual = Hex(derived.data(), derived.size(), true);
    // Compares the 32 digits in constant time. Both sides have that length because the stored text
    // was checked to be 64 characters long.
    return CRYPTO_memcmp(expected.data(), actual.data(), actual.size()) == 0;
}

std::optional<std::vector<FakeAccount>> FakeLogon::readAccounts(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<FakeAccount> accounts;
    std::string line;
    // Line numbers count every line, comments and blank lines included, so an error names the line
    // as it stands in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');) {
            fields.push_back(field);
        }
        // getline drops the empty last field after a trailing tab, so it is added back here.
        // Example: "h\tp\tA\tB\tm\t" yields five fields from the loop, and this makes the sixth,
        // an empty multi-factor code.
        if (!line.empty() && line.back() == '\t') {
            fields.emplace_back();
        }
        // The user-name hash must not be empty and the stored password must be exactly 64
        // characters. The names, address and code may be empty.
        if (fields.size() != ACCOUNT_FIELDS || fields[0].empty() || fields[1].size() != STORED_PASSWORD_LENGTH) {
            error = path + ':' + std::to_string(number)
                + ": expected user-name hash, stored password, first name, last name, e-mail address and "
                  "multi-factor code, separated by tabs";
            return std::nullopt;
        }
        FakeAccount account;
        // Ids follow the accepted lines: the first account gets USER_ID_BASE + 1, the next + 2,
        // and skipped comment or blank lines take no id.
        account.id = demo::USER_ID_BASE + static_cast<std::int32_t>(accounts.size() + 1);
        account.userNameHash = fields[0];
        account.storedPassword = fields[1];
        account.firstName = fields[2];
        account.lastName = fields[3];
        account.emailAddress = fields[4];
        account.multiFactorCode = fields[5];
        accounts.push_back(std::move(account));
    }
    return accounts;
}

std::string FakeLogon::logOn(FakeServer& server, const std::string& payload, std::int32_t& majorErcode)
{
    brv::data::AuthenticateUserReply reply;
    brv::data::AuthenticateUserRequest request;
    // The code starts as "no user found", so every early return before the name match reports
    // that, including a request that does not parse.
    majorErcode = NO_USER_FOUND_ERCODE;
    if (!request.ParseFromString(payload)) {
        return reply.SerializeAsString();
    }
    // Decryption runs before the lock is taken. A value that does not decrypt leaves its optional
    // empty, which counts below as an unknown user or a bad password.
    const std::optional<std::string> nameHash = m_keys->decryptFromClient(request.encrypted_user_name());
    const std::optional<std::string> passwordHash = m_keys->decryptFromClient(request.encrypted_user_password());
    const std::lock_guard lock(m_mutex);
    const FakeAccount* account = nullptr;
    // When several accounts share the name hash, the one checked is the last in id order.
    for (const auto& [id, candidate] : m_accounts) {
        if (nameHash && candidate.userNameHash == *nameHash) {
            account = &candidate;
        }
    }
    if (account == nullptr) {
        return reply.SerializeAsString();
    }
    // The reply tells the client that the name was found even when the password is refused
    // afterwards.
    reply.set_user_name_found(true);
    if (!passwordHash || !passwordMatches(*passwordHash, account->storedPassword)) {
        majorErcode = BAD_PASSWORD_ERCODE;
        return reply.SerializeAsString();
    }
    reply.set_user_password_decoded(true);
    reply.set_user_session_inserted(true);
    majorErcode = 0;

    FakeServer::Key key {};
    // Each log-on gets a fresh random session key. If none can be drawn, the handler throws and no
    // session is opened.
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        throw std::runtime_error("RAND_bytes");
    }
    // Session ids grow with each successful log-on, which loggedOnUser relies on when no request
    // is being handled.
    const std::int32_t sessionId = m_nextSessionId++;
    const brv::data::User user = UserRecord(*account);
    // Each name must match an encrypted_ field of the reply, and every value goes as text, numbers
    // included. Only the first SESSION_KEY_BYTES of the key are written, in lower-case hex behind
    // a backslash-x prefix.
    const std::pair<const char*, std::string> values[] = {
        { "server_time_stamp", "2026-01-01 00:00:00.000000" },
        { "encryption_key", "\\x" + Hex(key.data(), SESSION_KEY_BYTES, false) },
        { "session_id", std::to_string(sessionId) },
        { "user_id", std::to_string(user.user_id()) },
        { "user_group_id", std::to_string(user.user_group_id()) },
        { "user_name", user.user_name() },
        { "user_last_name", user.user_last_name() },
        { "user_first_name", user.user_first_name() },
        { "user_middle_name", "" },
        { "user_description", "" },
        { "user_email_address", user.user_email_address() },
        { "user_properties", std::to_string(static_cast<std::int32_t>(user.user_properties())) },
        { "user_creation_date", user.user_creation_date() },
        { "active", "1" },
        { "active_region", "Etc/UTC" },
        { "active_from", "00:00:00" },
        { "active_to", "23:59:59" },
        { "audits", std::to_string(static_cast<std::int32_t>(user.user_security_descriptor().audits())) },
        { "password", account->storedPassword },
        { "permissions", "0" },
        { "session_duration", "0" },
        { "expiration_date", "9999-12-31 00:00:00" },
        { "expiration_action", "0" },
        { "user_security_descriptor_password_length", "8" },
        { "user_folder_id", std::to_string(user.user_folder_id()) },
        { "user_message_folder_id", std::to_string(user.user_message_folder_id()) },
    };
    for (const auto& [name, text] : values) {
        SetEncrypted(reply, *m_keys, name, text);
    }
    // This reply still goes out under the key its request came under; the session's requests come under the new
    // one, beside the sessions of other users.
    server.openSession(sessionId, key);
    // Recorded once the session is open. loggedOnUser looks the user up here, and terminate drops
    // the entry.
    m_sessionUsers[sessionId] = account->id;
    return reply.SerializeAsString();
}

void FakeLogon::teach(FakeServer& server)
{
    // loggedOnUser consults this pointer. Until teach is called, loggedOnUser answers with the
    // newest session's user.
    m_server = &server;
    server.handle(AUTHENTICATE_USER, 1, [this, &server](const FakeRequest& request) {
        std::int32_t majorErcode = 0;
        // logOn sets majorErcode, which becomes the reply's major code. The reply body is sent
        // with it even when the log-on is refused.
        std::string reply = logOn(server, request.payload, majorErcode);
        return FakeReply { majorErcode, 0, std::move(reply) };
    });
    server.handle(TERMINATE_USER_SESSION, 1, [this, &server](const FakeRequest& request) {
        {
            const std::lock_guard lock(m_mutex);
            // The inner scope releases m_mutex before the server closes the session.
            m_sessionUsers.erase(request.header.sessionId);
        }
        // The answer goes out under the session key; the session's requests after it are refused, and the next
        // log-on comes under the all-zero key.
        server.closeSession(request.header.sessionId);
        return FakeReply { 0, 0, std::string() };
    });
    server.handle(VERIFY_MULTI_FACTOR, 1, [this](const FakeRequest& request) {
        brv::data::VerifyMultiFactorAuthenticationAuthcodeRequest verify;
        brv::data::VerifyMultiFactorAuthenticationAuthcodeReply reply;
        if (verify.ParseFromString(request.payload)) {
            const std::lock_guard lock(m_mutex);
            // Every code that parses is recorded, matched or not, so tests can read what the
            // client sent through receivedCodes.
            m_receivedCodes.push_back(verify.multi_factor_authentication_authcode());
            const auto found = m_accounts.find(verify.user_id());
            // An account without a code never verifies, so an empty code cannot pass.
            reply.set_multi_factor_authentication_authcode_verified(found != m_accounts.end()
                && !found->second.multiFactorCode.empty()
                && found->second.multiFactorCode == verify.multi_factor_authentication_authcode());
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(SELECT_DICTIONARY, 1, [this](const FakeRequest& request) {
        brv::data::SelectDictionaryRequest select;
        brv::data::SelectDictionaryReply reply;
        // A request that does not parse, or a user without words, gets an empty list with (0, 0).
        if (select.ParseFromString(request.payload)) {
            // dictionaryWords takes the lock itself, so this handler does not hold m_mutex.
            for (const std::string& word : dictionaryWords(select.dictionary_user_id())) {
                brv::data::Dictionary* dictionary = reply.add_dictionary();
                dictionary->set_dictionary_user_id(select.dictionary_user_id());
                dictionary->set_dictionary_word(word);
            }
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(INSERT_DICTIONARY, 1, [this](const FakeRequest& request) {
        brv::data::InsertDictionaryRequest insert;
        if (!insert.ParseFromString(request.payload)) {
            // Dictionary inserts report failure as major code 1, both for a bad request and for an
            // unknown user.
            return FakeReply { 1, 0, std::string() };
        }
        const std::lock_guard lock(m_mutex);
        const auto found = m_accounts.find(insert.dictionary().dictionary_user_id());
        if (found == m_accounts.end()) {
            return FakeReply { 1, 0, std::string() };
        }
        found->second.dictionaryWords.push_back(insert.dictionary().dictionary_word());
        return FakeReply { 0, 0, std::string() };
    });
    server.handle(SELECT_USER, 1, [this](const FakeRequest& request) {
        brv::data::SelectUserRequest select;
        brv::data::SelectUserReply reply;
        if (select.ParseFromString(request.payload)) {
            // userRecord builds the record from the account each time, so changes made through
            // UPDATE_USER show in the next select.
            if (const auto user = userRecord(select.user_id())) {
                *reply.add_user() = *user;
            }
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(UPDATE_USER, 1, [this](const FakeRequest& request) {
        brv::data::UpdateUserRequest update;
        if (!update.ParseFromString(request.payload)) {
            return FakeReply { REFUSED_MAJOR_ERCODE, 0, std::string() };
        }
        const std::lock_guard lock(m_mutex);
        const auto found = m_accounts.find(update.user().user_id());
        if (found == m_accounts.end()) {
            return FakeReply { REFUSED_MAJOR_ERCODE, 0, std::string() };
        }
        // Only fields present in the request change; absent fields keep their values.
        if (update.user().has_user_properties()) {
            FakeAccount& account = found->second;
            account.properties = update.user().user_properties();
            // Switched on in the options, the check asks for the code that was mailed for it; switched off, it
            // asks for none.
            if ((account.properties & MULTI_FACTOR_BIT) == 0) {
                // Properties of 0 clear the code. A set bit keeps any existing code and takes the
                // mailed authcode only when no code is set, and that authcode may itself be empty.
                account.multiFactorCode.clear();
            } else if (account.multiFactorCode.empty()) {
                account.multiFactorCode = m_mailedAuthcode;
            }
        }
        if (update.user().has_user_email_address()) {
            found->second.emailAddress = update.user().user_email_address();
        }
        // The stored password is replaced as sent, without the length check that readAccounts
        // applies.
        if (update.user().user_security_descriptor().has_password()) {
            found->second.storedPassword = update.user().user_security_descriptor().password();
        }
        return FakeReply { 0, 0, std::string() };
    });
    server.handle(VERIFY_USER_EMAIL_ADDRESS_RESET, 1, [this](const FakeRequest& request) {
        brv::data::VerifyUserEmailAddressResetRequest verify;
        brv::data::VerifyUserEmailAddressResetReply reply;
        if (verify.ParseFromString(request.payload)) {
            const std::lock_guard lock(m_mutex);
            if (m_accounts.contains(verify.user().user_id())) {
                // The issued code is bound to this user and this new address, so a later reset
                // must name both. A second verify replaces the first.
                m_addressAuthcodes[verify.user().user_id()] = { verify.user_email_address(), m_mailedAuthcode };
                reply.set_user_email_address_reset_authcode(m_mailedAuthcode);
            }
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(RESET_USER_EMAIL_ADDRESS, 1, [this](const FakeRequest& request) {
        brv::data::ResetUserEmailAddressRequest reset;
        if (!reset.ParseFromString(request.payload)) {
            return FakeReply { REFUSED_MAJOR_ERCODE, 0, std::string() };
        }
        const std::lock_guard lock(m_mutex);
        const auto issued = m_addressAuthcodes.find(reset.user_id());
        const auto found = m_accounts.find(reset.user_id());
        // A reset needs a code issued for the user, an existing account, and exactly the address
        // and code that were issued together.
        if (issued == m_addressAuthcodes.end() || found == m_accounts.end()
            || issued->second != std::pair(reset.user_email_address(), reset.user_email_address_reset_authcode())) {
            return FakeReply { REFUSED_MAJOR_ERCODE, 0, std::string() };
        }
        brv::data::ResetUserEmailAddressReply reply;
        // An address held by another account refuses the reset with an SQL state in the reply's
        // diagnostic record. The issued code stays, so the reset can be retried.
        for (const auto& [id, other] : m_accounts) {
            if (id != reset.user_id() && other.emailAddress == reset.user_email_address()) {
                reply.mutable_sql_diag_rec()->set_sqls("23505");
                return FakeReply { REFUSED_MAJOR_ERCODE, 0, reply.SerializeAsString() };
            }
        }
        // The code is used up once the address has changed.
        m_addressAuthcodes.erase(issued);
        found->second.emailAddress = reset.user_email_address();
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(VERIFY_ENABLE_MULTI_FACTOR, 1, [this](const FakeRequest& request) {
        brv::data::VerifyEnableMultiFactorAuthenticationRequest verify;
        brv::data::VerifyEnableMultiFactorAuthenticationReply reply;
        const std::lock_guard lock(m_mutex);
        // A known user gets the current mailed authcode. A request that does not parse, or an
        // unknown user, gets an empty reply with (0, 0).
        if (verify.ParseFromString(request.payload) && m_accounts.contains(verify.user().user_id())) {
            reply.set_enable_multi_factor_authentication_authcode(m_mailedAuthcode);
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    server.handle(VERIFY_DISABLE_MULTI_FACTOR, 1, [this](const FakeRequest& request) {
        brv::data::VerifyDisableMultiFactorAuthenticationRequest verify;
        brv::data::VerifyDisableMultiFactorAuthenticationReply reply;
        const std::lock_guard lock(m_mutex);
        // Disabling hands out the same mailed authcode as enabling, under the same conditions.
        if (verify.ParseFromString(request.payload) && m_accounts.contains(verify.user().user_id())) {
            reply.set_disable_multi_factor_authentication_authcode(m_mailedAuthcode);
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
}

} // namespace testsupport
