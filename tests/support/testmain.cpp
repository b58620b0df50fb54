/*
 * Initializes Google Mock first; a listing-only run skips the directory isolation and the
 * QCoreApplication.
 */
#include "tests/support/testenvironment.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (testsupport::IsListingTests(argc, argv)) {
        return RUN_ALL_TESTS();
    }
    testsupport::IsolateUserDirectories();
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
