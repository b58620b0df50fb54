// Runs the client program itself: how it ends on a signal and what becomes of its temporary copies; and a small
// client that ends the same way inside a session, against a fake server.

#include "tests/support/fakeserver.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Upper bound in milliseconds on every wait in this file. With POLL_MS it allows at most about
// 1500 polls (30000 / 20).
constexpr int DEADLINE_MS = 30000;
constexpr int POLL_MS = 20;

// Counts only regular files whose names start with "BrolvaneClient."; QDir::Files leaves out
// directories, so a size of 2 means two such files.
QStringList Copies(const QString& directory)
{
    return QDir(directory).entryList({ "BrolvaneClient.*" }, QDir::Files);
}

// Each case starts the real client in its own temporary home and waits until its two copies exist.
// It then sends one signal and checks the exit status, the exit code, the log line and that no
// copy is left.
TEST(ClientProcess, EndsOnASignalWithStatusOneItsLogLineAndNoCopiesLeft)
{
    // Each signal is paired with the exact text the client must write to standard error.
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
        // A fresh directory per case keeps the SIGTERM run's files out of the SIGINT run's count;
        // it is removed when the iteration ends.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString temporary = home.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(temporary));
        // TMPDIR, HOME and the XDG paths all point into the temporary directory, so the copies and
        // settings land where the test can see them. The offscreen platform lets the client run
        // without a display.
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
        // The loop also stops if the client exits early; a crashed client then fails the next
        // assertion at once, with its standard error attached.
        while (copies.size() != 2 && timer.elapsed() < DEADLINE_MS && client.state() == QProcess::Running) {
            QThread::msleep(POLL_MS);
            copies = Copies(temporary);
        }
        ASSERT_EQ(copies.size(), 2) << client.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(client.processId()), item.signal);
        ASSERT_TRUE(client.waitForFinished(DEADLINE_MS));
        // A normal exit with code 1 means the client handled the signal and exited by itself;
        // being killed by the signal would show as CrashExit.
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 1);
        EXPECT_THAT(client.readAllStandardError().toStdString(), testing::HasSubstr(item.line));
        // The copies must be gone by the time the process has finished.
        EXPECT_THAT(Copies(temporary), testing::IsEmpty());
    }
}

// Checks the condition before each 20 ms sleep, so a condition that already holds returns true at
// once. Returns false once more than DEADLINE_MS has passed.
bool WaitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > DEADLINE_MS) {
            return false;
        }
        QThread::msleep(POLL_MS);
    }
    return true;
}

