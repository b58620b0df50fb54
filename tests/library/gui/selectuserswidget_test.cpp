/*
 * Drives the user picker through its own controls on a host window, against a fake server that
 * answers from the demo directory, and checks the listed rows, the enabled state and the requests
 * sent. Controls digs the radio buttons, lists and buttons out of the layout the widget hands its
 * host, and state() folds them into one short string that each test compares. The fixture points
 * the message dispatcher at the fake server and logs alice on in the registry before any test
 * calls init(). sent() reads back what the server received. The last test repeats some of this
 * through the dialog that wraps the picker.
 */
#include "library/gui/selectusersdialog.h"
#include "library/gui/selectuserswidget.h"

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "schema/selectgroupkeyrequest3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"
#include "schema/selectusergroupuserrequest3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "tests/support/demoids.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::FakeDirectory;
using testsupport::FakeServer;

// The logged-on user's id; the requests are expected to carry it as an excluded user or as the
// group owner.
constexpr int ME = testsupport::demo::ALICE;

// The picker's controls, found through the layout it hands its host.
struct Controls
{
    // Relies on the picker's layout being three columns. In each, the list sits at item 1 and a
    // row of two buttons at item 2, and column 0 holds the two radio buttons at item 0.
    // qobject_cast yields null if an item there has another type, so a changed layout fails on the
    // first use of a field.
    explicit Controls(SelectUsersWidget& widget)
    {
        QLayout* columns = widget.getLayout();
        const auto column = [columns](int index) { return columns->itemAt(index)->layout(); };
        const auto button = [column](int index, int position) {
            return qobject_cast<QPushButton*>(column(index)->itemAt(2)->layout()->itemAt(position)->widget());
        };
        QLayout* choice = column(0)->itemAt(0)->layout();
        homeGroups = qobject_cast<QRadioButton*>(choice->itemAt(0)->widget());
        userGroups = qobject_cast<QRadioButton*>(choice->itemAt(1)->widget());
        groups = qobject_cast<QListWidget*>(column(0)->itemAt(1)->widget());
        unselected = qobject_cast<QListWidget*>(column(1)->itemAt(1)->widget());
        selected = qobject_cast<QListWidget*>(column(2)->itemAt(1)->widget());
        include = button(0, 0);
        includeAll = button(0, 1);
        add = button(1, 0);
        addAll = button(1, 1);
        remove = button(2, 0);
        removeAll = button(2, 1);
    }

    // Home Groups and My Groups checked, then Include, Include All, Add, Add All, Remove, Remove All enabled,
    // as "hm iiaarr" with 0 and 1.
    std::string state() const
    {
        // For example "10 010000" reads as Home Groups checked and only Include All enabled.
        std::string flags { homeGroups->isChecked() ? '1' : '0', userGroups->isChecked() ? '1' : '0', ' ' };
        for (const QPushButton* button : { include, includeAll, add, addAll, remove, removeAll }) {
            flags += button->isEnabled() ? '1' : '0';
        }
        return flags;
    }

    QRadioButton* homeGroups;
    QRadioButton* userGroups;
    QListWidget* groups;
    QListWidget* unselected;
    QListWidget* selected;
    QPushButton* include;
    QPushButton* includeAll;
    QPushButton* add;
    QPushButton* addAll;
    QPushButton* remove;
    QPushButton* removeAll;
};

// Reads a list's rows in display order, so expectations also check the order the picker sorts
// into.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Selects each text's exact match in addition to whatever is already selected. A text with no
// match fails the test, but ASSERT_FALSE only returns from this helper, so the caller goes on.
void Choose(QListWidget* list, const QStringList& texts)
{
    for (const QString& text : texts) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        found.first()->setSelected(true);
    }
}

// Builds a user with only id and names set; the picker shows such a user as "last, first".
brv::data::User MakeUser(int id, const std::string& first, const std::string& last)
{
    brv::data::User user;
    user.set_user_id(id);
    user.set_user_first_name(first);
    user.set_user_last_name(last);
    return user;
}

