/*
 * Drives the document and folder keyring windows through their menus, tree rows and modal dialogs,
 * and checks the requests they put on the bus and the texts they show. The fixture builds each
 * window with a chosen number of keys and wires it to a BusRecorder, which records outgoing
 * requests and answers them from canned replies kept per major opcode. The fixture deletes every
 * window it built when the test ends. A typical test ticks a permission box to make a row
 * modified, picks a current item, triggers an action, and lets a ModalDialogDriver answer each box
 * or wizard in the order expected. Replies can also be pushed in through the recorder's
 * deliverReply signal. A derived fixture runs the Set commands against their wizards and parses
 * the single update each sends.
 */
#include "product/client/view/keyring/documentkeyringpanetreewidget.h"
#include "product/client/view/keyring/documentkeyringview.h"
#include "product/client/view/keyring/folderkeyringpanetreewidget.h"
#include "product/client/view/keyring/folderkeyringview.h"

#include "library/network/messagedispatcher.h"
#include "schema/deletedocumentkeyrequest3.pb.h"
#include "schema/deletefolderkeyrequest3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/updatedocumentkeyreply3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"
#include "schema/updatefolderkeyreply3.pb.h"
#include "schema/updatefolderkeyrequest3.pb.h"
#include "tests/product/client/view/keyring/keytestdata.h"
#include "tests/support/busrecorder.h"
#include "tests/support/dispatchedanswer.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/refusedconnections.h"
#include "tests/support/temporarysettings.h"
#include "tests/support/timezonetable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QWizard>

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace keytestdata;
using testsupport::BusRecorder;
using testsupport::ModalDialogDriver;

// The document id of every key the fixture loads, so replies carrying it are meant for the window
// under test.
constexpr int WELCOME = 1000;
constexpr int ALICE_FOLDER = 100;
// A document id that no window here shows; replies naming it must leave the Welcome keyring
// untouched.
constexpr int OTHER_DOCUMENT = 1001;

