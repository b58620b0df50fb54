/*
 * A window that lists user groups in its side pane and the members of the selected group in its
 * main pane; from it the user creates, edits and deletes groups and adds or removes members. Each
 * change goes out on the bus through send, which learns the outcome of this window's own request
 * from OwnRequests, and reportChange tells the user when the change was not made. The panes change
 * only in processReply, from replies that every open window hears, so all windows stay alike.
 * Modes set which actions are enabled, and members are fetched outside the bus by GetGroupUsers.
 */
#include "product/client/view/usergroup/usergroupbrowserview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/proxy/userreader.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/dialog/creategroupdialog.h"
#include "library/gui/dialog/editgroupdialog.h"
#include "library/gui/linguist.h"
#include "library/gui/selectusersdialog.h"
#include "library/gui/serverexchange.h"
#include "library/network/messagedispatcher.h"
#include "schema/deleteusergroupreply3.pb.h"
#include "schema/deleteusergrouprequest3.pb.h"
#include "schema/deleteusergroupuserreply3.pb.h"
#include "schema/deleteusergroupuserrequest3.pb.h"
#include "schema/insertusergroupreply3.pb.h"
#include "schema/insertusergrouprequest3.pb.h"
#include "schema/insertusergroupuserreply3.pb.h"
#include "schema/insertusergroupuserrequest3.pb.h"
#include "schema/selectusergroupuserreply3.pb.h"
#include "schema/selectusergroupuserrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updateusergroupreply3.pb.h"
#include "schema/updateusergrouprequest3.pb.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QToolBar>

