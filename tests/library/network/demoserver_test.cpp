/*
 * Starts the demo server as a child process for each test and talks to it over loopback through
 * MessageDispatcher. The dispatcher's server name, port and session id are class-wide settings,
 * set before any dispatcher is made. ChildProcess reads the child's standard output line by line,
 * which is how the tests learn the listening port from the banner and check the server's log
 * lines. It also stops the child when it goes out of scope. The tests cover an unknown request,
 * the recovery code the server prints in place of a mail, the folder and user pickers, bad command
 * lines, and the server ending together with its parent.
 */
#include "library/network/messagedispatcher.h"

#include "library/security/cryptographer.h"
#include "library/security/verifyusernameresetclientpkihandler.h"
#include "resources/clientresources.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"
#include "tests/support/demoids.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// One deadline, in milliseconds, for every wait on a child: for output, for replies and for
// ending.
constexpr int DEADLINE_MS = 10000;

// A program started for one test; it is stopped, and waited for, when the object goes.
class ChildProcess
{
public:
    ChildProcess(const QString& program, const QStringList& arguments) { m_process.start(program, arguments); }
    ~ChildProcess()
    {
        // Only a running child is terminated, and the wait keeps the process from outliving the
        // object.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(DEADLINE_MS);
        }
    }
    QProcess& process() { return m_process; }

    // The next line of standard output, or "" when none came before the deadline.
    QString nextLine()
    {
        // Waits until a whole line is buffered, since a partial line is not enough; if nothing
        // more arrives within the deadline, an empty string is returned.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(DEADLINE_MS)) {
                return {};
            }
        }
        // The newline and surrounding blanks are trimmed so that lines compare as plain text.
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};

} // namespace

TEST(DemoServer, ListensOnLoopbackAnswersAndLogsOneLinePerRequest)
{
    CryptographerSingleton::instance()->clear();
    // The port argument is 0, and the test reads the actual port from the banner: the regex
    // captures it.
    ChildProcess server(BRV_DEMO_SERVER, { "0", BRV_DEMO_USERS });
    const QString banner = server.nextLine();
    const auto match = QRegularExpression(R"(listening on 127\.0\.0\.1:(\d+) with 2 demo users)").match(banner);
    ASSERT_TRUE(match.hasMatch()) << banner.toStdString();

    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(match.captured(1).toInt());
    MessageDispatcher::setSessionId(-2147483647 - 1);
    const std::string request = "a request the demo server does not know";
    MessageDispatcher dispatcher(99, -4, request);
    // The exchange itself completes, but the server refuses the unknown opcodes with major error
    // code 2 and an empty reply.
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getMajorErcode(), 2);
    EXPECT_EQ(dispatcher.getReply(), "");

    const QString line = server.nextLine();
    // The log line must name both opcodes and the request's length in bytes.
    EXPECT_TRUE(line.contains("request (99, -4)")) << line.toStdString();
    EXPECT_TRUE(line.contains(QString::number(request.size()) + " bytes")) << line.toStdString();

    // A plain terminate must end the server with a normal exit and exit code 0.
    server.process().terminate();
    ASSERT_TRUE(server.process().waitForFinished(DEADLINE_MS));
    EXPECT_EQ(server.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.process().exitCode(), 0);
}

TEST(DemoServer, WritesTheRecoveryCodeItReturnsProtectedForTheClient)
{
    resources::InitClientResources();
    CryptographerSingleton::instance()->clear();
    ChildProcess server(BRV_DEMO_SERVER, { "0", BRV_DEMO_USERS });
    const auto match = QRegularExpression(R"(127\.0\.0\.1:(\d+) )").match(server.nextLine());
    ASSERT_TRUE(match.hasMatch());
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(match.captured(1).toInt());

    // The same handler encrypts the request and later decrypts the reply, so it lives across the
    // whole exchange.
    VerifyUserNameResetClientPkiHandler handler;
    handler.setUserEmailAddress("alice@example.com");
    brv::data::VerifyUserNameResetRequest request;
    ASSERT_EQ(handler.encryptRequest(request), 0);
    const std::string serialized = request.SerializeAsString();
    MessageDispatcher dispatcher(75, 1, serialized);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_TRUE(dispatcher.noEr());
    brv::data::VerifyUserNameResetReply reply;
    ASSERT_TRUE(reply.ParseFromString(dispatcher.getReply()));
    ASSERT_EQ(handler.decryptReply(reply), 0);
    const std::string code = handler.getDecryptedUserNameResetAuthcode();
    EXPECT_EQ(code.size(), 6U);

    // The demo server has no mail: it writes the code for the person at the client.
    const QString mail = server.nextLine();
    // The printed line must carry exactly the code the client decrypted from the reply.
    EXPECT_EQ(mail, QString::fromStdString("mail to alice@example.com: your authorization code is " + code));
}

