/*
 * Tests that the network settings dialog shows stored values and uses its presets for missing or
 * out-of-range ones. It also checks that the dialog trims the name it hands back, selects a stored
 * region only on an exact match and writes nothing back to the settings. Each case writes
 * NetworkSettings first and builds a fresh dialog afterwards, with the time-zone table loaded in
 * SetUp.
 */
#include "library/gui/dialog/networksettingsdialog.h"
#include "library/network/networksettings.h"
#include "tests/support/temporarysettings.h"
#include "tests/support/timezonetable.h"

#include <QComboBox>
#include <QLineEdit>

#include <gmock/gmock.h>

#include <optional>

namespace {

// The region returned when none is stored, as both the first and the last test expect.
constexpr char DEFAULT_REGION[] = "America/New_York";

class NetworkSettingsDialogTest : public testing::Test
{
protected:
    void SetUp() override { testsupport::LoadTimeZoneTable(); }

    testsupport::TemporarySettings m_settings;
};

TEST_F(NetworkSettingsDialogTest, FreshSettingsShowAnEmptyNameThePortFloorAndTheDefaultRegion)
{
    NetworkSettingsDialog dialog;

    EXPECT_EQ(dialog.getServerName(), "");
    EXPECT_EQ(dialog.getServerPort(), 1024);
    EXPECT_EQ(dialog.getDefaultTimeZone(), DEFAULT_REGION);
}

// Any stored port below 1024 or above 65535 shows as 1024. For example, 80 and 1023 become 1024,
// and 4433 and 65535 stay. Both 65536 and the largest 32-bit unsigned value, which no int can
// hold, fall back to 1024.
TEST_F(NetworkSettingsDialogTest, ShowsAStoredPortOnlyWhenItIsAServerPort)
{
    struct Case
    {
        const char* name;
        unsigned int stored;
        int shown;
    };
    const Case cases[] = {
        { "well-known port", 80, 1024 },
        { "just below the range", 1023, 1024 },
        { "lowest server port", 1024, 1024 },
        { "ordinary port", 4433, 4433 },
        { "highest port", 65535, 65535 },
        { "beyond the port range", 65536, 1024 },
        { "far beyond the int range", 4294967295U, 1024 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkSettings().setServerPort(c.stored);
        NetworkSettingsDialog dialog;
        EXPECT_EQ(dialog.getServerPort(), c.shown);
    }
}

TEST_F(NetworkSettingsDialogTest, ShowsTheStoredNameAsStoredAndHandsItBackTrimmed)
{
    NetworkSettings().setServerName("  server.example.org \t");
    NetworkSettingsDialog dialog;

    const auto* field = dialog.findChild<QLineEdit*>("serverName");
    ASSERT_NE(field, nullptr);
    // The field keeps the blanks as they were stored; only the getter trims them.
    EXPECT_EQ(field->text(), "  server.example.org \t");
    EXPECT_EQ(dialog.getServerName(), "server.example.org");
}

// The match is case sensitive, so 'europe/berlin' does not select 'Europe/Berlin'. Any miss leaves
// the first item of the list selected.
TEST_F(NetworkSettingsDialogTest, SelectsTheStoredRegionOnlyOnAnExactMatch)
{
    struct Case
    {
        const char* name;
        const char* stored;
        std::optional<QString> selected; // nothing: the first region of the list
    };
    const Case cases[] = {
        { "a region of the table", "Europe/Berlin", QString("Europe/Berlin") },
        { "another letter case", "europe/berlin", std::nullopt },
        { "not in the table", "Atlantis/Capital", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkSettings().setDefaultTimeZone(c.stored);
        NetworkSettingsDialog dialog;
        const auto* field = dialog.findChild<QComboBox*>();
        ASSERT_NE(field, nullptr);
        ASSERT_GT(field->count(), 1);
        EXPECT_EQ(dialog.getDefaultTimeZone(), c.selected.value_or(field->itemText(0)));
        if (!c.selected) {
            EXPECT_EQ(field->currentIndex(), 0);
        }
    }
}

TEST_F(NetworkSettingsDialogTest, ListsTheRegionsInAscendingByteOrder)
{
    NetworkSettingsDialog dialog;
    const auto* field = dialog.findChild<QComboBox*>();
    ASSERT_NE(field, nullptr);
    ASSERT_GT(field->count(), 100);
    for (int i = 1; i < field->count(); ++i) {
        // Comparing UTF-8 std::strings orders them by bytes, because char_traits<char> compares as
        // unsigned char. The strict less-than also fails on any duplicate entry.
        ASSERT_LT(field->itemText(i - 1).toStdString(), field->itemText(i).toStdString()) << "at item " << i;
    }
}

TEST_F(NetworkSettingsDialogTest, StoresNothingWhetherAcceptedOrRejected)
{
    NetworkSettings().setServerName("stored.example.org");
    NetworkSettings().setServerPort(5000);
    for (const bool accept : { true, false }) {
        SCOPED_TRACE(accept ? "accepted" : "rejected");
        NetworkSettingsDialog dialog;
        dialog.findChild<QLineEdit*>("serverName")->setText("typed.example.org");
        // Neither closing path writes the typed name, or the untouched port and region, back to
        // the stored settings.
        accept ? dialog.accept() : dialog.reject();
        const NetworkSettings settings;
        EXPECT_EQ(settings.getServerName(), "stored.example.org");
        EXPECT_EQ(settings.getServerPort(), 5000U);
        EXPECT_EQ(settings.getDefaultTimeZone(), DEFAULT_REGION);
    }
}

} // namespace
