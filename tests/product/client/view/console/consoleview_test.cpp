/*
 * Drives the console window through log-on, multi-factor codes, log-off, the audit log and its
 * tool commands. A fake server plays the log-on, dictionary, user and document exchanges. Each
 * test gets a new ApplicationComponent whose first console is swapped for a CountingConsole, so
 * that quitting is counted instead of ending the test run. Modal dialogs are answered by a
 * ModalDialogDriver, whose handlers run in the order given, one per dialog. The major opcodes the
 * server records show which exchanges happened and in what order. Registry, cryptographer, spell
 * checker, translator and stall timeout are process-wide, so the fixture resets them at both ends.
 */
#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/gui/spellchecker.h"
#include "library/network/messagechannel.h"
#include "library/network/messagedispatcher.h"
#include "library/network/networksettings.h"
#include "library/security/cryptographer.h"
#include "product/client/dialog/picturedirectoriesdialog.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/document/documentbrowserview.h"
#include "product/client/view/keyring/documentkeyringview.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/wizard/resetpasswordwizard.h"
#include "product/client/wizard/restoredocumentwizard.h"
#include "resources/clientresources.h"
#include "schema/authenticateuserreply3.pb.h"
#include "schema/dictionary3.pb.h"
#include "schema/insertdictionaryrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/selectdictionaryrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updateuserrequest3.pb.h"
#include "schema/verifymultifactorauthenticationauthcodereply3.pb.h"
#include "schema/verifymultifactorauthenticationauthcoderequest3.pb.h"
#include "tests/support/demoids.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/shortstalls.h"
#include "tests/support/temporaryhome.h"
#include "tests/support/temporarysettings.h"

#include <hunspell/hunspell.hxx>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QWizard>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::FakeAccount;
using testsupport::FakeLogon;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

using testsupport::demo::ALICE;
using testsupport::demo::BOB;
// The demo accounts' passwords and BOB's multi-factor code. The fake log-on checks what the client
// sends against the hashes made from these.
const char* const AlicePassword = "correct horse battery";
const char* const BobPassword = "hunter2 is not a password";
const char* const BobCode = "123456";
// System hunspell files: spelling checks need them installed on the machine that runs the tests.
const char* const DictionaryPath = "/usr/share/hunspell/en_US.dic";
const char* const AffixPath = "/usr/share/hunspell/en_US.aff";

// The fake account holds the name and password only as the client's own hashes. The password goes
// through HashPassword and then EncodePassword, so the fake log-on can compare what arrives. An
// empty code gives an account without the multi-factor step, as ALICE's log-on shows.
FakeAccount Account(int id, const std::string& name, const std::string& password, const std::string& first,
    const std::string& last, const std::string& code)
{
    FakeAccount account;
    account.id = id;
    account.userNameHash = HashUserName(name);
    account.storedPassword = EncodePassword(HashPassword(password));
    account.firstName = first;
    account.lastName = last;
    account.emailAddress = name + "@example.org";
    account.multiFactorCode = code;
    return account;
}

// A log-on reply with these three flags and nothing else.
std::string LogOnReplyWithFlags(bool found, bool decoded, bool inserted)
{
    // Every other reply field stays unset. A reply with all three flags true is therefore still
    // refused, as the 'cannot be installed' case shows.
    brv::data::AuthenticateUserReply result;
    result.set_user_name_found(found);
    result.set_user_password_decoded(decoded);
    result.set_user_session_inserted(inserted);
    return result.SerializeAsString();
}

// The console with its quitting counted: the event loop of the tests must go on.
class CountingConsole : public ConsoleView
{
public:
    explicit CountingConsole(QWidget* parent)
        : ConsoleView(parent)
    { }
    // How often the console asked to quit; starts at zero for each test.
    int quits = 0;

protected:
    // Replaces the quit so that the test's event loop, shared by all tests, keeps running.
    void quitApplication() override { ++quits; }
};

// What a message box showed before the driver pressed its only or its given button.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ConsoleViewTest : public testing::Test
{
protected:
    ConsoleViewTest()
    {
        // Texts are translated from the English catalogue before the component and its console are
        // built.
        resources::InitClientResources();
        EXPECT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
        RegistrySingleton::instance()->clear();
        CryptographerSingleton::instance()->clear();
        // Points the shared spell checker at the system dictionary and resets it, so that words
        // added by an earlier test are gone.
        SpellChecker::instance().setDictionaryFile(DictionaryPath);
        SpellChecker::instance().setAffixFile(AffixPath);
        SpellChecker::instance().reset();
        FakeAccount alice = Account(ALICE, "alice", AlicePassword, "Alice", "Liddell", "");
        // A word stored on the server for ALICE: her log-on loads it, and the spell checker then
        // accepts it.
        alice.dictionaryWords = { "brolvanish" };
        logon.addAccount(alice);
        logon.addAccount(Account(BOB, "bob", BobPassword, "Bob", "Marley", BobCode));
        // Installs the fake log-on's handlers on the server. Tests that replace one of them call
        // teach again to put it back.
        logon.teach(server);
        // Built once the texts are translated, so that the console it opens shows them.
        application = std::make_unique<ApplicationComponent>(nullptr);
        // The console that the start opened is replaced by one that counts its quitting, wired the same way.
        closeConsoles();
        // The counting console is connected to the component the way the manager connects its own.
        console = new CountingConsole(nullptr);
        application->connectAbstractViewWindow(console);
        console->show();
    }
    ~ConsoleViewTest() override
    {
        // Puts back the stall timeout, which ShortStalls shortens in some tests.
        MessageChannel::setStallTimeout(MessageChannel::STALL_TIMEOUT);
        // Consoles are deleted before the component they are connected to.
        closeConsoles();
        application.reset();
        QCoreApplication::removeTranslator(&translator);
        RegistrySingleton::instance()->clear();
        CryptographerSingleton::instance()->clear();
    }

    // Collects first and deletes afterwards, so the list of top-level widgets is not walked while
    // windows go away. QPointer turns a console already gone into null, and deleting null does
    // nothing.
    static void closeConsoles()
    {
        std::vector<QPointer<ConsoleView>> consoles;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<ConsoleView*>(widget)) {
                consoles.emplace_back(found);
            }
        }
        for (const QPointer<ConsoleView>& found : consoles) {
            delete found.data();
        }
    }

    int quits() const { return console->quits; }

    // Logs on with name and password straight, without the log-on dialog. It returns true even for
    // the failed log-ons in AFailedLogOnLeavesTheConsoleLoggedOff, so tests check loggedOn() for
    // the outcome.
    bool logOnAs(const char* name, const char* password)
    {
        return console->logOnWithNamePassword(name, password, "127.0.0.1", server.port(), "Etc/UTC");
    }

    // Major opcodes of every request recorded since the server's last clearRequests, in the order
    // they arrived.
    std::vector<int> opcodes() const
    {
        std::vector<int> result;
        for (const FakeRequest& request : server.requests()) {
            result.push_back(request.header.majorOpcode);
        }
        return result;
    }

    // The handler holds boxes by reference, so the vector must outlive the driver. A dialog that
    // is not a message box fails the test at that step.
    static ModalDialogDriver::Handler Record(
        std::vector<ShownBox>& boxes, QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        return [&boxes, button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            boxes.push_back({ box->windowTitle(), box->text(), box->icon() });
            box->button(button)->click();
        };
    }

    // True only while the console is in its logged-on mode.
    bool loggedOn() const { return console->getMode() == console->loggedOnMode(); }
    QString status() const { return console->statusBar()->currentMessage(); }

    // Matches the translated text exactly, ellipsis included. A missing action is recorded as a
    // failure, and null comes back.
    QAction* actionWithText(const QString& text) const
    {
        for (QAction* action : console->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    // The window-opening commands: every action whose text ends in '...', minus the console's own
    // dialogs and wizards named here.
    std::vector<QAction*> windowCommands() const
    {
        std::vector<QAction*> actions;
        for (QAction* action : console->findChildren<QAction*>()) {
            if (action->text().endsWith("...") && action->text() != "Log on..." && action->text() != "Log off..."
                && action->text() != "Network settings..." && action->text() != "About Brolvane..."
                && action->text() != "Reset Password..." && action->text() != "Picture Directories..."
                && action->text() != "Restore Document...") {
                actions.push_back(action);
            }
        }
        return actions;
    }

    testsupport::TemporarySettings settings;
    QTranslator translator;
    FakeServer server;
    FakeLogon logon;
    std::unique_ptr<ApplicationComponent> application;
    QPointer<CountingConsole> console;
};

TEST_F(ConsoleViewTest, StartsLoggedOffWithTheGreetingAndEveryCommandDisabled)
{
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->windowTitle(), "Console");
    EXPECT_EQ(status(), "Log on to access your account.");
    EXPECT_FALSE(loggedOn());
    const std::vector<QAction*> commands = windowCommands();
    // Five window commands, all disabled until log-on.
    EXPECT_EQ(commands.size(), 5U);
    for (QAction* action : commands) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    // The log starts in its inactive colour; View Log switches it.
    EXPECT_EQ(console->logTextEdit()->palette().color(QPalette::Base), AbstractConsoleView::LogInactiveColor);
}

