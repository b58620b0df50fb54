// Runs with the client's application object as the process's one application, so that events are delivered
// through its notify.

#include "product/client/component/abstractapplication.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testenvironment.h"

#include <QTimer>

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

// Each case throws from a timer slot on a plain QObject; the application must log the exception as
// a warning and still deliver the next queued event.
TEST(AbstractApplication, LogsAStandardExceptionFromAnEventHandlerAndGoesOn)
{
    const struct
    {
        const char* name;
        void (*raise)();
        // Only std::length_error keeps its own name in the expected warning; runtime_error and
        // out_of_range are both logged under std::exception.
        const char* warning;
    } cases[] = {
        { "length error", [] { throw std::length_error("too long"); }, "std::length_error: too long" },
        { "other standard exception", [] { throw std::runtime_error("boom"); }, "std::exception: boom" },
        { "logic error", [] { throw std::out_of_range("bit 32"); }, "std::exception: bit 32" },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        testsupport::MessageRecorder recorder;
        bool laterEventRan = false;
        QObject receiver;
        QTimer::singleShot(0, &receiver, item.raise);
        // Queued after the throwing timer, so laterEventRan becomes true only if delivery goes on
        // after the exception.
        QTimer::singleShot(0, &receiver, [&laterEventRan] { laterEventRan = true; });
        // Both zero-delay timers must have fired before the checks below; the test pumps the event
        // queue twice to get there.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_THAT(recorder.warnings(), testing::Contains(QString::fromLatin1(item.warning)));
        EXPECT_TRUE(laterEventRan);
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing tests needs no application, so it returns before the user directories are isolated
    // or the application is built.
    if (testsupport::IsListingTests(argc, argv)) {
        return RUN_ALL_TESTS();
    }
    testsupport::IsolateUserDirectories();
    // Offscreen is only a default: a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Built before RUN_ALL_TESTS and kept alive until it returns, so every test runs with it in
    // place.
    AbstractApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
