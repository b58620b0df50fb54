/*
 * End-to-end tests of the message browser view on the MessageBrowserFixture's bus: each Browser is
 * wired to the BusRecorder, whose responder exchanges server requests with the FakeServer that
 * FakeMessages has taught the demo data, so clicks and actions turn into recorded requests (49 for
 * folders, 50 for own messages, 51 for received copies, plus inserts, updates and deletes) and the
 * answers reach the wired browsers. Dialog and message box handlers are queued on a
 * ModalDialogDriver before the call that shows them, and done() checks that each was used. The
 * tests check the requests sent, the rows and folder names each browser shows, which actions each
 * mode enables, and what the browser says when a load or change fails.
 */
#include "product/client/view/message/messagebrowserview.h"

#include "library/gui/itemtype.h"
#include "library/gui/linguist.h"
#include "library/gui/serverexchange.h"
#include "library/gui/textreader.h"
#include "product/client/component/buscodes.h"
#include "product/client/dialog/createmessagedialog.h"
#include "product/client/dialog/createmessagedialoggeneraltab.h"
#include "product/client/dialog/messagebrowseroptionsdialog.h"
#include "product/client/dialog/messagebrowseroptionsdialoggeneraltab.h"
#include "product/client/search/messagesearchdialog.h"
#include "product/client/search/messagesearchtableview.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/message/messagebrowsermanager.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "schema/deletemessagefolderreply3.pb.h"
#include "schema/deletemessagefolderrequest3.pb.h"
#include "schema/deletemessagereply3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserreply3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/insertmessagefolderreply3.pb.h"
#include "schema/insertmessagefolderrequest3.pb.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"
#include "schema/selectmessagefolderrequest3.pb.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updatemessagefolderrequest3.pb.h"
#include "schema/updatemessagereply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"
#include "schema/updatemessageuserrequest3.pb.h"
#include "tests/product/client/view/message/messagebrowserfixture.h"
#include "tests/support/demoids.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/popupmenudriver.h"
#include "tests/support/refusedconnections.h"
#include "tests/support/threadwaiter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

using testsupport::ModalDialogDriver;

constexpr int WELCOME = testsupport::demo::WELCOME_ABOARD_MESSAGE; // bob's unread message to alice, in her root
constexpr int THANKS = testsupport::demo::THANK_YOU_MESSAGE; // alice's reply to it, in her root
constexpr int MEETING = testsupport::demo::TEAM_MEETING_MESSAGE; // alice's, in "Team"
constexpr int BUDGET = testsupport::demo::DRAFT_BUDGET_MESSAGE; // carol's to alice, read, in her root
// Bit 6 of a message's permissions; the "Print" check row, the fifth child of the permissions
// node, sets and clears it.
constexpr unsigned PRINT_BIT = 1U << 6;

// A browser wired to the test bus, deleted at the end of the test.
struct Browser
{
    // The view is made without a parent and owned by the unique_ptr; with Qt::WA_DeleteOnClose on,
    // closing would delete it under the pointer, so the attribute is turned off first.
    explicit Browser(testsupport::BusRecorder& bus)
        : view(new MessageBrowserView(nullptr))
    {
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        bus.wire(view.get());
    }

    MessageBrowserMainPaneTreeWidget& list() const { return *view->mainPane(); }
    MessageBrowserSidePaneTreeWidget& folders() const { return *view->sidePane(); }
    QTreeWidgetItem* row(int messageId) const { return list().findMessageItem(messageId); }
    // Calls the side pane's itemClicked with the root item, which lists "Messages" as the current
    // options choose.
    void clickRoot() const { view->sidePane()->itemClicked(folders().rootItem()); }
    // Makes the folder current before the click, so that actions reading the selected folder
    // (search, new message, the modes) see the clicked one; a missing folder fails the test
    // instead of clicking null.
    void clickFolder(int folderId) const
    {
        QTreeWidgetItem* item = folders().findMessageFolderItem(folderId);
        ASSERT_NE(item, nullptr);
        folders().setCurrentItem(item);
        folders().itemClicked(item);
    }
    // Sets the row current and then emits itemClicked as a mouse click would, so the view picks
    // its mode and viewer text from that row.
    void clickRow(int messageId) const
    {
        QTreeWidgetItem* item = row(messageId);
        ASSERT_NE(item, nullptr);
        list().setCurrentItem(item);
        emit list().itemClicked(item, 0);
    }
    // The message ids in the list's top-level order, read from each row's stored record; the tests
    // compare them with the expected order, newest first.
    std::vector<int> listedIds() const
    {
        std::vector<int> ids;
        for (int index = 0; index < list().topLevelItemCount(); ++index) {
            ids.push_back(list().getMessage(list().topLevelItem(index)).message_id());
        }
        return ids;
    }
    QStringList folderNames() const
    {
        QStringList names;
        for (int index = 0; index < folders().rootItem()->childCount(); ++index) {
            names << folders().rootItem()->child(index)->text(0);
        }
        return names;
    }

    std::unique_ptr<MessageBrowserView> view;
};

// The fixture unchanged; the subclass only names the test suite.
class MessageBrowserViewTest : public testsupport::MessageBrowserFixture
{
};

// Deletes the folder 900, "Empty", in the browser, answering its question with OK.
void DeleteEmptyFolder(const Browser& browser)
{
    // Only the id and name are set; the single OK answers the delete confirmation. The tests that
    // call this first add folder 900 to the demo data, so the server finds it empty.
    brv::data::MessageFolder empty;
    empty.set_message_folder_id(900);
    empty.set_message_folder_name("Empty");
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    browser.view->deleteMessageFolder(empty);
    EXPECT_TRUE(driver.done());
}

// The window title ends in the server name that the fixture gives the dispatcher, in square
// brackets.
TEST_F(MessageBrowserViewTest, ListsTheRootWithItsFoldersNewestFirstAndUnreadInBold)
{
    Browser browser(bus);
    EXPECT_EQ(browser.view->windowTitle(), MessageBrowserView::tr("MessageBrowserWindowTitle") + " [127.0.0.1]");
    browser.clickRoot();

    // A click on the root sends exactly three requests in this order: the folders under alice's
    // root, her own messages, and the copies she received. Without a folder id the last two ask
    // for every message, whatever folder it lies in.
    EXPECT_THAT(majors(), testing::ElementsAre(49, 50, 51));
    const auto folders = sent<brv::data::SelectMessageFolderRequest>(49);
    ASSERT_EQ(folders.size(), 1U);
    EXPECT_EQ(folders[0].message_folder_user_id(), ALICE);
    EXPECT_EQ(folders[0].message_folder_parent_id(), ALICE_ROOT);
    const auto own = sent<brv::data::SelectMessageRequest>(50);
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(own[0].message_user_id(), ALICE);
    EXPECT_FALSE(own[0].has_message_folder_id()); // every message, whatever its folder
    const auto received = sent<brv::data::SelectMessageUserRequest>(51);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].message_user_user_id(), ALICE);
    EXPECT_FALSE(received[0].has_message_user_message_folder_id());

    // Only alice's folder directly under her root; bob's is not hers.
    EXPECT_EQ(browser.folderNames(), QStringList { "Team" });
    // Four rows, newest first: BUDGET, MEETING, THANKS, WELCOME. MEETING is listed although it
    // lies in Team, because by default "Messages" lists every message.
    EXPECT_THAT(browser.listedIds(), testing::ElementsAre(BUDGET, MEETING, THANKS, WELCOME));
    const QTreeWidgetItem* welcome = browser.row(WELCOME);
    EXPECT_EQ(welcome->text(MessageBrowserMainPaneTreeWidget::SubjectColumn), "Welcome aboard");
    EXPECT_EQ(welcome->text(MessageBrowserMainPaneTreeWidget::FromColumn), "Marley, Bob");
    EXPECT_EQ(welcome->text(MessageBrowserMainPaneTreeWidget::ModifiedColumn), "2026-12-01 09:00:00");
    // WELCOME is unread, so its subject and date are bold; BUDGET has been read and is not.
    // Selecting the root leaves the browser in modeMessagesSelected.
    EXPECT_TRUE(welcome->font(MessageBrowserMainPaneTreeWidget::SubjectColumn).bold());
    EXPECT_TRUE(welcome->font(MessageBrowserMainPaneTreeWidget::ModifiedColumn).bold());
    EXPECT_FALSE(browser.row(BUDGET)->font(MessageBrowserMainPaneTreeWidget::SubjectColumn).bold());
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessagesSelected());
}

