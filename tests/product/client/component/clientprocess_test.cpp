// Runs the client program itself: how it ends on a signal and what becomes of its temporary copies.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>

namespace {

constexpr int DEADLINE_MS = 30000;
constexpr int POLL_MS = 20;

QStringList Copies(const QString& directory)
{
    return QDir(directory).entryList({ "BrolvaneClient.*" }, QDir::Files);
}

TEST(ClientProcess, EndsOnASignalWithStatusOneItsLogLineAndNoCopiesLeft)
{
    const struct
    {
        int signal;
        const char* line;
    } cases[] = {
        { SIGTERM, "Brolvane Client received SIGTERM signal!" },
        { SIGINT, "Brolvane Client received SIGINT signal!" },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.line);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString temporary = home.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(temporary));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(QString::fromLatin1(BRV_CLIENT_PROGRAM), {});
        ASSERT_TRUE(client.waitForStarted());

        // The spell checker's two copies stay while the client runs; the time-zone table's copy is gone by then.
        QElapsedTimer timer;
        timer.start();
        QStringList copies = Copies(temporary);
        while (copies.size() != 2 && timer.elapsed() < DEADLINE_MS && client.state() == QProcess::Running) {
            QThread::msleep(POLL_MS);
            copies = Copies(temporary);
        }
        ASSERT_EQ(copies.size(), 2) << client.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(client.processId()), item.signal);
        ASSERT_TRUE(client.waitForFinished(DEADLINE_MS));
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 1);
        EXPECT_THAT(client.readAllStandardError().toStdString(), testing::HasSubstr(item.line));
        EXPECT_THAT(Copies(temporary), testing::IsEmpty());
    }
}

} // namespace
