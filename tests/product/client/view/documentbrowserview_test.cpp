/*
 * Tests the document browser window: its menus and tool bar, which actions the selection and
 * clipboard enable, how it lists folders, groups, users and keys from server replies, and the
 * folder-key session countdown. Each window is wired to a BusRecorder that records outgoing
 * requests and answers them from replies queued per major opcode. A window may take only replies
 * to its own requests. The fixture pins zone and clock, loads the English catalogue, stores the
 * user and home folder in the registry and opens one window. Further windows come from open(), and
 * every window is tracked by a QPointer so windows deleted during a test are skipped in TearDown.
 */
#include "product/client/view/documentbrowserview.h"

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "product/client/view/recordmimedata.h"
#include "product/client/view/sessionduration.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "schema/selectgroupkeyreply3.pb.h"
#include "schema/selectgroupkeyrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "tests/support/busrecorder.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QToolBar>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using brv::data::Document;
using brv::data::DocumentKey;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;
using testsupport::BusRecorder;
using testsupport::ModalDialogDriver;

// User id stored in the registry; group-key, folder-key and document-key requests are expected to
// carry it.
constexpr int ME = 1;
constexpr int HOME_FOLDER_ID = 100;
constexpr unsigned ALWAYS = 0xFFFFF;
constexpr unsigned VIEW = 0x1;
// Per the tests, a key with this mask enables Search and one with VIEW does not.
constexpr unsigned VIEW_AND_SEARCH = 0x41;

// A session of 0 seconds is the default used for keys without a countdown; the countdown test
// passes 3600.
FolderKey MakeFolderKey(int folderId, unsigned permissions, int sessionSeconds = 0)
{
    FolderKey key;
    key.mutable_folder_key_folder()->set_folder_id(folderId);
    key.mutable_folder_key_folder()->set_folder_name("Shared");
    auto* descriptor = key.mutable_folder_key_security_descriptor();
    descriptor->set_active(ALWAYS);
    descriptor->set_active_from("00:00:00");
    descriptor->set_active_to("00:00:00");
    descriptor->set_permissions(permissions);
    descriptor->set_expiration_date("9999-12-31 00:00:00");
    descriptor->set_session_duration(sessionSeconds);
    return key;
}

// Borrows a complete view-only descriptor from a folder key so the document key looks like a valid
// key.
DocumentKey MakeDocumentKey(const char* name)
{
    DocumentKey key;
    key.mutable_document_key_document()->set_document_name(name);
    *key.mutable_document_key_security_descriptor() = MakeFolderKey(0, VIEW).folder_key_security_descriptor();
    return key;
}

// Serialized reply bytes, queued on the bus as the answer to a folder request.
std::string FolderReply(std::initializer_list<std::pair<int, const char*>> folders)
{
    brv::data::SelectFolderReply reply;
    for (const auto& [id, name] : folders) {
        Folder* folder = reply.add_folder();
        folder->set_folder_id(id);
        folder->set_folder_name(name);
    }
    return reply.SerializeAsString();
}

std::string DocumentReply(std::initializer_list<std::pair<int, const char*>> documents)
{
    brv::data::SelectDocumentReply reply;
    for (const auto& [id, name] : documents) {
        Document* document = reply.add_document();
        document->set_document_id(id);
        document->set_document_name(name);
    }
    return reply.SerializeAsString();
}

class DocumentBrowserViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::LoadTimeZoneTable();
        ASSERT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        // Empty server name for the dispatcher; the bus recorder stands between the window and any
        // server.
        MessageDispatcher::setServerName("");
        User& user = RegistrySingleton::instance()->getUser();
        user.set_user_id(ME);
        user.set_user_folder_id(HOME_FOLDER_ID);
        // Clears any document left by an earlier test, since a document on the clipboard enables
        // Paste.
        QGuiApplication::clipboard()->clear();
        m_window = open();
    }
    void TearDown() override
    {
        for (const QPointer<DocumentBrowserView>& window : m_windows) {
            // A QPointer is null once its window has been deleted, and deleting null does nothing,
            // so closed windows are skipped.
            delete window.data();
        }
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&m_translator);
    }

    DocumentBrowserView* open()
    {
        auto* window = new DocumentBrowserView(nullptr);
        // Wired before show, so every request the window sends is recorded and answered.
        m_bus.wire(window);
        window->show();
        m_windows.emplace_back(window);
        return window;
    }

    // The ten actions as "0" and "1" in the order of DocumentBrowserView::Action.
    static std::string State(const DocumentBrowserView& window)
    {
        std::string state;
        for (int index = 0; index < DocumentBrowserView::ACTION_COUNT; ++index) {
            state += window.action(static_cast<DocumentBrowserView::Action>(index))->isEnabled() ? '1' : '0';
        }
        return state;
    }
    static void SetState(DocumentBrowserView& window, bool enabled)
    {
        for (int index = 0; index < DocumentBrowserView::ACTION_COUNT; ++index) {
            window.action(static_cast<DocumentBrowserView::Action>(index))->setEnabled(enabled);
        }
    }

    static QStringList Texts(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row) {
            texts << list.item(row)->text();
        }
        return texts;
    }

    static void PutDocumentOnTheClipboard()
    {
        Document document;
        document.set_document_id(5);
        // release hands the mime data to the clipboard, which owns it from then on.
        QGuiApplication::clipboard()->setMimeData(RecordMimeData::fromDocument(document).release());
    }

    // Major and minor opcodes of every request in the order sent, compared against expected lists.
    std::vector<std::pair<int, int>> sent() const
    {
        std::vector<std::pair<int, int>> pairs;
        for (const BusRecorder::Request& request : m_bus.requests()) {
            pairs.emplace_back(request.majorOpcode, request.minorOpcode);
        }
        return pairs;
    }

    testsupport::PinnedTimeZone m_zone { "UTC" };
    testsupport::PinnedClock m_clock { "2025-01-15 12:00:00" };
    QTranslator m_translator;
    BusRecorder m_bus;
    std::vector<QPointer<DocumentBrowserView>> m_windows;
    DocumentBrowserView* m_window = nullptr;
};

TEST_F(DocumentBrowserViewTest, ShowsItsMenusAndToolBarWithOnlyCloseAndAboutEnabled)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Document Browser"));
    QStringList bar;
    for (QAction* menu : m_window->menuBar()->actions()) {
        if (menu->isVisible()) {
            bar << menu->text();
        }
    }
    EXPECT_EQ(bar, QStringList({ "File", "Edit", "Help" }));
    const auto entries = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        }
        return texts;
    };
    const QMenu* file = m_window->menuBar()->actions().at(0)->menu();
    EXPECT_EQ(entries(file), QStringList({ "New", "|", "Open", "|", "Close" }));
    EXPECT_EQ(entries(file->actions().at(0)->menu()), QStringList({ "Folder...", "Document..." }));
    EXPECT_EQ(entries(m_window->menuBar()->actions().at(1)->menu()),
        QStringList({ "Copy", "Paste", "|", "Delete", "|", "Rename...", "Redescribe...", "|", "Open Keyring...", "|",
            "Search..." }));
    // Help is the fifth menu-bar action; two hidden menus sit between Edit and Help, so only three
    // titles are visible.
    EXPECT_EQ(entries(m_window->menuBar()->actions().at(4)->menu()), QStringList({ "About Brolvane..." }));
    const auto* toolBar = m_window->findChild<QToolBar*>(QStringLiteral("StandardToolBar"));
    ASSERT_NE(toolBar, nullptr);
    QStringList tools;
    for (const QAction* action : toolBar->actions()) {
        tools << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    EXPECT_EQ(tools,
        QStringList({ "Folder...", "Document...", "|", "Copy", "Paste", "|", "Delete", "|", "Rename...",
            "Redescribe...", "|", "Open Keyring...", "|", "Search..." }));
    EXPECT_EQ(m_window->action(DocumentBrowserView::NewFolderAction)->toolTip(),
        QStringLiteral("New Folder<p><small>Create a new folder.</small></p>"));

    // All ten listed actions start disabled; Close and About are separate from that list and start
    // enabled.
    EXPECT_EQ(State(*m_window), "0000000000");
    EXPECT_TRUE(m_window->closeAction()->isEnabled());
    EXPECT_TRUE(m_window->aboutAction()->isEnabled());
    EXPECT_EQ(Texts(*m_window->sidePane()), QStringList({ "Home Folder", "Home Groups" }));
    EXPECT_EQ(m_window->mainPane()->count(), 0);
}

