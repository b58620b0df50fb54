/*
 * Tests the document and folder keyring windows against a fake server. It covers what they show on
 * opening, their toolbars and menus, and how Refresh reloads and shows a notice when a reply
 * fails. It also checks how Open refuses inactive or passcode-protected keys and what requests a
 * successful Open sends. The fixture constructor points the message dispatcher at the fake server,
 * sets Alice as the registry user and teaches both fake keyrings to the server. Keys must be added
 * to the fakes before open() for them to appear without Refresh. open() wires each window to the
 * bus recorder, which keeps the requests its actions send.
 */
#include "product/client/view/keyring/documentkeysview.h"
#include "product/client/view/keyring/folderkeysview.h"

#include "library/core/lib/registry.h"
#include "library/gui/listnotice.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "schema/openfolderkeyrequest3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"
#include "tests/product/client/view/keyring/keytestdata.h"
#include "tests/support/busrecorder.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakefolderkeys.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/temporarysettings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace keytestdata;
using testsupport::BusRecorder;
using testsupport::ModalDialogDriver;

// Matches the registry user set in the fixture, so keys made by AliceKeyTo belong to the logged-in
// user.
constexpr int ALICE = 1;
constexpr int NOTES = 2000;
constexpr int DRAFTS = 210;
// Set in a key's properties; a successful Open is expected to send it back cleared to 0.
constexpr unsigned EMPHASIZE_NAME = 0x1;

// Gives each test key the same user and owner, so a key differs from another only by its document
// id and name.
brv::data::DocumentKey AliceKeyTo(int documentId, const std::string& name)
{
    brv::data::DocumentKey key = DocumentKey(documentId, User(ALICE, "Alice", "Liddell"));
    key.mutable_document_key_document()->set_document_name(name);
    *key.mutable_document_key_owner() = User(2, "Bob", "Marley");
    return key;
}

class KeysViewTest : public testing::Test
{
protected:
    KeysViewTest()
    {
        // Resets both singletons at the start, and the registry again in the destructor, so each
        // test sees only its own user and state.
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        // Must run before any view opens, since a view lists its keys as soon as it is built.
        MessageDispatcher::setServerPort(server.port());
        RegistrySingleton::instance()->setUser(User(ALICE, "Alice", "Liddell"));
        documentKeys.teachKeyring(server);
        folderKeys.teachKeyring(server);
    }
    ~KeysViewTest() override { RegistrySingleton::instance()->clear(); }

    // The window is owned by the windows vector until the fixture ends; the returned reference
    // stays valid because unique_ptr keeps the object in place when the vector grows.
    template <typename View> View& open()
    {
        auto view = std::make_unique<View>(nullptr);
        View& opened = *view;
        bus.wire(&opened);
        windows.push_back(std::move(view));
        return opened;
    }

    testsupport::TemporarySettings settings;
    English english;
    const testsupport::PinnedTimeZone zone { "UTC" };
    const testsupport::PinnedClock clock { "2025-01-15 12:00:00" };
    testsupport::FakeServer server;
    testsupport::FakeDocumentKeys documentKeys;
    testsupport::FakeFolderKeys folderKeys;
    BusRecorder bus;
    // Declared last, so the windows are destroyed before the bus, the fakes and the server they
    // talk to.
    std::vector<std::unique_ptr<QMainWindow>> windows;
};

TEST_F(KeysViewTest, OpensFilledWithItsMenusAndToolBar)
{
    documentKeys.addDocumentKey(AliceKeyTo(NOTES, "Notes"));
    // Bob's own key to the same document is not listed: only one row, the key held by Alice,
    // appears.
    documentKeys.addDocumentKey(DocumentKey(NOTES, User(2, "Bob", "Marley")));
    auto& view = open<DocumentKeysView>();
    // The bracketed part is the server name set in the fixture.
    EXPECT_EQ(view.windowTitle(), "My Document Keyring [127.0.0.1]");
    auto* list = view.findChild<QTreeWidget*>();
    EXPECT_EQ(view.centralWidget(), list);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Marley, Bob");
    EXPECT_EQ(Entries(view.findChild<QToolBar*>()->actions()),
        (QStringList { "Open Document...", "|", "Refresh", "|", "View Months", "View Days", "View Permissions" }));
    QStringList menus;
    // Only visible menu bar entries are counted, so hidden menus don't change the expected list.
    for (QAction* entry : view.menuBar()->actions()) {
        if (entry->isVisible()) {
            menus << entry->text();
        }
    }
    EXPECT_EQ(menus, (QStringList { "File", "View", "Help" }));
    EXPECT_EQ(Action(view, "Open Document...")->statusTip(), "Open the document associated with the document key.");

    auto& folders = open<FolderKeysView>();
    EXPECT_EQ(folders.windowTitle(), "My Folder Keyring [127.0.0.1]");
    EXPECT_EQ(Action(folders, "Refresh")->statusTip(), "Refresh the folder keys.");
}