TEST_F(ConsoleViewTest, LogsOnAPlainUserAndLoadsTheStoredWords)
{
    ModalDialogDriver driver;
    ASSERT_TRUE(logOnAs("alice", AlicePassword));
    EXPECT_TRUE(driver.done());
    // Log-on (3), then the dictionary load (39) for ALICE. There is no verify step, since her
    // account has no code.
    EXPECT_THAT(opcodes(), ElementsAre(3, 39));
    brv::data::SelectDictionaryRequest select;
    ASSERT_TRUE(select.ParseFromString(server.requests()[1].payload));
    EXPECT_EQ(select.dictionary_user_id(), ALICE);

    EXPECT_TRUE(loggedOn());
    EXPECT_EQ(console->windowTitle(), "Console [Alice Liddell @ 127.0.0.1]");
    EXPECT_EQ(status(), "You have been successfully authenticated.");
    for (QAction* action : windowCommands()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    // The stored word is spelled right after log-on, yet the list of entries waiting to be
    // uploaded stays empty.
    EXPECT_TRUE(SpellChecker::instance().getSpellChecker()->spell(std::string("brolvanish")));
    // The stored words are the server's already: they are not uploaded again.
    EXPECT_THAT(SpellChecker::instance().getDictionaryEntries(), IsEmpty());
    EXPECT_EQ(RegistrySingleton::instance()->getUser().user_id(), ALICE);
}

TEST_F(ConsoleViewTest, AsksAMultiFactorUserForTheCodeAndSendsItWithoutWhiteSpace)
{
    ModalDialogDriver driver;
    QString title;
    driver.expect([&title](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        title = input->windowTitle();
        // The code is typed with a space and a line break inside; the server must receive exactly
        // BobCode.
        input->setTextValue("12 34\n56");
        input->accept();
    });
    ASSERT_TRUE(logOnAs("bob", BobPassword));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(title, "Multi-Factor Authentication Code");
    // The verify request (72) comes between log-on and dictionary load.
    EXPECT_THAT(opcodes(), ElementsAre(3, 72, 39));
    EXPECT_THAT(logon.receivedCodes(), ElementsAre(BobCode));
    brv::data::VerifyMultiFactorAuthenticationAuthcodeRequest verify;
    ASSERT_TRUE(verify.ParseFromString(server.requests()[1].payload));
    EXPECT_EQ(verify.user_id(), BOB);
    EXPECT_TRUE(loggedOn());
    EXPECT_EQ(console->windowTitle(), "Console [Bob Marley @ 127.0.0.1]");
}

TEST_F(ConsoleViewTest, ACorrectCodeOnTheSecondTryShowsOneWarning)
{
    ModalDialogDriver driver;
    std::vector<ShownBox> boxes;
    // Handlers in order: wrong code, then its warning box, then the right code.
    driver.expect(ModalDialogDriver::TypeAndAccept("000000"));
    driver.expect(Record(boxes));
    driver.expect(ModalDialogDriver::TypeAndAccept(BobCode));
    ASSERT_TRUE(logOnAs("bob", BobPassword));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(quits(), 0);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "An incorrect authentication code was entered; please try again.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(loggedOn());
}

// Three failed tries end it: two wrong codes and one cancelled dialog, each followed by its box,
// the third box announcing the shutdown. The cancelled try sends nothing, so only two verify
// requests (72) appear before the session end (4). The private word added first is not uploaded.
TEST_F(ConsoleViewTest, ThreeFailedCodesEndTheSessionAndQuitWithoutUploadingWords)
{
    SpellChecker::instance().addDictionaryEntry(DictionaryEntry("zorbish", "", "", DictionaryEntry::Private));
    ModalDialogDriver driver;
    std::vector<ShownBox> boxes;
    driver.expect(ModalDialogDriver::TypeAndAccept("1"));
    driver.expect(Record(boxes));
    driver.expect(ModalDialogDriver::Reject()); // a cancelled dialog is a failed try too
    driver.expect(Record(boxes));
    driver.expect(ModalDialogDriver::TypeAndAccept("2"));
    driver.expect(Record(boxes));
    EXPECT_TRUE(logOnAs("bob", BobPassword));
    EXPECT_EQ(quits(), 1);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[2].text,
        "An incorrect authentication code was entered for the final time; the application will shut down.");
    EXPECT_EQ(boxes[2].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[2].title, "Error");
    EXPECT_THAT(opcodes(), ElementsAre(3, 72, 72, 4));
    EXPECT_FALSE(loggedOn());
}

