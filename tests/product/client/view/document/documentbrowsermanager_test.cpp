/*
 * Drives DocumentBrowserManager through a whole ApplicationComponent whose bus reaches a
 * FakeServer taught the demo directory and the demo keys, so the tests check which requests open
 * browser windows and what those windows then list. SetUp pins the zone and clock, loads the
 * English translations, points MessageDispatcher at the fake server, logs the demo user on, then
 * builds the application and closes its console windows, leaving the manager found as one of its
 * children. Each test sends requests with request(), finds the resulting top-level
 * DocumentBrowserView windows with Browsers(), and checks their panes and the opcode pairs the
 * server received. TearDown deletes the browsers before the application, then undoes the global
 * dispatcher, registry and translator settings.
 */
#include "product/client/view/document/documentbrowsermanager.h"

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/document/documentbrowserview.h"
#include "product/client/view/document/sessionduration.h"
#include "schema/openfolderkeyrequest3.pb.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brv::data::FolderKey;
using testsupport::FakeDirectory;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

// The active value of every key KeyTo makes; together with equal from and to times and a far
// expiration, it gives keys that the folder-key test shows opening and listing.
constexpr unsigned ALWAYS = 0xFFFFF;

// Finds browsers by type among QApplication's top-level widgets, which works because the manager
// opens each one without a parent; the order is Qt's and need not be the order of opening.
std::vector<DocumentBrowserView*> Browsers()
{
    std::vector<DocumentBrowserView*> browsers;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<DocumentBrowserView*>(widget)) {
            browsers.push_back(browser);
        }
    }
    return browsers;
}

// Deleting a window may delete other top-level widgets that it owns: the windows are found first.
template <typename Window> void CloseAll()
{
    // QPointer turns null if a window was already deleted along with an earlier one, and deleting
    // a null pointer does nothing, so no window is deleted twice.
    std::vector<QPointer<Window>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            windows.emplace_back(window);
        }
    }
    for (const QPointer<Window>& window : windows) {
        delete window.data();
    }
}

// Item texts from top to bottom, so a whole list can be compared with one QStringList.
QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.item(row)->text();
    }
    return texts;
}

// A key of alice's to a folder of the demo directory, usable now and without a passcode.
FolderKey KeyTo(int folderId)
{
    FolderKey key;
    // Only the folder id, the user id and the descriptor are set; the folder's name stays unset.
    key.mutable_folder_key_folder()->set_folder_id(folderId);
    key.mutable_folder_key_user()->set_user_id(1);
    auto* descriptor = key.mutable_folder_key_security_descriptor();
    descriptor->set_active(ALWAYS);
    descriptor->set_active_from("00:00:00");
    descriptor->set_active_to("00:00:00");
    descriptor->set_permissions(1);
    // An expiration far past the pinned clock, so the key never counts as expired here.
    descriptor->set_expiration_date("9999-12-31 00:00:00");
    return key;
}

