// brolvane-demo-server: a stand-in for the server, for running the client by hand. It listens on 127.0.0.1 only,
// answers each request envelope as the test fake server does, and logs one line per request on standard output.
// It stops on SIGINT or SIGTERM and when the process that started it ends.
//
//     brolvane-demo-server PORT USERS-FILE
//
// PORT 0 picks a free port; the first line written names the port in use. USERS-FILE holds the demo users, one
// a line, with hashed credentials (see demo-users.txt); blank lines and lines that begin with # are skipped.
//
// It answers a session as a server would: the log-on against the demo users, the multi-factor check against the
// code in the users file, the user's dictionary words (kept in memory while it runs), the user record and its
// update, and the end of the session. Several clients may be logged on at once, each in a session of its own
// under its own key.
//
// It also answers the forgotten user name and password exchanges for any e-mail address. There is no mail here:
// the authorization code that a real server would mail is written on standard output instead, for the person
// trying the client to type in. An accepted reset changes the demo user that holds the address while it runs, so
// that the next log-on takes the new password or user name; the users file keeps the old ones.
//
// It also answers the selects of the document and user pickers from a demo directory: a folder tree under the
// home folders of alice (folder 100) and bob (folder 200), the home groups and the user groups of the demo users
// (see FakeDirectory::addDemo). The user-group window's changes (create, change and delete a group, add and remove
// a member) change that directory while it runs, and a group's members are listed without the logged-on user.
// So do the document browser's changes: new folders and documents, pasted copies, renames, descriptions, moves and
// deletions, refused as the server refuses them (a name already used in the folder, a folder that is not empty).
// Who holds a key to which document or folder is demo data as well (see FakeDocumentKeys::addDemo and
// FakeFolderKeys::addDemo).
// It keeps the message folders, messages and recipient rows of the message browser while it runs as well (see
// FakeMessages::addDemo). The directory also keeps alice's deleted documents, dated back from the server's start,
// for the restore wizard.
//
// It also answers the document editor over the demo documents: opening them, directly or through a key, saving a
// body as a new revision, listing and reading the revisions, and the documents' web links (see
// FakeDocumentContents::addDemo). A folder's listing carries each document whole, with its latest body, and a
// document created or pasted while it runs keeps the body it was created with.
//
// The keyrings of documents and folders and the keys that a user holds come from the same keys, and the keys
// created, changed and deleted in a keyring change them while it runs (see addDemoKeyring).

#include "tests/support/fakeaccountrecovery.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentcontents.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakefolderkeys.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakemessages.h"
#include "tests/support/fakeserver.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The answer to an opcode the demo server has not been taught: error code 2, no payload.
constexpr std::int32_t UNHANDLED_MAJOR_ERCODE = 2;
constexpr std::int32_t UNHANDLED_MINOR_ERCODE = 0;
constexpr int USAGE_ERROR = 2;
constexpr long MAX_PORT = 65535;
// Every severity of audit line (bits 1 to 10) with its details (bits 11 to 20), so that the console's log view
// shows what the demo users do.
constexpr std::uint32_t DEMO_AUDITS = 0x1FFFFE;

std::optional<std::uint16_t> ParsePort(const std::string& text)
{
    try {
        std::size_t used = 0;
        const long port = std::stol(text, &used);
        if (used == text.size() && port >= 0 && port <= MAX_PORT) {
            return static_cast<std::uint16_t>(port);
        }
    } catch (const std::exception&) { }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: brolvane-demo-server PORT USERS-FILE\n";
        return USAGE_ERROR;
    }
    const auto port = ParsePort(argv[1]);
    if (!port) {
        std::cerr << "brolvane-demo-server: not a port: " << argv[1] << '\n';
        return USAGE_ERROR;
    }
    std::string error;
    const auto users = testsupport::FakeLogon::readAccounts(argv[2], error);
    if (!users) {
        std::cerr << "brolvane-demo-server: " << error << '\n';
        return USAGE_ERROR;
    }

    // Stop with the parent: the kernel sends SIGTERM when it ends, and a parent that ended before this line ran
    // shows as a changed parent id.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr); // before the server's thread starts, which inherits it
    if (::getppid() != parent) {
        return 0;
    }

    try {
        // Declared first, so that the server's thread has stopped before the handlers' state goes.
        testsupport::FakeAccountRecovery recovery;
        testsupport::FakeLogon logon;
        for (testsupport::FakeAccount account : *users) {
            account.audits = DEMO_AUDITS;
            logon.addAccount(account);
        }
        testsupport::FakeDirectory directory;
        directory.addDemo();
        directory.setUserRecordSource([&logon](int userId) { return logon.userRecord(userId); });
        directory.addDeletedDemo();
        testsupport::FakeDocumentKeys documentKeys;
        documentKeys.addDemo();
        testsupport::FakeFolderKeys folderKeys;
        folderKeys.addDemo(directory);
        testsupport::FakeMessages messages;
        messages.addDemo();
        messages.setDocumentSource([&directory](int id) { return directory.document(id); });
        messages.addDemoAttachments();
        testsupport::FakeDocumentContents contents([&directory](int id) { return directory.document(id); },
            [&documentKeys](int user, int document) { return documentKeys.documentKey(user, document); });
        contents.addDemo();
        // A folder's listing carries each document whole, body included, as the server's does.
        directory.setDocumentRecordSource([&contents](int id) { return contents.document(id); });
        documentKeys.addDemoKeyring(directory);
        folderKeys.addDemoKeyring(directory);
        testsupport::FakeServer server(*port);
        server.setRecording(false);
        server.setDefaultHandler([](const testsupport::FakeRequest&) {
            return testsupport::FakeReply { UNHANDLED_MAJOR_ERCODE, UNHANDLED_MINOR_ERCODE, {} };
        });
        recovery.setMailer([](const std::string& address, const std::string& authcode) {
            std::cout << "mail to " << address << ": your authorization code is " << authcode << std::endl;
        });
        recovery.teach(server);
        recovery.applyTo(logon);
        logon.teach(server);
        directory.teach(server);
        documentKeys.teach(server);
        documentKeys.teachEmphasis(server);
        folderKeys.teach(server);
        documentKeys.teachKeyring(server);
        folderKeys.teachKeyring(server);
        directory.teachUserGroupChanges(server);
        directory.teachChanges(server);
        directory.setSessionUser([&logon] { return logon.loggedOnUser(); });
        messages.teach(server);
        contents.teach(server);
        server.setObserver([](const testsupport::FakeRequest& request, const testsupport::FakeReply* reply) {
            std::string line = "request (" + std::to_string(request.header.majorOpcode) + ", "
                + std::to_string(request.header.minorOpcode) + ") session " + std::to_string(request.header.sessionId)
                + ", " + std::to_string(request.payload.size()) + " bytes: ";
            if (!request.opened) {
                line += "did not open, no answer";
            } else if (reply == nullptr) {
                line += "no answer";
            } else {
                line += "answered (" + std::to_string(reply->majorErcode) + ", " + std::to_string(reply->minorErcode)
                    + "), " + std::to_string(reply->payload.size()) + " bytes";
            }
            std::cout << line << std::endl;
        });
        std::cout << "brolvane-demo-server: listening on 127.0.0.1:" << server.port() << " with " << users->size()
                  << " demo users" << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        std::cerr << "brolvane-demo-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