// Ticks or unticks a permission box of a key row, as a click does: Print in a document keyring, Search in a
// folder keyring.
void TogglePermission(QTreeWidget& tree, QTreeWidgetItem* row)
{
    // The first child of a key row holds its permission boxes. A group with more than two children
    // is taken as a document row and its seventh box is used; otherwise its second box is used.
    QTreeWidgetItem* box = row->child(0)->child(row->child(0)->childCount() > 2 ? 6 : 1);
    // The state is flipped here before the signal is sent, because emitting itemClicked only calls
    // the connected slots and never changes a check state itself.
    box->setCheckState(0, box->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Emitting the tree's own signal runs the view's click handling without a shown widget or
    // synthetic mouse events.
    emit tree.itemClicked(box, 0);
}

// Gives the wire form of any protobuf message, both to build canned replies and to feed
// deliverReply the request a reply answers.
template <typename Request> std::string Bytes(const Request& request)
{
    return request.SerializeAsString();
}

// A message box's rich text as the eye reads it.
QString Shown(const QString& text)
{
    // The fragment parses the HTML and returns its plain text, so tags are dropped and entities
    // turn back into characters before a test compares the text.
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// Each test gets fresh settings, an English translation, its own recorder and a list of the
// windows it built.
class KeyringViewTest : public testing::Test
{
protected:
    KeyringViewTest()
    {
        MessageDispatcher::setServerName("127.0.0.1");
        // The server saves every update unless a test answers otherwise.
        bus.answer(56, { 0, 0, Bytes(brv::data::UpdateDocumentKeyReply()) });
        // The same default for folder key updates. A test that needs a refusal calls answer again
        // for the same opcode, as the closing test does with error code 3.
        bus.answer(59, { 0, 0, Bytes(brv::data::UpdateFolderKeyReply()) });
    }
    ~KeyringViewTest() override
    {
        // A window that deleted itself after closing leaves its QPointer null, and deleting a null
        // pointer does nothing, so no window is freed twice.
        for (const QPointer<QMainWindow>& window : windows) {
            delete window.data();
        }
    }

    // A document keyring of Welcome with the keys of the users 2 to 1 + count.
    DocumentKeyringView& documentKeyring(int count)
    {
        // The window has no parent, so only this fixture's teardown frees it.
        auto* view = new DocumentKeyringView(WELCOME, "Welcome", nullptr);
        windows.append(view);
        // Rows follow the order the keys are added. For example, count 3 loads users 2, 3 and 4,
        // shown as "Number 2, User" and so on, and topLevelItem(1) is always user 3; count 0 gives
        // an empty keyring.
        for (int user = 2; user < 2 + count; ++user) {
            // The view's own addDocumentKey signal is used to load keys, as if they had arrived
            // from the server.
            emit view->addDocumentKey(DocumentKey(WELCOME, User(user, "User", "Number " + std::to_string(user))));
        }
        // The recorder is wired only after the keys are loaded, so the requests a test inspects
        // come from its own actions.
        bus.wire(view);
        return *view;
    }

    // Builds a folder keyring the same way as documentKeyring: users 2 to 1 + count under
    // ALICE_FOLDER, in that order, wired after loading.
    FolderKeyringView& folderKeyring(int count)
    {
        auto* view = new FolderKeyringView(ALICE_FOLDER, "Alice", nullptr);
        windows.append(view);
        for (int user = 2; user < 2 + count; ++user) {
            emit view->addFolderKey(FolderKey(ALICE_FOLDER, User(user, "User", "Number " + std::to_string(user))));
        }
        bus.wire(view);
        return *view;
    }

    // Returns the first QTreeWidget under the window and dereferences it without a check, so every
    // window passed in must contain the key tree.
    static QTreeWidget& tree(QMainWindow& window) { return *window.findChild<QTreeWidget*>(); }

    // Keeps, in send order, the recorded requests with this major opcode. They are copies, so a
    // later bus.clear() does not empty a list already taken.
    std::vector<BusRecorder::Request> sent(common::Opcode major) const
    {
        std::vector<BusRecorder::Request> requests;
        for (const BusRecorder::Request& request : bus.requests()) {
            if (request.majorOpcode == major) {
                requests.push_back(request);
            }
        }
        return requests;
    }

    testsupport::TemporarySettings settings;
    English english;
    BusRecorder bus;
    // QPointer lets the teardown skip windows that were already destroyed.
    QList<QPointer<QMainWindow>> windows;
};

TEST_F(KeyringViewTest, OpensTitledWithItsMenusAndToolBar)
{
    DocumentKeyringView& view = documentKeyring(1);
    // The title joins the document name, the keyring kind and the server name set in the
    // constructor.
    EXPECT_EQ(view.windowTitle(), "Welcome Document Keyring [127.0.0.1]");
    EXPECT_EQ(view.getDocumentId(), WELCOME);
    EXPECT_EQ(view.getDocumentName(), "Welcome");
    // The key tree is the window's central widget, which is why tree() can find it by type.
    EXPECT_EQ(view.centralWidget(), view.findChild<DocumentKeyringPaneTreeWidget*>());
    EXPECT_EQ(Entries(Menu(view, "File")->actions()),
        (QStringList { "New...", "|", "Revert", "Revert All", "|", "Save", "Save All", "|", "Close" }));
    EXPECT_EQ(Entries(Menu(view, "Edit")->actions()),
        (QStringList { "Set Revision...", "Set Active Hours...", "Set Session Duration...", "Set Expiration Date...",
            "Set Passcode...", "|", "Delete" }));
    EXPECT_EQ(
        Entries(Menu(view, "View")->actions()), (QStringList { "View Months", "View Days", "|", "View Permissions" }));
    EXPECT_EQ(Entries(view.findChild<QToolBar*>()->actions()),
        (QStringList { "New...", "|", "Save", "Save All", "|", "Set Revision...", "Set Active Hours...",
            "Set Session Duration...", "Set Expiration Date...", "Set Passcode...", "|", "Delete", "|", "View Months",
            "View Days", "View Permissions" }));
    // View Days is a toggle that starts off.
    QAction* viewDays = Action(view, "View Days");
    EXPECT_TRUE(viewDays->isCheckable());
    EXPECT_FALSE(viewDays->isChecked());
    viewDays->trigger();
    // The second child of a key row expands once View Days is on; only the first row is checked
    // here.
    EXPECT_TRUE(tree(view).topLevelItem(0)->child(1)->isExpanded());

    // The folder keyring's Edit menu is the document one without Set Revision.
    FolderKeyringView& folders = folderKeyring(1);
    EXPECT_EQ(folders.windowTitle(), "Alice Folder Keyring [127.0.0.1]");
    EXPECT_EQ(Entries(Menu(folders, "Edit")->actions()),
        (QStringList { "Set Active Hours...", "Set Session Duration...", "Set Expiration Date...", "Set Passcode...",
            "|", "Delete" }));
}

TEST_F(KeyringViewTest, DocumentSaveSendsEveryRowAndFolderSaveOnlyModifiedOnes)
{
    DocumentKeyringView& documents = documentKeyring(5);
    FolderKeyringView& folders = folderKeyring(5);
    // Index 3 is user 5 in both windows, the only row ticked in each.
    TogglePermission(tree(documents), tree(documents).topLevelItem(3));
    TogglePermission(tree(folders), tree(folders).topLevelItem(3));
    ASSERT_TRUE(folders.isModified());

    // Save on an unchanged row.
    tree(documents).setCurrentItem(tree(documents).topLevelItem(0)->child(1));
    // The folder's current row is user 2, which is still unmodified.
    tree(folders).setCurrentItem(tree(folders).topLevelItem(0));
    // Save on a document sends the current row's key even though it is unchanged; Save on a folder
    // sends nothing for an unmodified row.
    Action(documents, "Save")->trigger();
    Action(folders, "Save")->trigger();
    ASSERT_EQ(sent(56).size(), 1u);
    // Every update these windows send uses minor opcode 1, the minor that the reply handling
    // further down accepts as a save.
    EXPECT_EQ(sent(56)[0].minorOpcode, 1);
    EXPECT_TRUE(sent(59).empty());

    // Cleared so that the Save All counts start from zero.
    bus.clear();
    Action(documents, "Save All")->trigger();
    Action(folders, "Save All")->trigger();
    // Five rows give five document updates, though only one row was ticked.
    EXPECT_EQ(sent(56).size(), 5u);
    const std::vector<BusRecorder::Request> folderSaves = sent(59);
    // The folder keyring sends only the modified row, user 5.
    ASSERT_EQ(folderSaves.size(), 1u);
    brv::data::UpdateFolderKeyRequest update;
    ASSERT_TRUE(update.ParseFromString(folderSaves[0].request));
    EXPECT_EQ(update.folder_key().folder_key_user().user_id(), 5);
    // The saved permissions are VIEW plus the bit the ticked box set.
    EXPECT_EQ(update.folder_key().folder_key_security_descriptor().permissions(), VIEW | 0x40u);
}

TEST_F(KeyringViewTest, UpdateRepliesWithMinorOneForThisDocumentReplaceTheRow)
{
    DocumentKeyringView& view = documentKeyring(2);
    // Row 0 is user 2; ticking it makes the view modified until a matching reply arrives.
    QTreeWidgetItem* row = tree(view).topLevelItem(0);
    TogglePermission(tree(view), row);
    ASSERT_TRUE(view.isModified());
    brv::data::UpdateDocumentKeyRequest update;
    *update.mutable_document_key() = GetDocumentKey(row);
    const std::string reply = Bytes(brv::data::UpdateDocumentKeyReply());

    // Each case is a reply that differs from a real save in one point: its minor opcode, its error
    // code, or the document it names.
    struct Case
    {
        const char* name;
        common::Opcode minor;
        common::Ercode major;
        int documentId;
    };
    const Case ignored[] = {
        { "the opener's emphasis update", -33, 0, WELCOME },
        { "an error", 1, 3, WELCOME },
        { "another document", 1, 0, OTHER_DOCUMENT },
    };
    // Each case copies the good request and changes only the document id, so one case at a time
    // tests one mismatch while the view stays modified.
    for (const Case& each : ignored) {
        SCOPED_TRACE(each.name);
        brv::data::UpdateDocumentKeyRequest other = update;
        other.mutable_document_key()->mutable_document_key_document()->set_document_id(each.documentId);
        // The reply is pushed straight into the window through the recorder, as if it answered a
        // request sent from any window.
        emit bus.deliverReply(56, each.minor, Bytes(other), each.major, 0, reply);
        EXPECT_TRUE(view.isModified());
    }
    // A reply that does not parse as an update reply is not a save either.
    emit bus.deliverReply(56, 1, Bytes(update), 0, 0, "\xff\xff");
    EXPECT_TRUE(view.isModified());

    // With minor 1, no error code, this document and a reply that parses, the row takes the key
    // from the request and stops being modified.
    emit bus.deliverReply(56, 1, Bytes(update), 0, 0, reply);
    EXPECT_FALSE(view.isModified());
    // The row now holds the request's permissions: VIEW plus the bit of the ticked box.
    EXPECT_EQ(GetDocumentKeyBase(row).document_key_security_descriptor().permissions(), VIEW | (1u << 11));
}

TEST_F(KeyringViewTest, InsertAndDeleteRepliesAddAndRemoveRows)
{
    DocumentKeyringView& view = documentKeyring(2);
    brv::data::InsertDocumentKeyRequest insert;
    *insert.mutable_document_key() = DocumentKey(WELCOME, User(4, "Dave", "Dunmore"));
    // An insert reply for this document adds a row; its reply bytes are empty, yet the row is
    // still added.
    emit bus.deliverReply(21, 1, Bytes(insert), 0, 0, "");
    *insert.mutable_document_key() = DocumentKey(OTHER_DOCUMENT, User(5, "Erin", "Eastwood"));
    // The same reply for another document adds nothing, so the count below is 2 + 1 = 3.
    emit bus.deliverReply(21, 1, Bytes(insert), 0, 0, "");
    ASSERT_EQ(tree(view).topLevelItemCount(), 3);
    // The new row is added last, after the loaded ones, and is labelled "last name, first name".
    EXPECT_EQ(tree(view).topLevelItem(2)->text(0), "Dunmore, Dave");

    brv::data::DeleteDocumentKeyRequest remove;
    remove.set_document_key_document_id(WELCOME);
    remove.set_document_key_user_id(2);
    // Minor opcode -1 and, on the next line, error code 2 each leave the row in place.
    emit bus.deliverReply(6, -1, Bytes(remove), 0, 0, "");
    emit bus.deliverReply(6, 1, Bytes(remove), 2, 0, "");
    EXPECT_EQ(tree(view).topLevelItemCount(), 3);
    // Only a successful minor-1 reply removes user 2, so user 3 moves up to row 0.
    emit bus.deliverReply(6, 1, Bytes(remove), 0, 0, "");
    ASSERT_EQ(tree(view).topLevelItemCount(), 2);
    EXPECT_EQ(tree(view).topLevelItem(0)->text(0), "Number 3, User");
}

TEST_F(KeyringViewTest, RevertPutsTheLoadedKeyBackAndSendsNothing)
{
    DocumentKeyringView& view = documentKeyring(3);
    // All three rows are modified, so a later check can tell which one Revert restored.
    for (int index = 0; index < 3; ++index) {
        TogglePermission(tree(view), tree(view).topLevelItem(index));
    }
    // The current item is a permission box deep under row 1; Revert acts on the key that contains
    // it.
    tree(view).setCurrentItem(tree(view).topLevelItem(1)->child(0)->child(6));
    Action(view, "Revert")->trigger();
    auto& keys = *view.findChild<DocumentKeyringPaneTreeWidget*>();
    // Only row 1 got its loaded key back, and row 0 is still modified.
    EXPECT_FALSE(keys.isModified(keys.topLevelItem(1)));
    EXPECT_TRUE(keys.isModified(keys.topLevelItem(0)));
    Action(view, "Revert All")->trigger();
    EXPECT_FALSE(view.isModified());
    // Reverting restores the loaded copy locally, so no request is sent.
    EXPECT_TRUE(bus.requests().empty());
}

TEST_F(KeyringViewTest, DeleteAsksWithCancelAsDefaultThenSendsTheKeysIds)
{
    DocumentKeyringView& documents = documentKeyring(2);
    // The current item is a child of row 1, so the question names user 3.
    tree(documents).setCurrentItem(tree(documents).topLevelItem(1)->child(2));
    ModalDialogDriver::ShownMessageBox shown;
    {
        ModalDialogDriver driver;
        // Reads the question box and answers Cancel, which must send no delete.
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Cancel));
        Action(documents, "Delete")->trigger();
    }
    EXPECT_EQ(shown.text, "Delete Document Key Confirmation");
    EXPECT_EQ(Shown(shown.informativeText), "Delete document key for User Number 3?");
    EXPECT_EQ(shown.defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(bus.requests().empty());
    {
        ModalDialogDriver driver;
        // The first Ok confirms the delete. The fixture sets no answer for opcode 6, so the
        // request gets no reply and a second box appears, which the next handler closes.
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
        // No reply comes back: the window says that the delete could not be confirmed.
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
        Action(documents, "Delete")->trigger();
        // done() confirms that both expected boxes appeared.
        EXPECT_TRUE(driver.done());
    }
    ASSERT_EQ(sent(6).size(), 1u);
    // One delete with minor opcode 1, carrying the document and user ids of the selected key.
    EXPECT_EQ(sent(6)[0].minorOpcode, 1);
    brv::data::DeleteDocumentKeyRequest remove;
    ASSERT_TRUE(remove.ParseFromString(sent(6)[0].request));
    EXPECT_EQ(remove.document_key_document_id(), WELCOME);
    EXPECT_EQ(remove.document_key_user_id(), 3);
    // The row stays until the reply comes back.
    EXPECT_EQ(tree(documents).topLevelItemCount(), 2);

    // The folder keyring runs the same sequence: read and confirm the question, then close the
    // notice that follows because opcode 9 has no canned answer either.
    FolderKeyringView& folders = folderKeyring(1);
    tree(folders).setCurrentItem(tree(folders).topLevelItem(0));
    {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
        Action(folders, "Delete")->trigger();
    }
    EXPECT_EQ(shown.text, "Delete Folder Key Confirmation");
    EXPECT_EQ(Shown(shown.informativeText), "Delete folder key for User Number 2?");
    // Folder key deletes go out under opcode 9 and carry the folder id and user id.
    ASSERT_EQ(sent(9).size(), 1u);
    brv::data::DeleteFolderKeyRequest removeFolderKey;
    ASSERT_TRUE(removeFolderKey.ParseFromString(sent(9)[0].request));
    EXPECT_EQ(removeFolderKey.folder_key_folder_id(), ALICE_FOLDER);
    EXPECT_EQ(removeFolderKey.folder_key_user_id(), 2);
}

TEST_F(KeyringViewTest, ClosingWithUnsavedKeysAsksAndSaveClosesOnlyWhenTheServerSaved)
{
    FolderKeyringView& view = folderKeyring(2);
    // The guarded pointer shows afterwards whether the window was destroyed.
    QPointer<FolderKeyringView> window(&view);
    view.show();
    // Row 1 is user 3, the user named in the refusal text.
    TogglePermission(tree(view), tree(view).topLevelItem(1));
    ASSERT_TRUE(view.isModified());

    // Cancel keeps it open; the server refusing the save keeps it open too, and says why.
    ModalDialogDriver::ShownMessageBox shown;
    QString refusedTitle;
    QString refused;
    // From here, folder updates are answered with error code 3 and an empty reply.
    bus.answer(59, { 3, 0, {} });
    {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Cancel));
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Save));
        driver.expect(ModalDialogDriver::NoteMessageBox(refusedTitle, refused));
        // The first close reads the question and cancels. The second answers Save, which sends the
        // update; the refusal is noted and the window stays open.
        EXPECT_FALSE(view.close());
        EXPECT_FALSE(view.close());
    }
    EXPECT_EQ(refused, "The server refused to save the keys of User Number 3: they keep their changes here.");
    EXPECT_EQ(shown.text, "Do you want to save your changes?");
    // Save is the default answer of the close question.
    EXPECT_EQ(shown.defaultButton, QMessageBox::Save);
    // Only the second close sent an update; cancelling sent none.
    EXPECT_EQ(sent(59).size(), 1u);
    ASSERT_FALSE(window.isNull());

    // Saved: the reply makes the row unmodified before Save returns, and the window closes.
    bus.answer(59, { 0, 0, Bytes(brv::data::UpdateFolderKeyReply()) });
    {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Save));
        // Close returns true only because the reply has already cleared the modified row by the
        // time Save returns.
        EXPECT_TRUE(view.close());
    }
    // The window is destroyed through a deferred delete, so posted deletions are run before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(KeyringViewTest, DiscardClosesWithoutSending)
{
    DocumentKeyringView& view = documentKeyring(1);
    view.show();
    TogglePermission(tree(view), tree(view).topLevelItem(0));
    {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Discard));
        // Discard closes the window without saving.
        EXPECT_TRUE(view.close());
    }
    EXPECT_TRUE(bus.requests().empty());
}