// The multi-factor step's reply may give the session a new id: the client takes it up once the code is verified,
// and the session's later requests go out under it. A wrong try takes up nothing, whatever its reply names: the
// next try goes out under the log-on's id.
TEST_F(ConsoleViewTest, AVerifiedMultiFactorCodeTakesUpTheSessionIdItsReplyNames)
{
    // Two ids that differ, so the header of each later request shows which id the client took up.
    constexpr int REFUSED_TRY_SESSION = 7008;
    constexpr int VERIFIED_SESSION = 7007;
    // The server hands bob's session on to a new id with its key once his code is right, and closes the old one.
    server.handle(FakeLogon::VERIFY_MULTI_FACTOR, 1, [this](const FakeRequest& request) {
        brv::data::VerifyMultiFactorAuthenticationAuthcodeRequest verify;
        brv::data::VerifyMultiFactorAuthenticationAuthcodeReply reply;
        const bool right
            = verify.ParseFromString(request.payload) && verify.multi_factor_authentication_authcode() == BobCode;
        reply.set_multi_factor_authentication_authcode_verified(right);
        // Empty when the request's session is unknown to the server. Then no session is opened,
        // and the reply still goes out.
        const std::optional<FakeServer::Key> key = server.sessionKey(request.header.sessionId);
        if (key) {
            server.openSession(right ? VERIFIED_SESSION : REFUSED_TRY_SESSION, *key);
            if (right) {
                server.closeSession(request.header.sessionId);
            }
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypeAndAccept("000000"));
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    driver.expect(ModalDialogDriver::TypeAndAccept(BobCode));
    ASSERT_TRUE(logOnAs("bob", BobPassword));
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(loggedOn());

    EXPECT_THAT(opcodes(), ElementsAre(3, 72, 72, 39));
    const std::vector<FakeRequest> requests = server.requests();
    // requests[1] is the first verify. It goes out under the session the log-on installed, which
    // must not be the null id.
    const int logOnSession = requests[1].header.sessionId;
    EXPECT_NE(logOnSession, FakeServer::NULL_SESSION_ID);
    // The second try goes out under the log-on's id, not REFUSED_TRY_SESSION.
    EXPECT_EQ(requests[2].header.sessionId, logOnSession) << "the wrong try's reply moved nothing";
    EXPECT_EQ(requests[3].header.sessionId, VERIFIED_SESSION);
    // The dictionary load goes out under VERIFIED_SESSION, the server records it as opened, and
    // the dispatcher keeps that id.
    EXPECT_TRUE(requests[3].opened);
    EXPECT_EQ(MessageDispatcher::getSessionId(), VERIFIED_SESSION);
}

TEST_F(ConsoleViewTest, LogOffSavesEachNewWordOnceEndsTheSessionAndQuits)
{
    {
        // A driver without handlers, in its own scope so that it has ended before the log-off's
        // driver starts.
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    // Clears the log-on's requests so that opcodes() shows only the log-off.
    server.clearRequests();
    SpellChecker::instance().addDictionaryEntry(DictionaryEntry("zorbish", "", "", DictionaryEntry::Private));
    SpellChecker::instance().addDictionaryEntry(DictionaryEntry("quuxly", "", "", DictionaryEntry::Private));

    ModalDialogDriver driver;
    std::vector<ShownBox> boxes;
    driver.expect(Record(boxes, QMessageBox::Yes));
    EXPECT_TRUE(console->logOff());
    EXPECT_EQ(quits(), 1);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Do you want to log off and exit the application?");
    EXPECT_EQ(boxes[0].title, "Console [Alice Liddell @ 127.0.0.1]");

    // One dictionary insert (20) per new word, then the session end (4). The word loaded at log-on
    // is not sent again, yet the server now holds all three.
    EXPECT_THAT(opcodes(), ElementsAre(20, 20, 4));
    std::vector<std::string> words = logon.dictionaryWords(ALICE);
    std::sort(words.begin(), words.end());
    EXPECT_THAT(words, ElementsAre("brolvanish", "quuxly", "zorbish"));
    brv::data::InsertDictionaryRequest insert;
    ASSERT_TRUE(insert.ParseFromString(server.requests()[0].payload));
    EXPECT_EQ(insert.dictionary().dictionary_user_id(), ALICE);
    EXPECT_TRUE(insert.dictionary().has_dictionary_description());

    // Log-off clears the registry user, zeroes every byte of the cryptographer key, and empties
    // the spell checker's entries. The spell checker also no longer knows the loaded word.
    EXPECT_FALSE(RegistrySingleton::instance()->getUser().has_user_id());
    const unsigned char* key = CryptographerSingleton::instance()->getEkey();
    EXPECT_TRUE(std::all_of(key, key + Cryptographer::EKEY_SIZE, [](unsigned char byte) { return byte == 0; }));
    EXPECT_THAT(SpellChecker::instance().getDictionaryEntries(), IsEmpty());
    EXPECT_FALSE(SpellChecker::instance().getSpellChecker()->spell(std::string("brolvanish")));
    EXPECT_EQ(console->windowTitle(), "Console");
    EXPECT_FALSE(loggedOn());
}

TEST_F(ConsoleViewTest, AnsweringNoKeepsTheSessionAndTheWindow)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    server.clearRequests();
    SpellChecker::instance().addDictionaryEntry(DictionaryEntry("zorbish", "", "", DictionaryEntry::Private));
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::No));
    EXPECT_FALSE(console->logOff());
    EXPECT_EQ(quits(), 0);
    EXPECT_TRUE(driver.done());
    // Answering No sends neither the words nor the session end.
    EXPECT_THAT(opcodes(), IsEmpty());
    EXPECT_TRUE(loggedOn());
    EXPECT_EQ(SpellChecker::instance().getDictionaryEntries().size(), 1U);
    EXPECT_EQ(RegistrySingleton::instance()->getUser().user_id(), ALICE);
}

TEST_F(ConsoleViewTest, LogOffStopsWhileAnotherWindowRefusesToClose)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    server.clearRequests();
    // A window with unsaved work that the user keeps.
    class Stubborn : public QWidget
    {
    protected:
        // Ignores every close, so the log-off cannot close this window.
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    Stubborn other;
    other.show();
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
    // The user answered Yes, yet log-off returns false, sends nothing and keeps the session,
    // because a window stayed open.
    EXPECT_FALSE(console->logOff());
    EXPECT_EQ(quits(), 0);
    EXPECT_THAT(opcodes(), IsEmpty());
    EXPECT_TRUE(loggedOn());
    EXPECT_EQ(RegistrySingleton::instance()->getUser().user_id(), ALICE);
}

// A document's keyring window, shown, with a change the user has not saved: it asks before it closes.
DocumentKeyringView* ShowChangedKeyring(int documentId, const char* documentName)
{
    // No parent: the log-off closes it, and it is deleted later through deferred deletion.
    auto* keyring = new DocumentKeyringView(documentId, QString::fromUtf8(documentName), nullptr);
    brv::data::DocumentKey key;
    key.mutable_document_key_user()->set_user_id(2);
    // A key for user 2. Checking its box in column 1 and clicking it marks the view modified.
    emit keyring->addDocumentKey(key);
    auto* tree = keyring->findChild<QTreeWidget*>();
    tree->topLevelItem(0)->setCheckState(1, Qt::Checked);
    emit tree->itemClicked(tree->topLevelItem(0), 1);
    EXPECT_TRUE(keyring->isModified());
    keyring->show();
    return keyring;
}

TEST_F(ConsoleViewTest, LogOffAsksAboutAChangedKeyringAndGoesOnOrStaysAsAnswered)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    QPointer<DocumentKeyringView> open(ShowChangedKeyring(1000, "Welcome"));
    server.clearRequests();

    // The keyring is asked about twice. Cancel stops the log-off and returns false. Discard lets
    // it go on, close the keyring and quit. The second round opens with the log-off question
    // again, since the first left the user logged on.
    for (const QMessageBox::StandardButton answer : { QMessageBox::Cancel, QMessageBox::Discard }) {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(answer));
        EXPECT_EQ(console->logOff(), answer == QMessageBox::Discard);
        EXPECT_TRUE(driver.done());
    }
    EXPECT_FALSE(loggedOn());
    EXPECT_EQ(quits(), 1);
    // Runs the pending deferred deletes so that the QPointer to the closed keyring turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
}