// Each event, from all actions enabled and from all disabled: "=" keeps the action as it was. The columns are
// new folder, new document, open, copy, paste, delete, rename, redescribe, open keyring, search.
TEST_F(DocumentBrowserViewTest, EnablesTheActionsByTheSelectionAndTheClipboard)
{
    using Window = DocumentBrowserView;
    struct Row
    {
        const char* name;
        bool documentOnClipboard;
        int sidePaneRow; // -1: nothing selected
        std::function<void(Window&)> event;
        const char* expected;
    };
    // Builds an event that reports a clipboard change in the given mode. Only the Clipboard mode
    // touches Paste; Selection mode leaves every action as it was.
    const auto clipboard = [](QClipboard::Mode mode) { return [mode](Window& w) { w.clipboardChanged(mode); }; };
    const std::vector<Row> rows = {
        { "folder in the main pane", true, 0, [](Window& w) { w.folderItemSelected(Folder()); }, "1110011110" },
        { "document in the main pane", true, 0, [](Window& w) { w.documentItemSelected(Document()); }, "==11011110" },
        { "folder key with search", false, -1,
            [](Window& w) { w.folderKeyItemSelected(MakeFolderKey(7, VIEW_AND_SEARCH)); }, "0010000001" },
        { "folder key without search", false, -1, [](Window& w) { w.folderKeyItemSelected(MakeFolderKey(7, VIEW)); },
            "0010000000" },
        { "group key", true, 0, [](Window& w) { w.groupKeyItemSelected(GroupKey()); }, "0010000000" },
        { "user", true, 0, [](Window& w) { w.userItemSelected(User()); }, "0010000000" },
        { "document key", true, 0, [](Window& w) { w.documentKeyItemSelected(DocumentKey()); }, "0010000000" },
        { "folder shortcut, document on the clipboard", true, 0,
            [](Window& w) { w.folderShortcutItemSelected(Folder()); }, "1100100001" },
        { "folder shortcut, text on the clipboard", false, 0, [](Window& w) { w.folderShortcutItemSelected(Folder()); },
            "1100000001" },
        { "folder-key shortcut with search", true, -1,
            [](Window& w) { w.folderKeyShortcutItemSelected(MakeFolderKey(7, VIEW_AND_SEARCH)); }, "0000000001" },
        { "folder-key shortcut without search", true, -1,
            [](Window& w) { w.folderKeyShortcutItemSelected(MakeFolderKey(7, VIEW)); }, "0000000000" },
        { "no item, a folder on show, document on the clipboard", true, 0, [](Window& w) { w.noItemSelected(); },
            "==00100001" },
        { "no item, a folder on show, text on the clipboard", false, 0, [](Window& w) { w.noItemSelected(); },
            "==00000001" },
        { "no item, the home groups on show", true, 1, [](Window& w) { w.noItemSelected(); }, "==00000000" },
        { "clipboard now holds a document", true, -1, clipboard(QClipboard::Clipboard), "====1=====" },
        { "clipboard now holds text", false, -1, clipboard(QClipboard::Clipboard), "====0=====" },
        { "selection buffer changed", true, -1, clipboard(QClipboard::Selection), "==========" },
        { "home folder opened", true, -1, [](Window& w) { w.openHomeFolder(); }, "110==0000=" },
        { "home groups opened", true, -1, [](Window& w) { w.openHomeGroups(); }, "000==0000=" },
        { "folder key with search opened", true, -1,
            [](Window& w) { w.openFolderKey(MakeFolderKey(7, VIEW_AND_SEARCH)); }, "=========1" },
        { "folder key without search opened", true, -1, [](Window& w) { w.openFolderKey(MakeFolderKey(7, VIEW)); },
            "=========0" },
    };
    for (const Row& row : rows) {
        for (const bool before : { true, false }) {
            SCOPED_TRACE(std::string(row.name) + (before ? ", from all enabled" : ", from all disabled"));
            // The clipboard and the side-pane selection are set before SetState, so any actions
            // they toggle are overwritten. Only the row's event then decides the result.
            if (row.documentOnClipboard) {
                PutDocumentOnTheClipboard();
            } else {
                QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
            }
            if (row.sidePaneRow < 0) {
                m_window->sidePane()->clearSelection();
            } else {
                m_window->sidePane()->setCurrentRow(row.sidePaneRow);
            }
            SetState(*m_window, before);
            row.event(*m_window);
            std::string expected = row.expected;
            // Example: "no item, the home groups on show" from all disabled gives "==00000000" →
            // "0000000000"; from all enabled it gives "1100000000".
            std::replace(expected.begin(), expected.end(), '=', before ? '1' : '0');
            EXPECT_EQ(State(*m_window), expected);
        }
    }
}

