/*
 * Exercises the message browser's two panes directly, with no view, bus or server behind them: the
 * folder pane, which lists the root and its folders, and the message list, which shows messages
 * and their permission rows. The fixture's constructor puts alice into the registry with folder
 * 101 as her root, and its destructor clears it; the panes take the root id from there. The
 * ListPane and FolderPane subclasses lift dropMessage into their public part, so that drop
 * decisions are called directly rather than through drag events. Folder, Own and Received build
 * the records that the tests add, move and drop.
 */
#include "library/core/lib/registry.h"
#include "library/gui/itemtype.h"
#include "product/client/view/message/messagebrowsermainpanetreewidget.h"
#include "product/client/view/message/messagebrowsersidepanetreewidget.h"
#include "product/client/view/message/messageviewer.h"
#include "product/client/view/shared/recordmimedata.h"
#include "tests/support/messagerecorder.h"

#include <QMimeData>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

// The ids line up with the fixture's user: ROOT is the message folder id given to alice, so a
// folder with parent ROOT sits directly under the pane's root item.
constexpr int ALICE = 1;
constexpr int ROOT = 101;
constexpr int TEAM = 102;
constexpr int ARCHIVE = 103;

// The panes with their drop decisions in reach.
class ListPane : public MessageBrowserMainPaneTreeWidget
{
public:
    // Made without a parent, so each test's stack owns the pane; the using-declaration below makes
    // dropMessage callable from the tests.
    ListPane()
        : MessageBrowserMainPaneTreeWidget(nullptr)
    { }
    using MessageBrowserMainPaneTreeWidget::dropMessage;
};

class FolderPane : public MessageBrowserSidePaneTreeWidget
{
public:
    FolderPane()
        : MessageBrowserSidePaneTreeWidget(nullptr)
    { }
    using MessageBrowserSidePaneTreeWidget::dropMessage;
};

// Only the id, the parent and the name are set; anything else in the record keeps its protobuf
// default.
brv::data::MessageFolder Folder(int id, int parentId, const std::string& name)
{
    brv::data::MessageFolder folder;
    folder.set_message_folder_id(id);
    folder.set_message_folder_parent_id(parentId);
    folder.set_message_folder_name(name);
    return folder;
}

// Alice's own message: she is its author (ALICE), and its message folder id is where it lies. The
// subject "own N" is what the reply-subject check expects, for example "RE: own 1".
brv::data::Message Own(int id, int folderId)
{
    brv::data::Message message;
    message.set_message_id(id);
    message.set_message_user_id(ALICE);
    message.set_message_folder_id(folderId);
    message.set_message_subject("own " + std::to_string(id));
    return message;
}

// A copy that alice received: the author is user 2 and the message sits in folder 201, which is
// not hers, so where alice filed her copy is carried only by message_user_message_folder_id. The
// drop test relies on this: Received(2, TEAM) counts as lying in TEAM.
brv::data::Message Received(int id, int folderId)
{
    brv::data::Message message;
    message.set_message_id(id);
    message.set_message_user_id(2);
    message.set_message_folder_id(201);
    message.set_message_user_is_recipient(true);
    message.set_message_user_message_folder_id(folderId);
    message.set_message_user_properties(1);
    return message;
}

// The registry is a singleton, so every test sets alice in the constructor and clears her in the
// destructor, leaving nothing for the next test.
class MessageBrowserPanes : public testing::Test
{
protected:
    MessageBrowserPanes()
    {
        brv::data::User alice;
        alice.set_user_id(ALICE);
        alice.set_user_message_folder_id(ROOT);
        RegistrySingleton::instance()->setUser(alice);
    }
    ~MessageBrowserPanes() override { RegistrySingleton::instance()->clear(); }
};

