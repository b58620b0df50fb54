/*
 * Tests UserGroupBrowserView against a FakeServer that a FakeDirectory fills with the demo users
 * and groups. Each window reads its own lists straight from the server, while its changes go down
 * a BusRecorder that hands them to the server through the responder and sends each reply back to
 * every window wired to it. Modal dialogs and message boxes are answered by a ModalDialogDriver,
 * whose handlers must be queued before the action that opens them is triggered and are used in
 * that order. Tests read the five action flags through state() and decode what the server received
 * through sent().
 */
#include "product/client/view/usergroup/usergroupbrowserview.h"

#include "library/core/lib/registry.h"
#include "library/gui/listnotice.h"
#include "library/gui/selectuserswidget.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "schema/deleteusergroupreply3.pb.h"
#include "schema/deleteusergrouprequest3.pb.h"
#include "schema/deleteusergroupuserrequest3.pb.h"
#include "schema/insertusergroupreply3.pb.h"
#include "schema/insertusergrouprequest3.pb.h"
#include "schema/insertusergroupuserreply3.pb.h"
#include "schema/insertusergroupuserrequest3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"
#include "schema/selectusergroupuserrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updateusergroupreply3.pb.h"
#include "schema/updateusergrouprequest3.pb.h"
#include "tests/support/busrecorder.h"
#include "tests/support/demoids.h"
#include "tests/support/dispatchedanswer.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakeserver.h"
#include "tests/support/itemtexts.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/refusedconnections.h"
#include "tests/support/sentrequests.h"
#include "tests/support/temporarysettings.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::BusRecorder;
using testsupport::DispatchedAnswer;
using testsupport::FakeDirectory;
using testsupport::FakeServer;
using testsupport::ItemTexts;
using testsupport::ModalDialogDriver;

using testsupport::demo::ALICE;
using testsupport::demo::BOB;
using testsupport::demo::CAROL;
using testsupport::demo::DAVE;
using testsupport::demo::PROJECT_TEAM;
// A second group of alice's, with no member.
constexpr int AUDIT_CIRCLE = testsupport::demo::USER_GROUP_ID_BASE + 7;
// PinnedClock hands out this string, so every creation date a window stamps can be compared with
// it exactly.
constexpr char NOW[] = "2026-03-04 05:06:07.089000";
// SQLSTATE 23505, packed.
constexpr int NAME_TAKEN = 0x050050C2;

// Types a name and a description into the group dialog and accepts it.
ModalDialogDriver::Handler FillGroupDialog(const QString& name, const QString& description)
{
    // Takes the first line edit as the name and the second as the description; a failed ASSERT
    // returns from the lambda before the dialog is accepted.
    return [name, description](QWidget* dialog) {
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        edits[0]->setText(name);
        edits[1]->setText(description);
        qobject_cast<QDialog*>(dialog)->accept();
    };
}

// Includes all the users that the users dialog offers, records their names, selects them all and accepts.
ModalDialogDriver::Handler PickAllOffered(QStringList* offered)
{
    // Records the names in the order selectedUsers returns them, which later tests compare with
    // the order of the insert requests.
    return [offered](QWidget* dialog) {
        auto* picker = dialog->findChild<SelectUsersWidget*>();
        ASSERT_NE(picker, nullptr);
        picker->includeAll();
        picker->addAll();
        const brv::data::Users picked = picker->selectedUsers();
        for (const brv::data::User& user : picked.user()) {
            offered->append(QString::fromStdString(user.user_name()));
        }
        qobject_cast<QDialog*>(dialog)->accept();
    };
}

// What a question box showed, then the button to press.
struct ShownQuestion
{
    QString title;
    QString text;
    QString informativeText;
    // Starts at NoButton, so a box that was never read cannot pass for one whose default was
    // checked.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

ModalDialogDriver::Handler Answer(ShownQuestion* shown, QMessageBox::StandardButton button)
{
    return [shown, button](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->informativeText = box->informativeText();
        // Maps the default push button back to its standard-button value, so a test can check that
        // Cancel is the default.
        shown->defaultButton = box->standardButton(box->defaultButton());
        // Presses the requested button, which closes the box with that answer; the box must offer
        // that button.
        box->button(button)->click();
    };
}

// A window against the demo directory, logged on as alice: her groups Project Team (alice herself, bob, dave and
// erin) and Audit Circle (nobody). Its requests down the bus reach the fake server as the server component would
// send them, and the replies come back to every window wired to the same recorder.
class UserGroupBrowserViewTest : public testing::Test
{
protected:
    UserGroupBrowserViewTest()
    {
        // Resources come first because the translation file is loaded from a resource path.
        resources::InitClientResources();
        EXPECT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
        directory.addDemo();
        // Makes alice a member of her own group, so that the member load's exclusion of the
        // session user is what keeps her off the list.
        directory.addUserGroupMember(PROJECT_TEAM, ALICE);
        directory.addUserGroup(AUDIT_CIRCLE, ALICE, "Audit Circle");
        directory.setSessionUser([] { return ALICE; });
        // The directory is complete before it teaches the server, so the server answers with the
        // demo data and the additions above.
        directory.teach(server);
        directory.teachUserGroupChanges(server);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        RegistrySingleton::instance()->setUser(directory.user("alice"));
        // Requests that reach the bus are passed on to the fake server, and its answers come back
        // as replies.
        bus.setResponder(DispatchedAnswer);
    }
    ~UserGroupBrowserViewTest() override
    {
        // The windows are destroyed first, while the registry user and the translator are still in
        // place.
        windows.clear();
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&translator);
    }

