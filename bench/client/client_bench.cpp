// Start-up to the shown console (the steps of the program's start that come after the application object, as the
// program takes them: the spell checker's files from temporary copies loading on a worker thread, the time-zone
// table, the application component and the console, which waits for the dictionary before it shows), and one
// log-on from a logged-off console against the fake server (hashing, RSA encryption of the request, the exchange,
// RSA decryption of the session and the user, the dictionary words) beside the RSA operations that it makes, on
// the same keys. Every exchange waits in the client's exchange waiter, installed as the client installs it. Settings
// go to a temporary store. Whole-process start-up and memory: tools/time-start-up.sh.

#include "bench/support/floorreporter.h"
#include "library/core/lib/registry.h"
#include "library/core/lib/timezonedatabase.h"
#include "library/core/lib/utils.h"
#include "library/gui/exchangewaiter.h"
#include "library/gui/spellchecker.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "library/security/pkihandler.h"
#include "library/security/securitysettings.h"
#include "product/client/component/firstwindowgate.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"
#include "resources/clientresources.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryFile>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <string>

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

// Points the spell checker at copies of the shipped dictionary and affix files, which last as long as the files.
SpellChecker& UseCopiedDictionary(QTemporaryFile& dictionaryFile, QTemporaryFile& affixFile)
{
    SpellChecker& spellChecker = SpellChecker::instance();
    spellChecker.setDictionaryFile(
        utils::CopyResourceToTempororyFile(":resources/resource.dic", dictionaryFile).toStdString());
    spellChecker.setAffixFile(utils::CopyResourceToTempororyFile(":resources/resource.aff", affixFile).toStdString());
    return spellChecker;
}

void BM_StartUpToShownConsole(benchmark::State& state)
{
    testsupport::TemporarySettings settings;
    for (auto _ : state) {
        QTemporaryFile dictionaryFile;
        QTemporaryFile affixFile;
        SpellChecker& spellChecker = UseCopiedDictionary(dictionaryFile, affixFile);
        spellChecker.resetInBackground();
        FirstWindowGate spellCheckerReady([&spellChecker] { spellChecker.waitUntilReady(); });
        {
            QTemporaryFile timeZoneFile;
            const QString path = utils::CopyResourceToTempororyFile(":resources/resource.tmz", timeZoneFile);
            TimeZoneDatabase::instance().loadFromFile(path.toStdString());
        }
        auto application = std::make_unique<ApplicationComponent>(nullptr);
        ConsoleView* console = FindConsole();
        if (console == nullptr || !spellCheckerReady.isOpen()) {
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

// How long the console stays idle between two log-ons of the benchmark: long enough for its event loop to sleep.
constexpr std::chrono::milliseconds IDLE_BETWEEN_LOG_ONS { 2 };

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
    // The log-off builds the spell checker again.
    QTemporaryFile dictionaryFile;
    QTemporaryFile affixFile;
    UseCopiedDictionary(dictionaryFile, affixFile).reset();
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
        // Logged off as the user does it, the session ends on both sides and the next log-on starts afresh.
        testsupport::ModalDialogDriver driver;
        driver.expect(testsupport::ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
        const bool loggedOff = console->logOff() && driver.done();
        // Between two log-ons the console waits for the user, its event loop idle, as before every click.
        QEventLoop idle;
        QTimer::singleShot(IDLE_BETWEEN_LOG_ONS, &idle, &QEventLoop::quit);
        idle.exec();
        state.ResumeTiming();
        if (!loggedOff) {
            state.SkipWithError("the log-off failed");
            break;
        }
    }
    delete console;
}
BENCHMARK(BM_LogOnExchange)->Unit(benchmark::kMillisecond);

// The RSA operations of one log-on, on the keys it uses, with the client's own key code: the client encrypts the
// user-name hash, the password hash and its time stamp for the server; the server decrypts the two hashes and
// encrypts the 26 values of its reply (three of the session, 23 of the user) for the client, which decrypts them.
// 28 private-key and 29 public-key operations.
void BM_LogOnRsaOperations(benchmark::State& state)
{
    testsupport::TemporarySettings settings;
    testsupport::ServerRsaKeys server;
    PkiHandler client;
    EVP_PKEY* clientPrivateKey = nullptr;
    EVP_PKEY* serverPublicKey = nullptr;
    const std::string privatePem = SecuritySettings::clientPrivateKey();
    const std::string publicPem = SecuritySettings::serverPublicKey();
    const int loaded = client.ephemeralKeysMode(privatePem.c_str(), publicPem.c_str(), clientPrivateKey, serverPublicKey);
    const std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter> privateKey(clientPrivateKey);
    const std::unique_ptr<EVP_PKEY, EVP_PKEY_deleter> publicKey(serverPublicKey);
    if (loaded != AUTH_CODE_SUCCESS) {
        state.SkipWithError("the shipped keys did not load");
        return;
    }
    const std::string hash(64, 'A');
    const std::array<std::string, 3> request = { hash, hash, "2026-01-01T00:00:00" };
    constexpr std::size_t REPLY_VALUES = 26;
    const std::string replyValue = "a value of the reply";
    for (auto _ : state) {
        bool ok = true;
        for (const std::string& value : request) {
            PkiHandler::Buffer out;
            unsigned long length = 0;
            ok = ok && client.encryptDataWithPublicKey(value.c_str(), out, length, publicKey.get()) == AUTH_CODE_SUCCESS;
            if (ok && &value != &request.back()) {
                ok = server.decryptFromClient(std::string(reinterpret_cast<const char*>(out.get()), length)).has_value();
            }
        }
        for (std::size_t i = 0; ok && i < REPLY_VALUES; ++i) {
            const std::string sealed = server.encryptForClient(replyValue);
            PkiHandler::Buffer out;
            unsigned long length = 0;
            ok = client.decryptEncryptedDataWithPrivateKey(sealed.data(), sealed.size(), out, length, privateKey.get())
                == AUTH_CODE_SUCCESS;
        }
        if (!ok) {
            state.SkipWithError("an RSA operation failed");
            break;
        }
    }
}
BENCHMARK(BM_LogOnRsaOperations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    resources::InitClientResources();
    // As the client does: made after the application object and gone before it.
    ExchangeWaiter exchangeWaiter;
    MessageDispatcher::setWaiter(&exchangeWaiter);
    const int result = benchsupport::RunWithFloors(argc, argv, { { "BM_LogOnExchange", "BM_LogOnRsaOperations" } });
    MessageDispatcher::setWaiter(nullptr);
    return result;
}