// Adding the same id twice keeps one row, holding the later record ("Team again"), and a folder
// whose parent is TEAM rather than the root gets no row at the top.
TEST_F(MessageBrowserPanes, TheFolderPaneListsOnlyFoldersDirectlyUnderTheRootOnceEach)
{
    FolderPane pane;
    pane.addMessageFolderItem(Folder(TEAM, ROOT, "Team"));
    pane.addMessageFolderItem(Folder(500, TEAM, "Nested"));
    pane.addMessageFolderItem(Folder(TEAM, ROOT, "Team again"));
    ASSERT_EQ(pane.rootItem()->childCount(), 1);
    EXPECT_EQ(pane.rootItem()->child(0)->text(0), "Team again");
    EXPECT_EQ(pane.rootItem()->child(0)->type(), MessageFolderItemType);

    // A rename keeps the rest of the folder's record.
    brv::data::MessageFolder renamed;
    // The update record holds no parent id; the check below that the stored parent is still ROOT
    // shows that the update merges into the existing record instead of replacing it.
    renamed.set_message_folder_id(TEAM);
    renamed.set_message_folder_name("Crew");
    pane.updateMessageFolderItem(renamed);
    QTreeWidgetItem* item = pane.findMessageFolderItem(TEAM);
    EXPECT_EQ(item->text(0), "Crew");
    EXPECT_EQ(
        item->data(0, MessageFolderRecordRole).value<brv::data::MessageFolder>().message_folder_parent_id(), ROOT);

    // The root stands for the root folder: new messages go there, folders are always made there, and it is neither
    // renamed nor deleted.
    QSignalSpy newMessage(&pane, qOverload<int>(&MessageBrowserSidePaneTreeWidget::newMessage));
    QSignalSpy newFolder(&pane, qOverload<int>(&MessageBrowserSidePaneTreeWidget::newMessageFolder));
    QSignalSpy edit(
        &pane, qOverload<const brv::data::MessageFolder&>(&MessageBrowserSidePaneTreeWidget::editMessageFolder));
    // With the root selected, newMessage emits ROOT and editMessageFolder emits nothing. With Team
    // selected, newMessageFolder still emits ROOT and editMessageFolder emits once, which is the
    // single count checked below.
    pane.rootItem()->setSelected(true);
    pane.newMessage();
    pane.editMessageFolder();
    item->setSelected(true);
    pane.rootItem()->setSelected(false);
    pane.newMessageFolder();
    pane.editMessageFolder();
    ASSERT_EQ(newMessage.count(), 1);
    EXPECT_EQ(newMessage.at(0).at(0).toInt(), ROOT);
    ASSERT_EQ(newFolder.count(), 1);
    EXPECT_EQ(newFolder.at(0).at(0).toInt(), ROOT);
    EXPECT_EQ(edit.count(), 1);

    // Removing the current folder moves the current item back to the root without emitting
    // messageFolderItemSelected.
    QSignalSpy selected(&pane, &MessageBrowserSidePaneTreeWidget::messageFolderItemSelected);
    pane.removeMessageFolderItem(TEAM);
    EXPECT_EQ(pane.rootItem()->childCount(), 0);
    EXPECT_EQ(pane.currentItem(), pane.rootItem());
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(MessageBrowserPanes, TakesDropsOnlyFromTheApplicationsMessageListsOntoAnotherFolder)
{
    FolderPane folders;
    folders.addMessageFolderItem(Folder(TEAM, ROOT, "Team"));
    ListPane list;
    ListPane otherList;
    otherList.resetPane(ARCHIVE);
    QSignalSpy foldersMoved(&folders, &MessageBrowserSidePaneTreeWidget::moveMessage);
    QSignalSpy listMoved(&otherList, &MessageBrowserMainPaneTreeWidget::moveMessage);
    QTreeWidget stranger;
    const QTreeWidgetItem* team = folders.findMessageFolderItem(TEAM);
    // Each row of the table owns its mime data through a unique_ptr, so one record may back
    // several rows without sharing a buffer.
    const auto data = [](const brv::data::Message& message) { return RecordMimeData::fromMessage(message); };
    QMimeData garbage;
    // The right MIME type with bytes that do not parse as a message: the pane must refuse it
    // instead of acting on a half-read record.
    garbage.setData(RecordMimeData::MESSAGE_MIME_TYPE, QByteArray("\xff\xff\xff", 3));

    // A drop is taken only as a move, onto an item, from one of the application's message lists,
    // and onto a folder other than the one the message lies in. For a received copy that folder is
    // the user's folder, so Received(2, TEAM) onto Team is refused even though its message folder
    // is 201.
    const struct
    {
        const char* name;
        std::unique_ptr<QMimeData> data;
        Qt::DropAction action;
        const QTreeWidgetItem* target;
        const QObject* source;
        bool taken;
    } drops[] = {
        { "own message onto another folder", data(Own(1, ROOT)), Qt::MoveAction, team, &list, true },
        { "received copy onto the root", data(Received(2, TEAM)), Qt::MoveAction, folders.rootItem(), &list, true },
        { "onto the folder it lies in", data(Received(2, TEAM)), Qt::MoveAction, team, &list, false },
        { "a copy, not a move", data(Own(1, ROOT)), Qt::CopyAction, team, &list, false },
        { "onto empty space", data(Own(1, ROOT)), Qt::MoveAction, nullptr, &list, false },
        { "from another tree widget", data(Own(1, ROOT)), Qt::MoveAction, team, &stranger, false },
        { "from outside the application", data(Own(1, ROOT)), Qt::MoveAction, team, nullptr, false },
    };
    // Each row runs in its own trace, so a failure names the case; the taken flag is compared with
    // what dropMessage returns.
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        EXPECT_EQ(folders.dropMessage(*drop.data, drop.action, drop.target, drop.source), drop.taken);
    }
    EXPECT_FALSE(folders.dropMessage(garbage, Qt::MoveAction, team, &list));
    // Only the first two rows were taken, and the folder pane's moveMessage carries the target
    // folder as its second argument: TEAM first, then ROOT for the drop onto the root item.
    ASSERT_EQ(foldersMoved.count(), 2);
    EXPECT_EQ(foldersMoved.at(0).at(1).toInt(), TEAM);
    EXPECT_EQ(foldersMoved.at(1).at(1).toInt(), ROOT);

    // The list takes a message only from another browser's list, and only when it shows another folder.
    EXPECT_TRUE(otherList.dropMessage(*data(Own(1, ROOT)), Qt::MoveAction, &list));
    // otherList shows ARCHIVE: a drop from itself, a message already in ARCHIVE, or one from a
    // plain tree widget is refused. Only the drop from list is taken, which is the single signal
    // checked below.
    EXPECT_FALSE(otherList.dropMessage(*data(Own(1, ROOT)), Qt::MoveAction, &otherList));
    EXPECT_FALSE(otherList.dropMessage(*data(Own(1, ARCHIVE)), Qt::MoveAction, &list));
    EXPECT_FALSE(otherList.dropMessage(*data(Own(1, ROOT)), Qt::MoveAction, &stranger));
    ASSERT_EQ(listMoved.count(), 1);
    EXPECT_EQ(listMoved.at(0).at(1).toInt(), ARCHIVE);
}

