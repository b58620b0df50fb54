/*
 * Tests the user group side pane. When built, the pane lists the logged-on user's groups as the
 * server returns them. It files each row by group id for lookup, update and removal, reports
 * selection changes through signals, and guards its new-member and delete actions with message
 * boxes. The fixture fills a fake directory with demo data plus one extra group, teaches that
 * directory to a fake server, points the message dispatcher at the server and registers the demo
 * user. All of this happens before any pane exists, because the pane's constructor sends its load
 * request. Each test then builds its own pane.
 */
#include "product/client/view/usergroup/usergroupsidepanetreewidget.h"

#include "library/core/lib/registry.h"
#include "library/gui/listnotice.h"
#include "library/gui/recordrole.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "tests/support/demoids.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakeserver.h"
#include "tests/support/itemtexts.h"
#include "tests/support/modaldialogdriver.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testsupport::FakeDirectory;
using testsupport::FakeServer;
using testsupport::ItemTexts;
using testsupport::ModalDialogDriver;

using testsupport::demo::ALICE;
using testsupport::demo::PROJECT_TEAM;
// Id of the extra group the fixture adds for the logged-on user, counted from the demo user group
// id base.
constexpr int HARBOUR = testsupport::demo::USER_GROUP_ID_BASE + 3;

// Sets only the id and the name; every other field stays absent.
brv::data::UserGroup MakeUserGroup(int id, const std::string& name)
{
    brv::data::UserGroup userGroup;
    userGroup.set_user_group_group_id(id);
    userGroup.set_user_group_name(name);
    return userGroup;
}

// The pane of alice, who owns Project Team and Harbour; bob's Reviewers is not hers.
class UserGroupSidePaneTest : public testing::Test
{
protected:
    // The order matters. The directory must hold the extra group before it is taught to the
    // server. The dispatcher address and the registry user must be set before a test builds a
    // pane, since the pane loads on construction.
    UserGroupSidePaneTest()
    {
        resources::InitClientResources();
        EXPECT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
        directory.addDemo();
        directory.addUserGroup(HARBOUR, ALICE, "Harbour");
        directory.teach(server);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        RegistrySingleton::instance()->setUser(directory.user("alice"));
    }
    // Clears the registered user so that the next test starts without one, then removes the
    // translator.
    ~UserGroupSidePaneTest() override
    {
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&translator);
    }

    QTranslator translator;
    FakeDirectory directory;
    // Declared after the directory, so it is built after the directory and destroyed before it.
    FakeServer server;
};

TEST_F(UserGroupSidePaneTest, LoadsTheGroupsOfTheLoggedOnUserAsUnselectedRows)
{
    UserGroupSidePaneTreeWidget pane(nullptr);
    // Only the groups the logged-on user owns are listed; the demo group of another user is
    // absent.
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Project Team", "Harbour" }));
    EXPECT_TRUE(pane.selectedItems().isEmpty());
    EXPECT_TRUE(pane.isHeaderHidden());
    EXPECT_EQ(pane.selectionMode(), QAbstractItemView::SingleSelection);
    const QTreeWidgetItem* row = pane.topLevelItem(1);
    EXPECT_EQ(row->type(), 2014);
    EXPECT_FALSE(row->icon(0).isNull());
    // The row stores the whole group record from the server, owner id included, not just its
    // displayed name.
    const auto record = row->data(0, UserGroupRecordRole).value<brv::data::UserGroup>();
    EXPECT_EQ(record.user_group_group_id(), HARBOUR);
    EXPECT_EQ(record.user_group_user_id(), ALICE);
    EXPECT_EQ(pane.findUserGroupItem(HARBOUR), row);
}

TEST_F(UserGroupSidePaneTest, AFailedLoadLeavesThePaneEmptyAndSaysSo)
{
    // An empty server name makes the load fail. The pane then shows a ListNotice child instead of
    // rows.
    MessageDispatcher::setServerName("");
    UserGroupSidePaneTreeWidget pane(nullptr);
    EXPECT_EQ(pane.topLevelItemCount(), 0);
    const ListNotice* notice = pane.findChild<ListNotice*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), "Your user groups could not be listed: the server did not answer as expected.");
}

TEST_F(UserGroupSidePaneTest, RowsAreChangedAndRemovedByGroupId)
{
    UserGroupSidePaneTreeWidget pane(nullptr);
    brv::data::UserGroup renamed = MakeUserGroup(HARBOUR, "Harbour Works");
    renamed.set_user_group_description("new");
    // The update finds the row by the group id inside the record and replaces both the row text
    // and the stored record.
    pane.updateUserGroup(renamed);
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Project Team", "Harbour Works" }));
    // The record is replaced whole: the owner that the update lacks is gone.
    const auto stored = UserGroupSidePaneTreeWidget::storedUserGroup(pane.findUserGroupItem(HARBOUR));
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->has_user_group_user_id());
    EXPECT_EQ(stored->user_group_description(), "new");

    // Unknown ids change nothing.
    pane.updateUserGroup(MakeUserGroup(42, "Nobody's"));
    pane.removeUserGroupItem(42);
    EXPECT_EQ(pane.topLevelItemCount(), 2);

    pane.removeUserGroupItem(PROJECT_TEAM);
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Harbour Works" }));
    EXPECT_EQ(pane.findUserGroupItem(PROJECT_TEAM), nullptr);

    // A group without an id counts as id 0; the index follows rows however they go.
    pane.addUserGroupItem(brv::data::UserGroup());
    ASSERT_NE(pane.findUserGroupItem(0), nullptr);
    // clear() empties the index as well. A group added afterwards under a cleared id is found and
    // removed again by that id.
    pane.clear();
    EXPECT_EQ(pane.findUserGroupItem(0), nullptr);
    EXPECT_EQ(pane.findUserGroupItem(HARBOUR), nullptr);
    pane.addUserGroupItem(MakeUserGroup(HARBOUR, "Again"));
    pane.removeUserGroupItem(HARBOUR);
    EXPECT_EQ(pane.topLevelItemCount(), 0);
}