TEST_F(ConsoleViewTest, LogOffAsksEveryWindowBeforeItClosesAnyOfThem)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    // Two changed keyrings and a document browser, which closes without asking.
    QPointer<QWidget> windows[]
        = { ShowChangedKeyring(1000, "Welcome"), ShowChangedKeyring(1001, "To Do"), new DocumentBrowserView(nullptr) };
    windows[2]->show();
    server.clearRequests();

    // Yes to the log-off, then the two keyrings' answers in the order they are asked; no window asks twice.
    const auto logOff = [this](QMessageBox::StandardButton first, QMessageBox::StandardButton second) {
        ModalDialogDriver driver;
        for (const QMessageBox::StandardButton answer : { QMessageBox::Yes, first, second }) {
            driver.expect(ModalDialogDriver::ClickMessageBoxButton(answer));
        }
        const bool loggedOff = console->logOff();
        EXPECT_TRUE(driver.done());
        // Three dialogs in all: the log-off question and one question per keyring. The browser
        // asks nothing, and no keyring asks twice.
        EXPECT_EQ(driver.handledCount(), 3);
        return loggedOff;
    };

    // Discard in the first window asked, Cancel in the second: the log-off stops and no window has gone, the
    // first one with its changes still there.
    EXPECT_FALSE(logOff(QMessageBox::Discard, QMessageBox::Cancel));
    // Deferred deletes are run first, so any window already let go would be gone by the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows) {
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
    }
    // Both keyrings keep their changes, although the first one was answered Discard.
    for (int index : { 0, 1 }) {
        EXPECT_TRUE(qobject_cast<DocumentKeyringView*>(windows[index].data())->isModified());
    }
    EXPECT_TRUE(loggedOn());
    EXPECT_THAT(opcodes(), IsEmpty());

    // Both agree: every window closes.
    EXPECT_TRUE(logOff(QMessageBox::Discard, QMessageBox::Discard));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows) {
        EXPECT_TRUE(window.isNull());
    }
    EXPECT_FALSE(loggedOn());
}

TEST_F(ConsoleViewTest, AWordThatCannotBeUploadedIsReportedAndLogOffGoesOn)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    SpellChecker::instance().addDictionaryEntry(DictionaryEntry("zorbish", "", "", DictionaryEntry::Private));
    // The server closes each connection before answering, so the word's upload fails.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    ModalDialogDriver driver;
    std::vector<ShownBox> boxes;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
    driver.expect(Record(boxes));
    EXPECT_TRUE(console->logOff());
    EXPECT_EQ(quits(), 1);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_THAT(boxes[0].text.toStdString(), testing::HasSubstr("zorbish"));
}

TEST_F(ConsoleViewTest, ClosingBeforeLogOnQuitsWithoutAQuestion)
{
    ModalDialogDriver driver;
    // Before log-on, log-off asks nothing, sends nothing and quits.
    EXPECT_TRUE(console->logOff());
    EXPECT_EQ(quits(), 1);
    EXPECT_EQ(driver.handledCount(), 0);
    EXPECT_EQ(server.requestCount(), 0U);
}

// Every failed log-on shows its text and leaves the console logged off with Log on enabled.
TEST_F(ConsoleViewTest, AFailedLogOnLeavesTheConsoleLoggedOff)
{
    // Takes the function itself, so the cases can build replies inline.
    const auto reply = LogOnReplyWithFlags;
    const QString noReply = "No reply was received from the server; please verify the following:";
    const struct
    {
        const char* name;
        const char* user;
        const char* password;
        std::optional<FakeReply> answer; // none: the log-on against the demo accounts
        bool unreachable;
        QString boxText; // empty: no box
        QMessageBox::Icon icon;
        QString statusText;
        QString title;
        // No fault by default; only the stalled-server case sets one.
        testsupport::FakeFault fault = {};
    } cases[] = {
        { "unreachable server", "alice", AlicePassword, std::nullopt, true, noReply, QMessageBox::Warning, "", "" },
        { "unknown user", "nobody", AlicePassword, std::nullopt, false, "Incorrect user name; please try again.",
            QMessageBox::Warning, "", "" },
        { "wrong password", "alice", "wrong", std::nullopt, false, "Incorrect password; please try again.",
            QMessageBox::Warning, "", "" },
        { "user name not found", "alice", AlicePassword, FakeReply { 0, 0, reply(false, true, true) }, false, "",
            QMessageBox::NoIcon, "User name not found.", "" },
        { "password not decoded", "alice", AlicePassword, FakeReply { 0, 0, reply(true, false, true) }, false, "",
            QMessageBox::NoIcon, "User password incorrect.", "" },
        { "session not inserted", "alice", AlicePassword, FakeReply { 0, 0, reply(true, true, false) }, false, "",
            QMessageBox::NoIcon, "User session not created.", "" },
        { "a session that cannot be installed", "alice", AlicePassword, FakeReply { 0, 0, reply(true, true, true) },
            false, noReply, QMessageBox::Warning, "", "" },
        { "a reply that does not parse", "alice", AlicePassword, FakeReply { 0, 0, "\xff\xff\xff" }, false, "",
            QMessageBox::NoIcon, "", "Cannot parse reply." },
        { "a database error with every flag true", "alice", AlicePassword, FakeReply { 3, 0, reply(true, true, true) },
            false, "Authenticate user database connection error.", QMessageBox::Critical, "", "" },
        { "a server that accepts and never answers", "alice", AlicePassword, std::nullopt, false, noReply,
            QMessageBox::Warning, "", "", testsupport::FakeFault::of(testsupport::FakeFault::Kind::StallBeforeAnswer) },
    };
    // The stalled server is given up after seconds instead of a minute.
    const testsupport::ShortStalls shortStalls;
    // Each case resets requests, registry user and fault. It then installs its own log-on answer
    // or puts the fake log-on back, so an earlier case's handler never answers a later one.
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        server.clearRequests();
        RegistrySingleton::instance()->clear();
        server.setFault(item.fault);
        if (item.answer) {
            const FakeReply answer = *item.answer;
            server.handle(3, 1, [answer](const FakeRequest&) { return answer; });
        } else {
            logon.teach(server);
        }
        ModalDialogDriver driver;
        std::vector<ShownBox> boxes;
        if (!item.boxText.isEmpty()) {
            driver.expect(Record(boxes));
        }
        // Status and title are reset so that each case sees only what its own log-on wrote.
        console->statusBar()->clearMessage();
        console->setWindowTitle("Console");
        // The unreachable case aims at port 1 instead of the server's.
        const int port = item.unreachable ? 1 : server.port();
        // True even though every case here fails; loggedOn() below tells the outcome.
        ASSERT_TRUE(console->logOnWithNamePassword(item.user, item.password, "127.0.0.1", port, "Etc/UTC"));
        EXPECT_TRUE(driver.done());
        if (!item.boxText.isEmpty()) {
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_TRUE(boxes[0].text.startsWith(item.boxText)) << boxes[0].text.toStdString();
            EXPECT_EQ(boxes[0].icon, item.icon);
            EXPECT_EQ(boxes[0].title, "Authenticate User");
        }
        EXPECT_EQ(status(), item.statusText);
        if (!item.title.isEmpty()) {
            EXPECT_EQ(console->windowTitle(), item.title);
        }
        EXPECT_FALSE(loggedOn());
        const auto sent = opcodes();
        // No dictionary load (39) follows any failed log-on.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 39), 0) << "no words are loaded";
    }
    EXPECT_EQ(quits(), 0);
}