// Clicking Team sends no folder request (49), only the two message requests filtered by TEAM, and
// lists only the meeting notes.
TEST_F(MessageBrowserViewTest, AFolderAndTheActivationModeChooseWhatIsListed)
{
    Browser browser(bus);
    browser.clickRoot();
    bus.clear();
    browser.clickFolder(TEAM);
    EXPECT_THAT(majors(), testing::ElementsAre(50, 51));
    EXPECT_EQ(sent<brv::data::SelectMessageRequest>(50).at(0).message_folder_id(), TEAM);
    EXPECT_EQ(sent<brv::data::SelectMessageUserRequest>(51).at(0).message_user_message_folder_id(), TEAM);
    EXPECT_THAT(browser.listedIds(), testing::ElementsAre(MEETING));
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessageFolderSelected());

    // Stored through the options dialog, the next click on Messages lists only what lies in the root itself.
    ModalDialogDriver driver;
    // The handler clicks the "messages not in folders" choice and OK; from then on a click on the
    // root filters by ALICE_ROOT, and MEETING, which lies in Team, drops out.
    driver.expect([](QWidget* widget) {
        auto* dialog = qobject_cast<MessageBrowserOptionsDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->getGeneralTab()
            ->getButtonGroup()
            ->button(MessageBrowserOptionsDialog::SHOW_MESSAGES_NOT_IN_FOLDERS)
            ->click();
        dialog->getOkPushButton()->click();
    });
    browser.view->toolsOptions();
    EXPECT_TRUE(driver.done());
    bus.clear();
    browser.clickRoot();
    EXPECT_EQ(sent<brv::data::SelectMessageRequest>(50).at(0).message_folder_id(), ALICE_ROOT);
    EXPECT_EQ(sent<brv::data::SelectMessageUserRequest>(51).at(0).message_user_message_folder_id(), ALICE_ROOT);
    EXPECT_THAT(browser.listedIds(), testing::ElementsAre(BUDGET, THANKS, WELCOME));
}

// Each string has one character per action, in the order of the actions array below; for example
// modeMessageFolderSelected "++--+-+-+++" enables new folder, new message, edit folder, delete
// folder, search, refresh and view permissions. Options is checked separately because it is on in
// every mode.
TEST_F(MessageBrowserViewTest, EnablesTheActionsOfEachMode)
{
    Browser browser(bus);
    MessageBrowserView& view = *browser.view;
    // Columns: new folder, new message, save, save all, edit folder, edit message, delete folder, delete message,
    // search, refresh, view permissions; options is always on.
    const struct
    {
        int mode;
        const char* enabled;
    } rows[] = {
        { view.modeStart(), "---------++" },
        { view.modeMessagesSelected(), "++------+++" },
        { view.modeMessageFolderSelected(), "++--+-+-+++" },
        { view.modeMessageFolderDeleted(), "++-------++" },
        { view.modeMessageSelected(), "++---+-++-+" },
        { view.modeMessageModified(), "++++-+-++-+" },
        { view.modeMessageReverted(), "++++-+-++-+" },
        { view.modeMessageDeleted(), "++------+-+" },
        { view.modeMessageSaved(), "++-+-+-++-+" },
        { view.modeMessagesSaved(), "++---+-++++" },
    };
    // Same order as the columns of the strings in rows; a new action has to be added to both.
    const QAction* actions[] = { view.newMessageFolderAction(), view.newMessageAction(), view.saveAction(),
        view.saveAllAction(), view.editMessageFolderAction(), view.editMessageAction(),
        view.deleteMessageFolderAction(), view.deleteMessageAction(), view.searchMessagesAction(), view.refreshAction(),
        view.viewPermissionsAction() };
    EXPECT_EQ(view.getMode(), view.modeStart());
    for (const auto& row : rows) {
        // setMode applies the mode's enabled states; the trace carries the mode's name so that a
        // mismatch names the mode rather than its number.
        view.setMode(row.mode);
        SCOPED_TRACE(view.getModeName(row.mode));
        std::string states;
        for (const QAction* action : actions) {
            states += action->isEnabled() ? '+' : '-';
        }
        EXPECT_EQ(states, row.enabled);
        EXPECT_TRUE(view.optionsAction()->isEnabled());
    }
}

TEST_F(MessageBrowserViewTest, FillsOnlyTheBrowserThatAskedAndAppliesChangesInEvery)
{
    Browser asking(bus);
    Browser other(bus);
    other.clickRoot();
    asking.clickRoot();
    // The other browser is emptied locally, so rows it shows later can only come from the asking
    // browser's own reload if fills reached every browser.
    other.list().clear();
    other.folders().resetPane();
    bus.clear();
    // The reload refills the asking browser (four rows) while the other stays empty: the bus only
    // answers the browser that asked.
    asking.clickRoot();
    EXPECT_EQ(asking.list().topLevelItemCount(), 4);
    EXPECT_EQ(other.list().topLevelItemCount(), 0);
    EXPECT_TRUE(other.folderNames().isEmpty());

    other.clickRoot();
    ModalDialogDriver driver;
    // The folder name dialog is answered with "Archive"; the insert (29) is sent with alice as
    // owner, her root as parent and a security descriptor, and the new folder shows in both
    // browsers because the change is applied in every one.
    driver.expect(ModalDialogDriver::TypeAndAccept("Archive"));
    asking.view->newMessageFolder(ALICE_ROOT);
    EXPECT_TRUE(driver.done());
    const auto inserted = sent<brv::data::InsertMessageFolderRequest>(29);
    ASSERT_EQ(inserted.size(), 1U);
    EXPECT_EQ(inserted[0].message_folder().message_folder_name(), "Archive");
    EXPECT_EQ(inserted[0].message_folder().message_folder_parent_id(), ALICE_ROOT);
    EXPECT_EQ(inserted[0].message_folder().message_folder_user_id(), ALICE);
    EXPECT_EQ(
        inserted[0].message_folder().message_folder_security_descriptor().expiration_date(), "9999-12-31 00:00:00");
    EXPECT_EQ(asking.folderNames(), (QStringList { "Team", "Archive" }));
    EXPECT_EQ(other.folderNames(), (QStringList { "Team", "Archive" }));

    // Cancel and an empty name send nothing.
    bus.clear();
    // Two calls: one cancelled and one accepted with an empty name. Neither reaches the bus.
    driver.expect(ModalDialogDriver::Reject());
    driver.expect(ModalDialogDriver::TypeAndAccept(""));
    asking.view->newMessageFolder(ALICE_ROOT);
    asking.view->newMessageFolder(ALICE_ROOT);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(bus.requests().empty());
}