TEST_F(KeysViewTest, RefreshUnchecksTheTogglesAndReloads)
{
    documentKeys.addDocumentKey(AliceKeyTo(NOTES, "Notes"));
    auto& view = open<DocumentKeysView>();
    auto* list = view.findChild<QTreeWidget*>();
    QAction* viewDays = Action(view, "View Days");
    viewDays->trigger();
    ASSERT_TRUE(viewDays->isChecked());
    // With days on, the key row's second group is open.
    ASSERT_TRUE(list->topLevelItem(0)->child(1)->isExpanded());

    // A key added after opening shows only after Refresh, which also unchecks View Days and
    // reloads the rows collapsed.
    documentKeys.addDocumentKey(AliceKeyTo(NOTES + 100, "Letter Draft"));
    Action(view, "Refresh")->trigger();
    EXPECT_FALSE(viewDays->isChecked());
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_FALSE(list->topLevelItem(0)->isExpanded());
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Letter Draft");

    // A server that fails the exchange, or garbles its reply, leaves the list empty and says over it that the
    // keys could not be listed; the next good read takes the line away.
    const auto notice = [list] {
        const ListNotice* shown = list->findChild<ListNotice*>();
        return shown != nullptr && !shown->isHidden() ? shown->text() : QString();
    };
    EXPECT_EQ(notice(), "");
    // Three different reply faults must each give the same empty list and the same message.
    for (const auto& fault : { testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseOnAccept),
             testsupport::FakeFault::of(testsupport::FakeFault::Kind::WrongTag),
             testsupport::FakeFault::closeInsidePart(3) }) {
        // Tags any failure with the fault's kind number.
        SCOPED_TRACE(static_cast<int>(fault.kind));
        server.setFault(fault);
        Action(view, "Refresh")->trigger();
        EXPECT_EQ(list->topLevelItemCount(), 0);
        EXPECT_EQ(
            notice(), "Your document keys could not be listed: the server did not answer as expected. Try Refresh.");
    }
    // An empty fault restores normal replies; the next Refresh lists both keys and hides the
    // notice.
    server.setFault({});
    Action(view, "Refresh")->trigger();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(notice(), "");

    // Set before the folder window opens, so its first load fails and the notice shows without any
    // Refresh.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    auto& folders = open<FolderKeysView>();
    const ListNotice* folderNotice = folders.findChild<ListNotice*>();
    ASSERT_NE(folderNotice, nullptr);
    EXPECT_FALSE(folderNotice->isHidden());
    EXPECT_EQ(folderNotice->text(),
        "Your folder keys could not be listed: the server did not answer as expected. Try Refresh.");
}

TEST_F(KeysViewTest, OpenChecksTheKeyThenAsksForTheDocumentAndClearsItsEmphasis)
{
    brv::data::DocumentKey off = AliceKeyTo(NOTES + 100, "Letter Draft");
    // Clearing the lowest bit of ALWAYS_ACTIVE makes Open refuse the key with "Key not active."
    off.mutable_document_key_security_descriptor()->set_active(ALWAYS_ACTIVE & ~1u);
    brv::data::DocumentKey locked = AliceKeyTo(NOTES + 200, "Locked");
    // A stored password makes Open ask for a passcode; rejecting that dialog leads to the
    // "Incorrect password!" box.
    locked.mutable_document_key_security_descriptor()->set_password("stored passcode");
    brv::data::DocumentKey notes = AliceKeyTo(NOTES, "Notes");
    notes.set_document_key_properties(EMPHASIZE_NAME);
    documentKeys.addDocumentKey(off);
    documentKeys.addDocumentKey(locked);
    documentKeys.addDocumentKey(notes);
    auto& view = open<DocumentKeysView>();
    auto* list = view.findChild<QTreeWidget*>();
    QAction* openDocument = Action(view, "Open Document...");

    // With no current row nothing happens, so no dialog driver is needed here.
    openDocument->trigger(); // no current row
    ModalDialogDriver::ShownMessageBox shown;
    list->setCurrentItem(list->topLevelItem(0));
    {
        // Each driver lives only for one trigger and answers the expected dialogs in the order
        // they are queued.
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        openDocument->trigger();
    }
    EXPECT_EQ(shown.title, "Access denied.");
    EXPECT_EQ(shown.text, "Key not active.");
    list->setCurrentItem(list->topLevelItem(1));
    {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::Reject());
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        openDocument->trigger();
    }
    EXPECT_EQ(shown.title, "Passcode Dialog");
    EXPECT_EQ(shown.text, "Incorrect password!");
    // Neither refused open reaches the server.
    EXPECT_TRUE(bus.requests().empty());

    list->setCurrentItem(list->topLevelItem(2));
    openDocument->trigger();
    // Only the emphasized Notes key gets through, and it sends two requests in order: a select for
    // the key, then an update.
    ASSERT_EQ(bus.requests().size(), 2u);
    EXPECT_EQ(bus.requests()[0].majorOpcode, 40);
    EXPECT_EQ(bus.requests()[0].minorOpcode, -35);
    brv::data::SelectDocumentKeyRequest select;
    ASSERT_TRUE(select.ParseFromString(bus.requests()[0].request));
    EXPECT_EQ(select.document_key_document_id(), NOTES);
    EXPECT_EQ(select.document_key_user_id(), ALICE);
    EXPECT_EQ(bus.requests()[1].majorOpcode, 56);
    EXPECT_EQ(bus.requests()[1].minorOpcode, -33);
    brv::data::UpdateDocumentKeyRequest update;
    ASSERT_TRUE(update.ParseFromString(bus.requests()[1].request));
    // The update carries the key with EMPHASIZE_NAME cleared, from 0x1 to 0.
    EXPECT_EQ(update.document_key().document_key_properties(), 0u);
}