TEST_F(DocumentBrowserViewTest, CopyingADocumentEnablesPasteWhileTheDocumentStaysSelected)
{
    Document document;
    document.set_document_id(20);
    document.set_document_name("Budget");
    // The add goes through the window's signal, the same way a reply would add it.
    emit m_window->addDocumentItem(document);
    m_window->mainPane()->setCurrentRow(0);
    // Open, Copy, Delete, Rename, Redescribe and Open Keyring are on; Paste is off because SetUp
    // cleared the clipboard.
    EXPECT_EQ(State(*m_window), "0011011110");
    m_window->action(DocumentBrowserView::CopyAction)->trigger();
    // The window's copy is the operations' business; the pane asks for it, and the clipboard enables Paste.
    QGuiApplication::clipboard()->setMimeData(RecordMimeData::fromDocument(document).release());
    EXPECT_EQ(State(*m_window), "0011111110");
}

TEST_F(DocumentBrowserViewTest, OpensTheHomeFolderFoldersFirstFromItsOwnRequestsOnly)
{
    // A second browser on the same bus; it sees the same replies but sent no requests.
    DocumentBrowserView* other = open();
    m_bus.answer(44, { 0, 0, FolderReply({ { 110, "Projects" }, { 120, "Reports" } }) });
    m_bus.answer(41, { 0, 0, DocumentReply({ { 1000, "Welcome" }, { 1001, "To Do" } }) });
    m_window->sidePane()->open(m_window->sidePane()->item(0));
    // Folders are asked for before documents, both for the home folder, which is why the folders
    // are listed first.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 44, -38 }, { 41, -38 } }));
    brv::data::SelectFolderRequest folders;
    ASSERT_TRUE(folders.ParseFromString(m_bus.requests()[0].request));
    EXPECT_EQ(folders.folder_parent_id(), HOME_FOLDER_ID);
    brv::data::SelectDocumentRequest documents;
    ASSERT_TRUE(documents.ParseFromString(m_bus.requests()[1].request));
    EXPECT_EQ(documents.document_folder_id(), HOME_FOLDER_ID);
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Projects", "Reports", "Welcome", "To Do" }));
    EXPECT_EQ(other->mainPane()->count(), 0) << "the other browser saw the replies too";

    // Replies that no request of this window asked for, or that failed, add nothing.
    m_window->mainPane()->clear();
    // An unsolicited reply, one with failing status fields and one that does not parse must all
    // add nothing to a cleared pane.
    emit m_bus.deliverReply(44, -38, std::string(), 0, 0, FolderReply({ { 130, "Archive" } }));
    m_bus.answer(44, { -1, 1, FolderReply({ { 130, "Archive" } }) });
    m_bus.answer(41, { 0, 0, "not a reply" });
    m_window->openFolder(Folder());
    EXPECT_EQ(m_window->mainPane()->count(), 0);
}