TEST_F(MessageBrowserViewTest, RenamesAndDeletesFoldersAndRefusesToDeleteOneThatHoldsMessages)
{
    Browser asking(bus);
    Browser other(bus);
    asking.clickRoot();
    other.clickRoot();
    const int team = TEAM;
    brv::data::MessageFolder folder;
    folder.set_message_folder_id(team);
    folder.set_message_folder_name("Team");

    // The rename dialog answered with "Crew"; both browsers show the new name, since the change
    // reaches every browser.
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypeAndAccept("Crew"));
    asking.view->editMessageFolder(folder);
    EXPECT_EQ(asking.folderNames(), QStringList { "Crew" });
    EXPECT_EQ(other.folderNames(), QStringList { "Crew" });

    // The folder still holds alice's meeting notes: the asking browser says so, once; the folder stays.
    QString text;
    QString title;
    // Deleting a non-empty folder shows two boxes, both answered with OK: first the confirmation,
    // whose title is kept, then the refusal, whose text is kept. With the rename dialog the driver
    // has handled three widgets.
    driver.expect([&title](QWidget* box) {
        title = box->windowTitle();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    driver.expect([&text](QWidget* box) {
        text = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    asking.view->deleteMessageFolder(folder);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(title, MessageBrowserView::tr("DeleteMessageFolderDialogTitle"));
    EXPECT_EQ(text, MessageBrowserView::tr("CannotDeleteNonEmptyMessageFolder"));
    // The delete request (14) is still sent once; the server refuses it because the folder holds
    // the meeting notes, so the other browser keeps the folder and shows no box.
    EXPECT_EQ(driver.handledCount(), 3);
    EXPECT_EQ(other.folderNames(), QStringList { "Crew" });
    ASSERT_EQ(sent<brv::data::DeleteMessageFolderRequest>(14).size(), 1U);

    // Emptied, it goes from both browsers.
    messages.addFolder(900, ALICE, ALICE_ROOT, "Empty");
    // Both browsers reload so that they list folder 900 before it is deleted.
    asking.clickRoot();
    other.clickRoot();
    folder.set_message_folder_id(900);
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    asking.view->deleteMessageFolder(folder);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(asking.folderNames(), QStringList { "Crew" });
    EXPECT_EQ(other.folderNames(), QStringList { "Crew" });
}

TEST_F(MessageBrowserViewTest, ShowsTheMessageWithItsChainAndSubjectsAsText)
{
    // Message 20 is bob's, in his folder 201, with markup in its subject; 21 and 22 are alice's,
    // each naming the one before as its parent, so 22 heads a chain of three.
    messages.addMessage(20, 2, 201, "First <b>draft</b>", "<p>one</p>", "2026-12-05 10:00:00");
    messages.addMessage(21, 1, ALICE_ROOT, "Second", "<p>two</p>", "2026-12-05 11:00:00", 20, 1);
    messages.addMessage(22, 1, ALICE_ROOT, "Third", "<p><i>three</i></p>", "2026-12-05 12:00:00", 21, 1);
    // Bob is a TO recipient of 22, which gives the "To: Marley, Bob" line of the first block.
    messages.addRecipient(22, 2, brv::data::Message_ufield_TO, 201, true);
    Browser browser(bus);
    browser.clickRoot();
    browser.clickRow(22);

    // The full text is one block per message of the chain, newest first, separated by <hr>; the
    // chain is the same without the first block.
    const auto [full, chain] = MessageViewer::getMessageChain(browser.view->getMessage(), false, false, false, false);
    const QStringList blocks = full.split("<hr>");
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_THAT(blocks[0].toStdString(), testing::HasSubstr("<b>Subject</b>: Third<br><b>To</b>: Marley, Bob<br>"));
    EXPECT_THAT(blocks[0].toStdString(), testing::EndsWith("<p><i>three</i></p>"));
    EXPECT_THAT(blocks[1].toStdString(), testing::HasSubstr("<p>two</p>"));
    // The subject inside the HTML is escaped (&lt;b&gt;), so the markup typed into the subject
    // appears as text instead of turning bold.
    EXPECT_THAT(blocks[2].toStdString(), testing::HasSubstr("<b>Subject</b>: First &lt;b&gt;draft&lt;/b&gt;<br>"));
    EXPECT_EQ(chain, blocks[1] + "<hr>" + blocks[2]);
    // The own message carries the chain for the editor; the viewer shows the subject as text.
    EXPECT_EQ(browser.view->getMessage().message_parent_chain_cache(), chain.toStdString());
    EXPECT_THAT(
        browser.view->getMessageTextReader()->toPlainText().toStdString(), testing::HasSubstr("First <b>draft</b>"));
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessagesSaved());
}

TEST_F(MessageBrowserViewTest, CreatesAMessageAndOnlyTheCreatingBrowserOpensIt)
{
    Browser creating(bus);
    Browser other(bus);
    creating.clickRoot();
    other.clickRoot();
    bus.clear();
    ModalDialogDriver driver;
    driver.expect([](QWidget* widget) {
        auto* dialog = qobject_cast<CreateMessageDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // The subject is typed with blanks at both ends; the insert carries it trimmed, "Lunch".
        QTest::keyClicks(dialog->generalTab()->subjectLineEdit(), "  Lunch  ");
        dialog->okPushButton()->click();
    });
    creating.view->newMessage(ALICE_ROOT);
    EXPECT_TRUE(driver.done());

    EXPECT_THAT(majors(), testing::ElementsAre(30, common::opcode::OPEN_MESSAGE_EDITOR));
    const auto inserted = sent<brv::data::InsertMessageRequest>(30);
    ASSERT_EQ(inserted.size(), 1U);
    const brv::data::Message& message = inserted[0].message();
    EXPECT_EQ(message.message_subject(), "Lunch");
    EXPECT_EQ(message.message_folder_id(), ALICE_ROOT);
    EXPECT_EQ(message.message_user_id(), ALICE);
    // The sender carries alice's name from the registry but not her user name, which the fixture
    // sets to a hash.
    EXPECT_EQ(message.message_sender().user_last_name(), "Liddell");
    EXPECT_FALSE(message.message_sender().has_user_name());
    EXPECT_EQ(message.message_security_descriptor().permissions(), testsupport::FakeMessages::DEFAULT_PERMISSIONS);
    const auto opened = sent<brv::data::OpenMessageRequest>(common::opcode::OPEN_MESSAGE_EDITOR);
    ASSERT_EQ(opened.size(), 1U);
    // The editor is opened with the id the server gave; it is at least the demo's first new id,
    // and both browsers list a row for it.
    const int id = opened[0].message().message_id();
    EXPECT_GE(id, testsupport::demo::NEW_MESSAGE_ID);
    EXPECT_NE(creating.row(id), nullptr);
    EXPECT_NE(other.row(id), nullptr);

    // A refused insert lists nothing and opens nothing, and the creating browser says that it was not made.
    bus.clear();
    // The insert gets an empty reply (no new id) and the responder is removed, so no other request
    // is answered. The browser says ChangeNotAccepted, sends no editor request, and keeps its five
    // rows: the four of the demo and Lunch.
    bus.answer(30, { 0, 0, std::string() });
    bus.setResponder(nullptr);
    driver.expect([](QWidget* widget) {
        auto* dialog = qobject_cast<CreateMessageDialog*>(widget);
        QTest::keyClicks(dialog->generalTab()->subjectLineEdit(), "Nothing");
        dialog->okPushButton()->click();
    });
    QString title;
    QString text;
    driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
    creating.view->newMessage(ALICE_ROOT);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(text, MessageBrowserView::tr("ChangeNotAccepted"));
    EXPECT_THAT(majors(), testing::ElementsAre(30));
    EXPECT_EQ(creating.list().topLevelItemCount(), 5);
}

TEST_F(MessageBrowserViewTest, SavesTheEditedPermissionsOfOwnMessages)
{
    Browser browser(bus);
    browser.clickRoot();
    QTreeWidgetItem* row = browser.row(THANKS);
    row->setExpanded(true);
    ASSERT_EQ(row->childCount(), 1);
    // The expanded row's single child holds the permission check rows; the fifth is Print. It is
    // enabled on alice's own message and disabled on bob's, as checked just below.
    QTreeWidgetItem* print = row->child(0)->child(4);
    EXPECT_EQ(print->text(0), Linguist::tr("Print"));
    EXPECT_TRUE(print->flags() & Qt::ItemIsEnabled);
    // Bob's message is his to change, not alice's.
    browser.row(WELCOME)->setExpanded(true);
    EXPECT_FALSE(browser.row(WELCOME)->child(0)->child(4)->flags() & Qt::ItemIsEnabled);

    // Checking Print and clicking the check row marks the message modified and moves the view to
    // modeMessageModified, which enables Save.
    print->setCheckState(0, Qt::Checked);
    browser.list().setCurrentItem(print);
    emit browser.list().itemClicked(print, 0);
    EXPECT_TRUE(browser.list().isMessageModified(row));
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessageModified());
    EXPECT_TRUE(browser.view->saveAction()->isEnabled());

    bus.clear();
    // Save sends one update (65) with the print bit set, clears the modified mark, and the fake
    // server stores the new permissions.
    browser.view->saveMessage();
    const auto saved = sent<brv::data::UpdateMessageRequest>(65);
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].message().message_id(), THANKS);
    EXPECT_EQ(saved[0].message().message_security_descriptor().permissions() & PRINT_BIT, PRINT_BIT);
    EXPECT_FALSE(browser.list().isMessageModified());
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessagesSaved());
    EXPECT_EQ(messages.message(THANKS)->message_security_descriptor().permissions() & PRINT_BIT, PRINT_BIT);

    // Save All asks once, lists the subjects, and saves when told to.
    print->setCheckState(0, Qt::Unchecked);
    // Unchecked again, the message is modified once more and waits for Save All.
    emit browser.list().itemClicked(print, 0);
    bus.clear();
    ModalDialogDriver driver;
    ModalDialogDriver::ShownMessageBox listed;
    // Answered No, the question lists "Thank you" as its informative text, sends nothing, and
    // leaves the view in modeMessageReverted.
    driver.expect(ModalDialogDriver::ReadMessageBox(&listed, QMessageBox::No));
    browser.view->saveAllMessages();
    EXPECT_EQ(listed.seenInformativeText, "Thank you");
    EXPECT_TRUE(bus.requests().empty());
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessageReverted());
    // Answered Yes, Save All sends one update and the stored print bit is cleared.
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
    browser.view->saveAllMessages();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(sent<brv::data::UpdateMessageRequest>(65).size(), 1U);
    EXPECT_EQ(messages.message(THANKS)->message_security_descriptor().permissions() & PRINT_BIT, 0U);
}

TEST_F(MessageBrowserViewTest, MovesOwnMessagesAndReceivedCopiesWhereTheyNowBelong)
{
    Browser root(bus);
    Browser team(bus);
    root.clickRoot();
    team.clickRoot();
    team.clickFolder(TEAM);
    bus.clear();

    // Alice's reply into Team: the team list shows no partial row, the list of every message keeps it.
    root.view->moveMessage(root.list().getMessage(root.row(THANKS)), TEAM);
    // A move is an update sent with minor -25; for an own message it carries the whole record,
    // including the subject, and the fake server now files THANKS under TEAM.
    const auto moved = sent<brv::data::UpdateMessageRequest>(65, -25);
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].message().message_id(), THANKS);
    EXPECT_EQ(moved[0].message().message_folder_id(), TEAM);
    EXPECT_EQ(moved[0].message().message_subject(), "Thank you");
    EXPECT_EQ(messages.message(THANKS)->message_folder_id(), TEAM);
    // The browser showing Team gets no row for THANKS from the move, since the move's answer does
    // not hold the whole listing; the browser listing every message keeps its row with the
    // subject.
    EXPECT_EQ(team.row(THANKS), nullptr);
    ASSERT_NE(root.row(THANKS), nullptr);
    EXPECT_EQ(root.list().getMessage(root.row(THANKS)).message_subject(), "Thank you");

    // Bob's message out of the root folder: alice's copy moves, and the team list drops a message that leaves it.
    bus.clear();
    root.view->moveMessage(root.list().getMessage(root.row(WELCOME)), TEAM);
    // A received copy moves through the copy update (66, minor -25), carrying the message id,
    // alice's user id and the new folder; the fake server's recipient row now names TEAM.
    const auto copies = sent<brv::data::UpdateMessageUserRequest>(66, -25);
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].message().message_user_message_id(), WELCOME);
    EXPECT_EQ(copies[0].message().message_user_user_id(), ALICE);
    EXPECT_EQ(copies[0].message().message_user_message_folder_id(), TEAM);
    EXPECT_EQ(messages.recipientRow(WELCOME, ALICE)->first, TEAM);
    ASSERT_NE(root.row(WELCOME), nullptr);
    EXPECT_EQ(root.list().getMessage(root.row(WELCOME)).message_user_message_folder_id(), TEAM);
    // A message moved out of the folder a list shows leaves that list.
    team.view->moveMessage(team.list().getMessage(team.row(MEETING)), ALICE_ROOT);
    EXPECT_EQ(team.row(MEETING), nullptr);

    // A move into the folder the message lies in sends nothing.
    bus.clear();
    // BUDGET already lies in alice's root, so the move sends nothing.
    root.view->moveMessage(root.list().getMessage(root.row(BUDGET)), ALICE_ROOT);
    EXPECT_TRUE(bus.requests().empty());
}

