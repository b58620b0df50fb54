/*
 * Tests DocumentBrowserView alone and in groups of windows, with the bus replaced by a BusRecorder
 * that records each request and answers it from canned replies or from a responder.
 * DocumentBrowserViewTest opens one window as the logged-on user with a fixed home folder;
 * DocumentBrowserOperationsTest adds a second window and canned successful answers for every
 * change, so creating, renaming, redescribing, moving, pasting and deleting can be checked for the
 * requests they send, the rows every browser shows afterwards and the message only the sending
 * browser shows. DocumentBrowserSearchTest instead points the dispatcher at a FakeServer over the
 * demo directory and, through carryTheBusToTheServer, routes the recorder's requests there, so
 * listings, changes, searches and failures run against a server that keeps state. Modal dialogs
 * are answered in order by ModalDialogDriver handlers queued before the call that opens them.
 */
#include "product/client/view/document/documentbrowserview.h"

#include "library/core/lib/registry.h"
#include "library/database/lib/dbid.h"
#include "library/gui/recorditem.h"
#include "library/gui/serverexchange.h"
#include "library/network/messagechannel.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/search/documentsearchdialog.h"
#include "product/client/view/document/sessionduration.h"
#include "product/client/view/shared/recordmimedata.h"
#include "schema/deletedocumentreply3.pb.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/deletefolderreply3.pb.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/insertfolderreply3.pb.h"
#include "schema/insertfolderrequest3.pb.h"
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
#include "schema/sqlstate.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatefolderreply3.pb.h"
#include "schema/updatefolderrequest3.pb.h"
#include "tests/support/busrecorder.h"
#include "tests/support/demoids.h"
#include "tests/support/dispatchedanswer.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentcontents.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/shortstalls.h"
#include "tests/support/timezonetable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QTranslator>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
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

// The user id SetUp registers; the group and key listings must send it, as the listing test
// parses.
constexpr int ME = 1;
// The registered user's home folder; opening Home Folder asks for folders whose parent is this id
// and documents whose folder is this id.
constexpr int HOME_FOLDER_ID = 100;
// The active value of every test key, alongside equal from and to times and a far expiration in
// MakeFolderKey.
constexpr unsigned ALWAYS = 0xFFFFF;
// Folder-key permission sets: the action table shows Search enabled for a key holding
// VIEW_AND_SEARCH and disabled for one holding only VIEW.
constexpr unsigned VIEW = 0x1;
constexpr unsigned VIEW_AND_SEARCH = 0x41;

// The folder is named "Shared", which is the text its row shows; a session of 3600 seconds shows
// in the countdown label as 01:00.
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

DocumentKey MakeDocumentKey(const char* name)
{
    DocumentKey key;
    key.mutable_document_key_document()->set_document_name(name);
    *key.mutable_document_key_security_descriptor() = MakeFolderKey(0, VIEW).folder_key_security_descriptor();
    return key;
}

// Serialises folders in the given order; panes keep reply order, so tests compare whole lists.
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

// The same for documents; an empty list still gives a valid reply with no documents.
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
    // An empty server name keeps the title as a plain "Document Browser", and the registry user
    // gets ME and HOME_FOLDER_ID, which the home-folder listing puts into its requests.
    void SetUp() override
    {
        testsupport::LoadTimeZoneTable();
        ASSERT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        MessageDispatcher::setServerName("");
        User& user = RegistrySingleton::instance()->getUser();
        user.set_user_id(ME);
        user.set_user_folder_id(HOME_FOLDER_ID);
        // Paste depends on what this application put on the clipboard, so clearing it makes each
        // test start with Paste off.
        QGuiApplication::clipboard()->clear();
        m_window = open();
    }
    void TearDown() override
    {
        // A window closed by its own session may already be deleted; its QPointer is then null and
        // deleting null does nothing.
        for (const QPointer<DocumentBrowserView>& window : m_windows) {
            delete window.data();
        }
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&m_translator);
    }

    DocumentBrowserView* open()
    {
        // Every window is wired to the same recorder, so every window sees every reply and must
        // pick out the ones that answer its own requests.
        auto* window = new DocumentBrowserView(nullptr);
        m_bus.wire(window);
        window->show();
        m_windows.emplace_back(window);
        return window;
    }

    // The ten actions as "0" and "1" in the order of DocumentBrowserView::Action.
    static std::string State(const DocumentBrowserView& window)
    {
        // Ten characters, '1' for enabled, in Action order; for example "1110011110" means new
        // folder, new document and open on, copy and paste off, the next four on, and search off.
        std::string state;
        for (int index = 0; index < DocumentBrowserView::ACTION_COUNT; ++index) {
            state += window.action(static_cast<DocumentBrowserView::Action>(index))->isEnabled() ? '1' : '0';
        }
        return state;
    }
    static void SetState(DocumentBrowserView& window, bool enabled)
    {
        // Forces every action into one state, so the table can tell whether an event changed an
        // action or left it as it was.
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

    // As the window's Copy does: Paste takes only what this application put on the clipboard.
    void PutDocumentOnTheClipboard() const
    {
        Document document;
        // The id is arbitrary: what matters to Paste is only that copyDocument put the data there.
        document.set_document_id(5);
        m_window->copyDocument(document);
    }

    std::vector<std::pair<int, int>> sent() const
    {
        // The recorder's (major, minor) pairs in the order they were sent.
        std::vector<std::pair<int, int>> pairs;
        for (const BusRecorder::Request& request : m_bus.requests()) {
            pairs.emplace_back(request.majorOpcode, request.minorOpcode);
        }
        return pairs;
    }

    // The zone and clock stay pinned for the whole test, so countdowns and pasted names come out
    // predictable.
    testsupport::PinnedTimeZone m_zone { "UTC" };
    testsupport::PinnedClock m_clock { "2025-01-15 12:00:00" };
    QTranslator m_translator;
    BusRecorder m_bus;
    // Every window open() made, held by QPointer because a window may delete itself when its
    // session ends.
    std::vector<QPointer<DocumentBrowserView>> m_windows;
    DocumentBrowserView* m_window = nullptr;
};

