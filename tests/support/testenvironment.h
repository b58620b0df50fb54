#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <string_view>

namespace testsupport {

// Points every per-user location of Qt (settings, caches, data) at a private temporary directory, so that no
// test can read or write the real user's files. Called by the test mains before anything else runs.
inline void IsolateUserDirectories()
{
    static QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" }) {
        const QByteArray path = root + "/" + name;
        QDir().mkpath(QString::fromUtf8(path));
        setenv(name, path.constData(), 1);
    }
    QStandardPaths::setTestModeEnabled(true);
#ifdef BRV_SOURCE_ROOT
    // Tests find the repository's data files through BRV_TEST_SOURCE_DIR; a value given from outside wins.
    setenv("BRV_TEST_SOURCE_DIR", BRV_SOURCE_ROOT, 0);
#endif
}

// True when the binary was started only to list its tests (ctest's discovery).
inline bool IsListingTests(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--gtest_list_tests")) {
            return true;
        }
    }
    return false;
}

} // namespace testsupport