TEST_F(MessageBrowserViewTest, DeletesOwnMessagesAndReceivedCopiesInEveryBrowser)
{
    Browser asking(bus);
    Browser other(bus);
    asking.clickRoot();
    other.clickRoot();
    ModalDialogDriver driver;
    ModalDialogDriver::ShownMessageBox shown;
    driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    // Deleting her own message sends 15 with its id, alice's id and its subject, and asks with the
    // subject as informative text; the row goes from both browsers.
    asking.view->deleteMessage(asking.list().getMessage(asking.row(MEETING)));
    EXPECT_EQ(shown.seenInformativeText, "Team meeting notes");
    const auto deleted = sent<brv::data::DeleteMessageRequest>(15);
    ASSERT_EQ(deleted.size(), 1U);
    EXPECT_EQ(deleted[0].message_id(), MEETING);
    EXPECT_EQ(deleted[0].message_user_id(), ALICE);
    EXPECT_EQ(deleted[0].message_subject(), "Team meeting notes");
    EXPECT_EQ(asking.row(MEETING), nullptr);
    EXPECT_EQ(other.row(MEETING), nullptr);

    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    asking.view->deleteMessage(asking.list().getMessage(asking.row(BUDGET)));
    // A received copy is deleted through 16 with the message id and alice's id; no further 15 is
    // sent, and the other browser loses BUDGET too.
    const auto copies = sent<brv::data::DeleteMessageUserRequest>(16);
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].message_user_message_id(), BUDGET);
    EXPECT_EQ(copies[0].message_user_user_id(), ALICE);
    EXPECT_TRUE(sent<brv::data::DeleteMessageRequest>(15).size() == 1U);
    EXPECT_EQ(other.row(BUDGET), nullptr);
    // Nothing is selected in the other browser: it offers what works on the listed folder.
    EXPECT_EQ(other.view->getMode(), other.view->modeMessagesSelected());

    // Another user taken off a message in an editor is not alice's copy going.
    brv::data::DeleteMessageUserRequest recipient;
    // A delete reply for user 3's copy of WELCOME, as an editor removing a recipient would get;
    // the browsers must not take it as alice's copy going.
    recipient.set_message_user_message_id(WELCOME);
    recipient.set_message_user_user_id(3);
    // The reply is built by an immediately called lambda; return code 1 reports success, so only
    // the user id keeps the row.
    emit bus.deliverReply(16, 1, recipient.SerializeAsString(), 0, 0, [] {
        brv::data::DeleteMessageUserReply reply;
        reply.set_return_code(1);
        return reply.SerializeAsString();
    }());
    EXPECT_NE(other.row(WELCOME), nullptr);

    // Cancel sends nothing.
    bus.clear();
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Cancel));
    asking.view->deleteMessage(asking.list().getMessage(asking.row(WELCOME)));
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(bus.requests().empty());
}

// A listed message without an id is filed under 0; a move rewrites its records, which then carry the null id. Its
// row must leave the index when it leaves the list, so that no later reply about the message reaches a freed row.
TEST_F(MessageBrowserViewTest, AMessageWithoutAnIdLeavesTheIndexWithItsRow)
{
    // The fake server answers the own-message request with a single message without an id, in
    // Team; the received-copy request still gets the demo's answer.
    server.handle(50, 1, [](const testsupport::FakeRequest&) {
        brv::data::SelectMessageReply reply;
        brv::data::Message& message = *reply.add_message();
        message.set_message_user_id(ALICE);
        message.set_message_folder_id(TEAM);
        message.set_message_subject("Without an id");
        return testsupport::FakeReply { 0, 0, reply.SerializeAsString() };
    });
    // A reply with return code 1, so the move and the delete of the message without an id succeed.
    const auto done = [](auto reply) {
        reply.set_return_code(1);
        return testsupport::FakeReply { 0, 0, reply.SerializeAsString() };
    };
    server.handle(65, -25, [done](const testsupport::FakeRequest&) { return done(brv::data::UpdateMessageReply()); });
    server.handle(15, 1, [done](const testsupport::FakeRequest&) { return done(brv::data::DeleteMessageReply()); });
    Browser browser(bus);
    browser.clickRoot();
    browser.clickFolder(TEAM);
    // With no id set, the row is filed under id 0.
    ASSERT_NE(browser.row(0), nullptr);
    const brv::data::Message listed = browser.list().getMessage(browser.row(0));
    EXPECT_FALSE(listed.has_message_id());

    // Out of the folder the list shows: the row goes, and so does its entry.
    browser.view->moveMessage(listed, ALICE_ROOT);
    // The list shows Team; moving the message to the root removes the row, and the lookup by 0
    // finds nothing, so the index has dropped it.
    EXPECT_EQ(browser.row(0), nullptr);
    EXPECT_EQ(browser.list().topLevelItemCount(), 0);
    // Later replies about the message find no row: moved again, then deleted.
    browser.view->moveMessage(listed, ALICE_ROOT);
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    browser.view->deleteMessage(listed);
    EXPECT_TRUE(driver.done());
    // Both moves and the delete reach the server, and the list stays empty: replies about id 0
    // find no row.
    EXPECT_EQ(sent<brv::data::UpdateMessageRequest>(65, -25).size(), 2U);
    EXPECT_EQ(sent<brv::data::DeleteMessageRequest>(15).size(), 1U);
    EXPECT_EQ(browser.row(0), nullptr);
    EXPECT_EQ(browser.list().topLevelItemCount(), 0);

    // The list's own clearing empties the index too.
    browser.clickFolder(TEAM);
    ASSERT_NE(browser.row(0), nullptr);
    // Clicking Team lists the message again; the list's own clear empties the index with the rows.
    browser.list().clear();
    EXPECT_EQ(browser.row(0), nullptr);
}

TEST_F(MessageBrowserViewTest, OpensMessagesAndClearsTheUnreadMarkOnce)
{
    Browser browser(bus);
    browser.clickRoot();
    browser.clickRow(WELCOME);
    bus.clear();
    // Double-clicking a received copy asks for a reader, not an editor, and the message handed
    // over carries its whole text in the chain cache.
    emit browser.list().itemDoubleClicked(browser.row(WELCOME), 0);
    const auto opened = sent<brv::data::OpenMessageRequest>(common::opcode::OPEN_MESSAGE_READER);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].message().message_id(), WELCOME);
    // A received copy carries the whole text for the reader.
    EXPECT_THAT(opened[0].message().message_chain_cache(), testing::HasSubstr("Welcome to the team"));

    // Opening the unread copy sends one copy update (66) with properties 0; the fake server stores
    // it, the row loses its bold, and the row is not marked modified.
    browser.view->handleOpenMessage(opened[0].message());
    const auto read = sent<brv::data::UpdateMessageUserRequest>(66);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].message().message_user_message_id(), WELCOME);
    EXPECT_EQ(read[0].message().message_user_properties(), 0U);
    EXPECT_EQ(messages.recipientRow(WELCOME, ALICE)->second, 0U);
    EXPECT_FALSE(browser.row(WELCOME)->font(MessageBrowserMainPaneTreeWidget::SubjectColumn).bold());
    EXPECT_FALSE(browser.list().isMessageModified(browser.row(WELCOME)));

    // Opened again, the copy is already read, so no second update is sent.
    browser.view->handleOpenMessage(browser.list().getMessage(browser.row(WELCOME)));
    EXPECT_EQ(sent<brv::data::UpdateMessageUserRequest>(66).size(), 1U);

    // Alice's own message opens in the editor.
    browser.clickRow(THANKS);
    emit browser.list().itemDoubleClicked(browser.row(THANKS), 0);
    EXPECT_EQ(sent<brv::data::OpenMessageRequest>(common::opcode::OPEN_MESSAGE_EDITOR).size(), 1U);
}

TEST_F(MessageBrowserViewTest, SearchesTheChosenFolderAndOpensTheChosenMessages)
{
    Browser browser(bus);
    browser.clickRoot();
    browser.clickFolder(TEAM);
    bus.clear();
    ModalDialogDriver driver;
    // The dialog searches the folder chosen in the pane (Team), finds its one message, and Open
    // sends an editor request for MEETING.
    driver.expect([](QWidget* widget) {
        auto* dialog = qobject_cast<MessageSearchDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->searchButton()->click();
        auto* results = dialog->findChild<QTableWidget*>();
        ASSERT_EQ(results->rowCount(), 1);
        results->selectRow(0);
        dialog->openButton()->click();
    });
    browser.view->searchMessages();
    EXPECT_TRUE(driver.done());
    const auto opened = sent<brv::data::OpenMessageRequest>(common::opcode::OPEN_MESSAGE_EDITOR);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].message().message_id(), MEETING);

    // Nothing chosen in the folder pane: no search.
    browser.folders().clearSelection();
    // Nothing is selected in the folder pane: no dialog handler is queued for this call.
    browser.view->searchMessages();
}