TEST_F(KeyringViewTest, ADeleteQuestionShowsANameWithMarkupAsTyped)
{
    DocumentKeyringView& view = documentKeyring(0);
    // The name holds tags, an ampersand and quotes.
    emit view.addDocumentKey(DocumentKey(WELCOME, User(7, "<b>Bob</b>", "Marley & \"Sons\"")));
    tree(view).setCurrentItem(tree(view).topLevelItem(0));
    QStringList shown;
    {
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ReadShownTexts(&shown, QMessageBox::Cancel));
        Action(view, "Delete")->trigger();
    }
    // The expected text keeps the markup as typed, so the box must show the name literally and not
    // render it.
    EXPECT_THAT(shown, testing::Contains("Delete document key for <b>Bob</b> Marley & \"Sons\"?"));
}

TEST_F(KeyringViewTest, CommandsActOnlyOnTheKeyTheUserSeesSelected)
{
    DocumentKeyringView& view = documentKeyring(2);
    QTreeWidget& keys = tree(view);
    QTreeWidgetItem* row = keys.topLevelItem(1);
    // Same success answer as the fixture default, so an acting Save leaves the row unmodified.
    bus.answer(56, { 0, 0, Bytes(brv::data::UpdateDocumentKeyReply()) });
    const struct
    {
        const char* name;
        // A wizard or a question to end, when the command acts.
        std::optional<ModalDialogDriver::Handler> asks;
        // Whether, acting, it sends an update that the server makes, or reverts the key.
        bool leavesUnmodified;
    } commands[] = {
        { "Revert", std::nullopt, true },
        { "Save", std::nullopt, true },
        { "Set Revision...", ModalDialogDriver::Reject(), false },
        { "Set Active Hours...", ModalDialogDriver::Reject(), false },
        { "Set Session Duration...", ModalDialogDriver::Reject(), false },
        { "Set Expiration Date...", ModalDialogDriver::Reject(), false },
        { "Set Passcode...", ModalDialogDriver::Reject(), false },
        { "Delete", ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Cancel), false },
    };
    // A command acts only when a current item exists and is selected. The third case shows that
    // any descendant of the key row counts as that key.
    const struct
    {
        const char* name;
        std::function<void()> choose;
        bool acts;
    } selections[] = {
        { "no current row, nothing selected",
            [&] {
                keys.setCurrentItem(nullptr);
                keys.clearSelection();
            },
            false },
        // As a Ctrl+click leaves it.
        { "a current row that is not selected",
            [&] {
                keys.setCurrentItem(row->child(0));
                row->child(0)->setSelected(false);
            },
            false },
        { "a check row of the key selected", [&] { keys.setCurrentItem(row->child(0)->child(1)); }, true },
        { "the key row selected", [&] { keys.setCurrentItem(row); }, true },
    };
    // Every command is tried under every selection, 4 × 8 runs, on row 1 (user 3).
    for (const auto& selection : selections) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(selection.name) + ", " + command.name);
            // Row 1 is ticked again only after a command left it unmodified, so each run starts
            // from a modified key without flipping an already ticked box back.
            if (!view.isModified()) {
                TogglePermission(keys, row);
            }
            selection.choose();
            bus.clear();
            ModalDialogDriver driver;
            // A dialog is expected only when the command acts and has one; Revert and Save open
            // none.
            const bool asks = selection.acts && command.asks.has_value();
            if (asks) {
                driver.expect(*command.asks);
            }
            // Every command stays enabled for the window's life.
            EXPECT_TRUE(Action(view, command.name)->isEnabled());
            Action(view, command.name)->trigger();
            EXPECT_TRUE(driver.done());
            // When the selection does not act, the command must open no dialog at all, not merely
            // a cancelled one.
            EXPECT_EQ(driver.handledCount(), asks ? 1 : 0);
            // Only Save with an acting selection sends an update, for example "the key row
            // selected, Save" sends exactly one.
            const bool saves = selection.acts && std::string(command.name) == "Save";
            EXPECT_EQ(sent(56).size(), saves ? 1u : 0u);
            // Delete is always cancelled or not acted on, so no delete is ever sent.
            EXPECT_TRUE(sent(6).empty());
            EXPECT_EQ(view.isModified(), !(selection.acts && command.leavesUnmodified));
            EXPECT_EQ(keys.topLevelItemCount(), 2);
        }
    }
}