// A log-on that installs no session leaves no session id behind either, not even the one its reply header names
// while the server holds that session: the next log-on goes out under the null session id and succeeds.
TEST_F(ConsoleViewTest, AFailedLogOnLeavesNoSessionIdBehindAndTheNextLogOnSucceeds)
{
    // The session that the named-session handlers open on the server before they answer.
    constexpr int NAMED_SESSION = 5150;
    const FakeServer::Key namedKey { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    // Answers the log-on under a session that it opens on the server.
    const auto underNamedSession = [&](FakeReply answer) -> FakeServer::Handler {
        // The session really exists on the server when the client reads the reply, yet the client
        // must not keep its id.
        return [this, namedKey, answer](const FakeRequest&) {
            server.openSession(NAMED_SESSION, namedKey);
            return answer;
        };
    };
    const struct
    {
        const char* name;
        FakeServer::Handler answer; // none: the log-on against the demo accounts
        testsupport::FakeFault fault;
        // Whether the failure shows a box. The refusing flag shows only a status text.
        bool box;
    } cases[] = {
        { "a successful reply whose error code lost a bit on the way", nullptr,
            testsupport::FakeFault::of(testsupport::FakeFault::Kind::FlipMajorErcodeBit), true },
        { "an error pair with every flag true",
            underNamedSession(FakeReply { 63, 0, LogOnReplyWithFlags(true, true, true) }), {}, true },
        { "a flag that refuses", underNamedSession(FakeReply { 0, 0, LogOnReplyWithFlags(true, true, false) }), {},
            false },
        { "values that cannot be decrypted",
            underNamedSession(FakeReply { 0, 0, LogOnReplyWithFlags(true, true, true) }), {}, true },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case starts from the null session id, as a client does when it starts.
        MessageDispatcher::setSessionId(FakeServer::NULL_SESSION_ID);
        server.clearRequests();
        if (item.answer) {
            server.handle(FakeLogon::AUTHENTICATE_USER, 1, item.answer);
        } else {
            logon.teach(server);
        }
        // The fault applies to this case's log-on only; it is cleared again before the second
        // log-on.
        server.setFault(item.fault);
        {
            ModalDialogDriver driver;
            if (item.box) {
                driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
            }
            ASSERT_TRUE(logOnAs("alice", AlicePassword));
            EXPECT_TRUE(driver.done());
        }
        EXPECT_FALSE(loggedOn());
        // Only the log-on went out; no words are loaded after it failed.
        EXPECT_THAT(opcodes(), ElementsAre(3));
        EXPECT_EQ(MessageDispatcher::getSessionId(), FakeServer::NULL_SESSION_ID);

        server.setFault({});
        logon.teach(server);
        server.clearRequests();
        {
            ModalDialogDriver driver;
            ASSERT_TRUE(logOnAs("alice", AlicePassword));
            EXPECT_TRUE(driver.done());
        }
        EXPECT_TRUE(loggedOn());
        ASSERT_THAT(opcodes(), ElementsAre(3, 39));
        // The second log-on starts under the null id, and the id kept after it is the one its last
        // request went under.
        EXPECT_EQ(server.requests().front().header.sessionId, FakeServer::NULL_SESSION_ID);
        EXPECT_EQ(MessageDispatcher::getSessionId(), server.requests().back().header.sessionId);
        // Put back to logged off by hand, so that the next case starts from a console that is not
        // logged on.
        console->setMode(console->loggedOffMode());
    }
}

// Every reply that is not (0, 0) is reported by the box its major code selects.
TEST_F(ConsoleViewTest, ChoosesTheErrorBoxByTheMajorCode)
{
    const QString protocol = "Please uninstall this version of the program and install the latest version";
    const QString administrator = "; please contact your Brolvane Administrator.";
    const struct
    {
        int major;
        int minor;
        QMessageBox::Icon icon;
        QString text;
    } cases[] = {
        { 4, 0, QMessageBox::Critical, "Cannot execute a database statement" + administrator },
        { 5, 0, QMessageBox::Critical, "Authenticate user database invalid argument error." },
        { 6, 0, QMessageBox::Critical, "Authenticate user database null pointer error." },
        { 7, 0, QMessageBox::Critical, "Cannot prepare a database statement" + administrator },
        { 64, 0, QMessageBox::Critical, "Bad sequence value: please contact your Brolvane Administrator." },
        { 81, 0, QMessageBox::Critical, "Decryption error: please contact your Brolvane Administrator." },
        { 82, 0, QMessageBox::Critical, "Encryption error: please contact your Brolvane Administrator." },
        { 83, 0, QMessageBox::Critical, "Cannot create a session" + administrator },
        { 85, 0, QMessageBox::Warning, protocol },
        { 86, 0, QMessageBox::Warning, protocol },
        { 93, 7, QMessageBox::Critical,
            "Authentication failed (with major error code 93 and minor error code 7)" + administrator },
        { -2, -3, QMessageBox::Critical,
            "Authentication failed (with major error code -2 and minor error code -3)" + administrator },
        { 0, 5, QMessageBox::Critical,
            "Authentication failed (with major error code 0 and minor error code 5)" + administrator },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.major);
        ModalDialogDriver driver;
        std::vector<ShownBox> boxes;
        driver.expect(Record(boxes));
        // The reply handler is called directly with an empty payload, so the error pair alone
        // picks the box. Pairs without their own text get a generic text naming both codes, even a
        // zero major with a nonzero minor.
        console->authenticateUserReplyHandler(3, 1, "", item.major, item.minor, "");
        EXPECT_TRUE(driver.done());
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_TRUE(boxes[0].text.startsWith(item.text)) << boxes[0].text.toStdString();
        EXPECT_EQ(boxes[0].icon, item.icon);
        EXPECT_FALSE(loggedOn());
    }
    ModalDialogDriver none;
    // The qualified call runs AbstractConsoleView's handler instead of ConsoleView's override;
    // with (0, 0) it opens no dialog.
    static_cast<AbstractConsoleView*>(console.data())
        ->AbstractConsoleView::authenticateUserReplyHandler(3, 1, "", 0, 0, "");
    EXPECT_EQ(none.handledCount(), 0);
}

TEST_F(ConsoleViewTest, ShowsAuditLinesAsTextOnlyWhileViewLogIsChecked)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    QTextEdit* log = console->logTextEdit();
    QAction* viewLog = nullptr;
    for (QAction* action : console->findChildren<QAction*>()) {
        if (action->text() == "View Log") {
            viewLog = action;
        }
    }
    ASSERT_NE(viewLog, nullptr);
    ASSERT_TRUE(viewLog->isEnabled());
    // While View Log is unchecked, audit events (-32, -2) are dropped.
    log->clear();
    console->receiveEvent(-32, -2, "dropped while unchecked");
    EXPECT_TRUE(log->document()->isEmpty());

    // Checking View Log gives the log its active colour but writes nothing yet.
    viewLog->setChecked(true);
    EXPECT_EQ(log->palette().color(QPalette::Base), AbstractConsoleView::LogActiveColor);
    EXPECT_TRUE(log->document()->isEmpty());
    // An empty audit line and an event of another code add nothing.
    console->receiveEvent(-32, -2, "");
    console->receiveEvent(-3, 1, "tick");
    EXPECT_TRUE(log->document()->isEmpty());

    // Each audit line is shown as plain text, markup and entities as written, after a time stamp
    // and one more word.
    const std::string line = "CEF:0|msg=<b>Bob</b> &amp; outcome=failure cs1=outcome=failure";
    console->receiveEvent(-32, -2, line);
    console->receiveEvent(-32, -2, "CEF:0|outcome=success");
    ASSERT_EQ(log->document()->blockCount(), 2);
    const QTextBlock first = log->document()->firstBlock();
    EXPECT_THAT(first.text().toStdString(),
        testing::MatchesRegex(
            "[A-Z][a-z][a-z] [0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [^ ]+ CEF:0\\|msg=<b>Bob</b> "
            "&amp; outcome=failure cs1=outcome=failure"));
    // Every 'outcome=failure' run in the line, the one inside cs1 too, is coloured
    // LogFailureColor, and nothing else is.
    int red = 0;
    for (auto fragment = first.begin(); !fragment.atEnd(); ++fragment) {
        const bool isRed
            = fragment.fragment().charFormat().foreground().color() == AbstractConsoleView::LogFailureColor;
        if (isRed) {
            EXPECT_EQ(fragment.fragment().text(), "outcome=failure");
            ++red;
        }
    }
    EXPECT_EQ(red, 2);
    EXPECT_THAT(log->document()->lastBlock().text().toStdString(), testing::EndsWith(" CEF:0|outcome=success"));

    // Unchecking clears the log and restores the inactive colour.
    viewLog->setChecked(false);
    EXPECT_TRUE(log->document()->isEmpty());
    EXPECT_EQ(log->palette().color(QPalette::Base), AbstractConsoleView::LogInactiveColor);
}