// A search whose exchange fails or whose answer cannot be read lists nothing and says so; the next search that
// succeeds lists its rows and the line goes.
TEST_F(MessageBrowserViewTest, ASearchThatFailsSaysSoInsteadOfListingNothing)
{
    // Held for the whole test, over every stalled case below.
    const testsupport::ShortStalls shortStalls;
    using Fault = testsupport::FakeFault;
    // requests is how many requests reached the server before the search stopped: one when the
    // first exchange fails, and two when the received copies (51), asked for second, cannot be
    // read.
    const struct
    {
        const char* name;
        Fault fault;
        int garbled;
        std::size_t requests;
    } cases[] = {
        { "connection closed", Fault::of(Fault::Kind::CloseBeforeAnswer), 0, 1 },
        { "stalled", Fault::of(Fault::Kind::StallBeforeAnswer), 0, 1 },
        { "own messages garbled", Fault {}, 50, 1 },
        { "received copies garbled", Fault {}, 51, 2 },
    };
    MessageSearchDialog dialog(ALICE_ROOT, ALICE, nullptr);
    const QTableWidget* results = dialog.findChild<QTableWidget*>();
    // The same dialog runs every case, so each must leave it ready for the next search.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.garbled != 0) {
            garble(each.garbled);
        }
        // Fault {} is no fault; set after garble, it leaves only the garbled reply in the garbled
        // cases.
        server.setFault(each.fault);
        server.clearRequests();
        dialog.searchButton()->click();
        EXPECT_EQ(server.requestCount(), each.requests);
        EXPECT_EQ(results->rowCount(), 0);
        EXPECT_FALSE(dialog.failureLabel()->isHidden());
        EXPECT_EQ(dialog.failureLabel()->text(), MessageSearchDialog::tr("SearchNotCompleted"));

        // The fault is cleared and the server taught the demo anew, which also replaces the
        // garbled handler; the next search lists the three messages of alice's root and hides the
        // failure line.
        server.setFault(Fault {});
        messages.teach(server);
        dialog.searchButton()->click();
        EXPECT_EQ(results->rowCount(), 3);
        EXPECT_TRUE(dialog.failureLabel()->isHidden());
    }
}

// The demo server filters as the server's SQL does: every predicate on the sender and subject counts, and a like
// pattern must cover the whole text.
TEST_F(MessageBrowserViewTest, TheDemoSearchFiltersBySenderAndSubjectAsTheServerDoes)
{
    // FROM and SUBJECT are the criterion's subject values and also the result columns read below;
    // the predicates are the criterion's predicate values.
    constexpr int FROM = 0;
    constexpr int SUBJECT = 1;
    constexpr int EQUAL = 0;
    constexpr int NOT_EQUAL = 1;
    constexpr int LIKE = 2;
    constexpr int NOT_LIKE = 3;
    // "%Bob" matches "Marley, Bob"; "Welcome" without % finds nothing because a like pattern must
    // cover the whole subject. Found subjects are compared sorted.
    const struct
    {
        const char* name;
        int subject;
        int predicate;
        QString text;
        QStringList found;
    } cases[] = {
        { "sender equal", FROM, EQUAL, "Marley, Bob", { "Welcome aboard" } },
        { "sender not equal", FROM, NOT_EQUAL, "Marley, Bob", { "Budget <draft>", "Thank you" } },
        { "sender like", FROM, LIKE, "%Bob", { "Welcome aboard" } },
        { "sender not like", FROM, NOT_LIKE, "%Bob", { "Budget <draft>", "Thank you" } },
        { "subject like a part", SUBJECT, LIKE, "Welcome", {} },
        { "subject like a prefix", SUBJECT, LIKE, "Welcome%", { "Welcome aboard" } },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MessageSearchDialog dialog(ALICE_ROOT, ALICE, nullptr);
        // The first row of the criteria model is the single criterion; its subject, predicate and
        // text go in through their roles.
        QStandardItemModel* model = dialog.findChild<MessageSearchTableView*>()->getStandardItemModel();
        const QModelIndex criterion = model->index(0, 0);
        model->setData(criterion, each.subject, SearchTableView::SUBJECT_ROLE);
        model->setData(criterion, each.predicate, SearchTableView::PREDICATE_ROLE);
        model->setData(criterion, each.text, SearchTableView::TEXT_ROLE);
        dialog.searchButton()->click();
        const QTableWidget* results = dialog.findChild<QTableWidget*>();
        QStringList subjects;
        for (int row = 0; row < results->rowCount(); ++row) {
            subjects << results->item(row, SUBJECT)->text();
        }
        subjects.sort();
        EXPECT_EQ(subjects, each.found);
    }
}

// Every action on "the selected message" works on the row the user sees selected, and is offered exactly while
// there is one: after a click, a right-click, the permissions shown and hidden, and rows that go.
TEST_F(MessageBrowserViewTest, TheMessageActionsFollowTheRowTheUserSeesSelected)
{
    Browser browser(bus);
    Browser other(bus);
    MessageBrowserView& view = *browser.view;
    // The view is shown and exposed, so the mouse press and visualItemRect below act on real
    // geometry.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    browser.clickRoot();
    other.clickRoot();
    ModalDialogDriver driver;
    // The subject that Delete asks about (the question is cancelled), or nothing when Delete is not offered.
    const auto deleteAsksAbout = [&view, &driver]() -> QString {
        if (!view.deleteMessageAction()->isEnabled()) {
            return QString();
        }
        ModalDialogDriver::ShownMessageBox shown;
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Cancel));
        view.deleteMessageAction()->trigger();
        EXPECT_TRUE(driver.done());
        return shown.seenInformativeText;
    };
    // The subject of the row shown selected, or an empty string when none is.
    const auto selectedSubject = [&browser] {
        const QTreeWidgetItem* row = browser.list().selectedMessageItem();
        return row == nullptr ? QString() : row->text(MessageBrowserMainPaneTreeWidget::SubjectColumn);
    };
    EXPECT_EQ(deleteAsksAbout(), QString());

    browser.clickRow(THANKS);
    EXPECT_EQ(deleteAsksAbout(), "Thank you");
    EXPECT_TRUE(view.editMessageAction()->isEnabled());

    // Shown and hidden again, the permissions leave Delete with what is visibly selected, if anything.
    view.viewPermissionsAction()->trigger();
    view.viewPermissionsAction()->trigger();
    EXPECT_EQ(deleteAsksAbout(), selectedSubject());
    EXPECT_EQ(view.editMessageAction()->isEnabled(), !selectedSubject().isEmpty());

    // A check row that closing hides is no longer selected: nothing is offered for it.
    view.viewPermissionsAction()->trigger();
    // The first permission row of THANKS; clicking it still leaves Delete on the message itself.
    QTreeWidgetItem* check = browser.row(THANKS)->child(0)->child(0);
    browser.list().setCurrentItem(check);
    emit browser.list().itemClicked(check, 0);
    EXPECT_EQ(deleteAsksAbout(), "Thank you");
    view.viewPermissionsAction()->trigger();
    // Hiding the permissions deselects the check row; Delete, Edit and Save are then off, and the
    // list's own delete and edit slots send nothing.
    EXPECT_TRUE(browser.list().selectedItems().isEmpty());
    EXPECT_EQ(deleteAsksAbout(), QString());
    EXPECT_FALSE(view.editMessageAction()->isEnabled());
    EXPECT_FALSE(view.saveAction()->isEnabled());
    bus.clear();
    browser.list().deleteMessage();
    browser.list().editMessage();
    EXPECT_TRUE(bus.requests().empty());

    // A right-click before any left-click selects the row, and its menu offers what works on it.
    const QPoint budget(
        browser.list().viewport()->width() / 2, browser.list().visualItemRect(browser.row(BUDGET)).center().y());
    // A right-click on BUDGET before any left-click.
    QTest::mousePress(browser.list().viewport(), Qt::RightButton, Qt::NoModifier, budget);
    QStringList entries;
    ModalDialogDriver::ShownMessageBox asked;
    testsupport::PopupMenuDriver menus;
    // The popup driver records the menu's entries and chooses Delete; the confirmation that
    // follows is cancelled and read.
    menus.expect(testsupport::PopupMenuDriver::Choose(MessageBrowserView::tr("DeleteMessage"), &entries));
    driver.expect(ModalDialogDriver::ReadMessageBox(&asked, QMessageBox::Cancel));
    // The context menu event is sent by hand at the same point, as the press itself does not open
    // the menu here.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, budget, browser.list().viewport()->mapToGlobal(budget));
    QApplication::sendEvent(browser.list().viewport(), &menuEvent);
    EXPECT_TRUE(menus.done());
    EXPECT_TRUE(driver.done());
    // The menu offers Save (disabled, as nothing is modified), Edit and Delete, and Delete asks
    // about BUDGET, the right-clicked row.
    EXPECT_THAT(entries,
        testing::ElementsAre(Linguist::tr("Save") + " (disabled)", MessageBrowserView::tr("EditMessage"),
            MessageBrowserView::tr("DeleteMessage")));
    EXPECT_EQ(asked.seenInformativeText, "Budget <draft>");

    // Another browser deletes a message: every list that loses a row clears its selection, and offers nothing for
    // a message any more.
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    // The other browser deletes WELCOME; this browser loses the row and clears its selection, so
    // Delete is off and Refresh is on.
    other.view->deleteMessage(other.list().getMessage(other.row(WELCOME)));
    EXPECT_EQ(browser.row(WELCOME), nullptr);
    EXPECT_EQ(deleteAsksAbout(), QString());
    EXPECT_TRUE(view.refreshAction()->isEnabled());

    // The selected row goes: nothing is offered for it, and Refresh is there again.
    browser.clickRow(BUDGET);
    // The selected row itself is deleted through the action; afterwards both browsers offer
    // Refresh and this one is back in modeMessagesSelected.
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    view.deleteMessageAction()->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(browser.row(BUDGET), nullptr);
    EXPECT_EQ(deleteAsksAbout(), QString());
    EXPECT_TRUE(view.refreshAction()->isEnabled());
    EXPECT_TRUE(other.view->refreshAction()->isEnabled());
    EXPECT_EQ(view.getMode(), view.modeMessagesSelected());
}