TEST_F(KeyringViewTest, AChangeTheServerRefusedIsToldApartFromOneWhoseAnswerWasLost)
{
    DocumentKeyringView& view = documentKeyring(3);
    // A second keyring of the same document. It hears the same replies and must neither lose rows
    // nor show anything.
    DocumentKeyringView& other = documentKeyring(3);
    const std::string saved = Bytes(brv::data::UpdateDocumentKeyReply());
    // Answers each update by the key's user: user 2's refused, user 3's lost, user 4's saved.
    const auto byUser = [&saved](const BusRecorder::Request& request) -> std::optional<BusRecorder::Answer> {
        brv::data::UpdateDocumentKeyRequest update;
        if (request.majorOpcode != 56 || !update.ParseFromString(request.request)) {
            return std::nullopt;
        }
        switch (update.document_key().document_key_user().user_id()) {
        case 2:
            return BusRecorder::Answer { 3, 0, {} };
        case 3:
            return BusRecorder::Answer { -1, 1, {} };
        default:
            return BusRecorder::Answer { 0, 0, saved };
        }
    };
    // Answers nothing, as when a reply never comes.
    const auto noReply = [](const BusRecorder::Request&) { return std::optional<BusRecorder::Answer>(); };
    const char* savedRefused = "The server refused to save the keys of %1: they keep their changes here.";
    const char* savedLost = "Saving the keys of %1 could not be confirmed: the server's answer did not arrive or could "
                            "not be read, so they may or may not have been saved. They keep their changes here; close "
                            "this keyring and open it again to see the keys as the server holds them.";
    // Fills the %1 of a template with the names of the users the message is about.
    const auto said = [](const char* text, const char* users) { return QString::fromLatin1(text).arg(users); };
    const struct
    {
        const char* name;
        BusRecorder::Responder responder;
        const char* command;
        std::vector<ModalDialogDriver::Handler> before;
        QString said;
    } cases[] = {
        { "a save refused", BusRecorder::Responder([](const BusRecorder::Request&) {
             return std::optional<BusRecorder::Answer>(BusRecorder::Answer { 3, 0, {} });
         }),
            "Save", {}, said(savedRefused, "User Number 3") },
        { "a save answered with a garbled reply", BusRecorder::Responder([](const BusRecorder::Request&) {
             return std::optional<BusRecorder::Answer>(BusRecorder::Answer { 0, 0, "\xff\xff" });
         }),
            "Save", {}, said(savedLost, "User Number 3") },
        // As when the server is not running: the exchange goes down to the network, and the connection is refused.
        { "a save whose connection was refused", BusRecorder::Responder([](const BusRecorder::Request& request) {
             // The guard is in effect only while DispatchedAnswer sends the request through the
             // real dispatch path.
             const testsupport::RefusedConnections refusing;
             return testsupport::DispatchedAnswer(request);
         }),
            "Save", {}, said(savedLost, "User Number 3") },
        { "a delete that no reply answered", noReply, "Delete",
            { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) },
            "Deleting the key of User Number 3 could not be confirmed: the server's answer did not arrive or could not "
            "be read, so it may or may not have been deleted. Close this keyring and open it again to see the keys "
            "the server holds." },
        { "a Save All, some refused and some lost, told once", byUser, "Save All", {},
            said(savedRefused, "User Number 2") + "\n\n" + said(savedLost, "User Number 3") },
        { "a delete with the server gone", BusRecorder::Responder([](const BusRecorder::Request&) {
             return std::optional<BusRecorder::Answer>(BusRecorder::Answer { -1, 1, {} });
         }),
            "Delete", { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) },
            "Deleting the key of User Number 3 could not be confirmed: the server's answer did not arrive or could not "
            "be read, so it may or may not have been deleted. Close this keyring and open it again to see the keys "
            "the server holds." },
        { "a delete refused", BusRecorder::Responder([](const BusRecorder::Request&) {
             return std::optional<BusRecorder::Answer>(BusRecorder::Answer { 4, 0, {} });
         }),
            "Delete", { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) },
            "The server refused to delete the key of User Number 3." },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // All three rows are ticked before each case, and Revert All at the end of the case clears
        // them for the next one.
        for (int index = 0; index < 3; ++index) {
            TogglePermission(tree(view), tree(view).topLevelItem(index));
        }
        // The current row is user 3, the user that every single-key case names.
        tree(view).setCurrentItem(tree(view).topLevelItem(1));
        // The case's responder answers the requests its command sends.
        bus.setResponder(each.responder);
        ModalDialogDriver driver;
        // Handlers for boxes that come before the report, such as the delete confirmation, are
        // queued first.
        for (const ModalDialogDriver::Handler& handler : each.before) {
            driver.expect(handler);
        }
        ModalDialogDriver::ShownMessageBox shown;
        // The last box is the failure report; it is read and then closed with Ok.
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        Action(view, each.command)->trigger();
        ASSERT_TRUE(driver.done());
        EXPECT_EQ(driver.handledCount(), static_cast<int>(each.before.size()) + 1);
        EXPECT_EQ(shown.text, each.said);
        // text is what the box was given and seenText is what it shows; both must match, so the
        // report has no markup.
        EXPECT_EQ(shown.seenText, each.said);
        // A refused or lost change leaves the key modified, and a failed delete keeps its row.
        EXPECT_TRUE(view.isModified());
        EXPECT_EQ(tree(view).topLevelItemCount(), 3);
        // The other window heard the same replies but changed no rows.
        EXPECT_EQ(tree(other).topLevelItemCount(), 3);
        // The refused and the lost keys keep their changes; the key the server saved does not.
        EXPECT_EQ(each.command == std::string("Save All"),
            !dynamic_cast<DocumentKeyringPaneTreeWidget&>(tree(view)).isModified(tree(view).topLevelItem(2)));
        Action(view, "Revert All")->trigger();
    }
}