TEST_F(DocumentBrowserViewTest, ShowsItsMenusAndToolBarWithOnlyCloseAndAboutEnabled)
{
    // No bracketed server name, since SetUp set an empty one.
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Document Browser"));
    QStringList bar;
    // Only visible menus are counted: the bar also holds hidden ones, which is why Help's menu is
    // taken at index 4 while only three titles show.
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
    // File's first entry is the New submenu, holding the same two actions the tool bar begins
    // with.
    EXPECT_EQ(entries(file->actions().at(0)->menu()), QStringList({ "Folder...", "Document..." }));
    EXPECT_EQ(entries(m_window->menuBar()->actions().at(1)->menu()),
        QStringList({ "Copy", "Paste", "|", "Delete", "|", "Rename...", "Redescribe...", "|", "Open Keyring...", "|",
            "Search..." }));
    EXPECT_EQ(entries(m_window->menuBar()->actions().at(4)->menu()), QStringList({ "About Brolvane..." }));
    // Found by object name, so a different object name fails this ASSERT.
    const auto* toolBar = m_window->findChild<QToolBar*>(QStringLiteral("StandardToolBar"));
    ASSERT_NE(toolBar, nullptr);
    QStringList tools;
    for (const QAction* action : toolBar->actions()) {
        tools << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    EXPECT_EQ(tools,
        QStringList({ "Folder...", "Document...", "|", "Copy", "Paste", "|", "Delete", "|", "Rename...",
            "Redescribe...", "|", "Open Keyring...", "|", "Search..." }));
    // A tool tip carries the action's title followed by a small-print description in rich text.
    EXPECT_EQ(m_window->action(DocumentBrowserView::NewFolderAction)->toolTip(),
        QStringLiteral("New Folder<p><small>Create a new folder.</small></p>"));

    // A new window has nothing selected: all ten actions are off and only Close and About work.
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
    // One event of the table, run once from all ten actions on and once from all off.
    struct Row
    {
        const char* name;
        bool documentOnClipboard;
        int sidePaneRow; // -1: nothing selected
        std::function<void(Window&)> event;
        // Ten characters in Action order; '=' stands for the starting state, so "==11011110" from
        // all off must read "0011011110".
        const char* expected;
    };
    // Makes an event that tells the window the clipboard in the given mode changed.
    const auto clipboard = [](QClipboard::Mode mode) { return [mode](Window& w) { w.clipboardChanged(mode); }; };
    // Read across, a document in the main pane with a document on the clipboard still gives Paste
    // '0', a folder shortcut with the same clipboard gives it '1', and a change of the selection
    // buffer touches nothing.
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
            if (row.documentOnClipboard) {
                PutDocumentOnTheClipboard();
            } else {
                QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
            }
            // Side-pane row 0 puts the home folder on show, row 1 the home groups; -1 leaves
            // nothing on show.
            if (row.sidePaneRow < 0) {
                m_window->sidePane()->clearSelection();
            } else {
                m_window->sidePane()->setCurrentRow(row.sidePaneRow);
            }
            // Set after the clipboard and the selection, so whatever those set-up steps did to the
            // actions is overwritten before the event runs.
            SetState(*m_window, before);
            row.event(*m_window);
            std::string expected = row.expected;
            // Replacing '=' by the starting state lets one row check that untouched actions stayed
            // on when on and stayed off when off.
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
    // Added by emitting the window's own signal, as a listing would add it.
    emit m_window->addDocumentItem(document);
    m_window->mainPane()->setCurrentRow(0);
    // With no side-pane row selected, the new-item actions stay off; a selected document turns on
    // Open, Copy and the rest except Paste and Search.
    EXPECT_EQ(State(*m_window), "0011011110");
    m_window->action(DocumentBrowserView::CopyAction)->trigger();
    // Copy turns Paste on at once, though the selection is still the document.
    EXPECT_EQ(State(*m_window), "0011111110");
    Document copied;
    // The clipboard holds the record itself, readable back through RecordMimeData.
    ASSERT_TRUE(RecordMimeData::readDocument(*QGuiApplication::clipboard()->mimeData(), copied));
    EXPECT_EQ(copied.document_name(), "Budget");
}

TEST_F(DocumentBrowserViewTest, OpensTheHomeFolderFoldersFirstFromItsOwnRequestsOnly)
{
    // A second window on the same recorder receives every reply too; the check at the end of the
    // block shows it listed none.
    DocumentBrowserView* other = open();
    // Canned answers for the folder request (44) and the document request (41), as the parsing
    // below confirms.
    m_bus.answer(44, { 0, 0, FolderReply({ { 110, "Projects" }, { 120, "Reports" } }) });
    m_bus.answer(41, { 0, 0, DocumentReply({ { 1000, "Welcome" }, { 1001, "To Do" } }) });
    m_window->sidePane()->open(m_window->sidePane()->item(0));
    // Folders are asked for first and then documents, and the pane lists them in that order.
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
    // Delivered with an empty request string, so it matches no request this window sent.
    emit m_bus.deliverReply(44, -38, std::string(), 0, 0, FolderReply({ { 130, "Archive" } }));
    // (-1, 1) is the pair of a failed exchange; the document answer after it does not parse as a
    // reply.
    m_bus.answer(44, { -1, 1, FolderReply({ { 130, "Archive" } }) });
    m_bus.answer(41, { 0, 0, "not a reply" });
    // A default Folder is opened only to send fresh requests that meet these answers; the pane
    // stays empty.
    m_window->openFolder(Folder());
    EXPECT_EQ(m_window->mainPane()->count(), 0);
}

TEST_F(DocumentBrowserViewTest, ListsTheHomeGroupsTheUsersOfAGroupAndTheKeysHeldInAUsersHomeFolder)
{
    // One canned answer per level: the user's groups (45), a group's users (54), then the folder
    // keys (43) and document keys (40) held in a user's home folder.
    brv::data::SelectGroupKeyReply groupKeys;
    groupKeys.add_group_key()->mutable_group_key_group()->set_group_id(testsupport::demo::FIELD_STAFF);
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

    // Home Groups lists Field Staff, opening it lists its one user, and opening the user lists the
    // folder key, named Shared, before the document key.
    m_window->sidePane()->open(m_window->sidePane()->item(1));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Field Staff" }));
    m_window->mainPane()->openItem(m_window->mainPane()->item(0));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Marley, Bob" }));
    m_window->mainPane()->openItem(m_window->mainPane()->item(0));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Shared", "Notes" }));
    // The side pane gains a row for each level opened.
    EXPECT_EQ(
        Texts(*m_window->sidePane()), QStringList({ "Home Folder", "Home Groups", "Field Staff", "Marley, Bob" }));

    // The key listings use minors -6 and -5, unlike the -38 of a folder's own listing.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 45, 1 }, { 54, 1 }, { 43, -6 }, { 40, -5 } }));
    brv::data::SelectGroupKeyRequest groupKeyRequest;
    ASSERT_TRUE(groupKeyRequest.ParseFromString(m_bus.requests()[0].request));
    EXPECT_EQ(groupKeyRequest.group_key_user_id(), ME);
    brv::data::SelectUserRequest userRequest;
    ASSERT_TRUE(userRequest.ParseFromString(m_bus.requests()[1].request));
    EXPECT_EQ(userRequest.user_group_id(), testsupport::demo::FIELD_STAFF);
    brv::data::SelectFolderKeyRequest folderKeyRequest;
    ASSERT_TRUE(folderKeyRequest.ParseFromString(m_bus.requests()[2].request));
    // A user's keys are looked up by that user's folder id, 200, and by the logged-on user ME, not
    // by the listed user's id.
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
    emit m_window->addFolderKeyShortcutItem(key);
    m_window->openFolderKey(key);
    // Opening a key sends a folder-key listing and then a document-key listing; only the
    // document-key answer has a row.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 43, -6 }, { 40, -5 } }));
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Letter Draft" }));
    const QLabel* label = m_window->sessionDuration().label();
    // Hours and minutes: 3600 seconds reads 01:00.
    EXPECT_EQ(label->text(), QStringLiteral("Session Duration [01:00]"));

    // Opening anything else ends the countdown.
    m_window->openHomeFolder();
    EXPECT_EQ(label->text(), QString());
    // The old key's hour runs out and the bus event (-3, 1) makes the window look at the clock,
    // but the countdown stopped when the home folder opened, so the window stays.
    m_clock.advance(boost::posix_time::seconds(3600));
    emit m_bus.deliverEvent(-3, 1, std::string());
    EXPECT_TRUE(m_window->isVisible());

    m_window->openFolderKey(key);
    // Reopening starts the session again from the clock's current time; 3540 seconds later 60
    // remain, shown as 00:01.
    m_clock.advance(boost::posix_time::seconds(3540));
    emit m_bus.deliverEvent(-3, 1, std::string());
    EXPECT_TRUE(m_window->isVisible()) << "a minute left";
    EXPECT_EQ(label->text(), QStringLiteral("Session Duration [00:01]"));
    // One more second leaves 59, and the window closes rather than show 00:00.
    m_clock.advance(boost::posix_time::seconds(1));
    emit m_bus.deliverEvent(-3, 1, std::string());
    // A window closing with delete-on-close is deleted through a deferred delete; flushing those
    // events lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_windows.front().isNull()) << "closed and deleted";
}

// A folder key that does not open its folder leaves the pane empty, without a countdown, and says above it that
// the folder was not opened, so that the empty pane never passes for an empty folder.
TEST_F(DocumentBrowserViewTest, AFolderKeyThatDoesNotOpenSaysTheFolderWasNotOpened)
{
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    // The key stores the passcode as an encoded hash, made with the same cryptographer the window
    // checks the typed passcode against.
    const std::string passcode = cryptographer->encodePassword(cryptographer->hashPassword("2468"));
    const struct
    {
        const char* name;
        ModalDialogDriver::Handler passcode;
    } rows[] = {
        { "cancelled", ModalDialogDriver::Reject() },
        { "wrong passcode", ModalDialogDriver::TypePasscode("1357") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A row left in the pane from before, so an empty pane afterwards shows the window cleared
        // it.
        m_window->mainPane()->addUserItem(User());
        FolderKey key = MakeFolderKey(210, VIEW, 3600);
        key.mutable_folder_key_security_descriptor()->set_password(passcode);
        ModalDialogDriver driver;
        QString title;
        QString text;
        driver.expect(row.passcode);
        // NoteMessageBox records the box's title and text into these locals.
        driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
        m_window->openFolderKey(key);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(text, QStringLiteral("Incorrect password!"));
        EXPECT_EQ(m_window->mainPane()->count(), 0);
        EXPECT_EQ(m_window->sessionDuration().label()->text(), QString());
        // A passcode that fails stops the opening before any request is sent.
        EXPECT_TRUE(m_bus.requests().empty());
        EXPECT_FALSE(m_window->listingNotice()->isHidden());
        EXPECT_EQ(m_window->listingNotice()->text(),
            QStringLiteral("This folder was not opened, so what it holds is not shown; open it again to retry."));
    }
    // The right passcode opens it, and the notice goes.
    m_bus.answer(43, { 0, 0, brv::data::SelectFolderKeyReply().SerializeAsString() });
    m_bus.answer(40, { 0, 0, brv::data::SelectDocumentKeyReply().SerializeAsString() });
    FolderKey key = MakeFolderKey(210, VIEW, 3600);
    key.mutable_folder_key_security_descriptor()->set_password(passcode);
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypePasscode("2468"));
    m_window->openFolderKey(key);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(m_window->listingNotice()->isHidden());
    EXPECT_EQ(m_window->sessionDuration().label()->text(), QStringLiteral("Session Duration [01:00]"));
}

} // namespace

namespace {

using testsupport::PinnedTimeZone;

// The Reports folder, used below as a move target and as the folder of copied documents.
constexpr int REPORTS_FOLDER_ID = 120;
// A document-key property that shows as a bold name; opening the key clears it in every browser.
constexpr unsigned EMPHASIZE_NAME = 0x1;

// The reply a change gets: return code 1 counts as made here, 0 as refused, with sqlc carrying the
// reason the browser turns into its message.
template <typename Reply> std::string ChangeReply(int returnCode, int sqlc = brv::data::SQLC_SUCCESS)
{
    Reply reply;
    reply.set_return_code(returnCode);
    reply.mutable_sql_diag_rec()->set_sqlc(sqlc);
    return reply.SerializeAsString();
}

Folder MakeFolder(int id, int parentId, const char* name)
{
    Folder folder;
    folder.set_folder_id(id);
    folder.set_folder_parent_id(parentId);
    folder.set_folder_name(name);
    return folder;
}

// Every document carries the body "the body", so a test can see whether a request or a listed
// record kept or dropped it.
Document MakeDocument(int id, int folderId, const char* name)
{
    Document document;
    document.set_document_id(id);
    document.set_document_folder_id(folderId);
    document.set_document_name(name);
    document.set_document_body("the body");
    return document;
}

// EXPECT rather than ASSERT: a parse failure is reported and a partly filled request is still
// returned, so the call works inside expressions.
template <typename Request> Request Parsed(const std::string& bytes)
{
    Request request;
    EXPECT_TRUE(request.ParseFromString(bytes));
    return request;
}

// The names of the fields that a record carries, in field order.
std::vector<std::string> FieldsOf(const google::protobuf::Message& record)
{
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    record.GetReflection()->ListFields(record, &fields);
    std::vector<std::string> names;
    for (const google::protobuf::FieldDescriptor* field : fields) {
        names.emplace_back(field->name());
    }
    return names;
}

// The browser operations: the windows show the home folder, with the folder Projects and the document Welcome.
class DocumentBrowserOperationsTest : public DocumentBrowserViewTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has already opened m_window.
        DocumentBrowserViewTest::SetUp();
        // The server makes every change unless a test answers otherwise: a change that gets no answer at all is
        // told as unconfirmed.
        m_bus.answer(25, { 0, 0, ChangeReply<brv::data::InsertFolderReply>(1) });
        m_bus.answer(22, { 0, 0, ChangeReply<brv::data::InsertDocumentReply>(1) });
        m_bus.answer(60, { 0, 0, ChangeReply<brv::data::UpdateFolderReply>(1) });
        m_bus.answer(57, { 0, 0, ChangeReply<brv::data::UpdateDocumentReply>(1) });
        m_bus.answer(10, { 0, 0, ChangeReply<brv::data::DeleteFolderReply>(1) });
        m_bus.answer(7, { 0, 0, ChangeReply<brv::data::DeleteDocumentReply>(1) });
        m_other = open();
        // Both windows show the home folder with Projects and Welcome, so a change made in one can
        // be checked in the other.
        for (DocumentBrowserView* window : { m_window, m_other }) {
            window->sidePane()->setCurrentRow(0);
            emit window->addFolderItem(MakeFolder(110, HOME_FOLDER_ID, "Projects"));
            emit window->addDocumentItem(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"));
        }
    }