TEST_F(ConsoleViewTest, TheWindowCommandsAskTheirManagersForWindows)
{
    std::vector<std::pair<int, int>> requests;
    // Each window command only sends its manager a request (major, 1); the expected pairs follow
    // the order of the calls.
    QObject::connect(console, &ConsoleView::deliverRequest,
        [&requests](
            common::Opcode major, common::Opcode minor, const std::string&) { requests.emplace_back(major, minor); });
    console->newUserGroupBrowser();
    console->newMessageBrowser();
    console->newDocumentBrowser();
    console->newDocumentKeys();
    console->newFolderKeys();
    EXPECT_THAT(requests,
        ElementsAre(std::pair(-31, 1), std::pair(-29, 1), std::pair(-26, 1), std::pair(-27, 1), std::pair(-28, 1)));
}

TEST_F(ConsoleViewTest, AcceptedNetworkSettingsAreStoredWhole)
{
    // Sets the values the dialog starts from; this object then reads back what the dialog stored.
    NetworkSettings stored;
    stored.setServerName("old.example.org");
    stored.setServerPort(4000);
    ModalDialogDriver driver;
    driver.expect([](QWidget* dialog) {
        QLineEdit* name = dialog->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        // The name is typed with spaces around it and is stored trimmed. The port, left alone, is
        // kept.
        name->setText("  new.example.org ");
        qobject_cast<QDialog*>(dialog)->accept();
    });
    console->networkSettings();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(stored.getServerName(), "new.example.org");
    EXPECT_EQ(stored.getServerPort(), 4000U);
    // Accepting also stores a default time zone.
    EXPECT_TRUE(QSettings().contains("NetworkSettings/DefaultTimeZone"));

    // A rejected dialog stores nothing, so the value set after it stays.
    driver.expect(ModalDialogDriver::Reject());
    stored.setServerName("kept.example.org");
    console->networkSettings();
    EXPECT_EQ(stored.getServerName(), "kept.example.org");
}

TEST_F(ConsoleViewTest, CancellingTheLogonDialogSendsNothing)
{
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::Reject());
    // A rejected log-on dialog returns false and sends no request.
    EXPECT_FALSE(console->logOn());
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_FALSE(loggedOn());
}

TEST_F(ConsoleViewTest, OptionsAndResetPasswordAreToolsOfALoggedOnUser)
{
    QAction* resetPassword = actionWithText("Reset Password...");
    QAction* options = actionWithText("Options");
    ASSERT_NE(resetPassword, nullptr);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(resetPassword->isEnabled());
    EXPECT_FALSE(options->isEnabled());
    // The preferences role lets Qt put Options where the platform places preferences.
    EXPECT_EQ(options->menuRole(), QAction::PreferencesRole);
    ModalDialogDriver driver;
    ASSERT_TRUE(logOnAs("alice", AlicePassword));
    EXPECT_TRUE(resetPassword->isEnabled());
    EXPECT_TRUE(options->isEnabled());
}

TEST_F(ConsoleViewTest, SavedOptionsGoOntoTheReloadedWordAndAreReported)
{
    const struct
    {
        const char* name;
        QDialogButtonBox::StandardButton button;
        bool refuseUpdate;
        std::vector<int> opcodes; // after the log-on
        const char* box; // null: none
        // The server's properties after the row. The checkbox sets 0b0010 and the server keeps its
        // own 0b1000, so a saved update gives 0b1010.
        std::uint32_t serverProperties;
    } rows[] = {
        { "saved", QDialogButtonBox::Save, false, { 54, 54, 69 }, "Your user options have been set.", 0b1010 },
        { "refused", QDialogButtonBox::Save, true, { 54, 54, 69 }, "Your user options cannot be set at this time.",
            0b1000 },
        { "cancelled", QDialogButtonBox::Cancel, false, { 54 }, nullptr, 0b1000 },
    };
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A bit this client does not know is kept as the server has it.
        FakeAccount alice = *logon.account(ALICE);
        // Each row puts the server back to 0b1000, a bit this client has no checkbox for.
        alice.properties = 0b1000;
        logon.addAccount(alice);
        logon.teach(server);
        if (row.refuseUpdate) {
            // The update is refused with the fake log-on's refusal code.
            server.handle(FakeLogon::UPDATE_USER, 1, [](const FakeRequest&) {
                return FakeReply { FakeLogon::REFUSED_MAJOR_ERCODE, 0, std::string() };
            });
        }
        server.clearRequests();
        ModalDialogDriver driver;
        driver.expect([&row](QWidget* dialog) {
            const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
            ASSERT_GE(boxes.size(), 1);
            boxes.front()->setChecked(true); // notify when a document is shared
            // Opening reads the user (54). Save reads it again and then updates (69); Cancel stops
            // after the first read.
            ModalDialogDriver::ClickButtonBoxButton(row.button)(dialog);
        });
        std::vector<ShownBox> shown;
        if (row.box != nullptr) {
            driver.expect(Record(shown));
        }
        actionWithText("Options")->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_THAT(opcodes(), testing::ElementsAreArray(row.opcodes));
        EXPECT_EQ(logon.account(ALICE)->properties, row.serverProperties);
        if (row.box != nullptr) {
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_EQ(shown[0].text, row.box);
            EXPECT_EQ(shown[0].icon, row.refuseUpdate ? QMessageBox::Warning : QMessageBox::Information);
            brv::data::UpdateUserRequest update;
            ASSERT_TRUE(update.ParseFromString(server.requests().back().payload));
            EXPECT_EQ(update.user().user_id(), ALICE);
            // The update carries 0b1010 whether it is refused or not, and no e-mail field.
            EXPECT_EQ(update.user().user_properties(), 0b1010U);
            EXPECT_FALSE(update.user().has_user_email_address());
            // The registry user takes the server's properties: 0b1010 when saved and 0b1000 when
            // refused.
            EXPECT_EQ(RegistrySingleton::instance()->getUser().user_properties(), row.serverProperties);
        }
    }
}

TEST_F(ConsoleViewTest, OptionsThatCouldNotBeReadAreReportedAndNeverSaved)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    const std::uint32_t serverProperties = logon.account(ALICE)->properties;
    // The read of the user fails with (-1, 1). The no-reply warning comes first, the dialog then
    // still opens, and its Save sends nothing.
    server.handle(54, 1, [](const FakeRequest&) { return FakeReply { -1, 1, std::string() }; });
    server.clearRequests();
    ModalDialogDriver driver;
    std::vector<ShownBox> shown;
    driver.expect(Record(shown));
    driver.expect([](QWidget* dialog) {
        const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
        ASSERT_GE(boxes.size(), 1);
        boxes.front()->setChecked(true);
        ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Save)(dialog);
    });
    actionWithText("Options")->trigger();
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(shown[0].text.startsWith("No reply was received from the server")) << shown[0].text.toStdString();
    EXPECT_THAT(opcodes(), testing::ElementsAre(54)); // no update follows
    EXPECT_EQ(logon.account(ALICE)->properties, serverProperties);
}

