// Start-up to the shown console (the steps of the program's start that come after the application object: the
// time-zone table and the spell checker's files from temporary copies, the application component, the console)
// and one log-on against the fake server (hashing, RSA encryption of the request, the exchange, RSA decryption
// of the session and the user, the dictionary words). Settings go to a temporary store.

#include "library/core/lib/registry.h"
#include "library/core/lib/timezonedatabase.h"
#include "library/core/lib/utils.h"
#include "library/gui/spellchecker.h"
#include "library/security/cryptographer.h"
#include "product/client/view/applicationcomponent.h"
#include "product/client/view/consoleview.h"
#include "resources/clientresources.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/temporarysettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryFile>

#include <memory>

namespace {

const char* const Password = "correct horse battery";

ConsoleView* FindConsole()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* console = qobject_cast<ConsoleView*>(widget); console != nullptr && console->isVisible()) {
            return console;
        }
    }
    return nullptr;
}

void BM_StartUpToShownConsole(benchmark::State& state)
{
    testsupport::TemporarySettings settings;
    for (auto _ : state) {
        {
            QTemporaryFile timeZoneFile;
            const QString path = utils::CopyResourceToTempororyFile(":resources/resource.tmz", timeZoneFile);
            TimeZoneDatabase::instance().loadFromFile(path.toStdString());
        }
        QTemporaryFile dictionaryFile;
        QTemporaryFile affixFile;
        SpellChecker& spellChecker = SpellChecker::instance();
        spellChecker.setDictionaryFile(
            utils::CopyResourceToTempororyFile(":resources/resource.dic", dictionaryFile).toStdString());
        spellChecker.setAffixFile(
            utils::CopyResourceToTempororyFile(":resources/resource.aff", affixFile).toStdString());
        spellChecker.reset();
        auto application = std::make_unique<ApplicationComponent>(nullptr);
        ConsoleView* console = FindConsole();
        if (console == nullptr) {
            state.SkipWithError("no console was shown");
            break;
        }
        state.PauseTiming();
        delete console;
        application.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownConsole)->Unit(benchmark::kMillisecond);

void BM_LogOnExchange(benchmark::State& state)
{
    testsupport::TemporarySettings settings;
    testsupport::FakeServer server;
    testsupport::FakeLogon logon;
    testsupport::FakeAccount account;
    account.id = 1;
    account.userNameHash = HashUserName("alice");
    account.storedPassword = EncodePassword(HashPassword(std::string(Password)));
    account.firstName = "Alice";
    account.lastName = "Liddell";
    account.emailAddress = "alice@example.org";
    logon.addAccount(account);
    logon.teach(server);
    ApplicationComponent application(nullptr);
    ConsoleView* console = FindConsole();
    if (console == nullptr) {
        state.SkipWithError("no console was shown");
        return;
    }
    for (auto _ : state) {
        if (!console->logOnWithNamePassword("alice", Password, "127.0.0.1", server.port(), "Etc/UTC")
            || !RegistrySingleton::instance()->getUser().has_user_id()) {
            state.SkipWithError("the log-on failed");
            break;
        }
        state.PauseTiming();
        // The next log-on comes under the all-zero key again.
        server.setKey(testsupport::FakeServer::Key {});
        state.ResumeTiming();
    }
    delete console;
}
BENCHMARK(BM_LogOnExchange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    resources::InitClientResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