    // Answers the box with OK and keeps its title and text.
    ModalDialogDriver::Handler ReadBox()
    {
        // An ASSERT in the handler only leaves the handler; the test still fails.
        return [this](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            // Kept as "title: text", so one comparison checks both.
            m_boxes.push_back((box->windowTitle() + ": " + box->text()).toStdString());
            box->button(QMessageBox::Ok)->click();
        };
    }

    DocumentBrowserView* m_other = nullptr;
    std::vector<std::string> m_boxes;
};

TEST_F(DocumentBrowserOperationsTest, CreatesFoldersAndDocumentsWithTrimmedTextsInTheFolderOnShow)
{
    struct Row
    {
        const char* name;
        bool folder;
        const char* typedName;
        const char* typedDescription;
        const char* expectedName; // null: refused with the warning
        const char* expectedDescription;
        const char* warning;
    };
    // Names and descriptions are trimmed at both ends; a name that is empty or only spaces is
    // refused with a warning titled with the action's text.
    const Row rows[] = {
        { "folder", true, "  Reports ", " Quarterly ", "Reports", "Quarterly", nullptr },
        { "document", false, " Minutes  ", "", "Minutes", "", nullptr },
        { "blank folder name", true, "   ", "text", nullptr, nullptr, "Folder...: Please enter a folder name." },
        { "empty document name", false, "", "", nullptr, nullptr, "Document...: Please enter a document name." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_bus.clear();
        m_boxes.clear();
        ModalDialogDriver driver;
        // The create dialog has two line edits, the name first and the description second.
        driver.expect([&row](QWidget* widget) {
            const QList<QLineEdit*> edits = widget->findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 2);
            edits[0]->setText(row.typedName);
            edits[1]->setText(row.typedDescription);
            qobject_cast<QDialog*>(widget)->accept();
        });
        if (row.warning) {
            driver.expect(ReadBox());
        }
        // A disabled QAction ignores trigger(), so every action is turned on first.
        SetState(*m_window, true);
        m_window->action(row.folder ? DocumentBrowserView::NewFolderAction : DocumentBrowserView::NewDocumentAction)
            ->trigger();
        EXPECT_TRUE(driver.done());
        if (!row.expectedName) {
            EXPECT_TRUE(m_bus.requests().empty());
            EXPECT_EQ(m_boxes, std::vector<std::string> { row.warning });
            continue;
        }
        ASSERT_EQ(m_bus.requests().size(), 1U);
        const BusRecorder::Request& sentRequest = m_bus.requests()[0];
        // Both inserts use minor 1, with the folder on show as parent and ME as owner.
        EXPECT_EQ(sentRequest.minorOpcode, 1);
        if (row.folder) {
            EXPECT_EQ(sentRequest.majorOpcode, 25);
            const Folder folder = Parsed<brv::data::InsertFolderRequest>(sentRequest.request).folder();
            EXPECT_EQ(folder.folder_name(), row.expectedName);
            EXPECT_EQ(folder.folder_description(), row.expectedDescription);
            EXPECT_EQ(folder.folder_parent_id(), HOME_FOLDER_ID);
            EXPECT_EQ(folder.folder_user_id(), ME);
        } else {
            EXPECT_EQ(sentRequest.majorOpcode, 22);
            const Document document = Parsed<brv::data::InsertDocumentRequest>(sentRequest.request).document();
            EXPECT_EQ(document.document_name(), row.expectedName);
            EXPECT_EQ(document.document_description(), row.expectedDescription);
            EXPECT_EQ(document.document_folder_id(), HOME_FOLDER_ID);
            EXPECT_EQ(document.document_user_id(), ME);
        }
    }

    // Nothing to create in while the home groups are on show: no dialog, no request.
    m_bus.clear();
    // Row 1 is the home groups, where there is no folder to create in.
    m_window->sidePane()->setCurrentRow(1);
    m_window->newFolder();
    m_window->newDocument();
    EXPECT_TRUE(m_bus.requests().empty());
}

TEST_F(DocumentBrowserOperationsTest, ShowsANewFolderInEveryBrowserOnItsParentAndARefusalOnceBySender)
{
    // A third window, on the home groups, must not get the new folder.
    DocumentBrowserView* groups = open();
    groups->sidePane()->setCurrentRow(1);
    brv::data::InsertFolderReply created;
    created.set_return_code(1);
    created.set_folder_id(777);
    // The server's reply gives the new folder the id 777.
    m_bus.answer(25, { 0, 0, created.SerializeAsString() });
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Reports")));
    m_window->newFolder();
    EXPECT_TRUE(driver.done());
    // The new folder is appended after the rows already shown, in every window showing its parent.
    for (DocumentBrowserView* window : { m_window, m_other }) {
        EXPECT_EQ(Texts(*window->mainPane()), QStringList({ "Projects", "Welcome", "Reports" }));
    }
    EXPECT_EQ(groups->mainPane()->count(), 0);
    // The new item carries the id the server gave it: a rename reply finds it.
    brv::data::UpdateFolderRequest rename;
    rename.mutable_folder()->set_folder_id(777);
    rename.mutable_folder()->set_folder_name("Quarterly");
    emit m_bus.deliverReply(60, -49, rename.SerializeAsString(), 0, 0, ChangeReply<brv::data::UpdateFolderReply>(1));
    EXPECT_EQ(Texts(*m_other->mainPane()), QStringList({ "Projects", "Welcome", "Quarterly" }));

    // The name is taken: only the sending browser tells, and nothing is added.
    m_bus.answer(25, { 0, 0, ChangeReply<brv::data::InsertFolderReply>(0, brv::data::SQLC_UNIQUE_VIOLATION) });
    // The message box takes the application name as its title.
    QCoreApplication::setApplicationName(QStringLiteral("BrolvaneClient"));
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Projects")));
    driver.expect(ReadBox());
    m_other->newFolder();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_boxes,
        std::vector<std::string> {
            "BrolvaneClient: The server refused the change: a folder named 'Projects' already exists there." });
    // Still three rows: the refused folder was added nowhere.
    EXPECT_EQ(m_window->mainPane()->count(), 3);

    // An error pair of the server's own comes back with no reply: nothing changes, and the sender says it was
    // refused.
    m_bus.answer(22, { 3, 0, std::string() });
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Minutes")));
    driver.expect(ReadBox());
    m_window->newDocument();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_boxes.back(), "BrolvaneClient: The server refused the change.");
    EXPECT_EQ(m_window->mainPane()->count(), 3);
}

TEST_F(DocumentBrowserOperationsTest, RenamesAndRedescribesWithTheFieldsEachChangeSends)
{
    using Window = DocumentBrowserView;
    Folder projects = MakeFolder(110, HOME_FOLDER_ID, "Projects");
    projects.set_folder_description("Current work");
    Document welcome = MakeDocument(1000, HOME_FOLDER_ID, "Welcome");
    welcome.set_document_description("Read me");
    struct Row
    {
        const char* name;
        std::function<void(Window&)> slot;
        const char* title;
        const char* label;
        const char* present;
        int minor;
    };
    // Each change has a minor of its own: -49 folder name, -46 folder description, -48 document
    // name, -45 document description.
    const Row rows[] = {
        { "rename folder", [&](Window& w) { w.renameFolder(projects); }, "Rename Folder",
            "New folder name:", "Projects", -49 },
        { "redescribe folder", [&](Window& w) { w.redescribeFolder(projects); }, "Redescribe Folder",
            "New folder description:", "Current work", -46 },
        { "rename document", [&](Window& w) { w.renameDocument(welcome); }, "Rename Document",
            "New document name:", "Welcome", -48 },
        { "redescribe document", [&](Window& w) { w.redescribeDocument(welcome); }, "Redescribe Document",
            "New document description:", "Read me", -45 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_bus.clear();
        ModalDialogDriver driver;
        // The dialog opens with the present text; the typed text is trimmed before it is sent.
        driver.expect([&row](QWidget* widget) {
            auto* input = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), row.title);
            EXPECT_EQ(input->labelText(), row.label);
            EXPECT_EQ(input->textValue(), row.present);
            input->setTextValue(QStringLiteral("  New text "));
            input->accept();
        });
        // Four calls per row, a new text, the same text, a cancel and a blank; only the first two
        // send, so two requests result.
        row.slot(*m_window);
        // The same text as before is sent all the same; so is a cancelled dialog not.
        driver.expect(ModalDialogDriver::TypeAndAccept(row.present));
        row.slot(*m_window);
        driver.expect(ModalDialogDriver::Reject());
        row.slot(*m_window);
        // A blank text is warned about.
        m_boxes.clear();
        driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("   ")));
        driver.expect(ReadBox());
        row.slot(*m_window);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(m_boxes.size(), 1U);

        ASSERT_EQ(m_bus.requests().size(), 2U);
        // Folder changes go as 60 and document changes as 57.
        const bool folder = row.minor == -49 || row.minor == -46;
        for (const BusRecorder::Request& request : m_bus.requests()) {
            EXPECT_EQ(request.majorOpcode, folder ? 60 : 57);
            EXPECT_EQ(request.minorOpcode, row.minor);
        }
        // Only the id and the changed field: the list's copy of the body, the descriptor or the other text may be
        // older than what the server holds.
        const std::string& first = m_bus.requests()[0].request;
        if (folder) {
            const Folder sentFolder = Parsed<brv::data::UpdateFolderRequest>(first).folder();
            EXPECT_EQ(sentFolder.folder_id(), 110);
            // "  New text " arrives trimmed as "New text".
            EXPECT_EQ(row.minor == -49 ? sentFolder.folder_name() : sentFolder.folder_description(), "New text");
            EXPECT_EQ(FieldsOf(sentFolder),
                (std::vector<std::string> { "folder_id", row.minor == -49 ? "folder_name" : "folder_description" }));
        } else {
            const Document sentDocument = Parsed<brv::data::UpdateDocumentRequest>(first).document();
            EXPECT_EQ(sentDocument.document_id(), 1000);
            EXPECT_EQ(
                row.minor == -48 ? sentDocument.document_name() : sentDocument.document_description(), "New text");
            EXPECT_EQ(FieldsOf(sentDocument),
                (std::vector<std::string> {
                    "document_id", row.minor == -48 ? "document_name" : "document_description" }));
        }
    }
}