TEST_F(UserGroupSidePaneTest, ARowIsFoundAndForgottenUnderTheIdItWasFiledUnder)
{
    UserGroupSidePaneTreeWidget pane(nullptr);
    // A group listed without an id is filed under 0; its record is later rewritten with an id.
    pane.addUserGroupItem(MakeUserGroup(7, "Filed"));
    QTreeWidgetItem* row = pane.topLevelItem(2);
    brv::data::UserGroup missing = MakeUserGroup(0, "No id");
    missing.clear_user_group_group_id();
    pane.addUserGroupItem(missing);
    QTreeWidgetItem* unnamed = pane.topLevelItem(3);
    // Both stored records are rewritten, yet lookups still go by the ids used at insertion: 0 for
    // the row without an id, 7 for the other.
    unnamed->setData(0, UserGroupRecordRole, QVariant::fromValue(MakeUserGroup(8, "Rewritten")));
    row->setData(0, UserGroupRecordRole, QVariant::fromValue(MakeUserGroup(9, "Rewritten too")));
    EXPECT_EQ(pane.findUserGroupItem(0), unnamed);
    EXPECT_EQ(pane.findUserGroupItem(7), row);

    // However the rows go, nothing stays behind under the ids they were filed under.
    pane.removeUserGroupItem(0);
    // This row leaves through takeTopLevelItem and delete rather than removeUserGroupItem; the
    // index drops it either way.
    delete pane.takeTopLevelItem(pane.indexOfTopLevelItem(row));
    EXPECT_EQ(pane.findUserGroupItem(0), nullptr);
    EXPECT_EQ(pane.findUserGroupItem(7), nullptr);
    // Both groups are listed again and each can be removed by its original id, so no stale entry
    // is left under 0 or 7.
    pane.addUserGroupItem(missing);
    pane.addUserGroupItem(MakeUserGroup(7, "Again"));
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Project Team", "Harbour", "No id", "Again" }));
    pane.removeUserGroupItem(0);
    pane.removeUserGroupItem(7);
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Project Team", "Harbour" }));
}

TEST_F(UserGroupSidePaneTest, ReportsTheSelection)
{
    UserGroupSidePaneTreeWidget pane(nullptr);
    QSignalSpy selected(&pane, &UserGroupSidePaneTreeWidget::userGroupSelected);
    QSignalSpy notSelected(&pane, &UserGroupSidePaneTreeWidget::userGroupNotSelected);
    QSignalSpy notInserted(&pane, &UserGroupSidePaneTreeWidget::userGroupNotInserted);
    // Selecting a row emits userGroupSelected with that row's stored record.
    pane.topLevelItem(1)->setSelected(true);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<brv::data::UserGroup>().user_group_name(), "Harbour");
    pane.clearSelection();
    EXPECT_EQ(notSelected.count(), 1);
    // Removing rows need not report the selection (the window sets its mode itself after a deletion); asked with
    // no row left, the pane reports that there is none.
    pane.removeUserGroupItem(HARBOUR);
    pane.removeUserGroupItem(PROJECT_TEAM);
    pane.userGroupsTreeWidgetItemSelectionChanged();
    EXPECT_EQ(notInserted.count(), 1);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(UserGroupSidePaneTest, AddingMembersWithNoGroupSelectedWarnsEvenWhenThereAreGroups)
{
    UserGroupSidePaneTreeWidget pane(nullptr);
    // qOverload selects the signal that carries the group. The call without arguments is the
    // action being tested.
    QSignalSpy newUser(&pane, qOverload<brv::data::UserGroup>(&UserGroupSidePaneTreeWidget::newUser));
    ModalDialogDriver driver;
    // The handler checks the warning's title and text and closes it with Ok. A warning appears
    // although two groups are listed, because none of them is selected.
    driver.expect([](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "There are no user groups!");
        EXPECT_EQ(box->text(), "Please create a user group.");
        box->button(QMessageBox::Ok)->click();
    });
    pane.newUser();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(newUser.count(), 0);

    // Once a row is selected, the action asks nothing and emits newUser with that row's group
    // record.
    pane.topLevelItem(0)->setSelected(true);
    pane.newUser();
    ASSERT_EQ(newUser.count(), 1);
    EXPECT_EQ(newUser.at(0).at(0).value<brv::data::UserGroup>().user_group_group_id(), PROJECT_TEAM);
}

TEST_F(UserGroupSidePaneTest, ClosingTheDeleteQuestionOtherwiseThanWithOkEmitsNothing)
{
    UserGroupSidePaneTreeWidget pane(nullptr);
    QSignalSpy deleted(&pane, qOverload<int>(&UserGroupSidePaneTreeWidget::deleteUserGroup));
    pane.topLevelItem(1)->setSelected(true);
    ModalDialogDriver driver;
    // The first question is closed by rejecting the dialog and emits nothing. Only the second,
    // answered with Ok, emits the selected group's id.
    driver.expect(ModalDialogDriver::Reject());
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    pane.deleteUserGroup();
    EXPECT_EQ(deleted.count(), 0);
    pane.deleteUserGroup();
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), HARBOUR);
    // The row stays until the server has deleted the group.
    EXPECT_EQ(pane.topLevelItemCount(), 2);
}

} // namespace