namespace {

using brv::data::User;
using brv::data::UserGroup;

// Major opcodes of the requests this window sends or the replies it reacts to; processReply
// ignores replies under any other major opcode.
constexpr common::Opcode DELETE_USER_GROUP_OPCODE = 17;
constexpr common::Opcode DELETE_USER_GROUP_USER_OPCODE = 18;
constexpr common::Opcode INSERT_USER_GROUP_OPCODE = 32;
constexpr common::Opcode INSERT_USER_GROUP_USER_OPCODE = 33;
constexpr common::Opcode SELECT_USER_GROUP_OPCODE = 52;
constexpr common::Opcode SELECT_USER_GROUP_USER_OPCODE = 53;
constexpr common::Opcode UPDATE_USER_GROUP_OPCODE = 67;
// Every request this window sends carries this minor opcode; processReply does not look at the
// minor opcode of a reply.
constexpr common::Opcode REQUEST_MINOR_OPCODE = 1;

// Qt resource paths, loaded from the resources built into the application.
constexpr char WINDOW_ICON[] = ":icons/32x32/users_star.png";
constexpr char NEW_USER_GROUP_ICON[] = ":icons/32x32/users_add.png";
constexpr char NEW_USER_ICON[] = ":icons/32x32/user_add.png";
constexpr char EDIT_USER_GROUP_ICON[] = ":icons/32x32/users_edit.png";
constexpr char DELETE_USER_GROUP_ICON[] = ":icons/32x32/users_delete.png";
constexpr char DELETE_USER_ICON[] = ":icons/32x32/user_delete.png";

// Defaults passed to restoreWidgetGeometrySettings in initializeWindow.
const QSize DefaultSize(640, 480);
const QPoint DefaultPosition(64, 48);

QIcon Icon(const char* path)
{
    return QIcon(QString::fromLatin1(path));
}

// QString::toStdString encodes as UTF-8, the encoding the records' string fields carry.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Both records parse and the server reports no SQL error (a reply without diagnostics counts as none).
template <typename Request, typename Reply>
bool Succeeded(const std::string& requestBytes, const std::string& replyBytes, Request& request, Reply& reply)
{
    // Short-circuits: if the request bytes do not parse, the reply is never parsed, and the
    // handler that called this changes nothing.
    return request.ParseFromString(requestBytes) && reply.ParseFromString(replyBytes)
        && reply.sql_diag_rec().sqlc() == 0;
}

// A box whose text holds names as the user typed them, markup and all.
void ShowPlainText(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Qt::AutoText would render text that looks like rich text as markup; PlainText shows a group
    // or user name literally.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

using registry::LoggedOnUserId;

} // namespace

UserGroupBrowserView::UserGroupBrowserView(QWidget* parent)
    : AbstractBrowserView(parent)
    , m_newMenu(m_fileMenu->addMenu(Linguist::tr("New")))
    , m_newUserGroupAction(
          addAction(this, m_newMenu, Icon(NEW_USER_GROUP_ICON), tr("NewUserGroup"), tr("NewUserGroupStatusTip")))
    , m_newUserAction(addAction(this, m_newMenu, Icon(NEW_USER_ICON), tr("NewUser"), tr("NewUserStatusTip")))
    , m_editUserGroupAction(
          addAction(this, m_editMenu, Icon(EDIT_USER_GROUP_ICON), tr("EditUserGroup"), tr("EditUserGroupStatusTip")))
    , m_deleteUserGroupAction(addAction(
          this, m_editMenu, Icon(DELETE_USER_GROUP_ICON), tr("DeleteUserGroup"), tr("DeleteUserGroupStatusTip")))
    , m_deleteUserAction(
          addAction(this, m_editMenu, Icon(DELETE_USER_ICON), tr("DeleteUser"), tr("DeleteUserStatusTip")))
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
{
    // initializeModes ends with setMode(modeStart), whose enterMode clears the side pane's
    // selection and the member list. connectPanes runs before the first group is selected below,
    // so any signal that selection raises already reaches this window's slots.
    initializeActions();
    initializeModes();
    initializeWindow();
    connectPanes();
    initializeMenusAndToolBar();
    // The first group is shown at once, and made the current row as well, so that removing a member acts on the
    // group whose members are listed.
    if (QTreeWidgetItem* first = m_sidePane->topLevelItem(0)) {
        m_sidePane->setCurrentItem(first);
        first->setSelected(true);
    }
}

UserGroupBrowserView::~UserGroupBrowserView()
{
    // Saved under the same key that initializeWindow restores from, so the next window of this
    // kind opens with this geometry.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

void UserGroupBrowserView::initializeActions()
{
    // Group-bound actions go to the side pane's no-argument slots, and Remove User goes to the
    // main pane's. The panes answer with the overloads that carry the record or id, and
    // connectPanes routes those back here. qOverload<> picks the no-argument overload.
    connect(m_newUserGroupAction, &QAction::triggered, this, &UserGroupBrowserView::newUserGroup);
    connect(m_newUserAction, &QAction::triggered, m_sidePane, qOverload<>(&UserGroupSidePaneTreeWidget::newUser));
    connect(m_editUserGroupAction, &QAction::triggered, m_sidePane,
        qOverload<>(&UserGroupSidePaneTreeWidget::editUserGroup));
    connect(m_deleteUserGroupAction, &QAction::triggered, m_sidePane,
        qOverload<>(&UserGroupSidePaneTreeWidget::deleteUserGroup));
    connect(m_deleteUserAction, &QAction::triggered, m_mainPane, qOverload<>(&UserGroupMainPaneListWidget::deleteUser));
    connect(m_aboutAction, &QAction::triggered, this, &UserGroupBrowserView::helpAbout);
}

void UserGroupBrowserView::initializeModes()
{
    // Each registerMode call returns the mode id kept in its field; enterMode and
    // followMemberSelection compare against these ids.
    modeStart = registerMode(Mode::NO_MODE, "modeStart");
    modeUserGroupNotInserted = registerMode(Mode::NO_MODE, "modeUserGroupNotInserted");
    modeUserGroupNotSelected = registerMode(Mode::NO_MODE, "modeUserGroupNotSelected");
    modeUserGroupSelected = registerMode(Mode::NO_MODE, "modeUserGroupSelected");
    modeUserGroupDeleted = registerMode(Mode::NO_MODE, "modeUserGroupDeleted");
    modeUserNotInserted = registerMode(Mode::NO_MODE, "modeUserNotInserted");
    modeUserNotSelected = registerMode(Mode::NO_MODE, "modeUserNotSelected");
    modeUserSelected = registerMode(Mode::NO_MODE, "modeUserSelected");
    modeUserDeleted = registerMode(Mode::NO_MODE, "modeUserDeleted");

    // The group modes set all five actions; the member modes only Remove User.
    for (int mode : { modeStart, modeUserGroupNotInserted, modeUserGroupNotSelected, modeUserGroupSelected,
             modeUserGroupDeleted }) {
        // Only modeUserGroupSelected enables the group-bound actions. Entering
        // modeUserGroupDeleted, for example, enables New Group but disables Edit, Delete Group and
        // New User. Remove User is off in every group mode, because enterMode empties the member
        // list on entering them.
        const bool selected = mode == modeUserGroupSelected;
        registerProp(mode, Mode::Entering, m_newUserGroupAction, "enabled", true);
        for (QAction* action : { m_editUserGroupAction, m_deleteUserGroupAction, m_newUserAction }) {
            registerProp(mode, Mode::Entering, action, "enabled", selected);
        }
        registerProp(mode, Mode::Entering, m_deleteUserAction, "enabled", false);
    }
    // Member modes set only Remove User and leave the group actions as the last group mode set
    // them; only modeUserSelected turns Remove User on.
    for (int mode : { modeUserNotInserted, modeUserNotSelected, modeUserSelected, modeUserDeleted }) {
        registerProp(mode, Mode::Entering, m_deleteUserAction, "enabled", mode == modeUserSelected);
    }
    // Applies modeStart's properties and runs enterMode for it, so the window starts with only New
    // Group enabled and no member listed.
    setMode(modeStart);
}

void UserGroupBrowserView::initializeWindow()
{
    // The caption names the server this client exchanges with; its third part is left empty.
    setWindowCaption(
        tr("UserGroupBrowserWindowTitle"), QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(Icon(WINDOW_ICON));
    // Reply handlers change the panes through these signals rather than by calling the panes, and
    // the connections exist before any reply can arrive.
    connect(this, &UserGroupBrowserView::addUserGroupItem, m_sidePane, &UserGroupSidePaneTreeWidget::addUserGroupItem);
    connect(this, &UserGroupBrowserView::updateUserGroup, m_sidePane, &UserGroupSidePaneTreeWidget::updateUserGroup);
    connect(this, &UserGroupBrowserView::removeUserGroupItem, m_sidePane,
        &UserGroupSidePaneTreeWidget::removeUserGroupItem);
    connect(this, &UserGroupBrowserView::addUserItem, m_mainPane, &UserGroupMainPaneListWidget::addUserItem);
    connect(this, &UserGroupBrowserView::removeUserItem, m_mainPane, &UserGroupMainPaneListWidget::removeUserItem);
    // Falls back to DefaultSize and DefaultPosition when nothing is stored for the window.
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DefaultSize, DefaultPosition);
}

void UserGroupBrowserView::connectPanes()
{
    // The UserGroup overloads of editUserGroup and newUser carry the side pane's record of the
    // group acted on, and the int overloads carry an id.
    connect(
        m_sidePane, &UserGroupSidePaneTreeWidget::userGroupSelected, this, &UserGroupBrowserView::userGroupSelected);
    connect(m_sidePane, &UserGroupSidePaneTreeWidget::userGroupNotSelected, this,
        &UserGroupBrowserView::userGroupNotSelected);
    connect(m_sidePane, &UserGroupSidePaneTreeWidget::userGroupNotInserted, this,
        &UserGroupBrowserView::userGroupNotInserted);
    connect(m_sidePane, qOverload<UserGroup>(&UserGroupSidePaneTreeWidget::editUserGroup), this,
        &UserGroupBrowserView::editUserGroup);
    connect(
        m_sidePane, qOverload<UserGroup>(&UserGroupSidePaneTreeWidget::newUser), this, &UserGroupBrowserView::newUser);
    connect(m_sidePane, qOverload<int>(&UserGroupSidePaneTreeWidget::deleteUserGroup), this,
        &UserGroupBrowserView::deleteUserGroup);
    connect(m_mainPane, &UserGroupMainPaneListWidget::userSelected, this, &UserGroupBrowserView::userSelected);
    // Remove User follows the member selection through itemSelectionChanged as well as
    // userSelected, so a selection that is cleared or moved also updates the mode.
    connect(m_mainPane, &QListWidget::itemSelectionChanged, this, &UserGroupBrowserView::followMemberSelection);
    connect(
        m_mainPane, qOverload<int>(&UserGroupMainPaneListWidget::deleteUser), this, &UserGroupBrowserView::deleteUser);
}

void UserGroupBrowserView::initializeMenusAndToolBar()
{
    for (QAction* action :
        { m_newUserGroupAction, m_newUserAction, m_editUserGroupAction, m_deleteUserGroupAction, m_deleteUserAction }) {
        action->setIconVisibleInMenu(true);
    }
    // Puts a separator above Delete User Group in the Edit menu.
    m_editMenu->insertSeparator(m_deleteUserGroupAction);
    // This window offers nothing under View or Tools, so both menus are hidden.
    m_viewMenuAction->setVisible(false);
    m_toolsMenuAction->setVisible(false);

    // The standard tool bar is set up first, and the five actions are then appended to it in
    // groups divided by separators.
    initializeStandardToolBar();
    m_newUserGroupAction->setToolTip(tr("NewUserGroupToolTip"));
    m_newUserAction->setToolTip(tr("NewUserToolTip"));
    m_editUserGroupAction->setToolTip(tr("EditUserGroupToolTip"));
    m_deleteUserGroupAction->setToolTip(tr("DeleteUserGroupToolTip"));
    m_deleteUserAction->setToolTip(tr("DeleteUserToolTip"));
    m_standardToolBar->addAction(m_newUserGroupAction);
    m_standardToolBar->addAction(m_newUserAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_editUserGroupAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_deleteUserGroupAction);
    m_standardToolBar->addAction(m_deleteUserAction);
}

// Reply names the reply type to parse. Request is deduced from the argument, so callers name only
// the reply.
template <typename Reply, typename Request>
UserGroupBrowserView::ChangeOutcome UserGroupBrowserView::send(common::Opcode majorOpcode, const Request& request)
{
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        // Nothing goes on the bus when serialization fails, and reportChange stays silent for
        // NotSent.
        return ChangeOutcome::NotSent;
    }
    // Every window hears the reply and changes its panes; only this one reads it as the outcome of its change.
    const OwnRequests::Outcome outcome = m_own.send(
        majorOpcode, REQUEST_MINOR_OPCODE, [&] { emit deliverRequest(majorOpcode, REQUEST_MINOR_OPCODE, bytes); });
    // A refusal is judged from the error codes alone, before the reply is read: the server
    // answered no, so the change was not made.
    if (outcome.refused()) {
        return ChangeOutcome::Refused;
    }
    Reply reply;
    // Covers no reply, a failed exchange and a reply that does not parse. In each case the change
    // may or may not have been made, which is why the user is told something different than for
    // Refused.
    if (outcome.unconfirmed() || !reply.ParseFromString(outcome.reply())) {
        return ChangeOutcome::Unconfirmed;
    }
    // With error codes (0, 0) the SQL code decides: success gives Made, a unique violation gives
    // NameTaken, and any other code gives Refused.
    switch (reply.sql_diag_rec().sqlc()) {
    case brv::data::SQLC_SUCCESS:
        return ChangeOutcome::Made;
    case brv::data::SQLC_UNIQUE_VIOLATION:
        return ChangeOutcome::NameTaken;
    default:
        return ChangeOutcome::Refused;
    }
}

void UserGroupBrowserView::reportChange(ChangeOutcome outcome, bool ofMembers)
{
    // Made and NotSent return before the box, so text is set on every path that reaches it.
    // QT_TR_NOOP only marks the keys for extraction, and tr(text) translates them when shown.
    const char* text = nullptr;
    switch (outcome) {
    case ChangeOutcome::Refused:
        text = QT_TR_NOOP("UserGroupChangeRefused");
        break;
    case ChangeOutcome::NameTaken:
        text = QT_TR_NOOP("UserGroupNameTaken");
        break;
    case ChangeOutcome::Unconfirmed:
        // ofMembers picks member wording only for an unconfirmed change; a refused member change
        // uses the group wording.
        text = ofMembers ? QT_TR_NOOP("MemberChangeUnconfirmed") : QT_TR_NOOP("UserGroupChangeUnconfirmed");
        break;
    case ChangeOutcome::NotSent:
    case ChangeOutcome::Made:
        return;
    }
    ShowPlainText(this, QMessageBox::Information, Linguist::tr("Information"), tr(text));
}

void UserGroupBrowserView::newUserGroup()
{
    CreateGroupDialog dialog(this);
    // Cancel, or an empty name, sends nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString name = dialog.getGroupName();
    if (name.isEmpty()) {
        return;
    }
    brv::data::InsertUserGroupRequest request;
    UserGroup& userGroup = *request.mutable_user_group();
    // The creator is the logged-on user and the creation date is the current UTC time in database
    // text. The group id is left unset; handleInsertUserGroup takes it from the reply.
    userGroup.set_user_group_user_id(LoggedOnUserId());
    userGroup.set_user_group_name(Utf8(name));
    userGroup.set_user_group_description(Utf8(dialog.getGroupDescription()));
    userGroup.set_user_group_creation_date(DbTimestamp(Clock::universalTime()).toDbString());
    // The new row is not added here: it appears through handleInsertUserGroup in this and every
    // other window once the reply arrives.
    reportChange(send<brv::data::InsertUserGroupReply>(INSERT_USER_GROUP_OPCODE, request), false);
}

void UserGroupBrowserView::userGroupSelected(brv::data::UserGroup userGroup)
{
    // Entering the mode runs enterMode, which empties the member list and forgets the listed
    // group; this group's members are added after that.
    setMode(modeUserGroupSelected);
    // Fetched straight from the server on every selection. nullopt means the exchange failed,
    // while an empty Users means the group has no members.
    const std::optional<brv::data::Users> members = usergroupbrowserview::GetGroupUsers(userGroup);
    if (!members) {
        // An empty member list would say that the group has no member; nobody's members are listed.
        m_mainPane->setMembersListed(false, QString::fromStdString(userGroup.user_group_name()));
        return;
    }
    // Set only when the fetch succeeded. Member replies and Remove User act only while this id
    // matches, so a list that does not show the group is never edited.
    m_listedUserGroupId = userGroup.user_group_group_id();
    for (const User& member : members->user()) {
        emit addUserItem(member);
    }
}

void UserGroupBrowserView::userGroupNotSelected()
{
    setMode(modeUserGroupNotSelected);
}

void UserGroupBrowserView::userGroupNotInserted()
{
    setMode(modeUserGroupNotInserted);
}

void UserGroupBrowserView::editUserGroup(brv::data::UserGroup userGroup)
{
    // Nothing is edited when the record has group id 0 or an empty name.
    if (userGroup.user_group_group_id() == 0 || userGroup.user_group_name().empty()) {
        return;
    }
    EditGroupDialog dialog(this);
    dialog.setGroupName(QString::fromStdString(userGroup.user_group_name()));
    dialog.setGroupDescription(QString::fromStdString(userGroup.user_group_description()));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString name = dialog.getGroupName();
    if (name.isEmpty()) {
        return;
    }
    // Only the id, name and description are sent. handleUpdateUserGroup passes this same record to
    // the side pane.
    brv::data::UpdateUserGroupRequest request;
    UserGroup& changed = *request.mutable_user_group();
    changed.set_user_group_group_id(userGroup.user_group_group_id());
    changed.set_user_group_name(Utf8(name));
    changed.set_user_group_description(Utf8(dialog.getGroupDescription()));
    reportChange(send<brv::data::UpdateUserGroupReply>(UPDATE_USER_GROUP_OPCODE, request), false);
}

void UserGroupBrowserView::newUser(brv::data::UserGroup userGroup)
{
    // Fetched again from the server rather than read from the member pane, which may list another
    // group or nobody.
    const std::optional<brv::data::Users> members = usergroupbrowserview::GetGroupUsers(userGroup);
    if (!members) {
        // Without the members the dialog would offer them again.
        ShowPlainText(this, QMessageBox::Warning, QCoreApplication::applicationName(),
            tr("MembersNotListedNoneAdded").arg(QString::fromStdString(userGroup.user_group_name())));
        return;
    }
    SelectUsersDialog dialog(this);
    for (const User& member : members->user()) {
        // Current members cannot be picked again, and the group itself is excluded as well.
        dialog.addExcludedUser(member.user_id());
    }
    dialog.addExcludedUserGroup(userGroup.user_group_group_id());
    dialog.init();
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const brv::data::Users picked = dialog.selectedUsers();
    // One creation date for the whole addition.
    const std::string now = DbTimestamp(Clock::universalTime()).toDbString();
    // The users whose addition was refused, and those whose addition was not confirmed, are told in one box.
    QStringList refused;
    QStringList unconfirmed;
    // One request per picked user, each sent and answered before the next. A refusal for one user
    // does not stop the rest, and rows appear through handleInsertUserGroupUser.
    for (const User& user : picked.user()) {
        brv::data::InsertUserGroupUserRequest request;
        brv::data::UserGroupUser& member = *request.mutable_user_group_user();
        *member.mutable_user_group() = userGroup;
        *member.mutable_user() = user;
        member.set_user_group_user_description(std::string());
        member.set_user_group_user_creation_date(now);
        const ChangeOutcome outcome = send<brv::data::InsertUserGroupUserReply>(INSERT_USER_GROUP_USER_OPCODE, request);
        const QString name = QString::fromStdString(UserReader(user).displayName());
        // For a membership, a unique violation is reported with the refusals. Made and NotSent add
        // the user to neither list.
        if (outcome == ChangeOutcome::Refused || outcome == ChangeOutcome::NameTaken) {
            refused << name;
        } else if (outcome == ChangeOutcome::Unconfirmed) {
            unconfirmed << name;
        }
    }
    // With users A and B refused and none unconfirmed, the box shows one line naming "A, B". With
    // both lists filled, two paragraphs appear. With neither filled, no box appears.
    QStringList lines;
    if (!refused.isEmpty()) {
        lines << tr("MembersNotAddedRefused").arg(refused.join(QStringLiteral(", ")));
    }
    if (!unconfirmed.isEmpty()) {
        lines << tr("MembersNotAddedUnconfirmed").arg(unconfirmed.join(QStringLiteral(", ")));
    }
    if (!lines.isEmpty()) {
        ShowPlainText(this, QMessageBox::Information, Linguist::tr("Information"), lines.join(QStringLiteral("\n\n")));
    }
}

void UserGroupBrowserView::deleteUserGroup(int userGroupId)
{
    brv::data::DeleteUserGroupRequest request;
    // The id comes from the side pane's deleteUserGroup(int) signal. The row goes only in
    // handleDeleteUserGroup, once a reply confirms the deletion.
    request.set_user_group_group_id(userGroupId);
    reportChange(send<brv::data::DeleteUserGroupReply>(DELETE_USER_GROUP_OPCODE, request), false);
}

void UserGroupBrowserView::userSelected(QListWidgetItem*)
{
    // A member row that was added or changed is no selection: Remove User follows the row the user sees selected.
    followMemberSelection();
}

void UserGroupBrowserView::followMemberSelection()
{
    // A non-null selected member row enters modeUserSelected, the only mode that enables Remove
    // User.
    setMode(m_mainPane->getSelectedListWidgetItem() != nullptr ? modeUserSelected : modeUserNotSelected);
}

void UserGroupBrowserView::deleteUser(int userId)
{
    // The group the user sees selected, whose members the member pane lists; not a current row left behind
    // without a selection.
    const std::optional<UserGroup> userGroup
        = UserGroupSidePaneTreeWidget::storedUserGroup(m_sidePane->getSelectedTreeWidgetItem());
    // Nothing is sent when no group is selected, or when the listed members are not that group's.
    // For example, after a failed member fetch m_listedUserGroupId is unset and never matches.
    if (!userGroup || m_listedUserGroupId != userGroup->user_group_group_id()) {
        return;
    }
    brv::data::DeleteUserGroupUserRequest request;
    request.set_user_group_user_user_group_group_id(userGroup->user_group_group_id());
    request.set_user_group_user_user_id(userId);
    // ofMembers is true, so an unconfirmed removal is reported with member wording.
    reportChange(send<brv::data::DeleteUserGroupUserReply>(DELETE_USER_GROUP_USER_OPCODE, request), true);
}

void UserGroupBrowserView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // Runs before the base class handles the reply, so an awaited reply is recorded as this
    // window's outcome. Its result is ignored: every reply, own or not, goes on to the base class.
    m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    AbstractBrowserView::receiveReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

void UserGroupBrowserView::processReply(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request, const std::string& reply)
{
    switch (majorOpcode) {
    // Each handler re-parses the echoed request and the reply, and changes the panes only when
    // both parse and the SQL code is 0.
    case INSERT_USER_GROUP_OPCODE:
        handleInsertUserGroup(request, reply);
        break;
    case UPDATE_USER_GROUP_OPCODE:
        handleUpdateUserGroup(request, reply);
        break;
    case DELETE_USER_GROUP_OPCODE:
        handleDeleteUserGroup(request, reply);
        break;
    case INSERT_USER_GROUP_USER_OPCODE:
        handleInsertUserGroupUser(request, reply);
        break;
    case DELETE_USER_GROUP_USER_OPCODE:
        handleDeleteUser(request, reply);
        break;
    case SELECT_USER_GROUP_OPCODE:
        // The group actions follow the group the user sees selected, whatever a select on the bus says.
        m_sidePane->userGroupsTreeWidgetItemSelectionChanged();
        break;
    case SELECT_USER_GROUP_USER_OPCODE:
        // A member select on the bus re-checks which member row is selected.
        followMemberSelection();
        break;
    default:
        break;
    }
}

void UserGroupBrowserView::handleInsertUserGroup(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::InsertUserGroupRequest request;
    brv::data::InsertUserGroupReply reply;
    if (!Succeeded(requestBytes, replyBytes, request, reply)) {
        return;
    }
    // The request's record gains the id the server assigned, taken from the reply, so the new row
    // carries an id that later edits and deletes can use.
    UserGroup userGroup = request.user_group();
    userGroup.set_user_group_group_id(reply.user_group_group_id());
    emit addUserGroupItem(userGroup);
}

void UserGroupBrowserView::handleUpdateUserGroup(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::UpdateUserGroupRequest request;
    brv::data::UpdateUserGroupReply reply;
    if (!Succeeded(requestBytes, replyBytes, request, reply)) {
        return;
    }
    // The side pane gets the echoed request's record; the reply supplies nothing beyond its SQL
    // code.
    emit updateUserGroup(request.user_group());
}

void UserGroupBrowserView::handleDeleteUserGroup(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::DeleteUserGroupRequest request;
    brv::data::DeleteUserGroupReply reply;
    if (!Succeeded(requestBytes, replyBytes, request, reply)) {
        return;
    }
    // The tree would hand the selection of a removed row to its neighbour, and the window would list that
    // group's members beside group actions that the deletion switched off: no group stays selected instead, in
    // every window, until the user chooses one.
    setMode(modeUserGroupDeleted);
    {
        // While blocked, the side pane emits no selection signals, so removing the row and
        // clearing the selection do not run userGroupSelected or userGroupNotSelected midway.
        const QSignalBlocker quiet(m_sidePane);
        emit removeUserGroupItem(request.user_group_group_id());
        m_sidePane->clearSelection();
    }
    // Entered after the blocker is gone. The group-bound actions end disabled, and enterMode
    // empties the member list once more.
    setMode(modeUserGroupNotSelected);
}

// Another window may list another group's members: a member change shows only where that group is listed.
void UserGroupBrowserView::handleInsertUserGroupUser(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::InsertUserGroupUserRequest request;
    brv::data::InsertUserGroupUserReply reply;
    if (!Succeeded(requestBytes, replyBytes, request, reply)) {
        return;
    }
    // A window listing group 5 adds a new member of group 5. A window listing group 7, or listing
    // nobody, ignores the reply.
    if (m_listedUserGroupId == request.user_group_user().user_group().user_group_group_id()) {
        emit addUserItem(request.user_group_user().user());
    }
}

void UserGroupBrowserView::handleDeleteUser(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::DeleteUserGroupUserRequest request;
    brv::data::DeleteUserGroupUserReply reply;
    if (!Succeeded(requestBytes, replyBytes, request, reply)) {
        return;
    }
    // A removal in a group this window does not list leaves its member pane untouched.
    if (m_listedUserGroupId != request.user_group_user_user_group_group_id()) {
        return;
    }
    emit removeUserItem(request.user_group_user_user_id());
    // The removed row may have been the selected one, so Remove User is judged again.
    followMemberSelection();
}

void UserGroupBrowserView::enterMode(int mode)
{
    if (mode == modeStart) {
        // Only modeStart clears the group selection; the other group modes keep whatever the side
        // pane shows.
        m_sidePane->clearSelection();
    }
    // The member pane lists the members of the group the user sees selected, and nobody without one.
    if (mode == modeStart || mode == modeUserGroupSelected || mode == modeUserGroupDeleted
        || mode == modeUserGroupNotSelected || mode == modeUserGroupNotInserted) {
        // The group mode has switched Remove User off already; the emptied selection changes no mode in between.
        const QSignalBlocker quiet(m_mainPane);
        // setMembersListed(true) also undoes the "not listed" state that userGroupSelected sets
        // when a fetch fails.
        m_mainPane->clear();
        m_mainPane->setMembersListed(true);
        m_listedUserGroupId.reset();
    }
}

// No mode needs any work when it is left.
void UserGroupBrowserView::leaveMode(int) { }

namespace usergroupbrowserview {

std::optional<brv::data::Users> GetGroupUsers(const brv::data::UserGroup& userGroup)
{
    brv::data::SelectUserGroupUserRequest request;
    request.set_user_group_user_user_group_group_id(userGroup.user_group_group_id());
    // The flag is set on every fetch, both for listing members and for the exclusions in newUser.
    request.set_exclude_session_user_id(true);
    brv::data::SelectUserGroupUserReply reply;
    // A synchronous exchange outside the bus, so no window's OwnRequests or processReply sees it.
    // Any failure yields nullopt, which callers treat as members unknown rather than none.
    if (!serverexchange::Exchange(SELECT_USER_GROUP_USER_OPCODE, request, reply)) {
        return std::nullopt;
    }
    brv::data::Users users;
    // Only the user of each membership row is kept; an empty reply gives an empty Users, not
    // nullopt.
    for (const brv::data::UserGroupUser& member : reply.user_group_user()) {
        *users.add_user() = member.user();
    }
    return users;
}

} // namespace usergroupbrowserview