TEST_F(KeysViewTest, OpenActsOnlyOnTheKeyTheUserSeesSelected)
{
    documentKeys.addDocumentKey(AliceKeyTo(NOTES, "Notes"));
    brv::data::FolderKey drafts = FolderKey(DRAFTS, User(ALICE, "Alice", "Liddell"));
    drafts.mutable_folder_key_folder()->set_folder_name("Drafts");
    folderKeys.addFolderKey(drafts);
    // Each window is paired with its Open command and the major opcode its request must carry.
    const struct
    {
        const char* name;
        QMainWindow& view;
        const char* command;
        common::Opcode opens;
    } views[] = {
        { "document keys", open<DocumentKeysView>(), "Open Document...", 40 },
        { "folder keys", open<FolderKeysView>(), "Open Folder...", -26 },
    };
    // Of these five cases only a key row that is both current and selected opens.
    const struct
    {
        const char* name;
        std::function<void(QTreeWidget&)> choose;
        bool opens;
    } selections[] = {
        { "no current row", [](QTreeWidget& list) { list.setCurrentItem(nullptr); }, false },
        // As the list's focus leaves its first row.
        { "the key row current but not selected",
            [](QTreeWidget& list) { list.setCurrentItem(list.topLevelItem(0), 0, QItemSelectionModel::NoUpdate); },
            false },
        // Group and check rows cannot be selected.
        { "a check row current",
            [](QTreeWidget& list) { list.setCurrentItem(list.topLevelItem(0)->child(0)->child(0)); }, false },
        { "the key row selected", [](QTreeWidget& list) { list.setCurrentItem(list.topLevelItem(0)); }, true },
        // As a Ctrl+click leaves it.
        { "the key row deselected",
            [](QTreeWidget& list) {
                list.setCurrentItem(list.topLevelItem(0));
                list.topLevelItem(0)->setSelected(false);
            },
            false },
    };
    for (const auto& window : views) {
        auto* list = window.view.findChild<QTreeWidget*>();
        ASSERT_EQ(list->topLevelItemCount(), 1);
        for (const auto& selection : selections) {
            SCOPED_TRACE(std::string(window.name) + ", " + selection.name);
            // Clearing first keeps a selection from the previous case from carrying over; clearing
            // the bus leaves only this trigger's requests.
            list->clearSelection();
            selection.choose(*list);
            bus.clear();
            // Enabled for the window's life.
            EXPECT_TRUE(Action(window.view, window.command)->isEnabled());
            Action(window.view, window.command)->trigger();
            const auto& sent = bus.requests();
            // Expects exactly one request when the case opens and none otherwise.
            ASSERT_EQ(sent.size(), selection.opens ? 1u : 0u);
            if (selection.opens) {
                EXPECT_EQ(sent[0].majorOpcode, window.opens);
            }
        }
    }
}

TEST_F(KeysViewTest, OpenFolderAsksForABrowserOnTheKey)
{
    brv::data::FolderKey drafts = FolderKey(DRAFTS, User(ALICE, "Alice", "Liddell"));
    drafts.mutable_folder_key_folder()->set_folder_name("Drafts");
    folderKeys.addFolderKey(drafts);
    auto& view = open<FolderKeysView>();
    auto* list = view.findChild<QTreeWidget*>();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Drafts");
    list->setCurrentItem(list->topLevelItem(0));
    Action(view, "Open Folder...")->trigger();
    // Opening a folder sends a single request carrying the selected key.
    ASSERT_EQ(bus.requests().size(), 1u);
    EXPECT_EQ(bus.requests()[0].majorOpcode, -26);
    EXPECT_EQ(bus.requests()[0].minorOpcode, -36);
    brv::data::OpenFolderKeyRequest request;
    ASSERT_TRUE(request.ParseFromString(bus.requests()[0].request));
    ASSERT_EQ(request.folder_key_size(), 1);
    // The key sent is the one listed for folder DRAFTS.
    EXPECT_EQ(request.folder_key(0).folder_key_folder().folder_id(), DRAFTS);
}

} // namespace