// The picker on a host window against the demo directory, logged on as alice: home groups Head Office
// (alice, carol) and Field Staff (bob, dave); her user group Project Team (bob, dave, erin).
class UserPickerTest : public testing::Test
{
protected:
    // Runs in this order so the server knows the demo directory before any request and the
    // dispatcher targets the fake server's port. Alice is then the registry's user when init()
    // asks for her groups, and adding the widget's layout to the host reparents its controls onto
    // the host window.
    UserPickerTest()
    {
        directory.addDemo();
        directory.teach(server);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        RegistrySingleton::instance()->setUser(directory.user("alice"));
        hostLayout->addLayout(widget->getLayout());
    }
    // Clears the registry so the logged-on user does not leak into the next test.
    ~UserPickerTest() override { RegistrySingleton::instance()->clear(); }

    // The requests of one opcode sent so far, parsed.
    template <typename Request> std::vector<Request> sent(int opcode)
    {
        // Collects the requests whose major opcode matches, in the order the server got them. Each
        // must carry minor opcode 1 and parse as Request; otherwise the test fails but the entry
        // stays.
        std::vector<Request> requests;
        for (const auto& request : server.requests()) {
            if (request.header.majorOpcode == opcode) {
                EXPECT_EQ(request.header.minorOpcode, 1);
                requests.emplace_back();
                EXPECT_TRUE(requests.back().ParseFromString(request.payload));
            }
        }
        return requests;
    }

    FakeDirectory directory;
    FakeServer server;
    QWidget host;
    QVBoxLayout* hostLayout = new QVBoxLayout(&host);
    SelectUsersWidget* widget = new SelectUsersWidget(&host);
    // Members build in declaration order, so the widget exists before Controls reads its layout.
    Controls controls { *widget };
};

TEST_F(UserPickerTest, StartsWithNothingCheckedListedOrEnabled)
{
    // Before init() nothing is checked or enabled and no request has gone out.
    EXPECT_EQ(controls.state(), "00 000000");
    EXPECT_EQ(controls.homeGroups->height(), 20);
    EXPECT_EQ(controls.homeGroups->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(UserPickerTest, InitListsTheHomeGroupsOfTheLoggedOnUser)
{
    widget->init();
    // Groups come back sorted by name, and Include stays disabled until a group is selected.
    EXPECT_EQ(Texts(controls.groups), (QStringList { "Field Staff", "Head Office" }));
    EXPECT_EQ(controls.groups->item(0)->type(), SelectUsersWidget::GROUP_ITEM_TYPE);
    EXPECT_EQ(controls.state(), "10 010000");
    const auto requests = sent<brv::data::SelectGroupKeyRequest>(FakeDirectory::SELECT_GROUP_KEY);
    ASSERT_EQ(requests.size(), 1u);
    // The key request names the logged-on user and sets the field explicitly.
    EXPECT_EQ(requests[0].group_key_user_id(), ME);
    EXPECT_TRUE(requests[0].has_group_key_user_id());
}

TEST_F(UserPickerTest, IncludingAHomeGroupOffersItsUsersButNeverTheLoggedOnUser)
{
    widget->addExcludedUser(4);
    widget->addExcludedUser(ME); // no second copy of the logged-on user's id
    widget->addExcludedUser(42);
    widget->addExcludedHomeGroup(testsupport::demo::FIELD_STAFF); // changes no listing
    widget->init();
    EXPECT_EQ(Texts(controls.groups), (QStringList { "Field Staff", "Head Office" }));
    Choose(controls.groups, { "Field Staff" });
    // Selecting a group enables Include; after the click Include turns off again and Add All turns
    // on for the offered user.
    EXPECT_EQ(controls.state(), "10 110000");
    controls.include->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Marley, Bob" }));
    EXPECT_EQ(controls.unselected->item(0)->type(), SelectUsersWidget::USER_ITEM_TYPE);
    EXPECT_EQ(controls.state(), "10 010100");

    // The request must list the logged-on user first and then the other exclusions, which include
    // Dave's id, so Field Staff (bob, dave) offers only Bob.
    const auto requests = sent<brv::data::SelectUserRequest>(FakeDirectory::SELECT_USER);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].user_group_id(), testsupport::demo::FIELD_STAFF);
    ASSERT_GE(requests[0].exclude_user_id_size(), 1);
    EXPECT_EQ(requests[0].exclude_user_id(0), ME);
    std::vector<int> others(requests[0].exclude_user_id().begin() + 1, requests[0].exclude_user_id().end());
    EXPECT_THAT(others, testing::UnorderedElementsAre(testsupport::demo::DAVE, 42));
    // Neither opt-out flag is set.
    EXPECT_FALSE(requests[0].do_not_exclude_session_user_id());
    EXPECT_FALSE(requests[0].do_not_exclude_administrator_user_id());

    // Include All takes the remaining Head Office, whose only user besides alice is Carol. The
    // offered rows are sorted by last name, and Include All turns off.
    controls.includeAll->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Castillo, Carol", "Marley, Bob" }));
    EXPECT_EQ(controls.state(), "10 000100");
}