TEST_F(DocumentBrowserOperationsTest, AppliesEveryAcceptedUpdateInEveryBrowserAndTellsARefusalOnlyBySender)
{
    // An editor's save (57, 0) reaches every browser: a later copy carries the saved body.
    brv::data::UpdateDocumentRequest save;
    *save.mutable_document() = MakeDocument(1000, HOME_FOLDER_ID, "Welcome");
    save.mutable_document()->set_document_body("the saved body");
    emit m_bus.deliverReply(57, 0, save.SerializeAsString(), 0, 0, ChangeReply<brv::data::UpdateDocumentReply>(1));
    // A refused save changes nothing.
    save.mutable_document()->set_document_body("refused");
    emit m_bus.deliverReply(57, -1, save.SerializeAsString(), 0, 0, ChangeReply<brv::data::UpdateDocumentReply>(0));
    // Copying from the other window puts its stored record on the clipboard, which shows which
    // body that record now holds.
    m_other->mainPane()->copyItem(m_other->mainPane()->item(1));
    Document copied;
    ASSERT_TRUE(RecordMimeData::readDocument(*QGuiApplication::clipboard()->mimeData(), copied));
    EXPECT_EQ(copied.document_body(), "the saved body");
    // A redescribe leaves the body to the server; the item keeps its own and takes the new description.
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Start here")));
    m_bus.answer(57, { 0, 0, ChangeReply<brv::data::UpdateDocumentReply>(1) });
    m_other->mainPane()->redescribeItem(m_other->mainPane()->item(1));
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(m_bus.requests().size(), 1U);
    EXPECT_FALSE(Parsed<brv::data::UpdateDocumentRequest>(m_bus.requests()[0].request).document().has_document_body());
    for (DocumentBrowserView* window : { m_window, m_other }) {
        // Read from the record each window stores on the item, not from the request.
        const Document stored = recorditem::Stored<Document>(window->mainPane()->item(1), DocumentRecordRole);
        EXPECT_EQ(stored.document_description(), "Start here");
        EXPECT_EQ(stored.document_body(), "the saved body");
        // The tool tip follows the description.
        EXPECT_EQ(window->mainPane()->item(1)->toolTip(), "Start here");
    }
    m_bus.clear();

    // A rename that another client made shows in both; a refused one that this process did not send says nothing.
    brv::data::UpdateFolderRequest rename;
    rename.mutable_folder()->set_folder_id(110);
    rename.mutable_folder()->set_folder_name("Plans");
    // Accepted: Projects becomes Plans in both windows.
    emit m_bus.deliverReply(60, -49, rename.SerializeAsString(), 0, 0, ChangeReply<brv::data::UpdateFolderReply>(1));
    rename.mutable_folder()->set_folder_name("Welcome");
    // Refused with a unique violation and sent by no window here: no box and no change of row.
    emit m_bus.deliverReply(60, -49, rename.SerializeAsString(), 0, 0,
        ChangeReply<brv::data::UpdateFolderReply>(0, brv::data::SQLC_UNIQUE_VIOLATION));
    for (DocumentBrowserView* window : { m_window, m_other }) {
        EXPECT_EQ(Texts(*window->mainPane()), QStringList({ "Plans", "Welcome" }));
    }

    // Sent from here, the refusal is told once.
    m_bus.answer(57, { 0, 0, ChangeReply<brv::data::UpdateDocumentReply>(0, brv::data::SQLC_UNIQUE_VIOLATION) });
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Plans")));
    driver.expect(ReadBox());
    m_window->renameDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"));
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(m_boxes.size(), 1U);
    // The box names the name typed, Plans.
    EXPECT_NE(m_boxes[0].find("The server refused the change: a document named 'Plans' already exists there."),
        std::string::npos);
}

TEST_F(DocumentBrowserOperationsTest, DeletesAfterTheQuestionAndKeepsANonEmptyFolder)
{
    ModalDialogDriver driver;
    // Checks the question box's title and text and that Cancel is its default button, then clicks
    // the given answer.
    const auto ask = [&driver](const char* title, const char* text, QMessageBox::StandardButton answer) {
        driver.expect([=](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), title);
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            box->button(answer)->click();
        });
    };
    const char* folderQuestion = "Are you sure you want to delete this folder?";
    ask("Delete Folder", folderQuestion, QMessageBox::Cancel);
    // Cancelled: no request at all.
    m_window->mainPane()->deleteItem(m_window->mainPane()->item(0));
    EXPECT_TRUE(m_bus.requests().empty());

    // A foreign key violation on a folder delete means the folder still holds something: the
    // message says so and the row stays.
    m_bus.answer(10, { 0, 0, ChangeReply<brv::data::DeleteFolderReply>(0, brv::data::SQLC_FOREIGN_KEY_VIOLATION) });
    ask("Delete Folder", folderQuestion, QMessageBox::Ok);
    driver.expect(ReadBox());
    m_window->mainPane()->deleteItem(m_window->mainPane()->item(0));
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(m_bus.requests().size(), 1U);
    EXPECT_EQ(std::make_pair(m_bus.requests()[0].majorOpcode, m_bus.requests()[0].minorOpcode), std::make_pair(10, 1));
    EXPECT_EQ(Parsed<brv::data::DeleteFolderRequest>(m_bus.requests()[0].request).folder_id(), 110);
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_NE(m_boxes[0].find("The server refused to delete the folder: it still holds folders or documents."),
        std::string::npos);
    // The other window still shows both rows.
    EXPECT_EQ(m_other->mainPane()->count(), 2);

    m_bus.answer(10, { 0, 0, ChangeReply<brv::data::DeleteFolderReply>(1) });
    ask("Delete Folder", folderQuestion, QMessageBox::Ok);
    // Now confirmed and accepted: Projects goes from both windows.
    m_window->deleteFolder(MakeFolder(110, HOME_FOLDER_ID, "Projects"));
    // A document goes once the exchange succeeded, whatever the return code; a refusal keeps it, and says so.
    m_bus.answer(7, { 3, 0, std::string() });
    ask("Delete Document", "Are you sure you want to delete this document?", QMessageBox::Ok);
    driver.expect(ReadBox());
    m_window->deleteDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"));
    EXPECT_EQ(Texts(*m_other->mainPane()), QStringList({ "Welcome" }));
    m_bus.answer(7, { 0, 0, ChangeReply<brv::data::DeleteDocumentReply>(0) });
    ask("Delete Document", "Are you sure you want to delete this document?", QMessageBox::Ok);
    m_window->deleteDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"));
    EXPECT_TRUE(driver.done());
    const auto deleted = Parsed<brv::data::DeleteDocumentRequest>(m_bus.requests().back().request);
    EXPECT_EQ(deleted.document_id(), 1000);
    EXPECT_EQ(deleted.document_name(), "Welcome");
    for (DocumentBrowserView* window : { m_window, m_other }) {
        EXPECT_EQ(window->mainPane()->count(), 0);
    }
}