TEST(DemoServer, AnswersThePickersSelectsFromItsDemoDirectory)
{
    CryptographerSingleton::instance()->clear();
    ChildProcess server(BRV_DEMO_SERVER, { "0", BRV_DEMO_USERS });
    const auto match = QRegularExpression(R"(127\.0\.0\.1:(\d+) )").match(server.nextLine());
    ASSERT_TRUE(match.hasMatch());
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(match.captured(1).toInt());

    // The subfolders of alice's home folder.
    brv::data::SelectFolderRequest folders;
    folders.set_folder_parent_id(100);
    const std::string folderBytes = folders.SerializeAsString();
    MessageDispatcher folderExchange(44, 1, folderBytes);
    ASSERT_TRUE(folderExchange.dispatch());
    EXPECT_TRUE(folderExchange.noEr());
    brv::data::SelectFolderReply folderReply;
    ASSERT_TRUE(folderReply.ParseFromString(folderExchange.getReply()));
    std::vector<std::string> names;
    for (const auto& folder : folderReply.folder()) {
        names.push_back(folder.folder_name());
    }
    // Both names are expected, in this order.
    EXPECT_EQ(names, (std::vector<std::string> { "Projects", "Reports" }));

    // The users of the home group Head Office, less the excluded alice.
    brv::data::SelectUserRequest users;
    users.set_user_group_id(testsupport::demo::HEAD_OFFICE);
    users.add_exclude_user_id(testsupport::demo::ALICE);
    const std::string userBytes = users.SerializeAsString();
    MessageDispatcher userExchange(54, 1, userBytes);
    ASSERT_TRUE(userExchange.dispatch());
    brv::data::SelectUserReply userReply;
    ASSERT_TRUE(userReply.ParseFromString(userExchange.getReply()));
    names.clear();
    for (const auto& user : userReply.user()) {
        names.push_back(user.user_name());
    }
    EXPECT_EQ(names, (std::vector<std::string> { "carol" }));

    // A request that does not parse is refused.
    const std::string garbage = "\xff\xff\xff";
    MessageDispatcher refused(41, 1, garbage);
    ASSERT_TRUE(refused.dispatch());
    // A body that does not parse still completes the dispatch, but gets major error code 3 and an
    // empty reply.
    EXPECT_EQ(refused.getMajorErcode(), 3);
    EXPECT_EQ(refused.getReply(), "");
}

TEST(DemoServer, RefusesBadArguments)
{
    const QStringList cases[]
        = { {}, { "0" }, { "70000", BRV_DEMO_USERS }, { "port", BRV_DEMO_USERS }, { "0", "/nonexistent/users.txt" } };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        ChildProcess server(BRV_DEMO_SERVER, arguments);
        ASSERT_TRUE(server.process().waitForFinished(DEADLINE_MS));
        EXPECT_EQ(server.process().exitCode(), 2);
    }
}

TEST(DemoServer, StopsWhenTheProcessThatStartedItEnds)
{
    // A shell starts the server in the background, says its process id and ends when its input closes. The
    // server's banner comes once it watches its parent.
    ChildProcess shell("/bin/sh", { "-c", R"("$0" 0 "$1" & echo $!; read line)", BRV_DEMO_SERVER, BRV_DEMO_USERS });
    QString pid;
    bool listening = false;
    // The shell's echo and the server's banner share one output and may arrive in either order, so
    // two lines are read and told apart by their content.
    for (int line = 0; line < 2; ++line) {
        const QString text = shell.nextLine();
        if (text.contains("listening on 127.0.0.1:")) {
            listening = true;
        } else {
            pid = text;
        }
    }
    ASSERT_TRUE(listening);
    ASSERT_FALSE(pid.isEmpty());
    // Reads the process state from /proc, so this check depends on Linux.
    const auto gone = [&] {
        QFile status("/proc/" + pid + "/status");
        // An ended process that nobody has reaped yet counts as gone.
        return !status.open(QIODevice::ReadOnly) || status.readAll().contains("State:\tZ");
    };
    EXPECT_FALSE(gone());
    // Closing the shell's input lets read return, so the shell ends and the server loses its
    // parent.
    shell.process().closeWriteChannel();
    ASSERT_TRUE(shell.process().waitForFinished(DEADLINE_MS));
    QDeadlineTimer deadline(DEADLINE_MS);
    // Polls every 10 ms until the server is gone or the deadline passes.
    while (!gone() && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    EXPECT_TRUE(gone());
}
