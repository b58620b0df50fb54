/*
 * Integration tests for the keyring windows, run over a fake server. The fixture gives the server
 * a directory and document and folder key stores, then connects a sender window to the application
 * component. Each test emits requests from that sender and checks the windows that the replies
 * open, refresh or close. The tests read windows straight after each emit, so the whole round trip
 * has finished by the time the emit returns. Modal dialogs are answered by ModalDialogDriver
 * handlers, which are taken in the order they were queued.
 */
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/keyring/documentkeyringmanager.h"
#include "product/client/view/keyring/documentkeyringpanetreewidget.h"
#include "product/client/view/keyring/documentkeyringview.h"
#include "product/client/view/keyring/documentkeysmanager.h"
#include "product/client/view/keyring/documentkeysview.h"
#include "product/client/view/keyring/folderkeyringmanager.h"
#include "product/client/view/keyring/folderkeyringview.h"
#include "product/client/view/keyring/folderkeysmanager.h"
#include "product/client/view/keyring/folderkeysview.h"

#include "library/core/lib/registry.h"
#include "library/gui/selectuserswidget.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "tests/product/client/view/keyring/keytestdata.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakefolderkeys.h"
#include "tests/support/fakeserver.h"
#include "tests/support/itemtexts.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/temporarysettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QWizard>

#include <gmock/gmock.h>

namespace {

using namespace keytestdata;
using testsupport::FakeServer;
using testsupport::ItemTexts;
using testsupport::ModalDialogDriver;

// The logged-on user's id; the fixture registers Alice under it, and keys loads are expected to
// ask only for this user.
constexpr int ALICE = 1;
constexpr int WELCOME = 1000;
constexpr int ALICE_FOLDER = 100;

// Deletes every open window of one type. The loop walks the vector that Windows returns, so
// deleting a window while looping does not disturb the walk.
template <typename Window> void DeleteWindows()
{
    for (Window* window : Windows<Window>()) {
        delete window;
    }
}

// The whole bus over the fake server: a window's request goes down through the server component and its reply
// comes back up to every manager and window, as in the running client.
class KeyringManagerTest : public testing::Test
{
protected:
    // The server address and port are set before the sender is connected, so the first request
    // already reaches this test's fake server. Console windows left open by an earlier test are
    // removed first, because they would also hear the replies.
    KeyringManagerTest()
    {
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        RegistrySingleton::instance()->setUser(User(ALICE, "Alice", "Liddell"));
        DeleteWindows<ConsoleView>();
        directory.addDemo();
        directory.teach(server);
        documentKeys.teach(server);
        documentKeys.teachKeyring(server);
        folderKeys.teach(server);
        folderKeys.teachKeyring(server);
        // Connecting last means every request the tests emit finds the server already taught its
        // handlers.
        EXPECT_TRUE(application.connectAbstractViewWindow(&sender));
    }
    // The windows are deleted here, in the destructor body, so they go before the application and
    // fake server members they talk to are destroyed.
    ~KeyringManagerTest() override
    {
        DeleteWindows<DocumentKeyringView>();
        DeleteWindows<FolderKeyringView>();
        DeleteWindows<DocumentKeysView>();
        DeleteWindows<FolderKeysView>();
        DeleteWindows<ConsoleView>();
        RegistrySingleton::instance()->clear();
    }

    // Sends the select that opens a document keyring. The default minor -34 is the one the manager
    // answers; tests pass other minors to show that a select with any other minor opens nothing.
    void openDocumentKeyring(int documentId, const std::string& name, common::Opcode minor = -34)
    {
        brv::data::SelectDocumentKeyRequest request;
        request.set_document_key_document_id(documentId);
        request.set_document_key_document_name(name);
        emit sender.deliverRequest(40, minor, request.SerializeAsString());
    }

    // The folder counterpart of openDocumentKeyring: major 43, and the manager answers only minor
    // -37.
    void openFolderKeyring(int folderId, const std::string& name, common::Opcode minor = -37)
    {
        brv::data::SelectFolderKeyRequest request;
        request.set_folder_key_folder_id(folderId);
        request.set_folder_key_folder_name(name);
        emit sender.deliverRequest(43, minor, request.SerializeAsString());
    }

