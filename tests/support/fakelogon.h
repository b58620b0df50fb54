#pragma once

#include "tests/support/demoids.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace brv::data {
class User;
} // namespace brv::data

namespace testsupport {

class FakeServer;
class ServerRsaKeys;

// One account that the fake log-on knows. The server keeps only hashes: the user-name hash the client sends and
// the stored form of the password hash (32 characters of salt text, then the 32 characters of the derived key).
struct FakeAccount
{
    std::int32_t id = 0;
    std::string userNameHash;
    std::string storedPassword;
    std::string firstName;
    std::string lastName;
    std::string emailAddress;
    // Empty: no multi-factor authentication; otherwise the code that the server "mailed".
    std::string multiFactorCode;
    std::uint32_t properties = 0; // bit 0 is set from multiFactorCode
    std::uint32_t audits = 0; // the audit word of the user's descriptor: which audit lines the client writes
    std::vector<std::string> dictionaryWords;
};

// The server's side of a session, taught to a FakeServer: the log-on (3, 1) opens the user-name and password
// hashes with the server private key and checks them against the accounts; a known user with the right password
// gets a fresh session key, session id and its user record, each encrypted under the client public key, and the
// server then seals under the session key. An unknown user is answered (92, 0), a wrong password (63, 0), both
// with all flags false. Then: the multi-factor check (72, 1), the user's dictionary words (39, 1) and a new word
// (20, 1), the user record (54, 1) and its update (69, 1, properties, address and password), the account options'
// mailed codes for a new e-mail address (74, 1) and for switching multi-factor authentication on (71, 1) or off
// (70, 1), the address change (36, 1, only with the code handed out for that user and address; an address that
// another account holds is answered with SQLSTATE "23505"), and the end of the session (4, 1). Each log-on opens a
// session of its own on the server, so that several users are logged on at once, and the end of a session closes
// only that one. Handlers run on the server's thread; the getters may be called from any thread.
//
//     testsupport::FakeServer server;
//     testsupport::FakeLogon logon;
//     logon.addAccount(account);
//     logon.teach(server);
class FakeLogon
{
public:
    static constexpr std::int32_t AUTHENTICATE_USER = 3;
    static constexpr std::int32_t TERMINATE_USER_SESSION = 4;
    static constexpr std::int32_t INSERT_DICTIONARY = 20;
    static constexpr std::int32_t SELECT_DICTIONARY = 39;
    static constexpr std::int32_t SELECT_USER = 54;
    static constexpr std::int32_t UPDATE_USER = 69;
    static constexpr std::int32_t VERIFY_MULTI_FACTOR = 72;
    static constexpr std::int32_t RESET_USER_EMAIL_ADDRESS = 36;
    static constexpr std::int32_t VERIFY_USER_EMAIL_ADDRESS_RESET = 74;
    static constexpr std::int32_t VERIFY_ENABLE_MULTI_FACTOR = 71;
    static constexpr std::int32_t VERIFY_DISABLE_MULTI_FACTOR = 70;
    // A refused update of an unknown user or address change (no code was handed out for that user and address,
    // or another code was sent). Not 1: the envelope carries "no error" as 1 on the wire.
    static constexpr std::int32_t REFUSED_MAJOR_ERCODE = 2;
    static constexpr std::int32_t NO_USER_FOUND_ERCODE = 92;
    static constexpr std::int32_t BAD_PASSWORD_ERCODE = 63;

    FakeLogon();
    ~FakeLogon();
    FakeLogon(const FakeLogon&) = delete;
    FakeLogon& operator=(const FakeLogon&) = delete;

    void addAccount(FakeAccount account);
    // Installs the handlers; the object must outlive the server's use of them.
    void teach(FakeServer& server);

    // The words that the accounts' users have now, new ones included.
    std::vector<std::string> dictionaryWords(std::int32_t userId) const;
    // The multi-factor codes the server was sent, in order.
    std::vector<std::string> receivedCodes() const;
    // The user of the session whose request the taught server is handling now (for other fakes' handlers); outside
    // a handler, the user of the latest log-on whose session is still open.
    std::optional<std::int32_t> loggedOnUser() const;
    // The account's full user record as the log-on and the reload (54, 1) by user id answer it.
    std::optional<brv::data::User> userRecord(std::int32_t userId) const;
    // The account as the server holds it now, changes included.
    std::optional<FakeAccount> account(std::int32_t userId) const;
    // What a reset of the account recovery (a forgotten password or user name) did to the accounts.
    enum class RecoveryResult
    {
        Applied,
        NoAccount, // no account holds the address
        NameTaken, // another account holds the user name
    };
    // The account that holds the address takes the stored password form: the next log-on takes the new password
    // and refuses the old one.
    RecoveryResult resetPassword(const std::string& emailAddress, const std::string& storedPassword);
    // The account that holds the address takes the user-name hash, unless another account holds it.
    RecoveryResult resetUserName(const std::string& emailAddress, const std::string& userNameHash);

    // The code that the verify requests for a new address and for switching multi-factor authentication "mail";
    // "k7m2x9" until told otherwise.
    void setMailedAuthcode(const std::string& authcode);

    // Reads accounts from a demo users file, one a line, the fields separated by tabs: user-name hash, stored
    // password, first name, last name, e-mail address, multi-factor code (may be empty). Blank lines and lines
    // that begin with # are skipped; ids are given from 1 in file order. Nothing on a malformed line, with the
    // reason in `error`.
    static std::optional<std::vector<FakeAccount>> readAccounts(const std::string& path, std::string& error);

    // True when the password hash matches the stored form.
    static bool passwordMatches(const std::string& passwordHash, const std::string& storedPassword);

private:
    std::string logOn(FakeServer& server, const std::string& payload, std::int32_t& majorErcode);
    // With the mutex held.
    FakeAccount* accountWithAddress(const std::string& emailAddress);

    std::unique_ptr<ServerRsaKeys> m_keys;
    mutable std::mutex m_mutex;
    std::map<std::int32_t, FakeAccount> m_accounts;
    std::vector<std::string> m_receivedCodes;
    FakeServer* m_server = nullptr;
    std::map<std::int32_t, std::int32_t> m_sessionUsers; // session id to user id
    std::string m_mailedAuthcode = "k7m2x9";
    // Per user: the address and the code of the last verify request for a new address.
    std::map<std::int32_t, std::pair<std::string, std::string>> m_addressAuthcodes;
    std::int32_t m_nextSessionId = demo::FIRST_SESSION_ID;
};

} // namespace testsupport