// The end of the session reaches the server before the process ends on a signal, also when the signal finds an
// exchange waiting; a second signal ends the process while the end of the session still waits.
TEST(ClientProcess, EndsTheSessionAtTheServerBeforeItEndsOnASignal)
{
    using testsupport::FakeFault;
    using testsupport::FakeServer;
    // Given to the fake server and, as text, to the program; every recorded in-session request
    // must carry it.
    constexpr int SESSION = 5150;
    constexpr int WAITING_OPCODE = 41;
    constexpr int TERMINATE_USER_SESSION = 4;
    // Passed to the server as key bytes and to the program as text, so both sides work with the
    // same key.
    const char* const keyHex = "00112233445566778899aabbccddeeff";
    // Far beyond this test's deadline: only the second signal can end the process that holds the end of session.
    const std::string heldLimit = std::to_string(10 * 60 * 1000);
    // inSession chooses between the session id and "none". waiting makes the server stall so that
    // the signal lands during an exchange. secondSignal adds a sixth argument and sends the signal
    // twice.
    const struct
    {
        const char* name;
        int signal;
        const char* line;
        bool inSession;
        bool waiting; // the signal finds the exchange (41, 1) waiting for a server that never answers
        bool secondSignal;
    } cases[] = {
        { "SIGTERM in a session", SIGTERM, "Brolvane Client received SIGTERM signal!", true, false, false },
        { "SIGINT in a session", SIGINT, "Brolvane Client received SIGINT signal!", true, false, false },
        { "SIGTERM outside a session", SIGTERM, "Brolvane Client received SIGTERM signal!", false, false, false },
        { "SIGTERM while an exchange waits", SIGTERM, "Brolvane Client received SIGTERM signal!", true, true, false },
        { "a second SIGTERM", SIGTERM, "Brolvane Client received SIGTERM signal!", true, true, true },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        FakeServer server;
        FakeServer::Key key;
        // fromHex turns the 32 hex digits into bytes, which are copied to the front of the key.
        const QByteArray keyBytes = QByteArray::fromHex(keyHex);
        std::copy(keyBytes.begin(), keyBytes.end(), key.begin());
        server.setKey(key);
        server.setSessionId(SESSION);
        server.setDefaultHandler(FakeServer::echo());
        if (item.waiting) {
            // The stalling server never answers, so the exchange the program starts is still
            // pending when the signal arrives.
            server.setFault(FakeFault::of(FakeFault::Kind::StallBeforeAnswer));
        }
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        // An empty file whose path is the program's fifth argument; the test expects it to be gone
        // once the process ends.
        const QString temporary = directory.filePath("copy");
        {
            QFile file(temporary);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Argument order: server port, session id or "none", key text, "waiting" or "idle", file
        // path, then the optional limit.
        QStringList arguments { QString::number(server.port()),
            item.inSession ? QString::number(SESSION) : QStringLiteral("none"), QString::fromLatin1(keyHex),
            item.waiting ? QStringLiteral("waiting") : QStringLiteral("idle"), temporary };
        if (item.secondSignal) {
            arguments << QString::fromStdString(heldLimit);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(QString::fromLatin1(BRV_SIGNAL_ENDING_PROGRAM), arguments);
        ASSERT_TRUE(client.waitForStarted());
        // Without an event loop, waitForReadyRead is what pulls pipe data into QProcess. The
        // condition also ends if the process stops, so the next assertion reports its standard
        // error.
        ASSERT_TRUE(WaitUntil([&] {
            client.waitForReadyRead(POLL_MS);
            return client.canReadLine() || client.state() != QProcess::Running;
        }));
        ASSERT_EQ(client.readLine().trimmed(), "ready") << client.readAllStandardError().toStdString();
        if (item.waiting) {
            // The server has received the waiting exchange before the signal is sent.
            ASSERT_TRUE(WaitUntil([&] { return server.requestCount() == 1; }));
        }

        const auto pid = static_cast<pid_t>(client.processId());
        ::kill(pid, item.signal);
        if (item.secondSignal) {
            // The second request is the held end of session; only then does the second signal go
            // out, and it must end the process although that request is never answered.
            ASSERT_TRUE(WaitUntil([&] { return server.requestCount() == 2; }));
            ::kill(pid, item.signal);
        }
        ASSERT_TRUE(client.waitForFinished(DEADLINE_MS));
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 1);
        EXPECT_THAT(client.readAllStandardError().toStdString(), testing::HasSubstr(item.line));
        EXPECT_FALSE(QFile::exists(temporary));

        // The (major opcode, session id) pair of each request, in the order the server recorded
        // them.
        std::vector<std::pair<int, int>> sent;
        for (const testsupport::FakeRequest& request : server.requests()) {
            sent.emplace_back(request.header.majorOpcode, request.header.sessionId);
        }
        std::vector<std::pair<int, int>> expected;
        // The waiting exchange comes first if there is one, then the end of session if the program
        // was in one; outside a session nothing is sent.
        if (item.waiting) {
            expected.emplace_back(WAITING_OPCODE, SESSION);
        }
        if (item.inSession) {
            expected.emplace_back(TERMINATE_USER_SESSION, SESSION);
        }
        EXPECT_EQ(sent, expected);
    }
}

} // namespace