    UserGroupBrowserView& open()
    {
        // The window loads its lists while it is being constructed, before it is wired, which is
        // why those loads never appear on the bus.
        windows.push_back(std::make_unique<UserGroupBrowserView>(nullptr));
        // Every window is wired to the same recorder, so a reply to one window's request reaches
        // all of them.
        bus.wire(windows.back().get());
        return *windows.back();
    }

    static UserGroupSidePaneTreeWidget* groups(UserGroupBrowserView& window)
    {
        // Each window holds one group pane and one member pane; findChild returns the first match.
        return window.findChild<UserGroupSidePaneTreeWidget*>();
    }
    static UserGroupMainPaneListWidget* members(UserGroupBrowserView& window)
    {
        return window.findChild<UserGroupMainPaneListWidget*>();
    }
    // Matches the full text, ellipsis included; when nothing matches it records a non-fatal
    // failure and returns null.
    static QAction* action(const QString& text, const QMenu* menu)
    {
        for (QAction* candidate : menu->actions()) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    // Searched by title because both New and Edit hold an action named "User Group...", which this
    // lookup tells apart.
    static QMenu* menu(UserGroupBrowserView& window, const QString& title)
    {
        for (QMenu* candidate : window.findChildren<QMenu*>()) {
            if (candidate->title() == title) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no menu " << title.toStdString();
        return nullptr;
    }
    static QAction* newUserGroup(UserGroupBrowserView& window) { return action("User Group...", menu(window, "New")); }
    static QAction* newUser(UserGroupBrowserView& window) { return action("User...", menu(window, "New")); }
    static QAction* editUserGroup(UserGroupBrowserView& window)
    {
        return action("User Group...", menu(window, "Edit"));
    }
    static QAction* deleteUserGroup(UserGroupBrowserView& window)
    {
        return action("Delete User Group...", menu(window, "Edit"));
    }
    static QAction* removeUser(UserGroupBrowserView& window) { return action("Remove User...", menu(window, "Edit")); }
    // New User Group, Edit User Group, Delete User Group, New User and Remove User enabled, as 0 and 1.
    static std::string state(UserGroupBrowserView& window)
    {
        std::string flags;
        for (const QAction* each : { newUserGroup(window), editUserGroup(window), deleteUserGroup(window),
                 newUser(window), removeUser(window) }) {
            flags += each->isEnabled() ? '1' : '0';
        }
        return flags;
    }
    // Requires exactly one row with this text, then makes it the current row of the group pane.
    static void select(UserGroupBrowserView& window, const QString& name)
    {
        const auto found = groups(window)->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        groups(window)->setCurrentItem(found.first());
    }
    static void selectMember(UserGroupBrowserView& window, const QString& name)
    {
        const auto found = members(window)->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        members(window)->setCurrentItem(found.first());
    }

    // Decodes the requests of this type that the fake server received under the opcode, in the
    // order they arrived.
    template <typename Request> std::vector<Request> sent(int opcode) const
    {
        return testsupport::SentRequests<Request>(server, opcode);
    }
    // Counts only requests that went down the bus, so it shows whether an action sent anything;
    // the direct loads are never counted.
    std::size_t busRequests(common::Opcode opcode) const
    {
        std::size_t count = 0;
        for (const auto& request : bus.requests()) {
            count += request.majorOpcode == opcode ? 1 : 0;
        }
        return count;
    }

    testsupport::TemporarySettings settings;
    QTranslator translator;
    FakeDirectory directory;
    FakeServer server;
    BusRecorder bus;
    // Declared last, so any windows left are destroyed before the bus and the server they talk to.
    std::vector<std::unique_ptr<UserGroupBrowserView>> windows;
};

TEST_F(UserGroupBrowserViewTest, OpensOnTheFirstGroupWithItsMembersLastNameFirst)
{
    UserGroupBrowserView& window = open();
    // The title carries the server name stored in the dispatcher.
    EXPECT_EQ(window.windowTitle(), "My Groups [127.0.0.1]");
    EXPECT_EQ(ItemTexts(groups(window)), (QStringList { "Project Team", "Audit Circle" }));
    // Selected and current, so that removing a member acts on the group that is shown.
    EXPECT_EQ(groups(window)->currentItem(), groups(window)->topLevelItem(0));
    EXPECT_TRUE(groups(window)->topLevelItem(0)->isSelected());
    // Alice owns the group and is left out of its members.
    EXPECT_EQ(ItemTexts(members(window)), (QStringList { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" }));
    // No member is selected yet: Remove User waits for one.
    EXPECT_EQ(state(window), "11110");
    EXPECT_EQ(window.getMode(), window.modeUserNotSelected);

    // One group load for the session user with no exclusions, and one member load for the first
    // group that excludes the session user.
    const auto loads = sent<brv::data::SelectUserGroupRequest>(FakeDirectory::SELECT_USER_GROUP);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(loads[0].has_user_group_user_id());
    EXPECT_EQ(loads[0].user_group_user_id(), ALICE);
    EXPECT_EQ(loads[0].exclude_group_id_size(), 0);
    const auto memberLoads = sent<brv::data::SelectUserGroupUserRequest>(FakeDirectory::SELECT_USER_GROUP_USER);
    ASSERT_EQ(memberLoads.size(), 1u);
    EXPECT_EQ(memberLoads[0].user_group_user_user_group_group_id(), PROJECT_TEAM);
    EXPECT_TRUE(memberLoads[0].exclude_session_user_id());
    // The loads are direct: nothing went down the bus.
    EXPECT_THAT(bus.requests(), IsEmpty());

    // A group without members lists nobody and leaves Remove User off.
    select(window, "Audit Circle");
    EXPECT_THAT(ItemTexts(members(window)), IsEmpty());
    EXPECT_EQ(state(window), "11110");
}

// Carol owns no group, so there is no row to select, no member load is sent, and only New User
// Group is enabled.
TEST_F(UserGroupBrowserViewTest, AUserWhoOwnsNoGroupCanOnlyCreateOne)
{
    RegistrySingleton::instance()->setUser(directory.user("carol"));
    UserGroupBrowserView& window = open();
    EXPECT_EQ(groups(window)->topLevelItemCount(), 0);
    EXPECT_EQ(members(window)->count(), 0);
    EXPECT_EQ(state(window), "10000");
    EXPECT_EQ(window.getMode(), window.modeStart);
    EXPECT_THAT(sent<brv::data::SelectUserGroupUserRequest>(FakeDirectory::SELECT_USER_GROUP_USER), IsEmpty());
}

TEST_F(UserGroupBrowserViewTest, MenusAndToolBarHoldTheActionsInOrder)
{
    UserGroupBrowserView& window = open();
    QStringList edit;
    for (const QAction* each : menu(window, "Edit")->actions()) {
        edit << (each->isSeparator() ? QStringLiteral("|") : each->text());
    }
    EXPECT_EQ(edit, (QStringList { "User Group...", "|", "Delete User Group...", "Remove User..." }));
    QStringList tools;
    for (const QAction* each : window.findChild<QToolBar*>()->actions()) {
        // The tooltip is cut at its first '<', so only the text before any markup is compared.
        tools << (each->isSeparator() ? QStringLiteral("|") : each->toolTip().section('<', 0, 0));
    }
    EXPECT_EQ(tools, (QStringList { "New Group", "Add User", "|", "Edit Group", "|", "Delete Group", "Remove User" }));
    // Both menus exist but are hidden from the menu bar.
    EXPECT_FALSE(menu(window, "View")->menuAction()->isVisible());
    EXPECT_FALSE(menu(window, "Tools")->menuAction()->isVisible());
    EXPECT_EQ(newUser(window)->statusTip(), "Add one or more users to the selected group");
}

TEST_F(UserGroupBrowserViewTest, ANewGroupIsAddedToEveryWindowWithoutBeingSelected)
{
    testsupport::PinnedClock clock { std::string(NOW) };
    UserGroupBrowserView& first = open();
    UserGroupBrowserView& second = open();
    ModalDialogDriver driver;
    // The first name is blank after trimming, the second loses its spaces, and the third is a name
    // alice already uses.
    driver.expect(FillGroupDialog("   ", "ignored"));
    driver.expect(FillGroupDialog("  Auditors ", ""));
    driver.expect(FillGroupDialog("Project Team", "taken"));
    QString title;
    QString text;
    driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
    newUserGroup(first)->trigger();
    // A blank name sends nothing and says nothing.
    EXPECT_EQ(busRequests(32), 0u);
    newUserGroup(first)->trigger();
    newUserGroup(first)->trigger();
    EXPECT_TRUE(driver.done());
    // The window that asked, and only that one, says why the taken name was not added.
    EXPECT_EQ(driver.handledCount(), 4);
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(text, "The server refused the name: you have a group of this name already. Choose another name.");

    const auto inserts = sent<brv::data::InsertUserGroupRequest>(32);
    // Only the two non-blank names were sent; the taken one reached the server and was refused
    // there.
    ASSERT_EQ(inserts.size(), 2u);
    const brv::data::UserGroup& sentGroup = inserts[0].user_group();
    // The id is left to the server; the empty description is still sent as a set field.
    EXPECT_FALSE(sentGroup.has_user_group_group_id());
    EXPECT_EQ(sentGroup.user_group_user_id(), ALICE);
    EXPECT_EQ(sentGroup.user_group_name(), "Auditors");
    EXPECT_TRUE(sentGroup.has_user_group_description());
    EXPECT_EQ(sentGroup.user_group_description(), "");
    EXPECT_EQ(sentGroup.user_group_creation_date(), NOW);

    // The taken name is refused by the server and added nowhere.
    for (UserGroupBrowserView* window : { &first, &second }) {
        EXPECT_EQ(ItemTexts(groups(*window)), (QStringList { "Project Team", "Audit Circle", "Auditors" }));
        const QTreeWidgetItem* added = groups(*window)->topLevelItem(2);
        // The new row is added but not selected, so each window keeps its current group and its
        // mode.
        EXPECT_FALSE(added->isSelected());
        const auto record = UserGroupSidePaneTreeWidget::storedUserGroup(added);
        ASSERT_TRUE(record.has_value());
        // The fake directory gives the new group the next id after Audit Circle.
        EXPECT_EQ(record->user_group_group_id(), AUDIT_CIRCLE + 1);
        EXPECT_EQ(record->user_group_creation_date(), NOW);
        EXPECT_EQ(window->getMode(), window->modeUserNotSelected);
    }
}

TEST_F(UserGroupBrowserViewTest, AnEditedGroupKeepsOnlyItsIdNameAndDescription)
{
    UserGroupBrowserView& first = open();
    UserGroupBrowserView& second = open();
    ModalDialogDriver driver;
    // The dialog opens filled with the current name; the new name's outer spaces are trimmed
    // before sending.
    driver.expect([](QWidget* dialog) {
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        EXPECT_EQ(edits[0]->text(), "Project Team");
        edits[0]->setText(" Harbour Team ");
        edits[1]->setText("Bridge works");
        qobject_cast<QDialog*>(dialog)->accept();
    });
    editUserGroup(first)->trigger();
    ASSERT_TRUE(driver.done());

    const auto updates = sent<brv::data::UpdateUserGroupRequest>(67);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].user_group().user_group_group_id(), PROJECT_TEAM);
    EXPECT_EQ(updates[0].user_group().user_group_name(), "Harbour Team");
    EXPECT_EQ(updates[0].user_group().user_group_description(), "Bridge works");
    // The update carries only the id, name and description, and no member ids to add or remove.
    EXPECT_FALSE(updates[0].user_group().has_user_group_user_id());
    EXPECT_FALSE(updates[0].user_group().has_user_group_creation_date());
    EXPECT_EQ(updates[0].insert_user_id_size() + updates[0].delete_user_id_size(), 0);
    for (UserGroupBrowserView* window : { &first, &second }) {
        EXPECT_EQ(ItemTexts(groups(*window)), (QStringList { "Harbour Team", "Audit Circle" }));
    }

    // Members added later carry the reduced record.
    QStringList offered;
    driver.expect(PickAllOffered(&offered));
    newUser(second)->trigger();
    ASSERT_TRUE(driver.done());
    const auto inserts = sent<brv::data::InsertUserGroupUserRequest>(33);
    ASSERT_EQ(inserts.size(), 1u);
    const brv::data::UserGroup& carried = inserts[0].user_group_user().user_group();
    EXPECT_EQ(carried.user_group_name(), "Harbour Team");
    EXPECT_FALSE(carried.has_user_group_user_id());
    EXPECT_FALSE(carried.has_user_group_creation_date());
}

TEST_F(UserGroupBrowserViewTest, DeletingAGroupAsksFirstAndLeavesEveryWindowWithNoGroupSelected)
{
    UserGroupBrowserView& first = open();
    UserGroupBrowserView& second = open();
    // The row that takes the place of the deleted one is a group with members; it must not be shown.
    select(first, "Audit Circle");
    ModalDialogDriver driver;
    ShownQuestion cancelled;
    ShownQuestion confirmed;
    driver.expect(Answer(&cancelled, QMessageBox::Cancel));
    driver.expect(Answer(&confirmed, QMessageBox::Ok));
    deleteUserGroup(first)->trigger();
    // Cancel sends nothing; the group name is shown in the informative text, and Cancel is the
    // default.
    EXPECT_EQ(busRequests(17), 0u);
    EXPECT_EQ(cancelled.title, "Delete User Group");
    EXPECT_EQ(cancelled.text, "Are you sure you want to delete this user group?");
    EXPECT_EQ(QTextDocumentFragment::fromHtml(cancelled.informativeText).toPlainText(), "Audit Circle");
    EXPECT_EQ(cancelled.defaultButton, QMessageBox::Cancel);
    deleteUserGroup(first)->trigger();
    ASSERT_TRUE(driver.done());

    const auto deletes = sent<brv::data::DeleteUserGroupRequest>(17);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].user_group_group_id(), AUDIT_CIRCLE);
    // The second window had Project Team selected, yet it also ends with no group selected and
    // nothing enabled except New User Group.
    for (UserGroupBrowserView* window : { &first, &second }) {
        EXPECT_EQ(ItemTexts(groups(*window)), (QStringList { "Project Team" }));
        EXPECT_TRUE(groups(*window)->selectedItems().isEmpty());
        EXPECT_EQ(members(*window)->count(), 0);
        EXPECT_EQ(window->getMode(), window->modeUserGroupNotSelected);
        EXPECT_EQ(state(*window), "10000");
    }
}

TEST_F(UserGroupBrowserViewTest, PickedUsersAreAddedOneRequestEachWithOneCreationDate)
{
    testsupport::PinnedClock clock { std::string(NOW) };
    UserGroupBrowserView& window = open();
    // Audit Circle has no members, so the dialog offers every user alice can add.
    select(window, "Audit Circle");
    ModalDialogDriver driver;
    QStringList offered;
    driver.expect(PickAllOffered(&offered));
    newUser(window)->trigger();
    ASSERT_TRUE(driver.done());
    // Alice's home groups hold carol, bob and dave besides her.
    EXPECT_EQ(offered.size(), 3);

    const auto inserts = sent<brv::data::InsertUserGroupUserRequest>(33);
    // One insert request per picked user, all stamped with the same pinned date and an empty,
    // present description.
    ASSERT_EQ(inserts.size(), 3u);
    QStringList names;
    for (const auto& insert : inserts) {
        const brv::data::UserGroupUser& member = insert.user_group_user();
        EXPECT_EQ(member.user_group().user_group_group_id(), AUDIT_CIRCLE);
        EXPECT_EQ(member.user_group().user_group_name(), "Audit Circle");
        EXPECT_TRUE(member.has_user_group_user_description());
        EXPECT_EQ(member.user_group_user_description(), "");
        EXPECT_EQ(member.user_group_user_creation_date(), NOW);
        names << QString::fromStdString(member.user().user_name());
    }
    // The requests go out in the order the dialog returned the users.
    EXPECT_EQ(names, offered);
    EXPECT_EQ(members(window)->count(), 3);
    EXPECT_EQ(state(window), "11110");

    // The directory has them: a window opened now lists them too.
    UserGroupBrowserView& reopened = open();
    select(reopened, "Audit Circle");
    EXPECT_EQ(ItemTexts(members(reopened)), ItemTexts(members(window)));
}

TEST_F(UserGroupBrowserViewTest, TheUsersDialogOffersOnlyUsersNotInTheGroup)
{
    UserGroupBrowserView& window = open();
    ModalDialogDriver driver;
    QStringList offered;
    driver.expect(PickAllOffered(&offered));
    newUser(window)->trigger();
    ASSERT_TRUE(driver.done());
    // Project Team already holds bob, dave, erin and alice, so only carol is offered, and she is
    // added at the end of the list.
    EXPECT_EQ(offered, (QStringList { "carol" }));
    EXPECT_EQ(ItemTexts(members(window)),
        (QStringList { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin", "Castillo, Carol" }));
    // Accepting with nobody picked sends nothing.
    driver.expect(ModalDialogDriver::Accept());
    newUser(window)->trigger();
    ASSERT_TRUE(driver.done());
    // The single request is the one from the first add; the empty pick added none.
    EXPECT_EQ(busRequests(33), 1u);
}

TEST_F(UserGroupBrowserViewTest, RemovingAMemberAsksFirstAndRemoveFollowsTheSelectedMember)
{
    UserGroupBrowserView& window = open();
    // With no member row selected the action does nothing.
    removeUser(window)->trigger();
    selectMember(window, "Dunmore, Dave");
    ModalDialogDriver driver;
    ShownQuestion cancelled;
    ShownQuestion confirmed;
    driver.expect(Answer(&cancelled, QMessageBox::Cancel));
    driver.expect(Answer(&confirmed, QMessageBox::Ok));
    removeUser(window)->trigger();
    EXPECT_EQ(busRequests(18), 0u);
    EXPECT_EQ(cancelled.title, "Delete Group User");
    // The question names the member first name first, while the list shows "Last, First".
    EXPECT_EQ(cancelled.text, "Delete group user Dave Dunmore?");
    EXPECT_EQ(cancelled.defaultButton, QMessageBox::Cancel);
    removeUser(window)->trigger();
    ASSERT_TRUE(driver.done());

    const auto deletes = sent<brv::data::DeleteUserGroupUserRequest>(18);
    ASSERT_EQ(deletes.size(), 1u);
    // The delete request names the member by group id and user id.
    EXPECT_EQ(deletes[0].user_group_user_user_group_group_id(), PROJECT_TEAM);
    EXPECT_EQ(deletes[0].user_group_user_user_id(), DAVE);
    EXPECT_EQ(ItemTexts(members(window)), (QStringList { "Marley, Bob", "Eastwood, Erin" }));
    // The list selects the next member in the removed one's place, and Remove User acts on it.
    ASSERT_EQ(members(window)->selectedItems().size(), 1);
    EXPECT_EQ(members(window)->selectedItems().first()->text(), "Eastwood, Erin");
    // With Erin selected in Dave's place, all five actions are enabled.
    EXPECT_EQ(state(window), "11111");

    UserGroupBrowserView& reopened = open();
    EXPECT_EQ(ItemTexts(members(reopened)), (QStringList { "Marley, Bob", "Eastwood, Erin" }));
}

TEST_F(UserGroupBrowserViewTest, AMemberChangeShowsOnlyInWindowsThatListThatGroup)
{
    UserGroupBrowserView& teamWindow = open();
    UserGroupBrowserView& circleWindow = open();
    select(circleWindow, "Audit Circle");
    ModalDialogDriver driver;
    QStringList offered;
    driver.expect(PickAllOffered(&offered));
    newUser(circleWindow)->trigger();
    ASSERT_TRUE(driver.done());
    // The circle window gains three members while the team window's list stays as it was.
    EXPECT_EQ(members(circleWindow)->count(), 3);
    EXPECT_EQ(ItemTexts(members(teamWindow)), (QStringList { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" }));

    selectMember(teamWindow, "Dunmore, Dave");
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    removeUser(teamWindow)->trigger();
    ASSERT_TRUE(driver.done());
    EXPECT_EQ(ItemTexts(members(teamWindow)), (QStringList { "Marley, Bob", "Eastwood, Erin" }));
    EXPECT_EQ(members(circleWindow)->count(), 3);
    // Removing a Project Team member changes nothing in a window showing Audit Circle, not even
    // its action flags.
    EXPECT_EQ(state(circleWindow), "11110");
}

TEST_F(UserGroupBrowserViewTest, AFailedOrRefusedChangeLeavesEveryWindowAsItWas)
{
    UserGroupBrowserView& window = open();
    brv::data::InsertUserGroupRequest insert;
    insert.mutable_user_group()->set_user_group_name("Refused");
    brv::data::InsertUserGroupReply refused;
    // A refused reply that still carries a group id must not add a row.
    refused.mutable_sql_diag_rec()->set_sqlc(NAME_TAKEN);
    refused.set_user_group_group_id(99);
    brv::data::DeleteUserGroupRequest deletion;
    deletion.set_user_group_group_id(PROJECT_TEAM);
    brv::data::DeleteUserGroupReply deleted;
    const struct
    {
        const char* name;
        common::Opcode opcode;
        std::string request;
        common::Ercode majorErcode;
        std::string reply;
    } cases[] = {
        { "refused insert", 32, insert.SerializeAsString(), 0, refused.SerializeAsString() },
        { "failed insert", 32, insert.SerializeAsString(), -1, {} },
        { "failed delete", 17, deletion.SerializeAsString(), -1, {} },
        { "unparsable delete", 17, "\xff\xff", 0, deleted.SerializeAsString() },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Replies are fed straight to the window, with no bus or server involved.
        window.receiveReply(each.opcode, 1, each.request, each.majorErcode, each.majorErcode == 0 ? 0 : 1, each.reply);
        EXPECT_EQ(ItemTexts(groups(window)), (QStringList { "Project Team", "Audit Circle" }));
        EXPECT_EQ(members(window)->count(), 3);
        EXPECT_EQ(state(window), "11110");
    }
}

TEST_F(UserGroupBrowserViewTest, TheAskingWindowAloneSaysWhetherAChangeWasRefusedOrItsAnswerLost)
{
    UserGroupBrowserView& window = open();
    UserGroupBrowserView& other = open();
    // Builds a responder that returns the same answer for every request.
    const auto answering = [](BusRecorder::Answer answer) {
        return BusRecorder::Responder([answer](const BusRecorder::Request&) { return std::optional(answer); });
    };
    brv::data::UpdateUserGroupReply nameTaken;
    nameTaken.mutable_sql_diag_rec()->set_sqlc(NAME_TAKEN);
    // Adding members: carol's refused with a SQL error, bob's answer lost, dave added.
    brv::data::InsertUserGroupUserReply notReferenced;
    notReferenced.mutable_sql_diag_rec()->set_sqlc(brv::data::SQLC_FOREIGN_KEY_VIOLATION);
    // Only member inserts for carol and bob are diverted; every other request goes to the server
    // as usual.
    const BusRecorder::Responder byMember = [&notReferenced](const BusRecorder::Request& request) {
        brv::data::InsertUserGroupUserRequest insert;
        if (request.majorOpcode == 33 && insert.ParseFromString(request.request)) {
            if (insert.user_group_user().user().user_id() == CAROL) {
                return std::optional(BusRecorder::Answer { 0, 0, notReferenced.SerializeAsString() });
            }
            if (insert.user_group_user().user().user_id() == BOB) {
                return std::optional(BusRecorder::Answer { -1, 1, {} });
            }
        }
        return DispatchedAnswer(request);
    };
    // As when the server is not running: the exchange goes down to the network and nothing reaches the server.
    const BusRecorder::Responder refusedConnection = [](const BusRecorder::Request& request) {
        const testsupport::RefusedConnections refusing;
        return DispatchedAnswer(request);
    };
    // Group changes tell the user to reopen the window; member changes tell them to select the
    // group again.
    const char* groupLost = "The change could not be confirmed: the server's answer did not arrive or could not be "
                            "read, so it may or may not have been made. Open My User Groups again to see your groups "
                            "as the server holds them.";
    const char* memberLost = "The change could not be confirmed: the server's answer did not arrive or could not be "
                             "read, so it may or may not have been made. Select another group and then this one again "
                             "to see its members as the server holds them.";
    QStringList offered;
    // Each case queues the dialogs before the box and names the action that asks.
    const struct
    {
        const char* name;
        BusRecorder::Responder responder;
        std::function<QAction*(ModalDialogDriver&)> ask;
        QString said;
    } cases[] = {
        { "taken name on edit", answering({ 0, 0, nameTaken.SerializeAsString() }),
            [&](ModalDialogDriver& driver) {
                select(window, "Audit Circle");
                driver.expect(FillGroupDialog("Project Team", ""));
                return editUserGroup(window);
            },
            "The server refused the name: you have a group of this name already. Choose another name." },
        { "edit answered with a garbled reply", answering({ 0, 0, "\xff\xff" }),
            [&](ModalDialogDriver& driver) {
                select(window, "Audit Circle");
                driver.expect(FillGroupDialog("Auditors", ""));
                return editUserGroup(window);
            },
            groupLost },
        { "new group, server gone", answering({ -1, 1, {} }),
            [&](ModalDialogDriver& driver) {
                driver.expect(FillGroupDialog("Auditors", ""));
                return newUserGroup(window);
            },
            groupLost },
        { "new group, connection refused", refusedConnection,
            [&](ModalDialogDriver& driver) {
                driver.expect(FillGroupDialog("Auditors", ""));
                return newUserGroup(window);
            },
            groupLost },
        { "deleted group, refused by the server", answering({ 5, 0, {} }),
            [&](ModalDialogDriver& driver) {
                select(window, "Audit Circle");
                driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
                return deleteUserGroup(window);
            },
            "The server refused the change: it was not made." },
        { "removed member, server gone", answering({ -1, 1, {} }),
            [&](ModalDialogDriver& driver) {
                select(window, "Project Team");
                selectMember(window, "Dunmore, Dave");
                driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
                return removeUser(window);
            },
            memberLost },
        { "added members, one refused, one lost, one added", byMember,
            [&](ModalDialogDriver& driver) {
                select(window, "Audit Circle");
                driver.expect(PickAllOffered(&offered));
                return newUser(window);
            },
            "The server refused to add Carol Castillo to the group.\n\nAdding Bob Marley to the group could not be "
            "confirmed: the server's answer did not arrive or could not be read, so they may or may not have been "
            "added. Select another group and then this one again to see its members as the server holds them." },
    };
    // The cases run in order on the same window, and each one sets its own responder before
    // queueing its dialogs and then the box.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        bus.setResponder(each.responder);
        ModalDialogDriver driver;
        ModalDialogDriver::ShownMessageBox shown;
        QAction* asking = each.ask(driver);
        driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        asking->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(shown.title, "Information");
        EXPECT_EQ(shown.text, each.said);
        // After each case the other window still shows the original groups and members.
        EXPECT_EQ(ItemTexts(groups(other)), (QStringList { "Project Team", "Audit Circle" }));
        EXPECT_EQ(ItemTexts(members(other)), (QStringList { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" }));
    }
}

TEST_F(UserGroupBrowserViewTest, ActionsFollowTheGroupAndTheMemberTheUserSeesSelected)
{
    UserGroupBrowserView& window = open();
    brv::data::User carol = directory.user("carol");
    const struct
    {
        const char* name;
        std::function<void()> change;
        const char* state;
        QStringList listed;
    } steps[] = {
        { "opened, no member selected", [] {}, "11110", { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" } },
        { "a member selected", [&] { selectMember(window, "Marley, Bob"); }, "11111",
            { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" } },
        { "a member added beside it", [&] { emit window.addUserItem(carol); }, "11111",
            { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin", "Castillo, Carol" } },
        // A Ctrl+click takes the selection away and leaves the current row behind.
        { "the member deselected", [&] { members(window)->currentItem()->setSelected(false); }, "11110",
            { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin", "Castillo, Carol" } },
        { "another member's row removed", [&] { emit window.removeUserItem(CAROL); }, "11110",
            { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" } },
        { "the member selected again", [&] { selectMember(window, "Marley, Bob"); }, "11111",
            { "Marley, Bob", "Dunmore, Dave", "Eastwood, Erin" } },
        // The group deselected: its members are no longer listed, and nothing is left to act on.
        { "the group deselected", [&] { groups(window)->currentItem()->setSelected(false); }, "10000", {} },
        { "a group without members", [&] { select(window, "Audit Circle"); }, "11110", {} },
    };
    for (const auto& each : steps) {
        SCOPED_TRACE(each.name);
        each.change();
        EXPECT_EQ(state(window), each.state);
        EXPECT_EQ(ItemTexts(members(window)), each.listed);
    }

    // With a current group row that is not selected, Remove User has no member to act on and sends nothing.
    select(window, "Project Team");
    selectMember(window, "Dunmore, Dave");
    groups(window)->currentItem()->setSelected(false);
    removeUser(window)->trigger();
    EXPECT_EQ(busRequests(18), 0u);
}

TEST_F(UserGroupBrowserViewTest, NamesWithMarkupShowAsTypedInTheQuestions)
{
    const std::string markup = "<b>Team</b> & \"Q4\"";
    directory.addUserGroup(AUDIT_CIRCLE + 1, ALICE, markup);
    directory.addUser(9, 0, 0, "mallory", "<i>Mal</i>", "O'Reilly & <Sons>");
    directory.addUserGroupMember(AUDIT_CIRCLE + 1, 9);
    UserGroupBrowserView& window = open();
    // Names are looked up by their raw text, so the markup appears literally in the rows.
    select(window, QString::fromStdString(markup));
    selectMember(window, "O'Reilly & <Sons>, <i>Mal</i>");
    QStringList memberQuestion;
    QStringList groupQuestion;
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ReadShownTexts(&memberQuestion, QMessageBox::Cancel));
    driver.expect(ModalDialogDriver::ReadShownTexts(&groupQuestion, QMessageBox::Cancel));
    removeUser(window)->trigger();
    deleteUserGroup(window)->trigger();
    ASSERT_TRUE(driver.done());
    // The member question shows the first and last names exactly as typed, markup and ampersand
    // included.
    EXPECT_THAT(memberQuestion, testing::Contains("Delete group user <i>Mal</i> O'Reilly & <Sons>?"));
    EXPECT_THAT(groupQuestion, testing::Contains(QString::fromStdString(markup)));
}

TEST_F(UserGroupBrowserViewTest, BoxesThatNameAGroupShowItsMarkupAsTyped)
{
    const QString markup = QStringLiteral("<b>Team</b>");
    directory.addUserGroup(AUDIT_CIRCLE + 1, ALICE, markup.toStdString());
    UserGroupBrowserView& window = open();
    const struct
    {
        const char* name;
        // Readies the window and names the action whose box names the group.
        std::function<QAction*(ModalDialogDriver&, ModalDialogDriver::ShownMessageBox*)> ask;
        // What the box shows the eye.
        std::function<QString(const ModalDialogDriver::ShownMessageBox&)> seen;
        QString expected;
    } cases[] = {
        { "the members could not be listed, so none are added",
            [&](ModalDialogDriver& driver, ModalDialogDriver::ShownMessageBox* shown) {
                select(window, markup);
                // The fault is set only after the group is chosen, so the box comes from what Add
                // User reads while the fault holds.
                server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
                driver.expect(ModalDialogDriver::ReadMessageBox(shown, QMessageBox::Ok));
                return newUser(window);
            },
            [](const ModalDialogDriver::ShownMessageBox& shown) { return shown.seenText; },
            "The members of '<b>Team</b>' could not be listed, so no user can be added now: the server did not "
            "answer as expected." },
        { "the group is deleted only if the user says so",
            [&](ModalDialogDriver& driver, ModalDialogDriver::ShownMessageBox* shown) {
                select(window, markup);
                driver.expect(ModalDialogDriver::ReadMessageBox(shown, QMessageBox::Cancel));
                return deleteUserGroup(window);
            },
            [](const ModalDialogDriver::ShownMessageBox& shown) { return shown.seenInformativeText; }, markup },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ModalDialogDriver driver;
        ModalDialogDriver::ShownMessageBox shown;
        QAction* asking = each.ask(driver, &shown);
        asking->trigger();
        ASSERT_TRUE(driver.done());
        EXPECT_EQ(each.seen(shown).toStdString(), each.expected.toStdString());
        // Clears the fault so that the next case selects its group against a working server.
        server.setFault({});
    }
}

TEST_F(UserGroupBrowserViewTest, RenamingAGroupToATakenNameIsRefusedAndSaysSo)
{
    UserGroupBrowserView& window = open();
    UserGroupBrowserView& other = open();
    select(window, "Audit Circle");
    ModalDialogDriver driver;
    QString title;
    QString text;
    driver.expect(FillGroupDialog("Project Team", "taken"));
    driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
    editUserGroup(window)->trigger();
    ASSERT_TRUE(driver.done());
    EXPECT_EQ(text, "The server refused the name: you have a group of this name already. Choose another name.");
    // A newly opened window reads the server, so it shows that the refused name was never stored.
    for (UserGroupBrowserView* each : { &window, &other, &open() }) {
        EXPECT_EQ(ItemTexts(groups(*each)), (QStringList { "Project Team", "Audit Circle" }));
    }

    // A group keeps its own name with a new description, and another owner's group of that name takes nothing.
    directory.addUserGroup(AUDIT_CIRCLE + 1, BOB, "Audit Circle");
    driver.expect(FillGroupDialog("Audit Circle", "the auditors"));
    editUserGroup(window)->trigger();
    ASSERT_TRUE(driver.done());
    // Two dialogs and one box: the second edit raised no box.
    EXPECT_EQ(driver.handledCount(), 3);
    const auto record = UserGroupSidePaneTreeWidget::storedUserGroup(groups(window)->topLevelItem(1));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->user_group_description(), "the auditors");
}

TEST_F(UserGroupBrowserViewTest, ListsThatCouldNotBeReadSaySoAndNeverPassForEmpty)
{
    // Returns the notice text only while a notice exists and is visible, so an empty string means
    // no notice is shown.
    const auto notice = [](QWidget* pane) {
        const ListNotice* shown = pane->findChild<ListNotice*>();
        return shown != nullptr && !shown->isHidden() ? shown->text() : QString();
    };
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    UserGroupBrowserView& failed = open();
    EXPECT_EQ(groups(failed)->topLevelItemCount(), 0);
    EXPECT_EQ(notice(groups(failed)), "Your user groups could not be listed: the server did not answer as expected.");
    // A failed group load lists nothing, shows a notice, and leaves only New User Group enabled.
    EXPECT_EQ(state(failed), "10000");

    server.setFault({});
    UserGroupBrowserView& window = open();
    EXPECT_EQ(notice(groups(window)), "");
    EXPECT_EQ(notice(members(window)), "");

    // The members of a group chosen while the server fails are unknown, not none; Add User says why it adds nobody.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    // The fault is active while the group is selected, so its member load fails.
    select(window, "Audit Circle");
    EXPECT_EQ(members(window)->count(), 0);
    EXPECT_EQ(notice(members(window)),
        "The members of 'Audit Circle' could not be listed: the server did not answer as expected.");
    ModalDialogDriver driver;
    QString title;
    QString text;
    driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
    newUser(window)->trigger();
    ASSERT_TRUE(driver.done());
    // Only the box was shown, and no users dialog was opened.
    EXPECT_EQ(driver.handledCount(), 1) << "no users dialog after the failed member list";
    EXPECT_EQ(text,
        "The members of 'Audit Circle' could not be listed, so no user can be added now: the server did not answer "
        "as expected.");
    EXPECT_EQ(busRequests(33), 0u);

    server.setFault({});
    // With the fault cleared, selecting another group loads its three members and hides the
    // notice.
    select(window, "Project Team");
    EXPECT_EQ(members(window)->count(), 3);
    EXPECT_EQ(notice(members(window)), "");
}

} // namespace