    // Members are built in this order and destroyed in reverse. The fakes exist before the
    // constructor body teaches them to the server, and the sender goes before the application.
    testsupport::TemporarySettings settings;
    English english;
    FakeServer server;
    testsupport::FakeDirectory directory;
    testsupport::FakeDocumentKeys documentKeys;
    testsupport::FakeFolderKeys folderKeys;
    ApplicationComponent application { nullptr };
    AbstractViewWindow sender { nullptr };
};

// WELCOME + 1's key must not show: a keyring lists only the keys of its own document, and it keeps
// them in reply order, with Carol before Bob, unsorted.
TEST_F(KeyringManagerTest, AKeyringReplyOpensTheDocumentsKeyringOnceWithItsKeysInReplyOrder)
{
    ASSERT_NE(application.findChild<DocumentKeyringManager*>(), nullptr);
    documentKeys.addDocumentKey(DocumentKey(WELCOME, User(3, "Carol", "Castillo")));
    documentKeys.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    documentKeys.addDocumentKey(DocumentKey(WELCOME + 1, User(4, "Dave", "Dunmore")));

    // Another minor opcode is another sender's select: no keyring.
    openDocumentKeyring(WELCOME, "Welcome", -5);
    EXPECT_TRUE(Windows<DocumentKeyringView>().empty());

    openDocumentKeyring(WELCOME, "Welcome");
    ASSERT_EQ(Windows<DocumentKeyringView>().size(), 1u);
    DocumentKeyringView* view = Windows<DocumentKeyringView>().front();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Welcome Document Keyring [127.0.0.1]");
    EXPECT_EQ(view->getDocumentId(), WELCOME);
    auto* tree = view->findChild<DocumentKeyringPaneTreeWidget*>();
    EXPECT_EQ(ItemTexts(tree), (QStringList { "Castillo, Carol", "Marley, Bob" }));

    // A repeat raises the open window, whatever the reply holds now.
    documentKeys.addDocumentKey(DocumentKey(WELCOME, User(5, "Erin", "Eastwood")));
    openDocumentKeyring(WELCOME, "Welcome");
    EXPECT_EQ(Windows<DocumentKeyringView>().size(), 1u);
    EXPECT_EQ(tree->topLevelItemCount(), 2);
}

// child(0)->child(0) is View under Permissions. It is the only permission the test key holds, so
// unticking it and saving leaves permissions at 0 on the server.
TEST_F(KeyringManagerTest, AChangeSavedInAKeyringIsThereWhenItOpensAgain)
{
    documentKeys.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    openDocumentKeyring(WELCOME, "Welcome");
    DocumentKeyringView* view = Windows<DocumentKeyringView>().front();
    auto* tree = view->findChild<DocumentKeyringPaneTreeWidget*>();
    QTreeWidgetItem* view_ = tree->topLevelItem(0)->child(0)->child(0);
    view_->setCheckState(0, Qt::Unchecked);
    emit tree->itemClicked(view_, 0);
    ASSERT_TRUE(view->isModified());
    // The save acts on the current item's key, so the edited row is made current first.
    tree->setCurrentItem(view_);
    view->saveKey();
    // The reply came back up the bus before Save returned.
    EXPECT_FALSE(view->isModified());
    delete view;

    // A fresh window reads the key back from the server, so the unticked View proves the change
    // was stored there and not only kept in the deleted window.
    openDocumentKeyring(WELCOME, "Welcome");
    ASSERT_EQ(Windows<DocumentKeyringView>().size(), 1u);
    tree = Windows<DocumentKeyringView>().front()->findChild<DocumentKeyringPaneTreeWidget*>();
    EXPECT_EQ(GetDocumentKey(tree->topLevelItem(0)).document_key_security_descriptor().permissions(), 0u);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->child(0)->checkState(0), Qt::Unchecked);
}

// Runs a create-key wizard to its end with `user` chosen on its users page.
ModalDialogDriver::Handler CreateKeyFor(const brv::data::User& user)
{
    // On failure, the ASSERTs inside the lambda return only from the handler, not from the test.
    return [user](QWidget* dialog) {
        auto* wizard = qobject_cast<QWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        auto* users = wizard->findChild<SelectUsersWidget*>();
        ASSERT_NE(users, nullptr);
        // Next is clicked until the page holding the users widget is current, so the handler does
        // not depend on how many pages come before it.
        while (!wizard->currentPage()->isAncestorOf(users)) {
            ASSERT_TRUE(wizard->button(QWizard::NextButton)->isEnabled());
            wizard->button(QWizard::NextButton)->click();
        }
        users->addUser(user);
        wizard->button(QWizard::NextButton)->click();
        ASSERT_TRUE(wizard->button(QWizard::FinishButton)->isEnabled());
        wizard->button(QWizard::FinishButton)->click();
    };
}