// What became of a change is told by the browser that sent it, and only there: nothing when it was made; a refusal,
// with the reason where the reply's SQLSTATE gives one; and, when the answer was lost, that it could not be
// confirmed and may or may not have been made.
TEST_F(DocumentBrowserOperationsTest, TellsTheSenderWhetherAChangeWasRefusedAndWhyOrCouldNotBeConfirmed)
{
    QCoreApplication::setApplicationName(QStringLiteral("BrolvaneClient"));
    const std::string refused = "The server refused the change.";
    const std::string gone
        = "The server refused the change: the folder or document no longer exists. Open the folder again to see "
          "what it holds.";
    const std::string unconfirmed
        = "The change could not be confirmed: no answer came from the server, or its answer could not be read. It "
          "may or may not have been made; open the folder again to see whether it was.";
    const std::string stillHolds = "The server refused to delete the folder: it still holds folders or documents.";
    // An SQLSTATE with no message of its own gets the plain refusal.
    const int checkViolation = brv::data::PackSqlState("23514");
    // The answers, in the order of each operation's expected texts.
    struct Answer
    {
        const char* name;
        std::optional<std::pair<int, int>> pair; // none: no reply comes back at all
        int returnCode;
        int sqlc;
        bool unreadable;
    };
    // Nine answers; "no reply" leaves every operation's change unconfirmed.
    const Answer answers[] = {
        { "made", std::pair(0, 0), 1, 0, false },
        { "name taken", std::pair(0, 0), 0, brv::data::SQLC_UNIQUE_VIOLATION, false },
        { "still referenced", std::pair(0, 0), 0, brv::data::SQLC_FOREIGN_KEY_VIOLATION, false },
        { "no data", std::pair(0, 0), 0, brv::data::SQLC_NO_DATA, false },
        { "another SQLSTATE", std::pair(0, 0), 0, checkViolation, false },
        { "an error pair of the server's own", std::pair(3, 0), 0, 0, false },
        { "the failed-exchange pair", std::pair(-1, 1), 0, 0, false },
        { "an unreadable reply", std::pair(0, 0), 0, 0, true },
        { "no reply", std::nullopt, 0, 0, false },
    };
    using Window = DocumentBrowserView;
    using MakeReply = std::function<std::string(int returnCode, int sqlc)>;
    struct Operation
    {
        const char* name;
        std::function<void(ModalDialogDriver&)> dialogs; // the dialogs before the request
        std::function<void(Window&)> run;
        MakeReply reply;
        std::vector<std::string> told; // one per answer; empty: nothing is said
    };
    const auto typed = [](const char* text) {
        return [text](ModalDialogDriver& driver) { driver.expect(ModalDialogDriver::TypeAndAccept(text)); };
    };
    // A delete asks first, and OK confirms it.
    const auto confirmed
        = [](ModalDialogDriver& driver) { driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok)); };
    // Read across, a taken name gives a message naming it for rename, insert and move, but only
    // the plain refusal for a folder delete, where a foreign key violation gives stillHolds
    // instead; no data always means the record is gone.
    const Operation operations[] = {
        { "rename a folder", typed("Plans"), [](Window& w) { w.renameFolder(MakeFolder(110, HOME_FOLDER_ID, "P")); },
            ChangeReply<brv::data::UpdateFolderReply>,
            { "", "The server refused the change: a folder named 'Plans' already exists there.", refused, gone, refused,
                refused, unconfirmed, unconfirmed, unconfirmed } },
        { "new document", typed("Minutes"), [](Window& w) { w.newDocument(); },
            ChangeReply<brv::data::InsertDocumentReply>,
            { "", "The server refused the change: a document named 'Minutes' already exists there.", refused, gone,
                refused, refused, unconfirmed, unconfirmed, unconfirmed } },
        { "delete a folder", confirmed, [](Window& w) { w.deleteFolder(MakeFolder(110, HOME_FOLDER_ID, "P")); },
            ChangeReply<brv::data::DeleteFolderReply>,
            { "", refused, stillHolds, gone, refused, refused, unconfirmed, unconfirmed, unconfirmed } },
        { "move a document", [](ModalDialogDriver&) {},
            [](Window& w) { w.moveDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"), REPORTS_FOLDER_ID); },
            ChangeReply<brv::data::UpdateDocumentReply>,
            { "", "The server refused the change: a document named 'Welcome' already exists there.", refused, gone,
                refused, refused, unconfirmed, unconfirmed, unconfirmed } },
        // Its reply is not read: the pair (0, 0) says it went.
        { "delete a document", confirmed,
            [](Window& w) { w.deleteDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome")); },
            ChangeReply<brv::data::DeleteDocumentReply>,
            { "", "", "", "", "", refused, unconfirmed, "", unconfirmed } },
    };
    // Only the responder below answers, and "no reply" gets none.
    m_bus.clearAnswers();
    for (const Operation& operation : operations) {
        // Guards the table: one text too few would misalign every later answer.
        ASSERT_EQ(operation.told.size(), std::size(answers));
        for (std::size_t index = 0; index < std::size(answers); ++index) {
            const Answer& answer = answers[index];
            SCOPED_TRACE(std::string(operation.name) + ", " + answer.name);
            // Captures this round's answer and operation by reference; it is replaced each round
            // and removed after the loop.
            m_bus.setResponder([&](const BusRecorder::Request&) -> std::optional<BusRecorder::Answer> {
                if (!answer.pair) {
                    return std::nullopt;
                }
                // Bytes that do not parse for the unreadable row, the operation's own reply for
                // the pair (0, 0), and an empty reply for any error pair.
                const std::string reply = answer.unreadable ? std::string("\xff\xff\xff", 3)
                    : answer.pair->first == 0               ? operation.reply(answer.returnCode, answer.sqlc)
                                                            : std::string();
                return BusRecorder::Answer { answer.pair->first, answer.pair->second, reply };
            });
            m_boxes.clear();
            ModalDialogDriver driver;
            operation.dialogs(driver);
            const std::string& told = operation.told[index];
            if (!told.empty()) {
                driver.expect(ReadBox());
            }
            // Each round turns the actions on and puts the home folder on show, so new document
            // has a folder to create in.
            SetState(*m_window, true);
            m_window->sidePane()->setCurrentRow(0);
            operation.run(*m_window);
            EXPECT_TRUE(driver.done());
            EXPECT_EQ(m_boxes,
                told.empty() ? std::vector<std::string> {} : std::vector<std::string> { "BrolvaneClient: " + told });
        }
    }
    // The responder refers to loop variables that no longer exist.
    m_bus.setResponder(nullptr);
}

// A document deleted elsewhere stays listed until its row is opened: the server then answers with no document,
// and every browser drops the row as a listing would. Any other answer leaves the rows as they are.
TEST_F(DocumentBrowserOperationsTest, DropsTheRowOfADocumentThatTheServerNoLongerHolds)
{
    const Document welcome = MakeDocument(1000, HOME_FOLDER_ID, "Welcome");
    const struct
    {
        const char* name;
        BusRecorder::Answer answer;
    } kept[] = {
        { "the document", { 0, 0, DocumentReply({ { 1000, "Welcome" } }) } },
        { "refused", { 3, 0, std::string() } },
        { "lost", { -1, 1, std::string() } },
        { "sqlc not 0",
            { 0, 0,
                [] {
                    brv::data::SelectDocumentReply reply;
                    reply.mutable_sql_diag_rec()->set_sqlc(7);
                    return reply.SerializeAsString();
                }() } },
        { "unreadable", { 0, 0, std::string("\xff\xff\xff", 3) } },
    };
    for (const auto& row : kept) {
        SCOPED_TRACE(row.name);
        // Each answer is set and the row opened; none of them says the document is gone.
        m_bus.answer(41, row.answer);
        m_window->openDocument(welcome);
        for (DocumentBrowserView* window : { m_window, m_other }) {
            EXPECT_EQ(Texts(*window->mainPane()), QStringList({ "Projects", "Welcome" }));
        }
    }
    // A listing of another folder's documents that comes back empty is no answer about this one.
    m_bus.answer(41, { 0, 0, DocumentReply({}) });
    // A default SelectDocumentRequest names no document, so its empty reply says nothing about
    // Welcome.
    emit m_bus.deliverReply(41, -38, brv::data::SelectDocumentRequest().SerializeAsString(), 0, 0, DocumentReply({}));
    EXPECT_EQ(m_other->mainPane()->count(), 2);
    // This open gets an empty reply: Welcome is dropped in both windows.
    m_window->openDocument(welcome);
    for (DocumentBrowserView* window : { m_window, m_other }) {
        EXPECT_EQ(Texts(*window->mainPane()), QStringList({ "Projects" }));
    }
}

TEST_F(DocumentBrowserOperationsTest, MovesFromEitherPaneAndFollowsTheReplyInTheFolderOnShow)
{
    // Success for document (57) and folder (60) updates.
    m_bus.answer(57, { 0, 0, ChangeReply<brv::data::UpdateDocumentReply>(1) });
    m_bus.answer(60, { 0, 0, ChangeReply<brv::data::UpdateFolderReply>(1) });
    // Dropped on the Reports shortcut of the side pane: it leaves the home folder on show, in both browsers.
    emit m_window->sidePane()->moveDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"), REPORTS_FOLDER_ID);
    emit m_window->mainPane()->moveFolder(MakeFolder(110, HOME_FOLDER_ID, "Projects"), REPORTS_FOLDER_ID);
    for (DocumentBrowserView* window : { m_window, m_other }) {
        EXPECT_EQ(window->mainPane()->count(), 0);
    }
    // Dropped from another browser onto this one's folder on show: it joins.
    emit m_other->mainPane()->moveDocument(MakeDocument(1200, REPORTS_FOLDER_ID, "Quarterly Report Q1"));
    emit m_other->sidePane()->moveFolder(MakeFolder(130, 110, "Archive"), HOME_FOLDER_ID);
    // The moves sent with no target go to the folder on show, the home folder, so m_window now
    // lists both items.
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Quarterly Report Q1", "Archive" }));

    ASSERT_EQ(m_bus.requests().size(), 4U);
    // Document moves are minor -22 and folder moves -23, on the update opcodes.
    const std::vector<std::pair<int, int>> expected { { 57, -22 }, { 60, -23 }, { 57, -22 }, { 60, -23 } };
    EXPECT_EQ(sent(), expected);
    // The id, the new place and the name that the audit line shows; never the list's copy of the rest.
    const Document moved = Parsed<brv::data::UpdateDocumentRequest>(m_bus.requests()[0].request).document();
    EXPECT_EQ(moved.document_folder_id(), REPORTS_FOLDER_ID);
    EXPECT_EQ(moved.document_name(), "Welcome");
    EXPECT_EQ(FieldsOf(moved), (std::vector<std::string> { "document_id", "document_folder_id", "document_name" }));
    const Folder movedFolder = Parsed<brv::data::UpdateFolderRequest>(m_bus.requests()[3].request).folder();
    // The folder moved from the other window's side pane goes to the home folder id.
    EXPECT_EQ(movedFolder.folder_parent_id(), HOME_FOLDER_ID);
    EXPECT_EQ(FieldsOf(movedFolder), (std::vector<std::string> { "folder_id", "folder_parent_id", "folder_name" }));
    // The browser that sent the move lists the moved items whole, from the records that were dragged.
    const Document listed = recorditem::Stored<Document>(m_other->mainPane()->item(0), DocumentRecordRole);
    EXPECT_EQ(listed.document_body(), "the body");
    EXPECT_EQ(listed.document_folder_id(), HOME_FOLDER_ID);

    // Without a folder on show, a move into it goes nowhere.
    m_bus.clear();
    m_window->sidePane()->setCurrentRow(1);
    m_window->moveDocument(MakeDocument(1000, REPORTS_FOLDER_ID, "Welcome"));
    m_window->moveFolder(MakeFolder(110, REPORTS_FOLDER_ID, "Projects"));
    EXPECT_TRUE(m_bus.requests().empty());
}

TEST_F(DocumentBrowserOperationsTest, PastesACopyOfItsOwnClipboardDocumentNamedWithTheLocalTime)
{
    // 12:03:07.250123 UTC is 14:03:07.250 in this zone, the time the copy's name shows.
    const PinnedTimeZone zone("UTC-2"); // two hours ahead of UTC
    m_clock.set(boost::posix_time::time_from_string("2025-01-15 12:03:07.250123"));
    Document budget = MakeDocument(20, REPORTS_FOLDER_ID, "Budget");
    budget.set_document_user_id(9);
    budget.set_document_description("Figures");
    budget.set_document_body_format(2);
    budget.set_document_properties(4);
    budget.set_document_creation_date("2020-01-01 00:00:00");
    budget.mutable_document_security_descriptor()->set_permissions(VIEW);
    budget.mutable_document_security_descriptor()->set_password("stored");
    // Copied in the other window and pasted in this one: the clipboard is shared within the
    // application.
    m_other->copyDocument(budget);
    EXPECT_TRUE(m_window->action(DocumentBrowserView::PasteAction)->isEnabled());
    m_window->action(DocumentBrowserView::PasteAction)->trigger();
    ASSERT_EQ(m_bus.requests().size(), 1U);
    EXPECT_EQ(std::make_pair(m_bus.requests()[0].majorOpcode, m_bus.requests()[0].minorOpcode), std::make_pair(22, 1));
    const Document copy = Parsed<brv::data::InsertDocumentRequest>(m_bus.requests()[0].request).document();
    // The name gains " - Copy (" and the local time to the millisecond: .250123 becomes .250.
    EXPECT_EQ(copy.document_name(), "Budget - Copy (14:03:07.250)");
    // No id: the server gives one.
    EXPECT_FALSE(copy.has_document_id());
    EXPECT_EQ(copy.document_folder_id(), HOME_FOLDER_ID);
    EXPECT_EQ(copy.document_user_id(), 9) << "the copied document's owner";
    EXPECT_EQ(copy.document_description(), "Figures");
    EXPECT_EQ(copy.document_body(), "the body");
    EXPECT_EQ(copy.document_body_format(), 2);
    EXPECT_EQ(copy.document_properties(), 4U);
    // Creation and modification dates are the pinned clock in UTC, with microseconds kept.
    EXPECT_EQ(copy.document_creation_date(), "2025-01-15 12:03:07.250123");
    EXPECT_EQ(copy.document_modification_date(), copy.document_creation_date());
    const brv::data::SecurityDescriptor& descriptor = copy.document_security_descriptor();
    EXPECT_EQ(descriptor.permissions(), VIEW);
    EXPECT_EQ(descriptor.password(), "stored");
    EXPECT_TRUE(descriptor.has_active_region()) << "every field is set, empty where the copy has none";
    EXPECT_TRUE(descriptor.has_expiration_date());

    // The name may have 63 characters, no more: 40 + 22 works, 42 + 22 is not pasted, and the user is told why.
    struct Row
    {
        int nameLength;
        bool pasted;
    };
    // The suffix " - Copy (14:03:07.250)" has 22 characters, so 41 + 22 = 63 is the longest name
    // pasted and 42 + 22 = 64 is refused.
    for (const Row& row : { Row { 40, true }, Row { 41, true }, Row { 42, false }, Row { 60, false } }) {
        SCOPED_TRACE(row.nameLength);
        m_bus.clear();
        m_boxes.clear();
        ModalDialogDriver driver;
        if (!row.pasted) {
            driver.expect(ReadBox());
        }
        budget.set_document_name(std::string(row.nameLength, 'n'));
        // Copied and pasted in this same window each round.
        m_window->copyDocument(budget);
        m_window->pasteItem();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(m_bus.requests().size(), row.pasted ? 1U : 0U);
        if (!row.pasted) {
            ASSERT_EQ(m_boxes.size(), 1U);
            const std::string copyName = std::string(row.nameLength, 'n') + " - Copy (14:03:07.250)";
            EXPECT_EQ(m_boxes[0],
                "Paste: The document was not pasted: the name of its copy, '" + copyName
                    + "', would be longer than 63 characters. Rename the document to a shorter name, then copy and "
                      "paste it again.");
        }
    }
    // A name with markup shows as typed.
    m_boxes.clear();
    ModalDialogDriver driver;
    // The box uses plain text format, so markup in a name is shown as typed rather than rendered.
    driver.expect([this](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        m_boxes.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
    });
    budget.set_document_name("<b>" + std::string(50, 'n') + "</b>");
    m_window->copyDocument(budget);
    m_window->pasteItem();
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_NE(m_boxes[0].find("'<b>nnnn"), std::string::npos);

    // Without a folder on show, nothing.
    m_bus.clear();
    budget.set_document_name("Budget");
    m_window->copyDocument(budget);
    m_window->sidePane()->setCurrentRow(1);
    m_window->pasteItem();
    EXPECT_TRUE(m_bus.requests().empty());
}

TEST_F(DocumentBrowserOperationsTest, IgnoresClipboardDataThatAnotherProgramPutThere)
{
    // Another program's data, even in our format, is not ours to paste; nor is text.
    QGuiApplication::clipboard()->setMimeData(RecordMimeData::fromDocument(MakeDocument(20, 1, "Budget")).release());
    EXPECT_FALSE(m_window->action(DocumentBrowserView::PasteAction)->isEnabled());
    m_window->pasteItem();
    m_window->copyDocument(MakeDocument(20, 1, "Budget"));
    // Text replacing this window's own copy turns Paste off again.
    QGuiApplication::clipboard()->setText(QStringLiteral("Budget"));
    EXPECT_FALSE(m_window->action(DocumentBrowserView::PasteAction)->isEnabled());
    m_window->pasteItem();
    EXPECT_TRUE(m_bus.requests().empty());
}

TEST_F(DocumentBrowserOperationsTest, OpensDocumentsKeysAndKeyringsThroughTheirRequests)
{
    // Document (41, -35), folder keyring (43, -37) and document keyring (40, -34), each carrying
    // the id and, for keyrings, the name.
    emit m_window->mainPane()->openDocument(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"));
    emit m_window->mainPane()->openFolderKeyring(MakeFolder(110, HOME_FOLDER_ID, "Projects"));
    emit m_window->mainPane()->openDocumentKeyring(MakeDocument(1000, HOME_FOLDER_ID, "Welcome"));
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 41, -35 }, { 43, -37 }, { 40, -34 } }));
    EXPECT_EQ(Parsed<brv::data::SelectDocumentRequest>(m_bus.requests()[0].request).document_id(), 1000);
    const auto folderKeyring = Parsed<brv::data::SelectFolderKeyRequest>(m_bus.requests()[1].request);
    EXPECT_EQ(folderKeyring.folder_key_folder_id(), 110);
    EXPECT_EQ(folderKeyring.folder_key_folder_name(), "Projects");
    const auto documentKeyring = Parsed<brv::data::SelectDocumentKeyRequest>(m_bus.requests()[2].request);
    EXPECT_EQ(documentKeyring.document_key_document_id(), 1000);
    EXPECT_EQ(documentKeyring.document_key_document_name(), "Welcome");
    EXPECT_EQ(m_window->mainPane()->count(), 2) << "the pane stays as it was";

    // A key with a passcode asks for it first; an emphasised key loses its bold in every browser.
    m_bus.clear();
    DocumentKey key = MakeDocumentKey("Quarterly Report Q1");
    key.mutable_document_key_document()->set_document_id(1200);
    key.mutable_document_key_user()->set_user_id(ME);
    key.set_document_key_properties(EMPHASIZE_NAME);
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    key.mutable_document_key_security_descriptor()->set_password(
        cryptographer->encodePassword(cryptographer->hashPassword("2468")));
    // The same bold key is listed in both windows.
    for (DocumentBrowserView* window : { m_window, m_other }) {
        window->mainPane()->clear();
        emit window->addDocumentKeyItem(key);
        ASSERT_TRUE(window->mainPane()->item(0)->font().bold());
    }
    // (56) is answered with an empty reply.
    m_bus.answer(56, { 0, 0, std::string() });
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypePasscode("2468"));
    m_window->mainPane()->openItem(m_window->mainPane()->item(0));
    EXPECT_TRUE(driver.done());
    // Opening the key sends (40, -35) for it, then (56, -33).
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int>> { { 40, -35 }, { 56, -33 } }));
    EXPECT_EQ(
        Parsed<brv::data::SelectDocumentKeyRequest>(m_bus.requests()[0].request).document_key_document_id(), 1200);
    for (DocumentBrowserView* window : { m_window, m_other }) {
        EXPECT_FALSE(window->mainPane()->item(0)->font().bold());
    }
}