TEST_F(KeyringViewTest, AnotherWindowsFailedChangeIsNotToldByAWindowThatSavesLater)
{
    DocumentKeyringView& asking = documentKeyring(3);
    DocumentKeyringView& other = documentKeyring(3);
    const std::string saved = Bytes(brv::data::UpdateDocumentKeyReply());
    const struct
    {
        const char* name;
        common::Opcode opcode;
        BusRecorder::Answer answer;
        const char* command;
        std::vector<ModalDialogDriver::Handler> before;
    } cases[] = {
        { "a save refused", 56, { 3, 0, {} }, "Save", {} },
        { "a save whose exchange failed", 56, { -1, 1, {} }, "Save", {} },
        { "a save answered with a garbled reply", 56, { 0, 0, "\xff\xff" }, "Save", {} },
        { "a delete refused", 6, { 4, 0, {} }, "Delete",
            { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) } },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Row 1 is user 3; each case's failing answer is set for the opcode its command sends.
        tree(asking).setCurrentItem(tree(asking).topLevelItem(1));
        bus.answer(each.opcode, each.answer);
        {
            ModalDialogDriver driver;
            for (const ModalDialogDriver::Handler& handler : each.before) {
                driver.expect(handler);
            }
            QString title;
            QString text;
            // Captures whatever the asking window reports, so the test only needs something to be
            // said.
            driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
            Action(asking, each.command)->trigger();
            ASSERT_TRUE(driver.done());
            EXPECT_FALSE(text.isEmpty());
        }
        // The other window heard the failed reply too; its own save, which the server makes, has nothing to tell.
        bus.answer(56, { 0, 0, saved });
        // Row 2 is user 4. The other window saves it, and that success must open no box about the
        // earlier failure it heard.
        TogglePermission(tree(other), tree(other).topLevelItem(2));
        tree(other).setCurrentItem(tree(other).topLevelItem(2));
        {
            ModalDialogDriver driver;
            Action(other, "Save")->trigger();
            EXPECT_EQ(driver.handledCount(), 0);
        }
        EXPECT_FALSE(other.isModified());
    }
}

} // namespace