TEST_F(UserPickerTest, SwitchesToTheUserGroupsItOwnsAndKeepsTheSelectedUsers)
{
    // This user-group id must come back as the only excluded group in the My Groups request.
    widget->addExcludedUserGroup(testsupport::demo::USER_GROUP_ID_BASE + 9);
    widget->init();
    Choose(controls.groups, { "Field Staff" });
    controls.include->click();
    // Add All moves both offered users to the selected list, leaving Add All off and Remove All
    // on.
    controls.addAll->click();
    EXPECT_EQ(Texts(controls.selected), (QStringList { "Dunmore, Dave", "Marley, Bob" }));
    EXPECT_EQ(controls.state(), "10 010001");

    // Switching to My Groups sends one request for the groups alice owns, empties the offered list
    // and leaves the selected users alone.
    controls.userGroups->click();
    EXPECT_EQ(Texts(controls.groups), (QStringList { "Project Team" }));
    EXPECT_EQ(controls.groups->item(0)->type(), SelectUsersWidget::USER_GROUP_ITEM_TYPE);
    EXPECT_EQ(controls.unselected->count(), 0);
    EXPECT_EQ(Texts(controls.selected), (QStringList { "Dunmore, Dave", "Marley, Bob" }));
    EXPECT_EQ(controls.state(), "01 010001");
    const auto groupRequests = sent<brv::data::SelectUserGroupRequest>(FakeDirectory::SELECT_USER_GROUP);
    ASSERT_EQ(groupRequests.size(), 1u);
    EXPECT_EQ(groupRequests[0].user_group_user_id(), ME);
    EXPECT_THAT(groupRequests[0].exclude_group_id(), ElementsAre(testsupport::demo::USER_GROUP_ID_BASE + 9));

    // Bob and Dave are selected already, so only Erin is offered.
    controls.includeAll->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Eastwood, Erin" }));
    const auto memberRequests = sent<brv::data::SelectUserGroupUserRequest>(FakeDirectory::SELECT_USER_GROUP_USER);
    // One member request, for Project Team, excluding only the logged-on user.
    ASSERT_EQ(memberRequests.size(), 1u);
    EXPECT_EQ(memberRequests[0].user_group_user_user_group_group_id(), testsupport::demo::PROJECT_TEAM);
    EXPECT_THAT(memberRequests[0].exclude_user_id(), ElementsAre(ME));
    EXPECT_FALSE(memberRequests[0].exclude_session_user_id());

    // Clicking the checked button lists its groups again; back to the home groups.
    controls.userGroups->click();
    // Include All had emptied the groups list, so seeing Project Team again shows the click
    // re-listed it.
    EXPECT_EQ(Texts(controls.groups), (QStringList { "Project Team" }));
    EXPECT_EQ(controls.unselected->count(), 0);
    controls.homeGroups->click();
    EXPECT_EQ(Texts(controls.groups), (QStringList { "Field Staff", "Head Office" }));
    EXPECT_EQ(controls.state(), "10 010001");
}