// The searches ask the server directly: a fake server over the demo directory, alice logged on.
class DocumentBrowserSearchTest : public DocumentBrowserViewTest
{
protected:
    void SetUp() override
    {
        // The base SetUp sets an empty server name; the dispatcher is then pointed at the fake
        // server, which learns the demo directory and keys.
        DocumentBrowserViewTest::SetUp();
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(m_server.port());
        m_directory.addDemo();
        m_directory.teach(m_server);
        m_keys.addDemo();
        m_keys.teach(m_server);
    }

    // Carries the bus to the fake server as the client's server component does: a failed exchange comes back as
    // (-1, 1) with no reply.
    void carryTheBusToTheServer() { m_bus.setResponder(testsupport::DispatchedAnswer); }

    // Searches for names like `like`, then opens every row found; keeps the dialog's title and the rows.
    ModalDialogDriver::Handler SearchAndOpenAll(const QString& like)
    {
        // The pattern goes into the first criteria row with the Like predicate; the found names
        // are read from column 0 before every row is selected and opened.
        return [this, like](QWidget* widget) {
            auto* dialog = qobject_cast<DocumentSearchDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            m_title = dialog->windowTitle();
            auto* criteria = dialog->findChild<DocumentSearchTableView*>();
            const QModelIndex row = criteria->getStandardItemModel()->index(0, 0);
            criteria->getStandardItemModel()->setData(row, 2, SearchTableView::PREDICATE_ROLE); // Like
            criteria->getStandardItemModel()->setData(row, like, SearchTableView::TEXT_ROLE);
            dialog->searchButton()->click();
            auto* results = dialog->findChild<QTableWidget*>();
            m_found.clear();
            for (int index = 0; index < results->rowCount(); ++index) {
                m_found << results->item(index, 0)->text();
            }
            results->selectAll();
            dialog->openButton()->click();
        };
    }