// A deleted folder that a browser showed leaves it with "Messages" chosen and listed; the options list the chosen
// item anew under the new choice.
TEST_F(MessageBrowserViewTest, AfterADeletedFolderOrNewOptionsTheListShowsWhatTheServerHolds)
{
    // Folder 900 is empty, so its delete succeeds; browser shows it, and other shows Team.
    messages.addFolder(900, ALICE, ALICE_ROOT, "Empty");
    Browser browser(bus);
    Browser other(bus);
    browser.clickRoot();
    other.clickRoot();
    browser.clickFolder(900);
    other.clickFolder(TEAM);
    EXPECT_TRUE(browser.listedIds().empty());

    DeleteEmptyFolder(browser);
    // The relisting of "Messages" runs later through the event loop, so the test waits for rows
    // instead of checking at once.
    ASSERT_TRUE(Eventually([&browser] { return browser.list().topLevelItemCount() > 0; }));
    EXPECT_THAT(browser.listedIds(), testing::ElementsAre(BUDGET, MEETING, THANKS, WELCOME));
    EXPECT_EQ(browser.folders().getSelectedTreeWidgetItem(), browser.folders().rootItem());
    EXPECT_EQ(browser.folderNames(), QStringList { "Team" });
    EXPECT_EQ(browser.view->getMode(), browser.view->modeMessagesSelected());
    // The other browser keeps its own choice and list.
    EXPECT_EQ(other.folders().getSelectedTreeWidgetItem(), other.folders().findMessageFolderItem(TEAM));
    EXPECT_THAT(other.listedIds(), testing::ElementsAre(MEETING));

    // Only what lies in the root itself, at once; and every message again.
    ModalDialogDriver driver;
    // Queues a handler that picks the given display choice in the options dialog and accepts it;
    // each toolsOptions call then lists the chosen item anew at once.
    const auto choose = [&driver](int mode) {
        driver.expect([mode](QWidget* widget) {
            auto* dialog = qobject_cast<MessageBrowserOptionsDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->getGeneralTab()->getButtonGroup()->button(mode)->click();
            dialog->getOkPushButton()->click();
        });
    };
    choose(MessageBrowserOptionsDialog::SHOW_MESSAGES_NOT_IN_FOLDERS);
    browser.view->toolsOptions();
    EXPECT_THAT(browser.listedIds(), testing::ElementsAre(BUDGET, THANKS, WELCOME));
    choose(MessageBrowserOptionsDialog::SHOW_ALL_MESSAGES);
    browser.view->toolsOptions();
    EXPECT_THAT(browser.listedIds(), testing::ElementsAre(BUDGET, MEETING, THANKS, WELCOME));
    // Cancel changes nothing and lists nothing anew.
    bus.clear();
    driver.expect(ModalDialogDriver::Reject());
    browser.view->toolsOptions();
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(bus.requests().empty());
}

// Every browser that showed a deleted folder lists "Messages" anew, each once no exchange waits: the second one's
// listing does not start inside the first one's wait, where it would fail and say the list is not known.
TEST_F(MessageBrowserViewTest, BrowsersThatShowedADeletedFolderListOneAfterTheOther)
{
    // Both browsers show folder 900, so both must relist "Messages" when it goes.
    messages.addFolder(900, ALICE, ALICE_ROOT, "Empty");
    Browser first(bus);
    Browser second(bus);
    for (const Browser* browser : { &first, &second }) {
        browser->clickRoot();
        browser->clickFolder(900);
    }
    // From here every exchange waits on a thread of its own while the queued calls and timers run, as in the client.
    const testsupport::ThreadWaiter waiter(
        [](pid_t, const std::function<void()>&) { QCoreApplication::processEvents(); });
    // From here each exchange waits on its own thread while the waiter's callback processes
    // events; the second browser's relisting must not start inside the first one's wait.
    DeleteEmptyFolder(first);
    for (const Browser* browser : { &first, &second }) {
        SCOPED_TRACE(browser == &first ? "the deleting browser" : "the other browser");
        // Four rows, an empty note and the root chosen in each browser; a listing started inside
        // another wait would fail and leave the not-listed note.
        EXPECT_TRUE(Eventually([browser] { return browser->list().topLevelItemCount() == 4; }));
        EXPECT_TRUE(browser->list().note().isEmpty());
        EXPECT_EQ(browser->folders().getSelectedTreeWidgetItem(), browser->folders().rootItem());
    }
}