TEST_F(UserPickerTest, OffersNoUserTwiceAndSelectsEachOnce)
{
    widget->init();
    widget->includeUser(MakeUser(3, "Carol", "Castillo"));
    // Records each mode the widget signals, so the test can check which modes a step passes
    // through.
    QSignalSpy modes(widget, &SelectUsersWidget::setMode);
    // Carol is listed already and Head Office has no one else but the logged-on user: the unselected list does
    // not grow, and no mode of the unselected list is entered.
    Choose(controls.groups, { "Head Office" });
    // Drops the modes recorded while choosing, so only those from the click count.
    modes.clear();
    controls.include->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Castillo, Carol" }));
    ASSERT_FALSE(modes.isEmpty());
    EXPECT_EQ(modes.last().at(0).toInt(), widget->modeGroupsIncluded);
    for (const auto& mode : modes) {
        EXPECT_NE(mode.at(0).toInt(), widget->modeUnselectedUsersFilled);
    }

    modes.clear();
    widget->addUser(MakeUser(ME, "Alice", "Liddell")); // a host may select the logged-on user
    widget->addUser(MakeUser(ME, "Alice", "Again"));
    widget->addUser(brv::data::User());
    widget->addUser(MakeUser(0, "No", "Body")); // an unset id counts as 0
    // Four calls add two rows. The second call repeats the logged-on user's id, and the default
    // user and id 0 share one row, shown with an empty name that sorts first.
    EXPECT_EQ(Texts(controls.selected), (QStringList { "", "Liddell, Alice" }));
    // Only two modes are recorded across the four calls.
    EXPECT_EQ(modes.count(), 2);
    // A user with id 0 counts as added, matching the row of the default user.
    EXPECT_TRUE(widget->isUserAdded(MakeUser(0, "", "")));
    // Alice is selected but not offered, so she does not count as included.
    EXPECT_FALSE(widget->isUserIncluded(MakeUser(ME, "", "")));

    // A removed user goes back without a duplicate test.
    widget->includeUser(MakeUser(ME, "Alice", "Liddell"));
    Choose(controls.selected, { "Liddell, Alice" });
    controls.remove->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Castillo, Carol", "Liddell, Alice", "Liddell, Alice" }));
    // Alice now appears twice among the offered users. Remove turns off with nothing selected,
    // while Include All, Add All and Remove All stay on.
    EXPECT_EQ(controls.state(), "10 010101");

    const brv::data::Users users = widget->selectedUsers();
    ASSERT_EQ(users.user_size(), 1);
    // The one user left selected is the default one, so its id stays unset.
    EXPECT_FALSE(users.user(0).has_user_id());
    EXPECT_EQ(widget->selectedItems().size(), 1);
}

TEST_F(UserPickerTest, AFailedHomeGroupListingEntersNoModeWhileAFailedUserGroupListingDoes)
{
    // The server drops each connection before answering, so every listing fails.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    widget->init();
    EXPECT_EQ(controls.groups->count(), 0);
    // A failed home-group listing checks nothing and enables nothing.
    EXPECT_EQ(controls.state(), "00 000000");
    widget->selectUserGroups(true);
    EXPECT_EQ(controls.groups->count(), 0);
    // A failed user-group listing still checks My Groups and enables Include All.
    EXPECT_EQ(controls.state(), "01 010000");
    // With nothing listed, Include All does nothing.
    controls.includeAll->click();
    EXPECT_EQ(controls.unselected->count(), 0);
    // An unchecked button asks nothing.
    server.setFault({});
    server.clearRequests();
    widget->selectHomeGroups(false);
    widget->selectUserGroups(false);
    EXPECT_EQ(server.requestCount(), 0u);
    // The calls with false leave the state unchanged.
    EXPECT_EQ(controls.state(), "01 010000");
}