// resetPane(ROOT, true) prepares a list of the root; the two identical loads must still leave
// three rows, because rows are found by message id and refreshed rather than added again.
TEST_F(MessageBrowserPanes, TheListFindsRowsByIdAndRemovesTheRowsOfADeletedFolder)
{
    ListPane list;
    list.resetPane(ROOT, true);
    google::protobuf::RepeatedPtrField<brv::data::Message> messages;
    *messages.Add() = Own(1, ROOT);
    *messages.Add() = Own(2, TEAM);
    *messages.Add() = Received(3, TEAM);
    list.addMessageItems(messages);
    list.addMessageItems(messages); // a reload refreshes the rows
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.currentItem(), nullptr); // a load leaves the current row alone

    // Expanding row 3 gives it one child, whose own children are the permission rows;
    // getTopLevelItem walks up from either level to the message row.
    QTreeWidgetItem* row = list.findMessageItem(3);
    row->setExpanded(true);
    ASSERT_EQ(row->childCount(), 1);
    QTreeWidgetItem* view = row->child(0)->child(0);
    EXPECT_EQ(list.getTopLevelItem(view), row);
    EXPECT_EQ(list.getTopLevelItem(row->child(0)), row);
    // The recorder catches the warning logged for an item that belongs to no message row; the call
    // returns null instead of a row.
    testsupport::MessageRecorder recorder;
    QTreeWidgetItem stray;
    EXPECT_EQ(list.getTopLevelItem(&stray), nullptr);
    EXPECT_THAT(recorder.warnings(),
        testing::Contains("MessageBrowserMainPaneTreeWidget::getTopLevelItem: no top level item found!"));

    // Removing Team's rows takes message 2 (own, in Team) and message 3 (a copy filed in Team),
    // and resetMessageViewerPane is emitted once per removed row, hence 2. An unknown id such as
    // 42 removes nothing and emits nothing.
    QSignalSpy cleared(&list, &MessageBrowserMainPaneTreeWidget::resetMessageViewerPane);
    list.removeMessageFolderMessageItems(TEAM);
    EXPECT_EQ(cleared.count(), 2);
    EXPECT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.findMessageItem(2), nullptr);
    EXPECT_EQ(list.findMessageItem(3), nullptr);
    list.removeMessageItem(42);
    EXPECT_EQ(cleared.count(), 2);

    // A list of one folder empties when that folder goes, and then shows the root folder.
    ListPane team;
    // Unlike a load, a single addMessageItem makes the new row current; when the folder the list
    // shows is removed, the list empties and falls back to showing ROOT.
    team.resetPane(TEAM);
    team.addMessageItem(Own(2, TEAM));
    EXPECT_EQ(team.currentItem(), team.findMessageItem(2));
    team.removeMessageFolderMessageItems(TEAM);
    EXPECT_EQ(team.topLevelItemCount(), 0);
    EXPECT_EQ(team.shownFolderId(), ROOT);
}

// FormatUserNames writes "Last, First" for each user and joins them with "; ", giving "" for no
// users; FormatMessageReplySubject puts "RE: " before the subject, even an empty one.
TEST_F(MessageBrowserPanes, JoinsRecipientNamesLastNameFirst)
{
    brv::data::Users users;
    for (const auto& [first, last] : std::vector<std::pair<std::string, std::string>> {
             { "Alice", "Liddell" }, { "Bob", "Marley" }, { "Carol", "Castillo" } }) {
        brv::data::User& user = *users.add_user();
        user.set_user_first_name(first);
        user.set_user_last_name(last);
    }
    EXPECT_EQ(FormatUserNames(users), "Liddell, Alice; Marley, Bob; Castillo, Carol");
    EXPECT_EQ(FormatUserNames(brv::data::Users()), "");
    EXPECT_EQ(FormatMessageReplySubject(Own(1, ROOT)), "RE: own 1");
    EXPECT_EQ(FormatMessageReplySubject(brv::data::Message()), "RE: ");
}

} // namespace