// Both keyrings are opened before the driver starts, so the two handlers answer the wizards in
// call order: the first wizard creates Dave's document key, the second Erin's folder key.
TEST_F(KeyringManagerTest, NewGivesTheChosenUserAKeyWhoseRowComesWithTheReply)
{
    documentKeys.addDocumentKey(DocumentKey(WELCOME, directory.user("bob")));
    folderKeys.addFolderKey(FolderKey(ALICE_FOLDER, directory.user("bob")));
    openDocumentKeyring(WELCOME, "Welcome");
    openFolderKeyring(ALICE_FOLDER, "Alice");
    DocumentKeyringView* documents = Windows<DocumentKeyringView>().front();
    FolderKeyringView* folders = Windows<FolderKeyringView>().front();
    {
        // The driver lives only inside this block, so both wizards have been answered before the
        // trees are read.
        ModalDialogDriver driver;
        driver.expect(CreateKeyFor(directory.user("dave")));
        driver.expect(CreateKeyFor(directory.user("erin")));
        documents->newKey();
        folders->newKey();
    }
    // The new row comes after Bob's existing row, because it is appended when the create reply
    // arrives.
    EXPECT_EQ(ItemTexts(documents->findChild<QTreeWidget*>()), (QStringList { "Marley, Bob", "Dunmore, Dave" }));
    EXPECT_EQ(ItemTexts(folders->findChild<QTreeWidget*>()), (QStringList { "Marley, Bob", "Eastwood, Erin" }));
    // The server holds the new keys: the next keyring lists them.
    delete documents;
    openDocumentKeyring(WELCOME, "Welcome");
    EXPECT_EQ(Windows<DocumentKeyringView>().front()->findChild<QTreeWidget*>()->topLevelItemCount(), 2);
}

// With the fault set, the server closes the connection before it answers, so each keyring select
// fails.
TEST_F(KeyringManagerTest, AKeyringThatCouldNotBeReadAndAKeyNotCreatedAreTold)
{
    // A keyring that cannot be read opens no empty window: it says so, names shown as typed.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    QStringList said;
    {
        ModalDialogDriver driver;
        // One handler is queued per failing select. Each handler collects the texts the box shows
        // and presses Ok.
        driver.expect(ModalDialogDriver::ReadShownTexts(&said, QMessageBox::Ok));
        driver.expect(ModalDialogDriver::ReadShownTexts(&said, QMessageBox::Ok));
        openDocumentKeyring(WELCOME, "Welcome");
        openFolderKeyring(ALICE_FOLDER, "<b>Alice</b>");
    }
    // IsSupersetOf is used because the collected texts can hold more than these messages. The
    // folder name keeps its tags as typed, so it is shown literally and not as markup.
    EXPECT_THAT(said,
        testing::IsSupersetOf({ "The keys to 'Welcome' could not be listed: the server did not answer as expected.",
            "The keys to '<b>Alice</b>' could not be listed: the server did not answer as expected." }));
    EXPECT_TRUE(Windows<DocumentKeyringView>().empty());
    EXPECT_TRUE(Windows<FolderKeyringView>().empty());

    // Bob holds a key already: the server refuses a second, and the keyring says that it was not created.
    server.setFault({});
    documentKeys.addDocumentKey(DocumentKey(WELCOME, directory.user("bob")));
    openDocumentKeyring(WELCOME, "Welcome");
    DocumentKeyringView* documents = Windows<DocumentKeyringView>().front();
    QString title;
    QString text;
    {
        ModalDialogDriver driver;
        driver.expect(CreateKeyFor(directory.user("bob")));
        // The refusal message follows the wizard, so its handler is queued second.
        driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
        documents->newKey();
    }
    EXPECT_EQ(text, "The server refused the new keys of Bob Marley: the keyring lists the keys it created.");
    EXPECT_EQ(ItemTexts(documents->findChild<QTreeWidget*>()), (QStringList { "Marley, Bob" }));
}

