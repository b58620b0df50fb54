/*
 * Checks that NetworkSettings keeps its server name, port and default time zone in QSettings and
 * falls back to defaults for missing or unusable values, and that network::IsValidPort bounds
 * ports. Each settings test opens a TemporarySettings first, so it starts from an empty store.
 */
#include "library/network/network.h"
#include "library/network/networksettings.h"

#include "tests/support/temporarysettings.h"

#include <gtest/gtest.h>

TEST(NetworkSettings, FreshStoreReadsEmptyNameZeroPortAndNewYork)
{
    testsupport::TemporarySettings store;
    const NetworkSettings settings;
    EXPECT_EQ(settings.getServerName(), "");
    EXPECT_EQ(settings.getServerPort(), 0u);
    EXPECT_EQ(settings.getDefaultTimeZone(), "America/New_York");
}

TEST(NetworkSettings, KeepsWhatIsStoredAcrossObjects)
{
    testsupport::TemporarySettings store;
    {
        NetworkSettings settings;
        settings.setServerName("server.example");
        settings.setServerPort(40123);
        settings.setDefaultTimeZone("Europe/Dublin");
    }
    // The first object is gone by now, so these values must come from the store. The raw QSettings
    // read pins the key name the port is kept under.
    const NetworkSettings settings;
    EXPECT_EQ(settings.getServerName(), "server.example");
    EXPECT_EQ(settings.getServerPort(), 40123u);
    EXPECT_EQ(settings.getDefaultTimeZone(), "Europe/Dublin");
    EXPECT_EQ(QSettings().value("NetworkSettings/ServerPort").toUInt(), 40123u);
}

TEST(NetworkSettings, UnusableStoredValuesReadAsTheirDefaults)
{
    testsupport::TemporarySettings store;
    struct Case
    {
        const char* port;
        unsigned int expected;
    };
    // Text that is not a number, a negative number and an empty text all read as port 0, while
    // 8080 reads as itself.
    const Case cases[] = { { "not a number", 0 }, { "-5", 0 }, { "", 0 }, { "8080", 8080 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        QSettings().setValue("NetworkSettings/ServerPort", c.port);
        EXPECT_EQ(NetworkSettings().getServerPort(), c.expected);
    }
    // An empty stored zone reads as the New York default, just as a missing one does.
    NetworkSettings().setDefaultTimeZone("");
    EXPECT_EQ(NetworkSettings().getDefaultTimeZone(), "America/New_York");
}

TEST(Network, IsValidPortAcceptsOnly1024To65535)
{
    struct Case
    {
        int port;
        bool valid;
    };
    // Both sides of each bound: 1023 and 65536 fail, while 1024 and 65535 pass.
    const Case cases[] = { { -1, false }, { 0, false }, { 80, false }, { 1023, false }, { 1024, true }, { 40000, true },
        { 65535, true }, { 65536, false } };
    for (const Case& c : cases) {
        EXPECT_EQ(network::IsValidPort(c.port), c.valid) << c.port;
    }
}
