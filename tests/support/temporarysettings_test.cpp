/*
 * Checks that TemporarySettings keeps writes inside its own directory, and that a later instance
 * sees none of them.
 */
#include "tests/support/temporarysettings.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

TEST(TemporarySettings, KeepsWritesInsideItsOwnDirectoryAndForgetsThem)
{
    QString directory;
    {
        testsupport::TemporarySettings settings;
        directory = settings.path();
        QSettings().setValue("Probe/Value", 42);
        EXPECT_EQ(QSettings().value("Probe/Value").toInt(), 42);
        EXPECT_TRUE(QSettings().fileName().startsWith(directory)) << QSettings().fileName().toStdString();
    }
    testsupport::TemporarySettings fresh;
    EXPECT_FALSE(QSettings().contains("Probe/Value"));
    // QTemporaryDir removes its directory when destroyed, so the first instance's path no longer
    // exists.
    EXPECT_FALSE(QDir(directory).exists());
}