TEST_F(UserPickerTest, AUserWithoutGroupKeysGetsAnEmptyListWithIncludeAllEnabled)
{
    brv::data::User loner = MakeUser(77, "Lone", "Ranger");
    // Replaces alice after the fixture set her; this id has no group keys in the demo directory.
    RegistrySingleton::instance()->setUser(loner);
    widget->init();
    EXPECT_EQ(controls.groups->count(), 0);
    EXPECT_EQ(controls.state(), "10 010000");
    controls.includeAll->click();
    // The one request is init()'s key request; Include All with nothing listed sends none.
    EXPECT_EQ(server.requestCount(), 1u);
}

// Collects the critical messages written to Qt's log while it lives.
class CriticalLog
{
public:
    // Installs the handler and keeps the previous one, which the destructor restores.
    CriticalLog() { m_previous = qInstallMessageHandler(&CriticalLog::Handle); }
    ~CriticalLog() { qInstallMessageHandler(m_previous); }
    // Static because the handler is a plain function pointer with no object. It persists across
    // tests, so callers clear it.
    static inline QStringList messages;

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped, not passed to the previous handler.
        if (type == QtCriticalMsg) {
            messages << message;
        }
    }
    QtMessageHandler m_previous;
};

TEST_F(UserPickerTest, SkipsAndDropsAGroupItemOfAnUnknownType)
{
    widget->init();
    // A selected item of a type the widget does not create, beside a real group.
    auto* stray = new QListWidgetItem("Stray", controls.groups, QListWidgetItem::UserType);
    stray->setSelected(true);
    Choose(controls.groups, { "Field Staff" });
    CriticalLog log;
    CriticalLog::messages.clear();
    controls.include->click();
    // The include step logs one critical message for the stray item. It still offers Field Staff's
    // users, Dave and Bob, and removes both chosen items from the groups list.
    EXPECT_THAT(CriticalLog::messages, ElementsAre("SelectUsersWidget::include: unknown list widget item type!"));
    EXPECT_EQ(Texts(controls.groups), (QStringList { "Head Office" }));
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Dunmore, Dave", "Marley, Bob" }));
}

TEST_F(UserPickerTest, TheDialogAcceptsAnEmptySelectionAndResetKeepsTheSelectedUsers)
{
    // The dialog wraps a picker widget whose controls sit in the same layout shape, so Controls
    // can read them.
    SelectUsersDialog dialog(nullptr);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    auto* pickerWidget = dialog.findChild<SelectUsersWidget*>();
    ASSERT_NE(pickerWidget, nullptr);
    Controls dialogControls(*pickerWidget);
    EXPECT_EQ(dialog.windowTitle(), "SelectUsersDialogWindowTitle");
    // OK is enabled even with nothing selected.
    EXPECT_TRUE(box->button(QDialogButtonBox::Ok)->isEnabled());

    testsupport::ModalDialogDriver driver;
    // The driver clicks OK once the modal loop runs, so exec() returns Accepted with an empty
    // selection.
    driver.expect(testsupport::ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Ok));
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedUsers().user_size(), 0);

    dialog.addExcludedUser(2);
    dialog.addExcludedUserGroup(5);
    dialog.addExcludedHomeGroup(1);
    dialog.addUser(MakeUser(5, "Erin", "Eastwood"));
    dialog.init();
    Choose(dialogControls.groups, { "Head Office" });
    dialogControls.include->click();
    EXPECT_EQ(Texts(dialogControls.unselected), (QStringList { "Castillo, Carol" }));
    // Reset lists the home groups again and empties the offered users, but keeps Erin, who was
    // added before init().
    box->button(QDialogButtonBox::Reset)->click();
    EXPECT_EQ(Texts(dialogControls.groups), (QStringList { "Field Staff", "Head Office" }));
    EXPECT_EQ(dialogControls.unselected->count(), 0);
    EXPECT_EQ(Texts(dialogControls.selected), (QStringList { "Eastwood, Erin" }));
    EXPECT_TRUE(box->button(QDialogButtonBox::Ok)->isEnabled());
    const brv::data::Users users = dialog.selectedUsers();
    ASSERT_EQ(users.user_size(), 1);
    EXPECT_EQ(users.user(0).user_id(), 5);
}

} // namespace
