/*
 * Checks Settings while the fixture's settings store is in place, so each test starts from no
 * keys. The tests cover window geometry saved and restored under a group named after the widget's
 * class or object name plus its screen's available size. They also cover the stored list of
 * picture directories, the picture search paths with the home Pictures directory in front, and the
 * choice of web browser home page. Tests read the store back directly through QSettings to see the
 * exact keys written.
 */
#include "library/core/lib/settings.h"

#include "tests/support/temporaryhome.h"
#include "tests/support/temporarysettings.h"

#include <QDir>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Defaults handed to restore. They differ from every saved size and position, so a test can tell
// which one was applied.
const QSize DEFAULT_SIZE(640, 480);
const QPoint DEFAULT_POSITION(64, 48);

// Builds the screen part of the geometry key from the available area, not the whole screen. For
// example, a 1920 by 1080 available area gives 1920x1080.
QString ScreenGroup(const QWidget& widget)
{
    const QRect available = widget.screen()->availableGeometry();
    return QString("%1x%2").arg(available.width()).arg(available.height());
}

class SettingsTest : public testing::Test
{
protected:
    testsupport::TemporarySettings m_store;
};

} // namespace

TEST_F(SettingsTest, SavesGeometryUnderTheWindowGroupAndTheScreenSize)
{
    struct Case
    {
        const char* name;
        Settings::GroupName group;
        const char* windowGroup;
    };
    // ClassName groups under the widget's class name, here QWidget, and ObjectName under its
    // object name, so the same window lands under different keys.
    const Case cases[] = {
        { "class name", Settings::ClassName, "QWidget" },
        { "object name", Settings::ObjectName, "ProbeWindow" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setObjectName("ProbeWindow");
        window.resize(300, 200);
        window.move(10, 20);
        Settings().saveWidgetGeometrySettings(&window, c.group);

        // Keys run window group, then geometry, then screen group, for example
        // ProbeWindow/geometry/1920x1080/size.
        const QString prefix = QString("%1/geometry/%2/").arg(c.windowGroup, ScreenGroup(window));
        QSettings store;
        EXPECT_EQ(store.value(prefix + "size").toSize(), QSize(300, 200)) << prefix.toStdString();
        EXPECT_EQ(store.value(prefix + "pos").toPoint(), QPoint(10, 20));
    }
}

TEST_F(SettingsTest, RestoresTheSavedGeometryOnTheSameScreenSize)
{
    {
        // The saving window lives in its own scope, so restore acts on a new widget and can only
        // use what was stored.
        QWidget window;
        window.setObjectName("ProbeWindow");
        window.resize(333, 222);
        window.move(30, 40);
        Settings().saveWidgetGeometrySettings(&window, Settings::ObjectName);
    }
    QWidget window;
    window.setObjectName("ProbeWindow");
    Settings().restoreWidgetGeometrySettings(&window, Settings::ObjectName, DEFAULT_SIZE, DEFAULT_POSITION);
    EXPECT_EQ(window.size(), QSize(333, 222));
    EXPECT_EQ(window.pos(), QPoint(30, 40));
}

TEST_F(SettingsTest, RestoresTheDefaultsWhenNothingWasSavedForThisScreenSize)
{
    QWidget window;
    window.setObjectName("ProbeWindow");
    // Saved on another screen only.
    QSettings().setValue("ProbeWindow/geometry/1x1/size", QSize(100, 100));
    QSettings().setValue("ProbeWindow/geometry/1x1/pos", QPoint(1, 1));
    // The test relies on the real screen not being 1x1; otherwise the planted values would be
    // found and applied.
    ASSERT_NE(ScreenGroup(window), "1x1");

    Settings().restoreWidgetGeometrySettings(&window, Settings::ObjectName, DEFAULT_SIZE, DEFAULT_POSITION);
    EXPECT_EQ(window.size(), DEFAULT_SIZE);
    EXPECT_EQ(window.pos(), DEFAULT_POSITION);

    // A class-name group with nothing stored at all also falls back to the defaults.
    QWidget never;
    Settings().restoreWidgetGeometrySettings(&never, Settings::ClassName, DEFAULT_SIZE, DEFAULT_POSITION);
    EXPECT_EQ(never.size(), DEFAULT_SIZE);
    EXPECT_EQ(never.pos(), DEFAULT_POSITION);
}

TEST_F(SettingsTest, IgnoresAWindowWithoutAName)
{
    struct Case
    {
        const char* name;
        const char* objectName;
        Settings::GroupName group;
    };
    // An empty object name under ObjectName, and a group value outside the enum, both leave no
    // name to group by.
    const Case cases[] = {
        { "empty object name", "", Settings::ObjectName },
        { "unknown group", "ProbeWindow", static_cast<Settings::GroupName>(7) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setObjectName(c.objectName);
        window.resize(123, 45);
        window.move(6, 7);
        Settings settings;
        settings.saveWidgetGeometrySettings(&window, c.group);
        // Nothing at all is written for these cases, not even a partial key.
        EXPECT_TRUE(QSettings().allKeys().isEmpty()) << QSettings().allKeys().join(",").toStdString();
        settings.restoreWidgetGeometrySettings(&window, c.group, DEFAULT_SIZE, DEFAULT_POSITION);
        // Restore leaves such a window as it was instead of applying the defaults, unlike a named
        // window with no saved entry.
        EXPECT_EQ(window.size(), QSize(123, 45));
        EXPECT_EQ(window.pos(), QPoint(6, 7));
    }
}

TEST_F(SettingsTest, KeepsPictureDirectoriesInOrderAndWithoutDuplicates)
{
    Settings settings;
    EXPECT_TRUE(settings.getPictureDirectories().isEmpty());

    // The list is stored as a QSettings array: a size key plus 1-based entries, so the second
    // directory sits under index 2.
    settings.setPictureDirectories({ "/a", "/b", "/c" });
    EXPECT_EQ(settings.getPictureDirectories(), QStringList({ "/a", "/b", "/c" }));
    EXPECT_EQ(QSettings().value("MachineSettings/PictureDirectories/size").toInt(), 3);
    EXPECT_EQ(QSettings().value("MachineSettings/PictureDirectories/2/PictureDirectory").toString(), "/b");

    // Adding an entry already present changes nothing. The match is case-sensitive, so /B is
    // appended at the end.
    settings.addPictureDirectory("/b");
    EXPECT_EQ(settings.getPictureDirectories(), QStringList({ "/a", "/b", "/c" }));
    settings.addPictureDirectory("/B");
    // A new Settings reads the same list back, so the addition is stored and not only held in the
    // object.
    EXPECT_EQ(Settings().getPictureDirectories(), QStringList({ "/a", "/b", "/c", "/B" }));

    // A shorter list leaves nothing of the longer one behind.
    settings.setPictureDirectories({ "/z" });
    EXPECT_EQ(Settings().getPictureDirectories(), QStringList({ "/z" }));
    EXPECT_FALSE(QSettings().contains("MachineSettings/PictureDirectories/2/PictureDirectory"));
}

TEST_F(SettingsTest, SearchesTheHomePicturesDirectoryFirstWhenItExists)
{
    // The test creates Pictures inside home.path() and expects Settings to find it there.
    testsupport::TemporaryHome home;
    Settings settings;
    settings.setPictureDirectories({ "/stored", "/other" });

    // Before Pictures exists, the home picture directory is a null string and the search paths are
    // just the stored list.
    EXPECT_TRUE(settings.getHomePictureDirectory().isNull());
    EXPECT_EQ(settings.getPictureSearchPaths(), QStringList({ "/stored", "/other" }));

    ASSERT_TRUE(QDir(home.path()).mkdir("Pictures"));
    const QString pictures = home.path() + "/Pictures";
    EXPECT_EQ(settings.getHomePictureDirectory(), pictures);
    // Once the directory exists, it is put in front of the stored directories.
    EXPECT_EQ(settings.getPictureSearchPaths(), QStringList({ pictures, "/stored", "/other" }));

    // Listed twice when the user also added it: duplicates are not removed.
    settings.addPictureDirectory(pictures);
    EXPECT_EQ(settings.getPictureSearchPaths(), QStringList({ pictures, "/stored", "/other", pictures }));
}

TEST_F(SettingsTest, ChoosesTheHomePageByIndexAndCustomPage)
{
    struct Case
    {
        const char* name;
        QVariant index;
        QVariant custom;
        QString expected;
    };
    // Index 0 selects the custom page, but only when it is non-empty. Indexes 1 to 5 pick a fixed
    // choice. A missing, out-of-range or negative index, or an empty custom page, falls back to
    // choice 1.
    const Case cases[] = {
        { "nothing stored", QVariant(), QVariant(), "HomePageChoice1Url" },
        { "custom page", 0, "https://intranet.example/", "https://intranet.example/" },
        { "custom page empty", 0, "", "HomePageChoice1Url" },
        { "choice 1", 1, "https://intranet.example/", "HomePageChoice1Url" },
        { "choice 2", 2, QVariant(), "HomePageChoice2Url" },
        { "choice 3", 3, QVariant(), "HomePageChoice3Url" },
        { "choice 4", 4, QVariant(), "HomePageChoice4Url" },
        { "choice 5", 5, "https://intranet.example/", "HomePageChoice5Url" },
        { "out of range", 6, "https://intranet.example/", "HomePageChoice1Url" },
        { "negative", -1, QVariant(), "HomePageChoice1Url" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        // Clearing first keeps one case's stored index or custom page from leaking into the next.
        settings.clear();
        if (c.index.isValid()) {
            settings.setValue("WebBrowser/Options/HomePageUrlIndex", c.index);
        }
        if (c.custom.isValid()) {
            settings.setValue("WebBrowser/Options/HomePageCustomUrl", c.custom);
        }
        // Without an installed translation the shared key itself comes back.
        EXPECT_EQ(settings.getHomePageUrl(), c.expected);
    }
}