// The keys are listed by a byte comparison of their shown names. The empty name comes first, and
// "Smith" comes before "baker" because uppercase letters sort before lowercase ones.
TEST_F(KeyringManagerTest, AFolderKeyringListsItsKeysByTheUsersNamesAsBytes)
{
    folderKeys.addFolderKey(FolderKey(ALICE_FOLDER, User(2, "Bob", "baker")));
    folderKeys.addFolderKey(FolderKey(ALICE_FOLDER, User(3, "Anna", "Smith")));
    // A user without a first name shows an empty name cell, and that empty text is what sorts
    // first.
    folderKeys.addFolderKey(FolderKey(ALICE_FOLDER, User(4, "", "Nofirst")));
    // Minor -6 is not the folder keyring's, so no window opens.
    openFolderKeyring(ALICE_FOLDER, "Alice", -6);
    EXPECT_TRUE(Windows<FolderKeyringView>().empty());
    openFolderKeyring(ALICE_FOLDER, "Alice");
    ASSERT_EQ(Windows<FolderKeyringView>().size(), 1u);
    FolderKeyringView* view = Windows<FolderKeyringView>().front();
    EXPECT_EQ(view->windowTitle(), "Alice Folder Keyring [127.0.0.1]");
    EXPECT_EQ(ItemTexts(view->findChild<QTreeWidget*>()), (QStringList { "", "Smith, Anna", "baker, Bob" }));
    openFolderKeyring(ALICE_FOLDER, "Alice");
    EXPECT_EQ(Windows<FolderKeyringView>().size(), 1u);
}

TEST_F(KeyringManagerTest, DeletingTheDocumentOrFolderClosesItsKeyringAfterItsQuestion)
{
    // The delete succeeds on the server, whatever its return code.
    server.handle(7, 1, [](const testsupport::FakeRequest&) { return testsupport::FakeReply { 0, 0, {} }; });
    server.handle(10, 1, [](const testsupport::FakeRequest&) { return testsupport::FakeReply { 0, 0, {} }; });
    documentKeys.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    folderKeys.addFolderKey(FolderKey(ALICE_FOLDER, User(2, "Bob", "Marley")));
    openDocumentKeyring(WELCOME, "Welcome");
    openDocumentKeyring(WELCOME + 1, "To Do");
    openFolderKeyring(ALICE_FOLDER, "Alice");
    ASSERT_EQ(Windows<DocumentKeyringView>().size(), 2u);

    brv::data::DeleteDocumentRequest deleteDocument;
    deleteDocument.set_document_id(WELCOME);
    // Only the keyring of the deleted document should close; WELCOME + 1 stays open.
    emit sender.deliverRequest(7, 1, deleteDocument.SerializeAsString());
    // The keyring is not deleted at once, so the pending deferred deletes are run before the
    // windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Windows<DocumentKeyringView>().size(), 1u);
    EXPECT_EQ(Windows<DocumentKeyringView>().front()->getDocumentId(), WELCOME + 1);

    // A folder keyring with an unsaved key asks first; Cancel keeps it open.
    FolderKeyringView* folder = Windows<FolderKeyringView>().front();
    auto* tree = folder->findChild<QTreeWidget*>();
    // In a folder tree, child(0)->child(1) is Search. Ticking it leaves the keyring with an
    // unsaved change, which makes the delete ask a question first.
    QTreeWidgetItem* search = tree->topLevelItem(0)->child(0)->child(1);
    search->setCheckState(0, Qt::Checked);
    emit tree->itemClicked(search, 0);
    brv::data::DeleteFolderRequest deleteFolder;
    deleteFolder.set_folder_id(ALICE_FOLDER);
    {
        ModalDialogDriver driver;
        // Cancel on the question keeps the window open although the folder is gone.
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Cancel));
        emit sender.deliverRequest(10, 1, deleteFolder.SerializeAsString());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows<FolderKeyringView>().size(), 1u);
    {
        ModalDialogDriver driver;
        // The same delete is sent again, and this time Discard lets the window close.
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Discard));
        emit sender.deliverRequest(10, 1, deleteFolder.SerializeAsString());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Windows<FolderKeyringView>().empty());
}