// Another client deletes a message folder that this browser still shows: the server's key refuses a message made in
// it or moved to it, and so does the demo server. The browser says that the server refused, and the list of every
// message shows nothing new at the top level.
TEST_F(MessageBrowserViewTest, AMessageMadeInOrMovedToAFolderDeletedElsewhereIsRefused)
{
    useEnglishTexts();
    messages.addFolder(900, ALICE, ALICE_ROOT, "Empty");
    Browser browser(bus);
    browser.clickRoot();
    const std::vector<int> listed = browser.listedIds();
    // The other client's delete, straight to the server.
    brv::data::DeleteMessageFolderRequest remove;
    // The delete goes to the server through serverexchange, not the bus, so the browser hears
    // nothing and still lists folder 900.
    remove.set_message_folder_id(900);
    brv::data::DeleteMessageFolderReply deleted;
    ASSERT_TRUE(serverexchange::Exchange(14, remove, deleted));
    ASSERT_NE(deleted.return_code(), 0);
    ASSERT_NE(browser.folders().findMessageFolderItem(900), nullptr);

    // Only a new message asks for a subject before it is sent; the moves go straight to the
    // server. Each change ends in one message box.
    const struct
    {
        const char* name;
        bool asksForASubject;
        std::function<void()> change;
    } rows[] = {
        { "a new message", true, [&browser] { browser.view->newMessage(900); } },
        { "a move of her own message", false,
            [&browser] { browser.view->moveMessage(browser.list().getMessage(browser.row(THANKS)), 900); } },
        { "a move of her received copy", false,
            [&browser] { browser.view->moveMessage(browser.list().getMessage(browser.row(WELCOME)), 900); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ModalDialogDriver driver;
        if (row.asksForASubject) {
            driver.expect([](QWidget* widget) {
                auto* dialog = qobject_cast<CreateMessageDialog*>(widget);
                ASSERT_NE(dialog, nullptr);
                QTest::keyClicks(dialog->generalTab()->subjectLineEdit(), "Lunch");
                dialog->okPushButton()->click();
            });
        }
        ModalDialogDriver::ShownMessageBox shown;
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        row.change();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(shown.text, "The server refused the change.");
    }
    // Nothing changed on the fake server, and a reload lists the same ids as before the refusals.
    EXPECT_EQ(messages.message(THANKS)->message_folder_id(), ALICE_ROOT);
    EXPECT_EQ(messages.recipientRow(WELCOME, ALICE)->first, ALICE_ROOT);
    browser.clickRoot();
    EXPECT_EQ(browser.listedIds(), listed);
}

// The server keeps folder names unique among a user's folders in one parent; the asking browser says so, once,
// and no browser shows a folder that was not made or renamed.
TEST_F(MessageBrowserViewTest, ANameTakenInTheRootFolderIsRefusedAndSaidOnce)
{
    // The English texts are loaded, so the refusals below are compared as plain sentences.
    useEnglishTexts();
    Browser asking(bus);
    Browser other(bus);
    asking.clickRoot();
    other.clickRoot();
    // The count of folders held by the fake server, so that a refused insert can be shown to have
    // made nothing.
    const auto folderCount = [this] { return messages.folders().size(); };
    const std::size_t before = folderCount();
    ModalDialogDriver driver;
    ModalDialogDriver::ShownMessageBox shown;
    driver.expect(ModalDialogDriver::TypeAndAccept("Team"));
    driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    asking.view->newMessageFolder(ALICE_ROOT);
    EXPECT_TRUE(driver.done());
    // Two widgets: the name dialog and the refusal box, and only in the asking browser.
    EXPECT_EQ(driver.handledCount(), 2);
    EXPECT_EQ(shown.seenText, "A message folder named 'Team' already exists.");
    EXPECT_EQ(folderCount(), before);
    EXPECT_EQ(asking.folderNames(), QStringList { "Team" });
    EXPECT_EQ(other.folderNames(), QStringList { "Team" });

    // Bob's folder of a name is no clash in alice's root; a rename onto a taken name is refused like a new one.
    driver.expect(ModalDialogDriver::TypeAndAccept("Projects"));
    asking.view->newMessageFolder(ALICE_ROOT);
    EXPECT_EQ(asking.folderNames(), (QStringList { "Team", "Projects" }));
    // Projects is the second folder under the root; its record is the one the renames send.
    const QTreeWidgetItem* projects = asking.folders().rootItem()->child(1);
    const auto folder = projects->data(0, MessageFolderRecordRole).value<brv::data::MessageFolder>();
    driver.expect(ModalDialogDriver::TypeAndAccept("Team"));
    driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    // Renaming Projects to Team is refused like a new Team; neither browser shows a second Team.
    asking.view->editMessageFolder(folder);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown.seenText, "A message folder named 'Team' already exists.");
    EXPECT_EQ(asking.folderNames(), (QStringList { "Team", "Projects" }));
    EXPECT_EQ(other.folderNames(), (QStringList { "Team", "Projects" }));
    // Its own name again is no clash either.
    driver.expect(ModalDialogDriver::TypeAndAccept("Projects"));
    asking.view->editMessageFolder(folder);
    EXPECT_TRUE(driver.done());
    // Six widgets in all: two for the taken name, one for Projects, two for the refused rename,
    // and one for the rename to its own name, which shows no refusal.
    EXPECT_EQ(driver.handledCount(), 6);
}

// A folder name is taken without white space at either end, as the document browser and the user groups take
// one: a name of blanks is none, and a padded taken name is refused as the name itself.
TEST_F(MessageBrowserViewTest, FolderNamesAreTrimmedBeforeTheyAreSentAndCompared)
{
    // English texts, so the refusal is read as a sentence.
    useEnglishTexts();
    Browser browser(bus);
    browser.clickRoot();
    // Reads the second folder's record anew each time, so after the padded rename it is Plans.
    const auto projects = [&browser] {
        return browser.folders()
            .rootItem()
            ->child(1)
            ->data(0, MessageFolderRecordRole)
            .value<brv::data::MessageFolder>();
    };
    ModalDialogDriver driver;
    // sent lists the names that reached the server, none for blanks; refusal is the box text, or
    // empty when no box is expected.
    const struct
    {
        const char* name;
        QString typed;
        bool rename; // of "Projects", made by the first row
        std::vector<std::string> sent;
        QString refusal;
        QStringList listed;
    } cases[] = {
        { "a new padded name", "  Projects\t", false, { "Projects" }, {}, { "Team", "Projects" } },
        { "blanks only", "   ", false, {}, {}, { "Team", "Projects" } },
        { "a padded taken name", " Team ", false, { "Team" }, "A message folder named 'Team' already exists.",
            { "Team", "Projects" } },
        { "a rename onto a padded taken name", "Team  ", true, { "Team" },
            "A message folder named 'Team' already exists.", { "Team", "Projects" } },
        { "a padded rename", " Plans ", true, { "Plans" }, {}, { "Team", "Plans" } },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        bus.clear();
        driver.expect(ModalDialogDriver::TypeAndAccept(each.typed));
        ModalDialogDriver::ShownMessageBox shown;
        if (!each.refusal.isEmpty()) {
            driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        }
        std::vector<std::string> sentNames;
        if (each.rename) {
            browser.view->editMessageFolder(projects());
            for (const auto& request : sent<brv::data::UpdateMessageFolderRequest>(64)) {
                sentNames.push_back(request.message_folder().message_folder_name());
            }
        } else {
            browser.view->newMessageFolder(ALICE_ROOT);
            for (const auto& request : sent<brv::data::InsertMessageFolderRequest>(29)) {
                sentNames.push_back(request.message_folder().message_folder_name());
            }
        }
        // The name sent is the trimmed one, and a padded taken name is refused as the name itself.
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(sentNames, each.sent);
        EXPECT_EQ(shown.seenText, each.refusal);
        EXPECT_EQ(browser.folderNames(), each.listed);
    }

    // The demo server refuses a padded taken name too, as the server's unique name does, whoever sends it.
    brv::data::InsertMessageFolderRequest padded;
    // A request straight from the dispatcher, not through the browser, so the name reaches the
    // server untrimmed.
    padded.mutable_message_folder()->set_message_folder_user_id(ALICE);
    padded.mutable_message_folder()->set_message_folder_parent_id(ALICE_ROOT);
    padded.mutable_message_folder()->set_message_folder_name(" Team\t");
    const std::string bytes = padded.SerializeAsString();
    // A MessageDispatcher built from the major, minor and bytes sends them to the server the
    // fixture set up.
    MessageDispatcher dispatcher(29, 1, bytes);
    ASSERT_TRUE(dispatcher.dispatch());
    brv::data::InsertMessageFolderReply reply;
    ASSERT_TRUE(reply.ParseFromString(dispatcher.getReply()));
    // The server refuses with return code 0 and the unique violation diagnostic.
    EXPECT_EQ(reply.return_code(), 0);
    EXPECT_EQ(reply.sql_diag_rec().sqlc(), brv::data::SQLC_UNIQUE_VIOLATION);
}

// A subject or folder name is the user's text: every question about it shows it as typed, not as markup.
TEST_F(MessageBrowserViewTest, QuestionsShowSubjectsAndFolderNamesAsTyped)
{
    // Markup, an ampersand and quotes in a subject, and markup in a folder name; each question
    // must show them as typed.
    const std::string subject = "Project <b>update</b> & \"Q4\"";
    const std::string name = "R&D <i>only</i>";
    messages.addMessage(30, ALICE, ALICE_ROOT, subject, "<p>body</p>", "2026-12-06 10:00:00");
    messages.addFolder(900, ALICE, ALICE_ROOT, name);
    messages.addMessage(31, ALICE, ALICE_ROOT, "Fish & chips", "<p>body</p>", "2026-12-06 11:00:00");
    Browser browser(bus);
    browser.clickRoot();
    ModalDialogDriver driver;
    ModalDialogDriver::ShownMessageBox shown;
    // Queues a handler that reads the next box and answers it with the given button.
    const auto read = [&driver, &shown](QMessageBox::StandardButton button) {
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, button));
    };
    // seen is the informative text of the question; in the Save All case the subjects are joined
    // by a new line, Fish & chips first.
    const struct
    {
        const char* name;
        std::function<void()> ask;
        std::string seen;
    } cases[] = {
        { "delete a message",
            [&] {
                read(QMessageBox::Cancel);
                browser.view->deleteMessage(browser.list().getMessage(browser.row(30)));
            },
            subject },
        { "delete a message with an ampersand only",
            [&] {
                read(QMessageBox::Cancel);
                browser.view->deleteMessage(browser.list().getMessage(browser.row(31)));
            },
            "Fish & chips" },
        { "delete a folder",
            [&] {
                read(QMessageBox::Cancel);
                browser.view->deleteMessageFolder(browser.folders()
                                                      .findMessageFolderItem(900)
                                                      ->data(0, MessageFolderRecordRole)
                                                      .value<brv::data::MessageFolder>());
            },
            name },
        { "save the permissions of several",
            [&] {
                // Each message's Print check is set and updateMessageItem marks the row modified,
                // so Save All has two messages to list.
                for (const int id : { 30, 31 }) {
                    browser.row(id)->setExpanded(true);
                    browser.row(id)->child(0)->child(4)->setCheckState(0, Qt::Checked);
                    browser.list().updateMessageItem(browser.row(id), 0);
                }
                read(QMessageBox::No);
                browser.view->saveAllMessages();
            },
            "Fish & chips\n" + subject },
    };
    // Each case queues its handler inside ask, and every question is answered without changing
    // anything.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.ask();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(shown.seenInformativeText.toStdString(), each.seen);
    }
}