    // Declared in this class, so they exist before SetUp asks the server for its port.
    testsupport::FakeServer m_server;
    testsupport::FakeDirectory m_directory;
    testsupport::FakeDocumentKeys m_keys;
    QString m_title;
    QStringList m_found;
};

// The demo directory's changes, with the bus carried to the fake server as the client's server component does.
TEST_F(DocumentBrowserSearchTest, KeepsTheChangesOfTheDemoDirectoryAndRefusesAsTheServerDoes)
{
    // Lets the fake server apply inserts, updates and deletes to the directory, so later listings
    // show them.
    m_directory.teachChanges(m_server);
    carryTheBusToTheServer();
    // Two windows on the home folder; the second shows what reaches every browser.
    DocumentBrowserView* other = open();
    for (DocumentBrowserView* window : { m_window, other }) {
        window->sidePane()->setCurrentRow(0);
        window->sidePane()->open(window->sidePane()->item(0));
        EXPECT_EQ(Texts(*window->mainPane()), QStringList({ "Projects", "Reports", "Welcome", "To Do" }));
    }
    std::vector<std::string> boxes;
    const auto readBox = [&boxes](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        boxes.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
    };
    ModalDialogDriver driver;
    // Minutes is made; Reports is refused as taken; deleting Projects is refused as not empty;
    // renaming To Do to Welcome is refused as taken.
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Minutes")));
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Reports")));
    driver.expect(readBox);
    m_window->newFolder();
    m_window->newFolder();
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    driver.expect(readBox);
    m_window->deleteFolder(MakeFolder(110, HOME_FOLDER_ID, "Projects"));
    driver.expect(ModalDialogDriver::TypeAndAccept(QStringLiteral("Welcome")));
    driver.expect(readBox);
    m_window->renameDocument(MakeDocument(1001, HOME_FOLDER_ID, "To Do"));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(boxes,
        (std::vector<std::string> { "The server refused the change: a folder named 'Reports' already exists there.",
            "The server refused to delete the folder: it still holds folders or documents.",
            "The server refused the change: a document named 'Welcome' already exists there." }));
    // Only Minutes was added.
    EXPECT_EQ(Texts(*other->mainPane()), QStringList({ "Projects", "Reports", "Welcome", "To Do", "Minutes" }));

    // Copy and paste, then a move of the copy into Reports and a delete of the empty new folder.
    m_window->mainPane()->setCurrentRow(2);
    m_window->action(DocumentBrowserView::CopyAction)->trigger();
    m_window->pasteItem();
    // The pasted copy is the sixth row in the other window.
    ASSERT_EQ(other->mainPane()->count(), 6);
    const QString copyName = other->mainPane()->item(5)->text();
    EXPECT_TRUE(copyName.startsWith(QStringLiteral("Welcome - Copy ("))) << copyName.toStdString();
    const Document copy = recorditem::Stored<Document>(other->mainPane()->item(5), DocumentRecordRole);
    other->moveDocument(copy, REPORTS_FOLDER_ID);
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    other->mainPane()->deleteItem(other->mainPane()->item(4));
    EXPECT_TRUE(driver.done());
    const QStringList home { "Projects", "Reports", "Welcome", "To Do" };
    EXPECT_EQ(Texts(*m_window->mainPane()), home);
    // What the server keeps is what a fresh listing shows.
    DocumentBrowserView* third = open();
    third->sidePane()->setCurrentRow(0);
    third->sidePane()->open(third->sidePane()->item(0));
    EXPECT_EQ(Texts(*third->mainPane()), home);
    third->openFolder(MakeFolder(REPORTS_FOLDER_ID, HOME_FOLDER_ID, "Reports"));
    EXPECT_EQ(Texts(*third->mainPane()), QStringList({ "Quarterly Report Q1", "Quarterly Report Q2", copyName }));
}

// A document restored from Tools > Restore Document joins every browser that shows its folder, as a paste does: the
// demo server answers the restore as the server answers an insert.
TEST_F(DocumentBrowserSearchTest, ListsARestoredDocumentInEveryBrowserShowingItsFolder)
{
    carryTheBusToTheServer();
    DocumentBrowserView* reports = open();
    DocumentBrowserView* home = open();
    for (DocumentBrowserView* window : { m_window, reports, home }) {
        window->sidePane()->setCurrentRow(0);
    }
    home->sidePane()->open(home->sidePane()->item(0));
    // Both windows get a Reports shortcut, select it as the last side-pane row and open it.
    emit m_window->mainPane()->addFolderShortcutItem(MakeFolder(REPORTS_FOLDER_ID, HOME_FOLDER_ID, "Reports"));
    emit reports->mainPane()->addFolderShortcutItem(MakeFolder(REPORTS_FOLDER_ID, HOME_FOLDER_ID, "Reports"));
    for (DocumentBrowserView* window : { m_window, reports }) {
        window->sidePane()->setCurrentRow(window->sidePane()->count() - 1);
        window->openFolder(MakeFolder(REPORTS_FOLDER_ID, HOME_FOLDER_ID, "Reports"));
        ASSERT_EQ(Texts(*window->mainPane()), QStringList({ "Quarterly Report Q1", "Quarterly Report Q2" }));
    }
    const QStringList homeListed = Texts(*home->mainPane());

    // As the console sends it once the wizard was accepted: the chosen revision, as a new document of the folder.
    brv::data::InsertDocumentRequest restore;
    Document& document = *restore.mutable_document();
    document.set_document_id(DbId::m_NullId);
    document.set_document_user_id(testsupport::demo::ALICE);
    document.set_document_folder_id(REPORTS_FOLDER_ID);
    document.set_document_name("Old Budget");
    // Minor -51 on the document insert: the new row reaches the windows showing Reports and not
    // the one showing the home folder.
    m_bus.receiveRequest(22, -51, restore.SerializeAsString());
    for (DocumentBrowserView* window : { m_window, reports }) {
        EXPECT_EQ(
            Texts(*window->mainPane()), QStringList({ "Quarterly Report Q1", "Quarterly Report Q2", "Old Budget" }));
    }
    EXPECT_EQ(Texts(*home->mainPane()), homeListed);
    // The item carries the id the server gave it, as a fresh listing does.
    const Document listed = recorditem::Stored<Document>(reports->mainPane()->item(2), DocumentRecordRole);
    // The row's id is one the fake directory knows, under the name Old Budget.
    ASSERT_TRUE(m_directory.document(listed.document_id()).has_value());
    EXPECT_EQ(m_directory.document(listed.document_id())->document_name(), "Old Budget");
}

// Another client deletes a folder that this browser still shows: the server's key refuses a document made in it or
// moved to it, and so does the demo server. The browser says that the server refused, and the folder holds nothing.
TEST_F(DocumentBrowserSearchTest, ADocumentMadeInOrMovedToAFolderDeletedElsewhereIsRefused)
{
    constexpr int GONE_FOLDER_ID = 900;
    const Folder gone = MakeFolder(GONE_FOLDER_ID, HOME_FOLDER_ID, "Gone");
    // The folder exists when the window opens it, and is then deleted.
    m_directory.addFolder(GONE_FOLDER_ID, HOME_FOLDER_ID, "Gone");
    m_directory.teachChanges(m_server);
    carryTheBusToTheServer();
    emit m_window->mainPane()->addFolderShortcutItem(gone);
    m_window->sidePane()->setCurrentRow(m_window->sidePane()->count() - 1);
    m_window->openFolder(gone);
    // The other client's delete, straight to the server.
    brv::data::DeleteFolderRequest remove;
    remove.set_folder_id(GONE_FOLDER_ID);
    brv::data::DeleteFolderReply deleted;
    ASSERT_TRUE(serverexchange::Exchange(10, remove, deleted));
    ASSERT_NE(deleted.return_code(), 0);

    ModalDialogDriver::ShownMessageBox made;
    ModalDialogDriver::ShownMessageBox moved;
    ModalDialogDriver driver;
    // Only the name edit is filled; the description stays empty.
    driver.expect([](QWidget* widget) {
        const QList<QLineEdit*> edits = widget->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        edits[0]->setText(QStringLiteral("Minutes"));
        qobject_cast<QDialog*>(widget)->accept();
    });
    driver.expect(ModalDialogDriver::ReadMessageBox(&made, QMessageBox::Ok));
    m_window->newDocument();
    driver.expect(ModalDialogDriver::ReadMessageBox(&moved, QMessageBox::Ok));
    m_window->moveDocument(MakeDocument(1001, HOME_FOLDER_ID, "To Do"), GONE_FOLDER_ID);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(made.text, "The server refused the change.");
    EXPECT_EQ(moved.text, "The server refused the change.");
    // The refused move left the document where it was.
    EXPECT_EQ(m_directory.document(1001)->document_folder_id(), HOME_FOLDER_ID);
    EXPECT_EQ(m_window->mainPane()->count(), 0);
    brv::data::SelectDocumentRequest select;
    select.set_document_folder_id(GONE_FOLDER_ID);
    brv::data::SelectDocumentReply listed;
    ASSERT_TRUE(serverexchange::Exchange(41, select, listed));
    EXPECT_EQ(listed.document_size(), 0);
}