// The keys windows show only the logged-on user's keys. Notes is Alice's document key; Bob's
// WELCOME key and its folder counterpart must not be listed.
TEST_F(KeyringManagerTest, EveryKeysRequestOpensOneMoreKeysWindowLoadedForTheLoggedOnUser)
{
    brv::data::DocumentKey notes = DocumentKey(2000, User(ALICE, "Alice", "Liddell"));
    notes.mutable_document_key_document()->set_document_name("Notes");
    documentKeys.addDocumentKey(notes);
    documentKeys.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    folderKeys.addFolderKey(FolderKey(210, User(ALICE, "Alice", "Liddell")));

    // -27 opens a document keys window on every request, whatever its minor or payload. Two
    // requests therefore make two windows, and -28 makes one folder keys window.
    emit sender.deliverRequest(-27, 1, "");
    emit sender.deliverRequest(-27, 7, "whatever the payload");
    emit sender.deliverRequest(-28, 1, "");
    const std::vector<DocumentKeysView*> documentWindows = Windows<DocumentKeysView>();
    ASSERT_EQ(documentWindows.size(), 2u);
    ASSERT_EQ(Windows<FolderKeysView>().size(), 1u);
    for (DocumentKeysView* window : documentWindows) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "My Document Keyring [127.0.0.1]");
        EXPECT_EQ(window->findChild<QTreeWidget*>()->topLevelItemCount(), 1);
        EXPECT_EQ(window->findChild<QTreeWidget*>()->topLevelItem(0)->text(1), "Notes");
    }
    EXPECT_EQ(Windows<FolderKeysView>().front()->windowTitle(), "My Folder Keyring [127.0.0.1]");
    EXPECT_EQ(Windows<FolderKeysView>().front()->findChild<QTreeWidget*>()->topLevelItemCount(), 1);

    // Each load asks for the logged-on user's keys and nothing else.
    int loads = 0;
    // The fake server records every request, so the loads can be checked after the fact.
    for (const testsupport::FakeRequest& request : server.requests()) {
        if (request.header.majorOpcode == 40 && request.header.minorOpcode == -27) {
            brv::data::SelectDocumentKeyRequest select;
            ASSERT_TRUE(select.ParseFromString(request.payload));
            brv::data::SelectDocumentKeyRequest expected;
            expected.set_document_key_user_id(ALICE);
            // Comparing the serialized bytes with a request that holds only the user id shows that
            // no other field was set.
            EXPECT_EQ(select.SerializeAsString(), expected.SerializeAsString());
            ++loads;
        }
    }
    EXPECT_EQ(loads, 2);
}

} // namespace

namespace {

// The demo data fills both key stores from the directory, so the holders' names come from the same
// users the server knows.
TEST_F(KeyringManagerTest, TheDemoKeyringsNameTheHoldersAndOwnersOfTheDemoKeys)
{
    documentKeys.addDemo();
    documentKeys.addDemoKeyring(directory);
    folderKeys.addDemo(directory);
    folderKeys.addDemoKeyring(directory);
    openDocumentKeyring(WELCOME, "Welcome");
    ASSERT_EQ(Windows<DocumentKeyringView>().size(), 1u);
    EXPECT_EQ(ItemTexts(Windows<DocumentKeyringView>().front()->findChild<QTreeWidget*>()),
        (QStringList { "Marley, Bob", "Castillo, Carol" }));

    // Alice's own keys: bob's documents and his Drafts, with the passcode and session the browser knows.
    emit sender.deliverRequest(-27, 1, "");
    emit sender.deliverRequest(-28, 1, "");
    // Column 0 shows the owner, Bob, and column 1 the document name.
    auto* documents = Windows<DocumentKeysView>().front()->findChild<QTreeWidget*>();
    ASSERT_GE(documents->topLevelItemCount(), 1);
    EXPECT_EQ(documents->topLevelItem(0)->text(0), "Marley, Bob");
    EXPECT_EQ(documents->topLevelItem(0)->text(1), "Notes");
    auto* folders = Windows<FolderKeysView>().front()->findChild<QTreeWidget*>();
    ASSERT_EQ(folders->topLevelItemCount(), 1);
    EXPECT_EQ(folders->topLevelItem(0)->text(0), "Marley, Bob");
    EXPECT_EQ(folders->topLevelItem(0)->text(1), "Drafts");
    // Column 5 of a keys row is the session duration, so 5400 seconds reads as "90 minutes".
    EXPECT_EQ(folders->topLevelItem(0)->text(5), "90 minutes");
    // The full FolderKey is kept in the row's UserRole data, and its passcode arrives with the
    // key.
    EXPECT_FALSE(folders->topLevelItem(0)
                     ->data(0, Qt::UserRole)
                     .value<brv::data::FolderKey>()
                     .folder_key_security_descriptor()
                     .password()
                     .empty());
}

} // namespace