namespace {

// Sets the wizard's fields and finishes it, as a user who made those choices.
ModalDialogDriver::Handler Finish(const std::vector<std::pair<const char*, QVariant>>& fields)
{
    // The fields are captured by value because the handler runs later, after the caller's
    // temporary vector is gone.
    return [fields](QWidget* dialog) {
        auto* wizard = qobject_cast<QWizard*>(dialog);
        // A failing ASSERT inside this lambda only returns from the handler; the wizard is then
        // left unanswered.
        ASSERT_NE(wizard, nullptr);
        for (const auto& [name, value] : fields) {
            // Fields are set by their registered names, so no page widgets need to be found.
            wizard->setField(QString::fromLatin1(name), value);
        }
        // Accepting finishes the wizard from its first page without stepping through the rest.
        wizard->accept();
    };
}

class KeyringSetCommandTest : public KeyringViewTest
{
protected:
    // Runs the command on the second key row with the wizard handled by `handler`; the one update it sends, if any.
    template <typename Update>
    std::optional<Update> run(QMainWindow& view, const QString& command, const ModalDialogDriver::Handler& handler)
    {
        // Child 1 of row 1 is inside user 3's key, so the command acts on that key.
        tree(view).setCurrentItem(tree(view).topLevelItem(1)->child(1));
        // Cleared so that the only request checked is the one this command sends.
        bus.clear();
        {
            ModalDialogDriver driver;
            driver.expect(handler);
            Action(view, command)->trigger();
        }
        // A command sends at most one update; none means the wizard was rejected or changed
        // nothing.
        EXPECT_LE(bus.requests().size(), 1u);
        if (bus.requests().empty()) {
            return std::nullopt;
        }
        EXPECT_EQ(bus.requests()[0].minorOpcode, 1);
        Update update;
        // A parse failure is recorded, but the partly filled message is still returned.
        EXPECT_TRUE(update.ParseFromString(bus.requests()[0].request));
        return update;
    }
    std::optional<brv::data::SecurityDescriptor> runOnDocument(
        DocumentKeyringView& view, const QString& command, const ModalDialogDriver::Handler& handler)
    {
        const auto update = run<brv::data::UpdateDocumentKeyRequest>(view, command, handler);
        if (!update) {
            return std::nullopt;
        }
        // Every document Set command must have acted on user 3, the key picked by run.
        EXPECT_EQ(update->document_key().document_key_user().user_id(), 3);
        return update->document_key().document_key_security_descriptor();
    }
};

TEST_F(KeyringSetCommandTest, SessionDurationIsSavedAtOnceInSeconds)
{
    DocumentKeyringView& documents = documentKeyring(2);
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> fields;
        int seconds;
    };
    const Case cases[] = {
        { "90 minutes", { { "restrictedDuration", true }, { "durationSpinBox", 90 }, { "durationComboBox", 0 } },
            5400 },
        { "2 hours", { { "restrictedDuration", true }, { "durationSpinBox", 2 }, { "durationComboBox", 1 } }, 7200 },
        { "unrestricted", {}, 0 },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto descriptor = runOnDocument(documents, "Set Session Duration...", Finish(each.fields));
        ASSERT_TRUE(descriptor);
        // The duration is sent even when it is zero, so the server replaces the stored value
        // rather than keeping it.
        EXPECT_TRUE(descriptor->has_session_duration());
        EXPECT_EQ(descriptor->session_duration(), each.seconds);
    }
    // A cancelled wizard changes nothing.
    EXPECT_FALSE(runOnDocument(documents, "Set Session Duration...", ModalDialogDriver::Reject()));