// The demo server lists a folder's documents whole, as the server does: a pasted copy carries the body of the
// document copied, and the server keeps it.
TEST_F(DocumentBrowserSearchTest, PastesACopyThatCarriesTheBodyOfTheListedDocument)
{
    // Document contents backed by the directory, with no key lookups; the directory then takes its
    // records from these contents, so listings carry bodies.
    testsupport::FakeDocumentContents contents([this](int id) { return m_directory.document(id); },
        [](int, int) -> std::optional<DocumentKey> { return std::nullopt; });
    contents.addDemo();
    contents.teach(m_server);
    m_directory.setDocumentRecordSource([&contents](int id) { return contents.document(id); });
    m_directory.teachChanges(m_server);
    carryTheBusToTheServer();
    const std::string welcome = contents.document(1000)->document_body();
    ASSERT_NE(welcome.find("Welcome to the Brolvane demo."), std::string::npos);

    m_window->sidePane()->setCurrentRow(0);
    m_window->sidePane()->open(m_window->sidePane()->item(0));
    ASSERT_EQ(Texts(*m_window->mainPane()), QStringList({ "Projects", "Reports", "Welcome", "To Do" }));
    m_window->mainPane()->setCurrentRow(2);
    m_window->action(DocumentBrowserView::CopyAction)->trigger();
    m_window->pasteItem();
    ASSERT_EQ(sent().back(), std::make_pair(22, 1));
    EXPECT_EQ(
        Parsed<brv::data::InsertDocumentRequest>(m_bus.requests().back().request).document().document_body(), welcome);
    ASSERT_EQ(m_window->mainPane()->count(), 5);
    const int copyId = recorditem::Stored<Document>(m_window->mainPane()->item(4), DocumentRecordRole).document_id();
    EXPECT_EQ(contents.document(copyId)->document_body(), welcome) << "the copy opens with the body it was made with";
    // A fresh listing carries it too, so that a copy of the copy is not empty either.
    m_window->openHomeFolder();
    EXPECT_EQ(recorditem::Stored<Document>(m_window->mainPane()->item(4), DocumentRecordRole).document_body(), welcome);
    // The record source refers to the local contents, which ends with this test.
    m_directory.setDocumentRecordSource(nullptr);
}

// A listing whose exchange fails, or whose reply cannot be read, says so above an empty pane; the folder's second
// request is not sent after the first failed; the next listing that works clears the notice.
TEST_F(DocumentBrowserSearchTest, SaysThatAListingFailedInsteadOfShowingAnEmptyOrPartialList)
{
    using testsupport::FakeFault;
    using Window = DocumentBrowserView;
    carryTheBusToTheServer();
    // A stalled server is given up on soon.
    const testsupport::ShortStalls shortStalls;
    GroupKey fieldStaff;
    fieldStaff.mutable_group_key_group()->set_group_id(2);
    User bob = m_directory.user("bob");
    const FolderKey drafts = MakeFolderKey(210, VIEW, 3600);
    const auto openHome = [](Window& w) { w.sidePane()->open(w.sidePane()->item(0)); };
    const char* folderText = "This folder could not be listed";
    const char* keysText = "The keys you hold here could not be listed";
    const std::vector<std::pair<int, int>> homeFolder { { 44, -38 } };
    struct Row
    {
        const char* name;
        FakeFault fault;
        bool unreadableDocuments; // the documents' reply, after the folders' one came, does not parse
        std::function<void(Window&)> open;
        std::vector<std::pair<int, int>> sent;
        const char* notice;
    };
    const Row rows[] = {
        { "home folder, connection closed on accept", FakeFault::of(FakeFault::Kind::CloseOnAccept), false, openHome,
            homeFolder, folderText },
        { "home folder, closed before the answer", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer), false, openHome,
            homeFolder, folderText },
        { "home folder, stalled", FakeFault::of(FakeFault::Kind::StallBeforeAnswer), false, openHome, homeFolder,
            folderText },
        { "home folder, garbled", FakeFault::of(FakeFault::Kind::WrongTag), false, openHome, homeFolder, folderText },
        { "folder, documents unreadable after the folders came", FakeFault {}, true,
            [](Window& w) { w.openFolder(MakeFolder(110, HOME_FOLDER_ID, "Projects")); }, { { 44, -38 }, { 41, -38 } },
            folderText },
        { "home groups", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer), false,
            [](Window& w) { w.sidePane()->open(w.sidePane()->item(1)); }, { { 45, 1 } },
            "Your home groups could not be listed" },
        { "a group", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer), false,
            [&](Window& w) { w.openGroupKey(fieldStaff); }, { { 54, 1 } },
            "The users of this group could not be listed" },
        { "a user", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer), false, [&](Window& w) { w.openUser(bob); },
            { { 43, -6 } }, keysText },
        { "a folder key, reply cut short", FakeFault::closeInsideHeader(10), false,
            [&](Window& w) { w.openFolderKey(drafts); }, { { 43, -6 } }, keysText },
    };
    // Each row lists the home folder cleanly, then sets the fault and opens; only the first
    // request of a failing listing is sent, the pane empties and the notice starts with the row's
    // text.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Something on show from before, which the failed listing must not leave standing.
        m_server.setFault(FakeFault {});
        openHome(*m_window);
        ASSERT_EQ(m_window->mainPane()->count(), 4);
        EXPECT_TRUE(m_window->listingNotice()->isHidden());
        m_bus.clear();
        m_server.setFault(row.fault);
        if (row.unreadableDocuments) {
            // Replaces the document listing with one whose reply does not parse.
            m_server.handle(41, -38, [](const testsupport::FakeRequest&) {
                return testsupport::FakeReply { 0, 0, "not a reply" };
            });
        }
        row.open(*m_window);
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(m_window->mainPane()->count(), 0);
        EXPECT_FALSE(m_window->listingNotice()->isHidden());
        EXPECT_TRUE(m_window->listingNotice()->text().startsWith(QString::fromLatin1(row.notice)))
            << m_window->listingNotice()->text().toStdString();
        EXPECT_EQ(m_window->sessionDuration().label()->text(), QString()) << "nothing open, nothing counted down";
        // Restores the handlers a row replaced.
        m_directory.teach(m_server);
    }

    // The next listing that works replaces the notice with the list.
    m_server.setFault(FakeFault {});
    openHome(*m_window);
    EXPECT_EQ(Texts(*m_window->mainPane()), QStringList({ "Projects", "Reports", "Welcome", "To Do" }));
    EXPECT_TRUE(m_window->listingNotice()->isHidden());
}

TEST_F(DocumentBrowserSearchTest, SearchesTheFolderOnShowAndOpensTheChosenDocuments)
{
    ModalDialogDriver driver;
    // The home folder is on show; the dialog's title names it.
    m_window->sidePane()->setCurrentRow(0);
    driver.expect(SearchAndOpenAll(QStringLiteral("%o%")));
    SetState(*m_window, true);
    m_window->action(DocumentBrowserView::SearchAction)->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_title, QStringLiteral("Search for Documents in 'Home Folder'"));
    // "%o%" matches Welcome and To Do; folders are not searched.
    EXPECT_EQ(m_found, QStringList({ "Welcome", "To Do" }));
    // Each opened document sends (41, -35); the order of opening is not fixed, so the ids are
    // compared as a set.
    ASSERT_EQ(sent(), (std::vector<std::pair<int, int>> { { 41, -35 }, { 41, -35 } }));
    std::vector<int> opened;
    for (const BusRecorder::Request& request : m_bus.requests()) {
        opened.push_back(Parsed<brv::data::SelectDocumentRequest>(request.request).document_id());
    }
    EXPECT_EQ(std::set<int>(opened.begin(), opened.end()), (std::set<int> { 1000, 1001 }));

    m_bus.clear();
    // With a Reports shortcut added, the dialog's title and results turn to Reports.
    emit m_window->mainPane()->addFolderShortcutItem(MakeFolder(REPORTS_FOLDER_ID, HOME_FOLDER_ID, "Reports"));
    driver.expect(SearchAndOpenAll(QStringLiteral("Quarterly%")));
    m_window->folderDocumentSearch();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_title, QStringLiteral("Search for Documents in 'Reports'"));
    EXPECT_EQ(m_found, QStringList({ "Quarterly Report Q1", "Quarterly Report Q2" }));
    EXPECT_EQ(m_bus.requests().size(), 2U);

    // The home groups have nothing to search.
    m_bus.clear();
    m_window->sidePane()->setCurrentRow(1);
    m_window->folderDocumentSearch();
    EXPECT_TRUE(m_bus.requests().empty());
}

TEST_F(DocumentBrowserSearchTest, SearchesAFolderKeysFolderAndOpensTheChosenKeysThroughTheOpener)
{
    constexpr int BOBS_DRAFTS_FOLDER_ID = 210;
    // The key grants search, and its folder is the demo's Drafts.
    emit m_window->addFolderKeyShortcutItem(MakeFolderKey(BOBS_DRAFTS_FOLDER_ID, VIEW_AND_SEARCH));
    ModalDialogDriver driver;
    driver.expect(SearchAndOpenAll(QStringLiteral("%")));
    m_window->folderDocumentSearch();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_found, QStringList({ "Letter Draft" }));
    // Found rows open through the document-key request (40, -35), for document 2100, not through
    // the document request.
    ASSERT_EQ(sent(), (std::vector<std::pair<int, int>> { { 40, -35 } }));
    EXPECT_EQ(
        Parsed<brv::data::SelectDocumentKeyRequest>(m_bus.requests()[0].request).document_key_document_id(), 2100);
}

} // namespace
