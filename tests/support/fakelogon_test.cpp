#include "library/network/messagedispatcher.h"
#include "library/security/clientpkihandler.h"
#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "tests/support/clientsession.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/scopedenvironmentvariable.h"
#include "tests/support/temporarysettings.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testsupport::ClientSession;
using testsupport::FakeLogon;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

constexpr char ALICE_PASSWORD[] = "correct horse battery";
constexpr char BOB_PASSWORD[] = "hunter2 is not a password";

std::vector<testsupport::FakeAccount> DemoAccounts()
{
    std::string error;
    const auto accounts = FakeLogon::readAccounts(std::string(BRV_TEST_SUPPORT_DIRECTORY) + "/demo-users.txt", error);
    EXPECT_TRUE(accounts) << error;
    return accounts.value_or(std::vector<testsupport::FakeAccount>());
}

// The demo users' log-on on a fake server, with the client's own log-on code on the other side.
class FakeLogonSessionTest : public testing::Test
{
protected:
    FakeLogonSessionTest()
    {
        resources::InitClientResources();
        CryptographerSingleton::instance()->clear();
        for (const testsupport::FakeAccount& account : DemoAccounts()) {
            logon.addAccount(account);
        }
        logon.teach(server);
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
    }
    ~FakeLogonSessionTest() override
    {
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setSessionId(FakeServer::NULL_SESSION_ID);
    }

    testsupport::TemporarySettings settings;
    testsupport::ScopedEnvironmentVariable privateKeyFile { ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE, std::nullopt };
    testsupport::ScopedEnvironmentVariable publicKeyFile { ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, std::nullopt };
    // Declared before the server, so that the server's thread has stopped before the handlers' state goes.
    FakeLogon logon;
    FakeServer server;
};

// The demo users file and the credentials the read-me gives must agree, and the server's check of a password
// must agree with the client's stored form.
TEST(FakeLogon, TheDemoUsersAreTheOnesTheReadMeNames)
{
    resources::InitClientResources();
    testsupport::TemporarySettings settings;
    std::string error;
    const auto accounts = FakeLogon::readAccounts(std::string(BRV_TEST_SUPPORT_DIRECTORY) + "/demo-users.txt", error);
    ASSERT_TRUE(accounts) << error;
    ASSERT_EQ(accounts->size(), 2U);
    const struct
    {
        const char* name;
        const char* password;
        const char* code;
    } users[] = {
        { "alice", "correct horse battery", "" },
        { "bob", "hunter2 is not a password", "123456" },
    };
    for (std::size_t i = 0; i < accounts->size(); ++i) {
        SCOPED_TRACE(users[i].name);
        const testsupport::FakeAccount& account = (*accounts)[i];
        EXPECT_EQ(account.id, static_cast<int>(i + 1));
        EXPECT_EQ(account.userNameHash, HashUserName(users[i].name));
        EXPECT_TRUE(FakeLogon::passwordMatches(HashPassword(std::string(users[i].password)), account.storedPassword));
        EXPECT_FALSE(FakeLogon::passwordMatches(HashPassword(std::string("wrong")), account.storedPassword));
        EXPECT_EQ(account.multiFactorCode, users[i].code);
    }
    const std::string hash = HashPassword(std::string("any password"));
    EXPECT_TRUE(FakeLogon::passwordMatches(hash, EncodePassword(hash)));
}

TEST(FakeLogon, RefusesAMalformedUsersFile)
{
    const std::string path = testing::TempDir() + "/malformed-users.txt";
    std::ofstream(path) << "# a comment\n\nname\tshort password\tA\tB\ta@example.org\t\n";
    std::string error;
    EXPECT_FALSE(FakeLogon::readAccounts(path, error));
    EXPECT_THAT(error, testing::HasSubstr(":3:"));
    EXPECT_FALSE(FakeLogon::readAccounts("/nonexistent/users.txt", error));
}

