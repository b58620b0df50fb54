#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    std::vector<std::string> dictionaryWords;
};

// The server's side of a session, taught to a FakeServer: the log-on (3, 1) opens the user-name and password
// hashes with the server private key and checks them against the accounts; a known user with the right password
// gets a fresh session key, session id and its user record, each encrypted under the client public key, and the
// server then seals under the session key. An unknown user is answered (92, 0), a wrong password (63, 0), both
// with all flags false. Then: the multi-factor check (72, 1), the user's dictionary words (39, 1) and a new word
// (20, 1), the user record (54, 1) and its update (69, 1), and the end of the session (4, 1), after which the
// server is back at the all-zero key for the next log-on. Handlers run on the server's thread; the getters may
// be called from any thread.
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
    std::optional<std::int32_t> loggedOnUser() const;

    // Reads accounts from a demo users file, one a line, the fields separated by tabs: user-name hash, stored
    // password, first name, last name, e-mail address, multi-factor code (may be empty). Blank lines and lines
    // that begin with # are skipped; ids are given from 1 in file order. Nothing on a malformed line, with the
    // reason in `error`.
    static std::optional<std::vector<FakeAccount>> readAccounts(const std::string& path, std::string& error);

    // True when the password hash matches the stored form.
    static bool passwordMatches(const std::string& passwordHash, const std::string& storedPassword);

private:
    std::string logOn(FakeServer& server, const std::string& payload, std::int32_t& majorErcode);

    std::unique_ptr<ServerRsaKeys> m_keys;
    mutable std::mutex m_mutex;
    std::map<std::int32_t, FakeAccount> m_accounts;
    std::vector<std::string> m_receivedCodes;
    std::optional<std::int32_t> m_loggedOnUser;
    std::int32_t m_nextSessionId = 1000;
};

} // namespace testsupport