    // A folder keyring sends the change too: the descriptor is modified now.
    FolderKeyringView& folders = folderKeyring(2);
    // run is used directly because runOnDocument only parses document updates.
    const auto update = run<brv::data::UpdateFolderKeyRequest>(folders, "Set Session Duration...",
        Finish({ { "restrictedDuration", true }, { "durationSpinBox", 2 }, { "durationComboBox", 1 } }));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->folder_key().folder_key_security_descriptor().session_duration(), 7200);
}

TEST_F(KeyringSetCommandTest, ActiveHoursWithoutAWindowStoreWhatTheConfirmationSaid)
{
    // The regions to restrict hours in, as the running client has them.
    testsupport::LoadTimeZoneTable();
    DocumentKeyringView& view = documentKeyring(2);
    const QTime nine(9, 0);
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> fields;
    } cases[] = {
        { "equal times", { { "restrictedHours", true }, { "fromTime", nine }, { "toTime", nine } } },
        { "end before start", { { "restrictedHours", true }, { "fromTime", QTime(17, 0) }, { "toTime", nine } } },
        { "unrestricted", {} },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The key holds a window of its own until the wizard ends.
        brv::data::DocumentKey held = GetDocumentKey(tree(view).topLevelItem(1));
        held.mutable_document_key_security_descriptor()->set_active_from("08:00:00");
        held.mutable_document_key_security_descriptor()->set_active_to("17:00:00");
        held.mutable_document_key_security_descriptor()->set_active_region("Europe/Paris");
        // The view's updateDocumentKey signal replaces the row's key, as a server reply would.
        emit view.updateDocumentKey(held);
        QString confirmation;
        bool finishEnabled = false;
        const auto descriptor = runOnDocument(view, "Set Active Hours...", [&](QWidget* dialog) {
            auto* wizard = qobject_cast<QWizard*>(dialog);
            ASSERT_NE(wizard, nullptr);
            for (const auto& [name, value] : each.fields) {
                wizard->setField(QString::fromLatin1(name), value);
            }
            // Two steps reach the confirmation page whose text box is read below.
            wizard->next();
            wizard->next();
            confirmation = wizard->currentPage()->findChild<QTextEdit*>()->toPlainText();
            // Finish must be enabled even for equal times or an end before the start.
            finishEnabled = wizard->button(QWizard::FinishButton)->isEnabled();
            wizard->button(QWizard::FinishButton)->click();
        });
        EXPECT_TRUE(finishEnabled);
        // Equal times, an end before the start and no restriction all lead to a confirmation that
        // says the key will not have restricted hours.
        EXPECT_THAT(confirmation.toStdString(), testing::HasSubstr("will not have restricted hours"));
        ASSERT_TRUE(descriptor);
        // Such a key is stored as both times at midnight, with the region present but empty.
        EXPECT_EQ(descriptor->active_from(), "00:00:00");
        EXPECT_EQ(descriptor->active_to(), "00:00:00");
        EXPECT_TRUE(descriptor->has_active_region());
        EXPECT_EQ(descriptor->active_region(), "");
    }
}

