#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

class FakeLogon;
class FakeServer;
class ServerRsaKeys;

// The server's side of the forgotten user name and password exchanges, taught to a FakeServer: (73, 1) and
// (75, 1) open the e-mail address with the server private key, "mail" a fresh authorization code for it and
// answer the code encrypted under the client public key; (35, 1) and (37, 1) open the address, the code and the
// new value, and accept the reset only when the code is the one last handed out for that address. An accepted
// reset is recorded and answered (0, 0); the code is then used up. Given the accounts of a FakeLogon (applyTo),
// an accepted reset also changes the account that holds the address, so that the next log-on takes the new
// password or user name and refuses the old one; a reset for an address that no account holds is then refused,
// and a user name that another account holds is answered with SQLSTATE "23505". Handlers run on the server's
// thread; the getters may be called from any thread.
//
//     testsupport::FakeServer server;
//     testsupport::FakeAccountRecovery recovery;
//     recovery.teach(server);
//     recovery.setNextAuthcode("k7m2x9");
//     ... the client runs a flow; then recovery.passwordResets() holds what it set ...
class FakeAccountRecovery
{
public:
    static constexpr std::int32_t VERIFY_PASSWORD_RESET = 73;
    static constexpr std::int32_t RESET_PASSWORD = 35;
    static constexpr std::int32_t VERIFY_USER_NAME_RESET = 75;
    static constexpr std::int32_t RESET_USER_NAME = 37;
    // The error codes of a refused request: a field that does not open, an unknown or wrong code, a name taken.
    // Not 1: the envelope carries "no error" as 1 on the wire.
    static constexpr std::int32_t REFUSED_MAJOR_ERCODE = 2;
    static constexpr std::int32_t REFUSED_MINOR_ERCODE = 0;

    // What one accepted reset set: the new value is the user-name hash or the stored password form.
    struct Reset
    {
        std::string emailAddress;
        std::string authcode;
        std::string value;
    };
    // Called with each code handed out, the way the real server mails it.
    using Mailer = std::function<void(const std::string& emailAddress, const std::string& authcode)>;

    // Plays the server with the counterparts of the shipped client keys.
    explicit FakeAccountRecovery(const ServerRsaKeys& keys);
    FakeAccountRecovery();
    ~FakeAccountRecovery();
    FakeAccountRecovery(const FakeAccountRecovery&) = delete;
    FakeAccountRecovery& operator=(const FakeAccountRecovery&) = delete;

    // Installs the four handlers; the object must outlive the server's use of them.
    void teach(FakeServer& server);

    // The code the next verify request hands out (then random codes again).
    void setNextAuthcode(const std::string& authcode);
    void setMailer(Mailer mailer);
    // A user-name hash that another account holds: a reset to it is answered with SQLSTATE "23505".
    void addTakenUserName(const std::string& userNameHash);
    // Accepted resets change the accounts of `logon` from then on; it must outlive the server's use of the handlers.
    void applyTo(FakeLogon& logon);

    std::vector<std::string> verifiedAddresses() const;
    std::vector<Reset> passwordResets() const;
    std::vector<Reset> userNameResets() const;

private:
    std::string issueAuthcode(const std::string& emailAddress, std::map<std::string, std::string>& issued);

    const ServerRsaKeys* m_keys;
    std::unique_ptr<ServerRsaKeys> m_ownKeys;
    mutable std::mutex m_mutex;
    std::string m_nextAuthcode;
    Mailer m_mailer;
    FakeLogon* m_accounts = nullptr;
    std::set<std::string> m_takenUserNames;
    std::map<std::string, std::string> m_passwordAuthcodes;
    std::map<std::string, std::string> m_userNameAuthcodes;
    std::vector<std::string> m_verifiedAddresses;
    std::vector<Reset> m_passwordResets;
    std::vector<Reset> m_userNameResets;
};

} // namespace testsupport