TEST_F(ConsoleViewTest, ResetPasswordRunsTheWizardThatStoresTheNewPassword)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    server.clearRequests();
    ModalDialogDriver driver;
    driver.expect([](QWidget* dialog) {
        auto* wizard = qobject_cast<ResetPasswordWizard*>(dialog);
        ASSERT_NE(wizard, nullptr) << dialog->metaObject()->className();
        // The first page needs no input; the second takes name and current password.
        wizard->next();
        QList<QLineEdit*> edits = wizard->currentPage()->findChildren<QLineEdit*>();
        edits.at(0)->setText("alice");
        edits.at(1)->setText(AlicePassword);
        wizard->next();
        edits = wizard->currentPage()->findChildren<QLineEdit*>();
        edits.at(0)->setText("Brand-new1");
        edits.at(1)->setText("Brand-new1");
        wizard->next();
        // The new password is typed twice and the wizard ends on page 3.
        EXPECT_EQ(wizard->currentId(), 3);
        wizard->accept();
    });
    actionWithText("Reset Password...")->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_THAT(opcodes(), ElementsAre(69));
    // Only the update (69) goes out, and the server's stored password then matches the new
    // password's hash.
    EXPECT_TRUE(FakeLogon::passwordMatches(HashPassword("Brand-new1"), logon.account(ALICE)->storedPassword));
}

TEST_F(ConsoleViewTest, PictureDirectoriesStoresTheAcceptedListWithoutTheHomeDirectory)
{
    testsupport::TemporaryHome home;
    const QString homePictures = home.path() + "/Pictures";
    ASSERT_TRUE(QDir().mkpath(homePictures));
    QAction* command = actionWithText("Picture Directories...");
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->isEnabled());
    EXPECT_EQ(command->statusTip(), "Edit the directories that are searched for pictures when displaying content.");
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    ASSERT_TRUE(command->isEnabled());
    // A stored entry may name the home directory too (a picture inserted from there): it is shown, never kept.
    const QStringList stored { "/stored/a", homePictures, "/stored/b" };
    // Accepted: "/stored/a" removed, "/added" appended, and the home entry dropped on saving.
    // Cancelled: the stored list stays as it was, home entry included.
    const struct
    {
        const char* name;
        bool accept;
        QStringList expected;
    } rows[] = {
        { "accepted", true, { "/stored/b", "/added" } },
        { "cancelled", false, stored },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Settings().setPictureDirectories(stored);
        // Cleared so that the check below sees only what this command set.
        QDir::setSearchPaths(QStringLiteral("pictures"), {});
        QStringList shown;
        // Overwritten by the handler with the flags of the first list row.
        Qt::ItemFlags homeFlags = Qt::ItemIsEnabled;
        ModalDialogDriver driver;
        driver.expect([&](QWidget* dialog) {
            auto* pictures = qobject_cast<PictureDirectoriesDialog*>(dialog);
            ASSERT_NE(pictures, nullptr) << dialog->metaObject()->className();
            QListWidget* list = pictures->getDirectoryListWidget();
            for (int i = 0; i < list->count(); ++i) {
                shown.append(list->item(i)->text());
            }
            homeFlags = list->item(0)->flags();
            list->setCurrentRow(1);
            // Row 1 is "/stored/a", since the home Pictures row comes first.
            pictures->removeDirectory(); // "/stored/a"
            list->addItem(QStringLiteral("/added"));
            row.accept ? pictures->accept() : pictures->reject();
        });
        command->trigger();
        EXPECT_TRUE(driver.done());
        // The home Pictures row leads the list, and the stored entries follow, the home one among
        // them.
        EXPECT_EQ(shown, (QStringList { homePictures, "/stored/a", homePictures, "/stored/b" }));
        EXPECT_EQ(homeFlags, Qt::NoItemFlags);
        EXPECT_EQ(Settings().getPictureDirectories(), row.expected);
        // The search path is home Pictures followed by the stored list, whether the dialog was
        // saved or cancelled.
        EXPECT_EQ(QDir::searchPaths(QStringLiteral("pictures")), QStringList { homePictures } + row.expected);
    }
}

TEST_F(ConsoleViewTest, RestoreDocumentIsTheFirstToolOfALoggedOnUser)
{
    QAction* restore = actionWithText("Restore Document...");
    QAction* resetPassword = actionWithText("Reset Password...");
    ASSERT_NE(restore, nullptr);
    EXPECT_FALSE(restore->isEnabled());
    EXPECT_FALSE(restore->icon().isNull());
    EXPECT_EQ(restore->statusTip(), "Restore a document you have deleted.");
    EXPECT_EQ(restore->toolTip(), "Restore Document<p><small>Restore a document you have deleted.</small></p>");
    // Tools: Restore Document, separator, Reset Password, separator, Options.
    QMenu* tools = nullptr;
    // The Tools menu is the one that holds Restore.
    for (QMenu* menu : console->findChildren<QMenu*>()) {
        if (menu->actions().contains(restore)) {
            tools = menu;
        }
    }
    ASSERT_NE(tools, nullptr);
    const QList<QAction*> entries = tools->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0], restore);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2], resetPassword);
    // On the tool bar it stands between separators, just before Reset Password.
    const QList<QAction*> bar = console->findChild<QToolBar*>()->actions();
    // On the tool bar, Restore stands between two separators, with Reset Password right after the
    // second.
    const qsizetype at = bar.indexOf(restore);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(bar[at - 1]->isSeparator());
    EXPECT_TRUE(bar[at + 1]->isSeparator());
    EXPECT_EQ(bar[at + 2], resetPassword);

    ModalDialogDriver driver;
    ASSERT_TRUE(logOnAs("alice", AlicePassword));
    EXPECT_TRUE(restore->isEnabled());
}

TEST_F(ConsoleViewTest, AnAcceptedRestoreInsertsTheRevisionAsANewDocumentOfTheUser)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    // The demo server's directory and deleted documents, taught after the log-on, whose user select it replaces.
    testsupport::FakeDirectory directory;
    // Taught after the log-on, because its user select handler replaces the fake log-on's.
    directory.addDemo();
    directory.addDeletedDemo();
    directory.teach(server);
    std::vector<std::pair<std::pair<int, int>, std::string>> sent;
    // Only the console's own outgoing requests arrive here, not the wizard's lookups.
    QObject::connect(console, &ConsoleView::deliverRequest,
        [&sent](common::Opcode major, common::Opcode minor, const std::string& payload) {
            sent.push_back({ { major, minor }, payload });
        });
    // Cancelled first, so nothing is sent. Accepted second, so exactly one insert (22, -51) is
    // sent.
    for (const bool accept : { false, true }) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        ModalDialogDriver driver;
        QString confirmation;
        driver.expect([accept, &confirmation](QWidget* dialog) {
            auto* wizard = qobject_cast<RestoreDocumentWizard*>(dialog);
            ASSERT_NE(wizard, nullptr) << dialog->metaObject()->className();
            wizard->next();
            auto* table = wizard->currentPage()->findChild<QTableWidget*>();
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(table->rowCount(), 2);
            EXPECT_EQ(table->item(0, 0)->text(), "Minutes");
            QTableWidgetItem* budget = table->item(1, 0);
            ASSERT_EQ(budget->text(), "Old Budget");
            table->selectRow(1);
            emit table->itemClicked(budget);
            wizard->next();
            ASSERT_EQ(wizard->currentId(), RestoreDocumentWizard::ConfirmationPageId);
            confirmation = wizard->currentPage()->findChild<QTextEdit*>()->toPlainText();
            if (accept) {
                wizard->button(QWizard::FinishButton)->click();
            } else {
                wizard->reject();
            }
        });
        actionWithText("Restore Document...")->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(confirmation.startsWith("Click Finish to restore 'Old Budget' (revision "));
        EXPECT_TRUE(confirmation.endsWith(") in the 'Reports' folder."));
        EXPECT_EQ(sent.size(), accept ? 1U : 0U);
    }
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].first, std::pair(22, -51));
    brv::data::InsertDocumentRequest insert;
    ASSERT_TRUE(insert.ParseFromString(sent[0].second));
    const brv::data::Document& document = insert.document();
    // The revision goes in as a new document: null id, the restoring user, folder 120, and its old
    // name and body.
    EXPECT_EQ(document.document_id(), DbId::m_NullId);
    EXPECT_EQ(document.document_user_id(), ALICE);
    EXPECT_EQ(document.document_folder_id(), 120);
    EXPECT_EQ(document.document_name(), "Old Budget");
    EXPECT_EQ(document.document_body(), "<p>Budget: approved, then replaced.</p>");
    EXPECT_TRUE(document.sys_period().has_to());
    // The demo server took it: Reports now lists it.
    EXPECT_TRUE(RestoreDocumentWizard::IsFolderParentOfDocumentName(120, "Old Budget"));
}