TEST_F(KeyringSetCommandTest, ExpirationIsTheChosenDayWhateverTheZone)
{
    DocumentKeyringView& view = documentKeyring(2);
    for (const char* zone : { "Asia/Tokyo", "UTC", "America/New_York" }) {
        SCOPED_TRACE(zone);
        // The process time zone is pinned for this pass only and restored when the guard goes out
        // of scope.
        const testsupport::PinnedTimeZone pinned(zone);
        const auto descriptor = runOnDocument(
            view, "Set Expiration Date...", Finish({ { "expirationDateCalendar", QDate(2031, 6, 10) } }));
        ASSERT_TRUE(descriptor);
        // The chosen day is stored at midnight in the same form under each zone, so the date is
        // not shifted by any zone offset.
        EXPECT_EQ(descriptor->expiration_date(), "2031-06-10 00:00:00");
    }
}

TEST_F(KeyringSetCommandTest, NoPasscodeClearsTheStoredOne)
{
    DocumentKeyringView& view = documentKeyring(2);
    brv::data::DocumentKey held = GetDocumentKey(tree(view).topLevelItem(1));
    // A passcode is stored first, so clearing it can be observed.
    held.mutable_document_key_security_descriptor()->set_password("stored");
    emit view.updateDocumentKey(held);
    const auto descriptor = runOnDocument(view, "Set Passcode...", Finish({ { "noPasscode", true } }));
    ASSERT_TRUE(descriptor);
    // The password field is sent, empty, so the stored passcode is replaced rather than kept.
    EXPECT_TRUE(descriptor->has_password());
    EXPECT_EQ(descriptor->password(), "");
}

TEST_F(KeyringSetCommandTest, TheCurrentRevisionIsSavedAtOnceThoughTheRowIsNotModified)
{
    DocumentKeyringView& view = documentKeyring(2);
    brv::data::DocumentKey held = GetDocumentKey(tree(view).topLevelItem(1));
    // The key first holds a fixed revision, so the revision sent below can be told apart from the
    // held one.
    held.set_document_key_document_revision("2025-01-15 10:30:00");
    emit view.updateDocumentKey(held);
    const auto update
        = run<brv::data::UpdateDocumentKeyRequest>(view, "Set Revision...", Finish({ { "currentRevision", true } }));
    ASSERT_TRUE(update);
    // Choosing the current revision sends the fixed revision string the test expects in place of
    // the held one.
    EXPECT_EQ(update->document_key().document_key_document_revision(), "9999-12-31 00:00:00");
    // The change goes straight out and is answered as saved, so the window is not modified
    // afterwards.
    EXPECT_FALSE(view.isModified());
}

} // namespace
