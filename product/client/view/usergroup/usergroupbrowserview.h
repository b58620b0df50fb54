#pragma once

#include "library/gui/abstractbrowserview.h"
#include "product/client/view/shared/ownrequests.h"
#include "product/client/view/usergroup/usergroupmainpanelistwidget.h"
#include "product/client/view/usergroup/usergroupsidepanetreewidget.h"
#include "schema/user3.pb.h"
#include "schema/usergroup3.pb.h"
#include "schema/users3.pb.h"

#include <optional>

class QAction;
class QListWidgetItem;
class QMenu;

// The "My Groups" window: the user groups that the logged-on user owns on the left, the members of the selected
// group on the right. The user creates, edits and deletes groups and adds and removes members; each change is a
// request down the bus, and the panes change only when the successful reply comes back, in every open window
// alike (a member change only in the windows that list that group's members). The groups and a group's members
// are read with direct exchanges.
class UserGroupBrowserView : public AbstractBrowserView<UserGroupMainPaneListWidget, UserGroupSidePaneTreeWidget>
{
    Q_OBJECT

public:
    explicit UserGroupBrowserView(QWidget* parent);
    ~UserGroupBrowserView() override;

    // The mode ids, in the order of registration.
    int modeStart = Mode::NO_MODE;
    int modeUserGroupNotInserted = Mode::NO_MODE;
    int modeUserGroupNotSelected = Mode::NO_MODE;
    int modeUserGroupSelected = Mode::NO_MODE;
    int modeUserGroupDeleted = Mode::NO_MODE;
    int modeUserNotInserted = Mode::NO_MODE;
    int modeUserNotSelected = Mode::NO_MODE;
    int modeUserSelected = Mode::NO_MODE;
    int modeUserDeleted = Mode::NO_MODE;

signals:
    void addUserGroupItem(brv::data::UserGroup userGroup);
    void updateUserGroup(brv::data::UserGroup userGroup);
    void removeUserGroupItem(int userGroupId);
    void addUserItem(brv::data::User user);
    void removeUserItem(int userId);

public slots:
    void newUserGroup();
    void userGroupSelected(brv::data::UserGroup userGroup);
    void userGroupNotSelected();
    void userGroupNotInserted();
    void editUserGroup(brv::data::UserGroup userGroup);
    void newUser(brv::data::UserGroup userGroup);
    void deleteUserGroup(int userGroupId);
    void userSelected(QListWidgetItem* item);
    // Enters the member mode of the member row the user sees selected, or of none.
    void followMemberSelection();
    void deleteUser(int userId);

    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;
    void enterMode(int mode) override;
    void leaveMode(int mode) override;

private:
    void initializeActions();
    void initializeModes();
    void initializeWindow();
    void connectPanes();
    void initializeMenusAndToolBar();
    // What became of one change that this window sent.
    enum class ChangeOutcome
    {
        NotSent,
        Made,
        Refused,
        NameTaken,
        Unconfirmed
    };

    // Sends the change and reads its reply as a `Reply`: the server refused it when it answered with an error
    // pair of its own or with a SQL error; its answer was lost when none came back, the exchange failed or the
    // reply cannot be read.
    template <typename Reply, typename Request> ChangeOutcome send(common::Opcode majorOpcode, const Request& request);
    // Says what became of a change of a group (or of a group's members) that was not made or not confirmed.
    void reportChange(ChangeOutcome outcome, bool ofMembers);

    void handleInsertUserGroup(const std::string& request, const std::string& reply);
    void handleUpdateUserGroup(const std::string& request, const std::string& reply);
    void handleDeleteUserGroup(const std::string& request, const std::string& reply);
    void handleInsertUserGroupUser(const std::string& request, const std::string& reply);
    void handleDeleteUser(const std::string& request, const std::string& reply);

    QMenu* m_newMenu;
    QAction* m_newUserGroupAction;
    QAction* m_newUserAction;
    QAction* m_editUserGroupAction;
    QAction* m_deleteUserGroupAction;
    QAction* m_deleteUserAction;
    QAction* m_aboutAction;
    // The group whose members the member pane lists; none while it lists nobody's.
    std::optional<int> m_listedUserGroupId;
    // The changes this window has on the bus, whose replies reach every window.
    OwnRequests m_own;
};

namespace usergroupbrowserview {

// The members of the group, the logged-on user left out, in the server's order; nothing when the exchange fails or
// the reply does not parse.
std::optional<brv::data::Users> GetGroupUsers(const brv::data::UserGroup& userGroup);

} // namespace usergroupbrowserview