// Chooses the deleted "Old Budget" in the restore wizard, to go back to its Reports folder, and finishes;
// `beforeFinish` runs just before, once every exchange of the wizard has been made.
ModalDialogDriver::Handler RestoreOldBudget(std::function<void()> beforeFinish)
{
    // Finds the row by its exact text, whatever else is listed. itemClicked is emitted by hand,
    // since selectRow does not emit it.
    return [beforeFinish = std::move(beforeFinish)](QWidget* dialog) {
        auto* wizard = qobject_cast<RestoreDocumentWizard*>(dialog);
        ASSERT_NE(wizard, nullptr) << dialog->metaObject()->className();
        wizard->next();
        auto* table = wizard->currentPage()->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        const QList<QTableWidgetItem*> found = table->findItems("Old Budget", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        table->selectRow(found[0]->row());
        emit table->itemClicked(found[0]);
        wizard->next();
        ASSERT_EQ(wizard->currentId(), RestoreDocumentWizard::ConfirmationPageId);
        // Runs after the wizard's lookups are done and before Finish sends the insert.
        beforeFinish();
        wizard->button(QWizard::FinishButton)->click();
    };
}

TEST_F(ConsoleViewTest, ARestoredRevisionOfAnotherUserBecomesADocumentOfTheRestoringUser)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    // The deleted revisions are bob's; alice restores one.
    testsupport::FakeDirectory directory;
    directory.addDemo();
    // The deleted revisions belong to BOB.
    directory.addDeletedDemo(BOB);
    directory.teach(server);
    std::vector<std::string> sent;
    QObject::connect(console, &ConsoleView::deliverRequest,
        [&sent](common::Opcode, common::Opcode, const std::string& payload) { sent.push_back(payload); });
    ModalDialogDriver driver;
    driver.expect(RestoreOldBudget([] {}));
    actionWithText("Restore Document...")->trigger();
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(sent.size(), 1U);
    brv::data::InsertDocumentRequest insert;
    ASSERT_TRUE(insert.ParseFromString(sent[0]));
    ASSERT_EQ(insert.document().document_name(), "Old Budget");
    // The insert names ALICE, the logged-on user, not the revision's owner.
    EXPECT_EQ(insert.document().document_user_id(), ALICE);
}

// The console reads the answer to its restore: a restore that was made says nothing (the browsers list it), one the
// server refused says so, and why where the SQL state tells, and one whose answer was lost says that it may or may
// not have been made and where to look. What it says is no guess: the server holds the document exactly when the
// restore was made or its answer was lost after the server acted.
TEST_F(ConsoleViewTest, ARestoreSaysWhetherTheServerRefusedItOrItsAnswerWasLost)
{
    {
        ModalDialogDriver driver;
        ASSERT_TRUE(logOnAs("alice", AlicePassword));
    }
    // The stalled row gives up after seconds.
    const testsupport::ShortStalls shortStalls;
    using Fault = testsupport::FakeFault;
    // Answers with error pair (0, 0) and return code 0, with the SQL state in the diagnostic
    // record; the console words its refusal by that state.
    const auto refusal = [](std::int32_t sqlc) {
        return [sqlc](const FakeRequest&) {
            brv::data::InsertDocumentReply reply;
            reply.set_return_code(0);
            reply.mutable_sql_diag_rec()->set_sqlc(sqlc);
            return FakeReply { 0, 0, reply.SerializeAsString() };
        };
    };
    const QString unconfirmed = "The restore of the document 'Old Budget' could not be confirmed: the server's answer "
                                "did not arrive or could not be read, so the document may or may not have been "
                                "restored. Open the folder 'Reports' in a document browser to see whether it is there "
                                "before you restore it again.";
    const QString refused = "The server refused to restore the document 'Old Budget'.";
    const struct
    {
        const char* name;
        FakeServer::Handler answer; // none: the demo server's
        Fault fault;
        QString said; // empty: nothing is said
        // Whether Reports holds "Old Budget" afterwards: true too where only the answer was lost
        // after the server acted.
        bool restored;
    } rows[] = {
        { "restored", {}, Fault {}, QString(), true },
        { "answer cut after the server restored it", {}, Fault::closeInsidePart(1), unconfirmed, true },
        { "reply garbled after the server restored it", {}, Fault::of(Fault::Kind::WrongTag), unconfirmed, true },
        { "connection closed on accept", {}, Fault::of(Fault::Kind::CloseOnAccept), unconfirmed, false },
        { "server stalled", {}, Fault::of(Fault::Kind::StallBeforeAnswer), unconfirmed, false },
        { "reply unreadable",
            [](const FakeRequest&) {
                return FakeReply { 0, 0, std::string("\xff\xff\xff", 3) };
            },
            Fault {}, unconfirmed, false },
        { "refused under error codes of the server's own",
            [](const FakeRequest&) {
                return FakeReply { 2, 0, {} };
            },
            Fault {}, refused, false },
        { "refused with a return code of 0 and no reason",
            [](const FakeRequest&) {
                return FakeReply { 0, 0, {} };
            },
            Fault {}, refused, false },
        { "name taken", refusal(brv::data::SQLC_UNIQUE_VIOLATION), Fault {},
            "The server refused to restore the document 'Old Budget': the folder 'Reports' already holds a document "
            "of that name.",
            false },
        { "folder gone", refusal(brv::data::SQLC_FOREIGN_KEY_VIOLATION), Fault {},
            "The server refused to restore the document 'Old Budget': the folder 'Reports' no longer exists.", false },
    };
    // Each row starts from the demo directory, in which Reports does not hold "Old Budget"; each is kept for as long
    // as the server may call on it.
    std::vector<std::unique_ptr<testsupport::FakeDirectory>> directories;
    // Each row gets a new directory, kept in the vector because the server's handlers still refer
    // to it after the step ends.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::FakeDirectory& directory
            = *directories.emplace_back(std::make_unique<testsupport::FakeDirectory>());
        directory.addDemo();
        directory.addDeletedDemo();
        directory.teach(server);
        if (row.answer) {
            server.handle(22, -51, row.answer);
        }
        ModalDialogDriver driver;
        // The fault is set inside the wizard just before Finish, so the wizard's lookups are
        // untouched and only the insert meets it.
        driver.expect(RestoreOldBudget([this, &row] { server.setFault(row.fault); }));
        ModalDialogDriver::ShownMessageBox shown;
        if (!row.said.isEmpty()) {
            driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        }
        actionWithText("Restore Document...")->trigger();
        // Cleared once the command returns, before the next row teaches its directory.
        server.setFault(Fault {});
        EXPECT_TRUE(driver.done());
        // One dialog, the wizard, when nothing is said; two when a box follows it.
        EXPECT_EQ(driver.handledCount(), row.said.isEmpty() ? 1 : 2);
        EXPECT_EQ(shown.text, row.said);
        EXPECT_EQ(RestoreDocumentWizard::IsFolderParentOfDocumentName(120, "Old Budget"), row.restored);
    }
}

} // namespace
