/*
 * Checks how Registry holds the logged-on user record. The tests cover the name and password
 * setters and getters, clear(), copying on setUser and the refusal of empty arguments. They also
 * cover the process-wide instance from RegistrySingleton and the fallback value of
 * registry::LoggedOnUserId. Tests that touch the singleton clear it before leaving, because its
 * state outlives each test.
 */
#include "library/core/lib/registry.h"

#include "library/database/lib/dbid.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

// Fixed 64-character strings stand for a stored name and password. All that matters is that they
// are distinct and non-empty.
const std::string NAME_HASH(64, 'A');
const std::string STORED_PASSWORD(64, 'B');

// Builds a fully populated record with id 42. The middle name is set to empty so a test can see
// that a field set to an empty string still counts as present.
brv::data::User LoggedOnUser()
{
    brv::data::User user;
    user.set_user_id(42);
    user.set_user_name(NAME_HASH);
    user.set_user_middle_name("");
    user.mutable_user_security_descriptor()->set_password(STORED_PASSWORD);
    // Permissions are filled in so a later test can check that replacing the password leaves them
    // untouched.
    user.mutable_user_security_descriptor()->set_permissions(0x80000001u);
    return user;
}

TEST(Registry, IsEmptyBeforeLogonAndAfterClear)
{
    Registry registry;
    EXPECT_EQ(registry.getUserName(), "");
    EXPECT_EQ(registry.getUserPassword(), "");
    // A fresh registry has no id at all, not an id of zero, so the check uses has_user_id.
    EXPECT_FALSE(registry.getUser().has_user_id());

    registry.setUser(LoggedOnUser());
    EXPECT_EQ(registry.getUserName(), NAME_HASH);
    EXPECT_EQ(registry.getUserPassword(), STORED_PASSWORD);
    EXPECT_EQ(registry.getUser().user_id(), 42);
    EXPECT_TRUE(registry.getUser().has_user_middle_name());

    // clear() drops the whole record, the security descriptor included, not just the name and
    // password.
    registry.clear();
    EXPECT_EQ(registry.getUserName(), "");
    EXPECT_EQ(registry.getUserPassword(), "");
    EXPECT_FALSE(registry.getUser().has_user_id());
    EXPECT_FALSE(registry.getUser().has_user_security_descriptor());
}

TEST(Registry, KeepsACopyOfTheGivenUser)
{
    Registry registry;
    brv::data::User user = LoggedOnUser();
    registry.setUser(user);
    // Changing the caller's record after setUser must not reach the stored one, which still reads
    // 42.
    user.set_user_id(7);
    EXPECT_EQ(registry.getUser().user_id(), 42);
}

TEST(Registry, SettersRefuseEmptyArguments)
{
    Registry registry;
    registry.setUser(LoggedOnUser());
    // Empty strings are ignored rather than stored, so the values from setUser survive.
    registry.setUserName("");
    registry.setUserPassword("");
    EXPECT_EQ(registry.getUserName(), NAME_HASH);
    EXPECT_EQ(registry.getUserPassword(), STORED_PASSWORD);

    Registry empty;
    empty.setUserPassword("");
    EXPECT_FALSE(empty.getUser().has_user_security_descriptor()) << "a refused password must not create anything";
}

TEST(Registry, SettingAPasswordKeepsTheRestOfTheDescriptor)
{
    Registry registry;
    // On an empty registry, setting a password creates the descriptor with nothing else in it.
    registry.setUserPassword(STORED_PASSWORD);
    ASSERT_TRUE(registry.getUser().has_user_security_descriptor());
    EXPECT_EQ(registry.getUserPassword(), STORED_PASSWORD);
    EXPECT_FALSE(registry.getUser().user_security_descriptor().has_permissions());

    registry.setUser(LoggedOnUser());
    const std::string replaced(64, 'C');
    // Replacing the password on a full record leaves the permissions from LoggedOnUser in place.
    registry.setUserPassword(replaced);
    EXPECT_EQ(registry.getUserPassword(), replaced);
    EXPECT_EQ(registry.getUser().user_security_descriptor().permissions(), 0x80000001u);
}

TEST(Registry, ReadsNoPasswordFromADescriptorWithoutOne)
{
    Registry registry;
    brv::data::User user;
    // A descriptor that exists without a password field yields an empty password rather than
    // failing.
    user.mutable_user_security_descriptor()->set_active(1);
    registry.setUser(user);
    EXPECT_EQ(registry.getUserPassword(), "");
}

TEST(Registry, OneInstanceServesTheProcess)
{
    Registry* first = RegistrySingleton::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, RegistrySingleton::instance());
    first->setUserName(NAME_HASH);
    EXPECT_EQ(RegistrySingleton::instance()->getUserName(), NAME_HASH);
    // The singleton keeps its state across tests, so it is cleared before leaving.
    first->clear();
}

TEST(Registry, NamesTheLoggedOnUserIdOrTheCallersValueForNobody)
{
    struct Case
    {
        const char* name;
        std::optional<int> userId; // none: the record has no id
        int whenNone;
        int expected;
    };
    // Each case gives the id to store (none leaves the registry logged off), the value to return
    // when there is no id, and the expected result. Ids of 0 or below are still returned as they
    // are, so only the absence of an id selects the fallback.
    const Case cases[] = {
        { "logged off, default", std::nullopt, 0, 0 },
        { "logged off, the caller's value", std::nullopt, DbId::m_NullId, DbId::m_NullId },
        { "logged on", 42, DbId::m_NullId, 42 },
        { "an id of 0 is an id", 0, -1, 0 },
        { "a negative id", -7, 0, -7 },
    };
    Registry* registry = RegistrySingleton::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes each case start logged off, whatever the previous case stored.
        registry->clear();
        if (c.userId) {
            brv::data::User user = LoggedOnUser();
            user.set_user_id(*c.userId);
            registry->setUser(user);
        }
        EXPECT_EQ(registry::LoggedOnUserId(c.whenNone), c.expected);
        // Only cases whose fallback is 0 also check the no-argument call, which shows that its
        // default fallback is 0.
        if (c.whenNone == 0) {
            EXPECT_EQ(registry::LoggedOnUserId(), c.expected);
        }
    }
    registry->clear();
}

} // namespace