// A load that fails (no answer, a stall, a reply that cannot be read) stops at that request and says that the
// list is not known instead of showing an empty or partial one; a change that fails says so in the asking browser.
TEST_F(MessageBrowserViewTest, AFailedLoadSaysTheListIsNotKnownAndAFailedChangeSaysSo)
{
    // Held for the whole test, over the stalled cases below.
    const testsupport::ShortStalls shortStalls;
    using Fault = testsupport::FakeFault;
    // sent is the majors that reach the bus before the load stops; foldersKnown says whether the
    // folder request (49) succeeded, and with it whether the folder pane has no note and lists
    // folders.
    const struct
    {
        const char* name;
        Fault fault;
        int garbled; // the major whose reply cannot be read, or 0
        std::vector<int> sent;
        bool foldersKnown;
    } loads[] = {
        { "connection closed", Fault::of(Fault::Kind::CloseBeforeAnswer), 0, { 49 }, false },
        { "stalled", Fault::of(Fault::Kind::StallBeforeAnswer), 0, { 49 }, false },
        { "wrong tag", Fault::of(Fault::Kind::WrongTag), 0, { 49 }, false },
        { "own messages garbled", Fault {}, 50, { 49, 50 }, true },
        { "received copies garbled", Fault {}, 51, { 49, 50, 51 }, true },
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        // Each case teaches the server anew, replacing the previous case's garbled handler, before
        // its browsers are made.
        messages.teach(server);
        Browser browser(bus);
        Browser other(bus);
        other.clickRoot();
        // The other browser loaded before the fault, so it shows four rows that the failure must
        // leave alone.
        if (load.garbled != 0) {
            garble(load.garbled);
        }
        server.setFault(load.fault);
        bus.clear();
        browser.clickRoot();
        // The load stops at the failing request: a failed folder request sends nothing more, and
        // garbled own messages stop before 51.
        EXPECT_EQ(majors(), load.sent);
        EXPECT_EQ(browser.list().topLevelItemCount(), 0);
        EXPECT_EQ(browser.list().note(), MessageBrowserView::tr("MessagesNotListed"));
        // The list always says its messages are not known; the folder pane says so only when the
        // folder request failed.
        EXPECT_EQ(browser.folders().note().isEmpty(), load.foldersKnown);
        EXPECT_EQ(browser.folderNames().isEmpty(), !load.foldersKnown);
        EXPECT_TRUE(browser.view->refreshAction()->isEnabled());
        EXPECT_EQ(other.list().topLevelItemCount(), 4); // only the asking browser is concerned
        EXPECT_TRUE(other.list().note().isEmpty());

        // Once the server answers again, Refresh lists it all and the notes go.
        server.setFault(Fault {});
        messages.teach(server);
        // The root is made current so that Refresh relists it; with the fault gone, both notes
        // clear and Team shows again.
        browser.folders().setCurrentItem(browser.folders().rootItem());
        browser.view->refreshAction()->trigger();
        EXPECT_EQ(browser.list().topLevelItemCount(), 4);
        EXPECT_TRUE(browser.list().note().isEmpty());
        EXPECT_TRUE(browser.folders().note().isEmpty());
        EXPECT_EQ(browser.folderNames(), QStringList { "Team" });
    }

    // New browsers, both listing every message, for the table of failed changes.
    Browser asking(bus);
    Browser other(bus);
    asking.clickRoot();
    other.clickRoot();
    const brv::data::Message thanks = asking.list().getMessage(asking.row(THANKS));
    const brv::data::Message budget = asking.list().getMessage(asking.row(BUDGET));
    brv::data::MessageFolder team;
    team.set_message_folder_id(TEAM);
    team.set_message_folder_name("Team");
    ModalDialogDriver driver;
    // Each change with the questions it asks before reaching the server; every failure below is
    // tried on each change.
    const struct
    {
        const char* name;
        std::vector<ModalDialogDriver::Handler> questions;
        std::function<void()> change;
    } changes[] = {
        { "delete a message", { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) },
            [&] { asking.view->deleteMessage(thanks); } },
        { "delete a received copy", { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) },
            [&] { asking.view->deleteMessage(budget); } },
        { "move a message", {}, [&] { asking.view->moveMessage(thanks, TEAM); } },
        { "new folder", { ModalDialogDriver::TypeAndAccept("Archive") },
            [&] { asking.view->newMessageFolder(ALICE_ROOT); } },
        { "rename a folder", { ModalDialogDriver::TypeAndAccept("Crew") },
            [&] { asking.view->editMessageFolder(team); } },
        { "delete a folder", { ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok) },
            [&] { asking.view->deleteMessageFolder(team); } },
    };
    // A lost answer (no reply, or one that cannot be read) says that the change may or may not have been made; a
    // refusal says that the server refused it.
    const auto answerEveryChange = [this](const testsupport::FakeServer::Handler& answer) {
        // Every major that these changes send, at minor 1 and at the move minor, so that each
        // change meets the chosen answer.
        for (const int major : { 14, 15, 16, 29, 64, 65, 66 }) {
            for (const int minor : { 1, MessageBrowserView::MOVE_MINOR }) {
                server.handle(major, minor, answer);
            }
        }
    };
    useEnglishTexts();
    const QString unconfirmed = "The server's answer did not arrive or could not be read, so the change may or may "
                                "not have been made. Choose Refresh to see what the server holds.";
    const QString refused = MessageBrowserView::tr("ChangeNotAccepted");
    // connectionRefused keeps connections from reaching the server for the change; said is the
    // text that the final box must show.
    const struct
    {
        const char* name;
        std::function<void()> fail;
        QString said;
        bool connectionRefused = false; // as when the server is not running: nothing reaches it
    } failures[] = {
        { "connection refused", [] {}, unconfirmed, true },
        { "connection closed", [this] { server.setFault(Fault::of(Fault::Kind::CloseBeforeAnswer)); }, unconfirmed },
        { "refused", [&] { answerEveryChange(Refused); }, refused },
        { "reply unreadable", [&] { answerEveryChange(Unreadable); }, unconfirmed },
        // An empty reply: no new id, a return code of 0.
        { "nothing made", [&] { answerEveryChange(MadeNothing); }, refused },
    };
    // The failure is set once and holds for every change of the row, until the reset below.
    for (const auto& failure : failures) {
        failure.fail();
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(failure.name) + ": " + change.name);
            // A message that the server no longer holds is gone, as the delete asked.
            if (std::string(failure.name) == "nothing made" && std::string(change.name) == "delete a message") {
                continue;
            }
            // The change's own questions first, then the box that reports the failure, whose text
            // is kept.
            for (const auto& question : change.questions) {
                driver.expect(question);
            }
            QString title;
            QString text;
            driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
            const std::size_t requestsBefore = server.requestCount();
            {
                // The refusal lasts only while the change runs, so the checks after it talk to the
                // server again.
                std::optional<testsupport::RefusedConnections> refusing;
                if (failure.connectionRefused) {
                    refusing.emplace();
                }
                change.change();
            }
            EXPECT_TRUE(driver.done());
            EXPECT_EQ(text, failure.said);
            // With connections refused, no request reached the server.
            if (failure.connectionRefused) {
                EXPECT_EQ(server.requestCount(), requestsBefore);
            }
            // A failed change leaves both browsers as they were: four rows and only Team.
            for (const Browser* browser : { &asking, &other }) {
                EXPECT_EQ(browser->list().topLevelItemCount(), 4);
                EXPECT_EQ(browser->folderNames(), QStringList { "Team" });
            }
        }
        // The fault cleared and the demo taught anew, which replaces the answerEveryChange
        // handlers before the next failure.
        server.setFault(Fault {});
        messages.teach(server);
    }
}

TEST_F(MessageBrowserViewTest, TheManagerOpensBrowsersAndHandsOpenedCopiesToEach)
{
    // The component starts the client's manager objects without a parent; starting it also opens a
    // console window.
    ApplicationComponent component(nullptr);
    const auto browsers = [] {
        QList<MessageBrowserView*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* browser = qobject_cast<MessageBrowserView*>(widget)) {
                found << browser;
            }
        }
        return found;
    };
    QList<ConsoleView*> consoles; // the console that the start opened
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* console = qobject_cast<ConsoleView*>(widget)) {
            consoles << console;
        }
    }
    // The console opened at the start is deleted so that only browsers are counted below.
    qDeleteAll(consoles);
    auto* manager = component.findChild<MessageBrowserManager*>();
    ASSERT_NE(manager, nullptr);
    // Each request opens one more browser, so two are open and visible.
    manager->receiveRequest(common::opcode::OPEN_MESSAGE_BROWSER, 1, std::string());
    manager->receiveRequest(common::opcode::OPEN_MESSAGE_BROWSER, 1, std::string());
    const QList<MessageBrowserView*> opened = browsers();
    ASSERT_EQ(opened.size(), 2);
    for (MessageBrowserView* browser : opened) {
        EXPECT_TRUE(browser->isVisible());
        browser->setAttribute(Qt::WA_DeleteOnClose, false);
        // Every connection from the browser is dropped and the browser wired to the test bus, so
        // its requests reach the fake server; messagesSelected then lists every message.
        QObject::disconnect(browser, nullptr, nullptr, nullptr); // the test bus instead of the server
        bus.wire(browser);
        browser->messagesSelected();
    }
    bus.clear();
    brv::data::OpenMessageRequest open;
    *open.mutable_message() = opened[0]->mainPane()->getMessage(opened[0]->mainPane()->findMessageItem(WELCOME));
    // The manager hands the opened copy to each browser, and each sends one mark-read update, two
    // in all.
    manager->receiveRequest(common::opcode::OPEN_MESSAGE_READER, 1, open.SerializeAsString());
    EXPECT_EQ(sent<brv::data::UpdateMessageUserRequest>(66).size(), 2U); // one from each browser

    // The user's own message opens no reader and reaches no browser.
    bus.clear();
    *open.mutable_message() = opened[0]->mainPane()->getMessage(opened[0]->mainPane()->findMessageItem(THANKS));
    // Alice's own message is no received copy: the manager opens no reader and no browser sends
    // anything.
    manager->receiveRequest(common::opcode::OPEN_MESSAGE_READER, 1, open.SerializeAsString());
    EXPECT_TRUE(bus.requests().empty());
    qDeleteAll(opened);
}

} // namespace
