#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "tests/support/fakelogon.h"
#include "tests/support/temporarysettings.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testsupport::FakeLogon;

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

} // namespace
