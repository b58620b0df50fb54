/*
 * Starts the GUI test run: listing tests skips the application; otherwise user directories are
 * isolated and Qt uses the offscreen platform unless one is set.
 */
#include "tests/support/testenvironment.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests must not need a display.
    if (testsupport::IsListingTests(argc, argv)) {
        return RUN_ALL_TESTS();
    }
    testsupport::IsolateUserDirectories();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