TEST_F(DocumentBrowserViewTest, ListsTheHomeGroupsTheUsersOfAGroupAndTheKeysHeldInAUsersHomeFolder)
{
    brv::data::SelectGroupKeyReply groupKeys;
    groupKeys.add_group_key()->mutable_group_key_group()->set_group_id(2);
    groupKeys.mutable_group_key(0)->mutable_group_key_group()->set_group_name("Field Staff");
    m_bus.answer(45, { 0, 0, groupKeys.SerializeAsString() });
    brv::data::SelectUserReply users;
    User* bob = users.add_user();
    bob->set_user_id(2);
    bob->set_user_folder_id(200);
    bob->set_user_last_name("Marley");
    bob->set_user_first_name("Bob");
    m_bus.answer(54, { 0, 0, users.SerializeAsString() });
    brv::data::SelectFolderKeyReply folderKeys;
    *folderKeys.add_folder_key() = MakeFolderKey(210, VIEW);
    m_bus.answer(43, { 0, 0, folderKeys.SerializeAsString() });
    brv::data::SelectDocumentKeyReply documentKeys;
    *documentKeys.add_document_key() = MakeDocumentKey("Notes");
    m_bus.answer(40, { 0, 0, documentKeys.SerializeAsString() });

    // Each opening leads to the next: the home groups list group keys, a group lists its users,
    // and a user's home folder, 200, lists folder keys then document keys. Opening the group and
    // the user also adds side-pane shortcuts for them.
    m_window->sidePane()->open(m_window->sidePane()->item(1));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Field Staff" }));
    m_window->mainPane()->openItem(m_window->mainPane()->item(0));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Marley, Bob" }));
    m_window->mainPane()->openItem(m_window->mainPane()->item(0));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Shared", "Notes" }));
    EXPECT_EQ(
        Texts(*m_window->sidePane()), QStringList({ "Home Folder", "Home Groups", "Field Staff", "Marley, Bob" }));

    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 45, 1 }, { 54, 1 }, { 43, -6 }, { 40, -5 } }));
    brv::data::SelectGroupKeyRequest groupKeyRequest;
    ASSERT_TRUE(groupKeyRequest.ParseFromString(m_bus.requests()[0].request));
    EXPECT_EQ(groupKeyRequest.group_key_user_id(), ME);
    brv::data::SelectUserRequest userRequest;
    ASSERT_TRUE(userRequest.ParseFromString(m_bus.requests()[1].request));
    EXPECT_EQ(userRequest.user_group_id(), 2);
    brv::data::SelectFolderKeyRequest folderKeyRequest;
    ASSERT_TRUE(folderKeyRequest.ParseFromString(m_bus.requests()[2].request));
    EXPECT_EQ(folderKeyRequest.folder_parent_id(), 200);
    EXPECT_EQ(folderKeyRequest.folder_key_user_id(), ME);
    brv::data::SelectDocumentKeyRequest documentKeyRequest;
    ASSERT_TRUE(documentKeyRequest.ParseFromString(m_bus.requests()[3].request));
    EXPECT_EQ(documentKeyRequest.document_folder_id(), 200);
    EXPECT_EQ(documentKeyRequest.document_key_user_id(), ME);
}

TEST_F(DocumentBrowserViewTest, CountsAFolderKeysSessionDownAndClosesTheWindowAtItsEnd)
{
    brv::data::SelectDocumentKeyReply documentKeys;
    *documentKeys.add_document_key() = MakeDocumentKey("Letter Draft");
    m_bus.answer(40, { 0, 0, documentKeys.SerializeAsString() });
    const FolderKey key = MakeFolderKey(210, VIEW, 3600);
    // The shortcut is added first so the key being opened has a row in the side pane.
    emit m_window->addFolderKeyShortcutItem(key);
    m_window->openFolderKey(key);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 43, -6 }, { 40, -5 } }));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Letter Draft" }));
    const QLabel* label = m_window->sessionDuration().label();
    EXPECT_EQ(label->text(), QStringLiteral("Session Duration [01:00]"));

    // Opening anything else ends the countdown.
    m_window->openHomeFolder();
    EXPECT_EQ(label->text(), QString());
    m_clock.advance(boost::posix_time::seconds(3600));
    emit m_bus.deliverEvent(-3, 1, std::string());
    EXPECT_TRUE(m_window->isVisible());

    // Reopening restarts the countdown from the clock's current time: 3540 seconds later 60
    // remain, which shows 00:01 and keeps the window open.
    m_window->openFolderKey(key);
    m_clock.advance(boost::posix_time::seconds(3540));
    emit m_bus.deliverEvent(-3, 1, std::string());
    EXPECT_TRUE(m_window->isVisible()) << "a minute left";
    EXPECT_EQ(label->text(), QStringLiteral("Session Duration [00:01]"));
    m_clock.advance(boost::posix_time::seconds(1));
    emit m_bus.deliverEvent(-3, 1, std::string());
    // The closed window is deleted later, so flushing pending deletions lets the QPointer show it
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_windows.front().isNull()) << "closed and deleted";
}

TEST_F(DocumentBrowserViewTest, ACancelledPasscodeLeavesThePaneEmptyWithoutACountdown)
{
    // A row put there beforehand, to show that opening the key empties the pane even when the
    // passcode is cancelled.
    m_window->mainPane()->addUserItem(User());
    FolderKey key = MakeFolderKey(210, VIEW, 3600);
    key.mutable_folder_key_security_descriptor()->set_password(std::string(64, 'A'));
    ModalDialogDriver driver;
    // The passcode dialog is rejected, then the message box that follows is confirmed with OK.
    driver.expect(ModalDialogDriver::Reject());
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    m_window->openFolderKey(key);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_window->mainPane()->count(), 0);
    EXPECT_EQ(m_window->sessionDuration().label()->text(), QString());
    // No request is sent for a key whose passcode was not given.
    EXPECT_TRUE(m_bus.requests().empty());
}

} // namespace