// The whole client's bus over the demo directory, logged on as alice.
class DocumentBrowserManagerTest : public testing::Test
{
protected:
    // The fake server learns the demo directory and keys before the dispatcher is pointed at its
    // port and before the application is built, so the first listing a browser sends already gets
    // answers.
    void SetUp() override
    {
        testsupport::LoadTimeZoneTable();
        // Titles and item texts are compared in English, so a missing translation file fails here
        // rather than as a string mismatch later.
        ASSERT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        m_directory.addDemo();
        m_directory.teach(m_server);
        m_keys.addDemo();
        m_keys.teach(m_server);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(m_server.port());
        RegistrySingleton::instance()->setUser(m_directory.user("alice"));
        m_application = std::make_unique<ApplicationComponent>(nullptr);
        // Closes whatever console windows the application opened at start, so each test begins
        // with only the windows it opens itself.
        CloseAll<ConsoleView>();
        // Owned by m_application; the raw pointer is valid only until TearDown resets it.
        m_manager = m_application->findChild<DocumentBrowserManager*>();
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override
    {
        // Browsers go first, while the application that wired them still exists; then the global
        // settings SetUp made are undone so they do not carry into the next test.
        CloseAll<DocumentBrowserView>();
        m_application.reset();
        MessageDispatcher::setServerName("");
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Sent down the bus from the executive connector, as a window's request travels.
    void request(common::Opcode major, common::Opcode minor, const std::string& payload = std::string())
    {
        // Hands the request straight to the manager, as if a window had sent it; the payload is
        // empty unless one is given.
        m_manager->receiveRequest(major, minor, payload);
    }

    std::vector<std::pair<int, int>> served() const
    {
        // (major, minor) pairs in the order the fake server received them, so a test checks both
        // which listings were fetched and their sequence.
        std::vector<std::pair<int, int>> pairs;
        for (const testsupport::FakeRequest& request : m_server.requests()) {
            pairs.emplace_back(request.header.majorOpcode, request.header.minorOpcode);
        }
        return pairs;
    }

    // Members are built in declaration order, so the zone and clock are pinned before the server
    // and the application exist, and outlive them.
    testsupport::PinnedTimeZone m_zone { "UTC" };
    testsupport::PinnedClock m_clock { "2025-01-15 12:00:00" };
    QTranslator m_translator;
    FakeDirectory m_directory;
    testsupport::FakeDocumentKeys m_keys;
    FakeServer m_server;
    std::unique_ptr<ApplicationComponent> m_application;
    DocumentBrowserManager* m_manager = nullptr;
};

TEST_F(DocumentBrowserManagerTest, OpensAnEmptyBrowserForEachRequest)
{
    // Of these four requests only (-26, 1) opens a browser, so two windows result and the other
    // pairs open none.
    request(-26, 1);
    request(-26, 1);
    request(-26, 2);
    request(-27, 1);
    const std::vector<DocumentBrowserView*> browsers = Browsers();
    ASSERT_EQ(browsers.size(), 2U);
    for (DocumentBrowserView* browser : browsers) {
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->parent(), nullptr);
        EXPECT_TRUE(browser->testAttribute(Qt::WA_DeleteOnClose));
        // The server name set in SetUp appears in brackets after the title.
        EXPECT_EQ(browser->windowTitle(), QStringLiteral("Document Browser [127.0.0.1]"));
        EXPECT_EQ(Texts(*browser->sidePane()), QStringList({ "Home Folder", "Home Groups" }));
        EXPECT_EQ(browser->mainPane()->count(), 0);
    }
    // An empty browser sends nothing; listing starts only when a pane row is opened.
    EXPECT_EQ(m_server.requestCount(), 0U);
}

TEST_F(DocumentBrowserManagerTest, TheConsolesCommandOpensABrowserThatBrowsesTheDemoDirectory)
{
    // A console on the stack, connected to the application, so its New Document Browser command
    // reaches the manager through the same path a real console uses.
    ConsoleView console(nullptr);
    ASSERT_TRUE(m_application->connectAbstractViewWindow(&console));
    console.newDocumentBrowser();
    ASSERT_EQ(Browsers().size(), 1U);
    DocumentBrowserView* browser = Browsers().front();
    SidePaneListWidget* side = browser->sidePane();
    MainPaneListWidget* main = browser->mainPane();

    // Opening Home Folder sends a folder request and then a document request; opening Projects
    // sends the same pair again, which is why served() holds four entries.
    side->open(side->item(0));
    EXPECT_EQ(Texts(*main), QStringList({ "Projects", "Reports", "Welcome", "To Do" }));
    main->openItem(main->item(0));
    EXPECT_EQ(Texts(*main), QStringList({ "Archive", "Harbour Bridge", "Project Plan", "Risk Register" }));
    // Opening a folder from the main pane adds a row for it to the side pane, after the two fixed
    // rows.
    EXPECT_EQ(Texts(*side), QStringList({ "Home Folder", "Home Groups", "Projects" }));
    EXPECT_EQ(served(), (std::vector<std::pair<int, int>> { { 44, -38 }, { 41, -38 }, { 44, -38 }, { 41, -38 } }));

    // Home Groups, then Field Staff at row 1, then the first user it lists, shown last name first,
    // then that user's keys.
    side->open(side->item(1));
    EXPECT_EQ(Texts(*main), QStringList({ "Head Office", "Field Staff" }));
    main->openItem(main->item(1));
    EXPECT_EQ(Texts(*main), QStringList({ "Marley, Bob", "Dunmore, Dave" }));
    main->openItem(main->item(0));
    EXPECT_EQ(Texts(*main), QStringList({ "Drafts", "Notes", "Payroll" }));
    // The key is listed but has no item flags, so it cannot be selected or opened, and its tool
    // tip gives the reason.
    EXPECT_EQ(main->item(2)->flags(), Qt::NoItemFlags) << "the switched-off key is greyed";
    EXPECT_EQ(main->item(2)->toolTip(), QStringLiteral("Key Inactive"));
}

TEST_F(DocumentBrowserManagerTest, OnlyTheBrowserThatAskedIsFilled)
{
    request(-26, 1);
    request(-26, 1);
    const std::vector<DocumentBrowserView*> browsers = Browsers();
    ASSERT_EQ(browsers.size(), 2U);
    // Each browser takes a turn as the asker while the other is the active window, so the replies
    // must reach the window whose request they answer, not whichever one is active.
    for (DocumentBrowserView* asking : browsers) {
        DocumentBrowserView* other = asking == browsers[0] ? browsers[1] : browsers[0];
        other->activateWindow();
        asking->openHomeFolder();
        EXPECT_EQ(asking->mainPane()->count(), 4);
        EXPECT_EQ(other->mainPane()->count(), 0);
        // Emptied again so the next round starts with both panes empty.
        asking->mainPane()->clear();
    }
}

TEST_F(DocumentBrowserManagerTest, OpensOneBrowserForEachFolderKeyWithItsShortcutAndItsListing)
{
    // Alice's keys to a document in Projects and in Reports; the demo holds one in bob's Drafts.
    m_keys.addDocumentKey(1, 1100, 110, "Project Plan", 0);
    m_keys.addDocumentKey(1, 1200, 120, "Quarterly Report Q1", 0);
    brv::data::OpenFolderKeyRequest keys;
    for (int folderId : { 110, 120, 210 }) {
        *keys.add_folder_key() = KeyTo(folderId);
    }
    // One request carrying three folder keys opens three browsers, one per key.
    request(-26, -36, keys.SerializeAsString());
    const std::vector<DocumentBrowserView*> browsers = Browsers();
    ASSERT_EQ(browsers.size(), 3U);
    QStringList listings;
    for (DocumentBrowserView* browser : browsers) {
        ASSERT_EQ(browser->sidePane()->count(), 3);
        // Each browser's third side-pane row is the shortcut for its own key, after Home Folder
        // and Home Groups.
        EXPECT_EQ(browser->sidePane()->item(2)->type(), FolderKeyItemType);
        listings << Texts(*browser->mainPane()).join(QLatin1Char(','));
    }
    // Sorted because Browsers() returns Qt's window order, which need not follow the order of the
    // keys.
    listings.sort();
    EXPECT_EQ(listings, QStringList({ "Letter Draft", "Project Plan", "Quarterly Report Q1" }));

    // A request with no keys and a payload that does not parse open no browser: the count stays at
    // three.
    request(-26, -36, brv::data::OpenFolderKeyRequest().SerializeAsString());
    request(-26, -36, "not a request");
    EXPECT_EQ(Browsers().size(), 3U);
}

// Home Groups, Field Staff, bob, then his Drafts through the demo's folder key, which has a passcode and a
// session of an hour and a half.
TEST_F(DocumentBrowserManagerTest, OpensTheDemoFolderKeyWithItsPasscodeAndCountsItsSessionDown)
{
    request(-26, 1);
    DocumentBrowserView* browser = Browsers().front();
    MainPaneListWidget* main = browser->mainPane();
    // Walks from Home Groups to the Drafts key each time it is called; an ASSERT inside the lambda
    // only leaves the lambda, so a wrong row fails the test without stopping it.
    const auto openDrafts = [&] {
        browser->sidePane()->open(browser->sidePane()->item(1));
        main->openItem(main->item(1));
        main->openItem(main->item(0));
        ASSERT_EQ(main->item(0)->text(), QStringLiteral("Drafts"));
        main->openItem(main->item(0));
    };

    ModalDialogDriver driver;
    // First attempt: the passcode dialog is cancelled and the message box that follows is closed
    // with OK, so the folder stays unopened and no countdown starts.
    driver.expect(ModalDialogDriver::Reject());
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    openDrafts();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(main->count(), 0);
    EXPECT_EQ(browser->sessionDuration().label()->text(), QString());

    m_server.clearRequests();
    // Second attempt with the demo passcode: the key's document is listed and its session of an
    // hour and a half shows as 01:30, hours then minutes.
    driver.expect(ModalDialogDriver::TypePasscode(FakeDirectory::DEMO_PASSCODE));
    openDrafts();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(Texts(*main), QStringList({ "Letter Draft" }));
    EXPECT_EQ(browser->sessionDuration().label()->text(), QStringLiteral("Session Duration [01:30]"));
    // Search is enabled once this key's folder is open.
    EXPECT_TRUE(browser->action(DocumentBrowserView::SearchAction)->isEnabled());
    EXPECT_EQ(Texts(*browser->sidePane()),
        QStringList({ "Home Folder", "Home Groups", "Field Staff", "Marley, Bob", "Drafts" }));
}

} // namespace