// Two users logged on at once, as two clients against one demo server: each exchange is opened and answered under
// the key of its own session, and the server's other fakes see the user of that session.
TEST_F(FakeLogonSessionTest, KeepsOneSessionKeyPerLogOnSoThatTwoUsersExchangeAtOnce)
{
    constexpr int ECHO = 99;
    constexpr int WHO = 98;
    server.handle(ECHO, 1, FakeServer::echo());
    server.handle(WHO, 1, [this](const FakeRequest&) {
        const auto user = logon.loggedOnUser();
        return FakeReply { 0, 0, user ? std::to_string(*user) : std::string("none") };
    });

    const ClientSession alice = ClientSession::logOn("alice", ALICE_PASSWORD);
    ASSERT_TRUE(alice.loggedOn());
    // Bob's log-on comes under the null session id and the all-zero key while alice's session is open.
    const ClientSession bob = ClientSession::logOn("bob", BOB_PASSWORD);
    ASSERT_TRUE(bob.loggedOn());
    EXPECT_NE(alice.id(), bob.id());
    EXPECT_NE(alice.key(), bob.key());
    EXPECT_EQ(bob.logOnAnswer().sessionId, bob.id()) << "the log-on reply carries the new session id";

    const struct
    {
        const char* name;
        const ClientSession& session;
        const char* userId;
    } turns[] = { { "alice", alice, "1" }, { "bob", bob, "2" }, { "alice again", alice, "1" } };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        const std::string payload = std::string("from ") + turn.name;
        const ClientSession::Answer echoed = turn.session.exchange(ECHO, 1, payload);
        ASSERT_TRUE(echoed.dispatched);
        EXPECT_EQ(echoed.reply, payload);
        EXPECT_EQ(echoed.sessionId, turn.session.id());
        const FakeRequest request = server.requests().back();
        EXPECT_TRUE(request.opened);
        EXPECT_EQ(request.header.sessionId, turn.session.id());
        EXPECT_EQ(turn.session.exchange(WHO, 1, "").reply, turn.userId);
    }

    // A request under a session the server does not hold, or under another session's key, is not answered.
    const ClientSession::Key zero {};
    const struct
    {
        const char* name;
        ClientSession session;
    } refused[] = {
        { "alice's session id under bob's key", ClientSession(bob.key(), alice.id()) },
        { "an unknown session id under the all-zero key", ClientSession(zero, 4242) },
        { "an unknown session id under alice's key", ClientSession(alice.key(), 4242) },
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        const std::size_t before = server.requestCount();
        EXPECT_FALSE(row.session.exchange(ECHO, 1, "refused").dispatched);
        ASSERT_EQ(server.requestCount(), before + 1);
        EXPECT_FALSE(server.requests().back().opened);
    }

    // Bob's log-off ends his session only.
    const ClientSession::Answer loggedOff = bob.exchange(FakeLogon::TERMINATE_USER_SESSION, 1, "");
    ASSERT_TRUE(loggedOff.dispatched);
    EXPECT_EQ(loggedOff.sessionId, FakeServer::NULL_SESSION_ID);
    EXPECT_FALSE(bob.exchange(ECHO, 1, "after the log-off").dispatched);
    const ClientSession::Answer stillOn = alice.exchange(ECHO, 1, "still logged on");
    ASSERT_TRUE(stillOn.dispatched);
    EXPECT_EQ(stillOn.reply, "still logged on");
    EXPECT_EQ(logon.loggedOnUser(), 1) << "outside a request: the user whose session is still open";
}

// A log-on is made before there is a session key: the server opens it under the all-zero key whatever session id
// its header still names, even one that the server holds, and answers it under the session it opens, or under
// none when it refuses.
TEST_F(FakeLogonSessionTest, OpensALogOnUnderTheAllZeroKeyWhateverSessionItNames)
{
    const ClientSession alice = ClientSession::logOn("alice", ALICE_PASSWORD);
    ASSERT_TRUE(alice.loggedOn());
    const struct
    {
        const char* name;
        std::int32_t named;
    } rows[] = {
        { "alice's open session", alice.id() },
        { "a session the server never held", 4242 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ClientSession bob = ClientSession::logOn("bob", BOB_PASSWORD, row.named);
        EXPECT_EQ(server.requests().back().header.sessionId, row.named);
        ASSERT_TRUE(bob.loggedOn());
        EXPECT_NE(bob.id(), alice.id());
        EXPECT_EQ(bob.logOnAnswer().sessionId, bob.id());

        const ClientSession refused = ClientSession::logOn("bob", "wrong", row.named);
        EXPECT_FALSE(refused.loggedOn());
        ASSERT_TRUE(refused.logOnAnswer().dispatched);
        EXPECT_EQ(refused.logOnAnswer().majorErcode, FakeLogon::BAD_PASSWORD_ERCODE);
        EXPECT_EQ(refused.logOnAnswer().sessionId, FakeServer::NULL_SESSION_ID);
    }
    EXPECT_TRUE(alice.exchange(FakeLogon::SELECT_DICTIONARY, 1, "").dispatched) << "alice's session goes on";
}

} // namespace
