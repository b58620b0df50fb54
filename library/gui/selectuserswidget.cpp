/*
 * Fills a group list from a direct server exchange and turns chosen groups into their members,
 * offered in an unselected list, from which users move to a selected list that selectedUsers()
 * reads. The radio buttons pick home groups or user groups. include() expands the chosen group
 * items and deletes them. Each user item carries its whole User record, so a list item can be
 * turned back into a record with addRecordOf and includeRecordOf. State lives in the three list
 * widgets and three exclusion sets. Every change of state is announced as a mode id through
 * setMode(), and on entering a mode the registry sets the checked or enabled property of the
 * buttons.
 */
#include "library/gui/selectuserswidget.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/utils.h"
#include "library/gui/linguist.h"
#include "library/gui/mode.h"
#include "library/gui/serverexchange.h"
#include "schema/selectgroupkeyreply3.pb.h"
#include "schema/selectgroupkeyrequest3.pb.h"
#include "schema/selectusergroupreply3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"
#include "schema/selectusergroupuserreply3.pb.h"
#include "schema/selectusergroupuserrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Major opcodes of the direct exchanges; no call here passes a minor, so each goes with
// DIRECT_MINOR_OPCODE.
constexpr int SELECT_GROUP_KEY_OPCODE = 45;
constexpr int SELECT_USER_GROUP_OPCODE = 52;
constexpr int SELECT_USER_GROUP_USER_OPCODE = 53;
constexpr int SELECT_USER_OPCODE = 54;
// All four headers get this one fixed height, so the radio-button row of the group column and the
// labels of the two user columns line up.
constexpr int HEADER_HEIGHT = 20;
constexpr char GROUP_ICON[] = ":icons/32x32/users.png";
constexpr char USER_GROUP_ICON[] = ":icons/32x32/users_star.png";
constexpr char USER_ICON[] = ":icons/32x32/user.png";

using registry::LoggedOnUserId;

} // namespace

// The item is made without a list, so the caller must add it. It shows the alphabetical form of
// the three name parts, and it holds the User under USER_ROLE and the bare id under the base's
// RECORD_ID_ROLE.
QListWidgetItem* SelectUsersWidget::NewUserItem(const brv::data::User& user)
{
    auto* item = new QListWidgetItem(QIcon(USER_ICON),
        utils::GetAlphabeticalName(user.user_first_name(), user.user_middle_name(), user.user_last_name()), nullptr,
        USER_ITEM_TYPE);
    item->setData(USER_ROLE, QVariant::fromValue(user));
    item->setData(RECORD_ID_ROLE, user.user_id());
    return item;
}

// Aliasing the base's source list is valid because the base is fully built before any member is
// initialized.
SelectUsersWidget::SelectUsersWidget(QWidget* parent)
    : AbstractPickerWidget(parent)
    , m_userGroupsListWidget(m_sourceListWidget)
{
    // Modes are told apart only by the id registerMode returns; hosts compare setMode() arguments
    // with these fields.
    modeStart = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeHomeGroupsListed = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUserGroupsListed = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeGroupsItemNotSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeGroupsItemSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeGroupsIncluded = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeGroupsAllIncluded = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedUsersEmpty = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedUsersFilled = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedUsersItemNotSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedUsersItemSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedUsersEmpty = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedUsersFilled = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedUsersItemNotSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedUsersItemSelected = m_mode->registerMode(Mode::NO_MODE, std::string());

    m_homeGroupsRadioButton = new QRadioButton(Linguist::tr("HomeGroups"));
    m_userGroupsRadioButton = new QRadioButton(Linguist::tr("UserGroups"));
    m_selectedUsersLabel = new QLabel(tr("SelectedUsers"));
    m_unselectedUsersLabel = new QLabel(tr("UnselectedUsers"));
    addControls({ m_homeGroupsRadioButton, m_userGroupsRadioButton, m_selectedUsersLabel, m_unselectedUsersLabel });

    // Must follow the creation of the radio buttons and labels, because it registers properties on
    // them; called earlier, it would get unset pointers.
    initializeModes();

    // The casts give the initializer list one element type; a radio button and a label have no
    // common pointer type it could deduce.
    for (QWidget* header :
        { static_cast<QWidget*>(m_homeGroupsRadioButton), static_cast<QWidget*>(m_userGroupsRadioButton),
            static_cast<QWidget*>(m_selectedUsersLabel), static_cast<QWidget*>(m_unselectedUsersLabel) }) {
        header->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        header->setMinimumHeight(HEADER_HEIGHT);
        header->setMaximumHeight(HEADER_HEIGHT);
    }
    m_homeGroupsRadioButton->setIcon(QIcon(QStringLiteral(":icons/32x32/houses.png")));
    m_userGroupsRadioButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users_star.png")));
    m_includeButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users_right.png")));
    m_includeAllButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users4_right.png")));
    m_addButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users_add.png")));
    m_addAllButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users4_add.png")));
    m_removeButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users_delete.png")));
    m_removeAllButton->setIcon(QIcon(QStringLiteral(":icons/32x32/users4_delete.png")));

    // clicked() carries the new checked state, and the slots ignore false.
    connect(m_homeGroupsRadioButton, &QRadioButton::clicked, this, &SelectUsersWidget::selectHomeGroups);
    connect(m_userGroupsRadioButton, &QRadioButton::clicked, this, &SelectUsersWidget::selectUserGroups);
    connect(m_userGroupsListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectUsersWidget::userGroupsListWidgetItemSelectionChanged);
    connect(m_unselectedListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectUsersWidget::unselectedUsersListWidgetItemSelectionChanged);
    connect(m_selectedListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectUsersWidget::selectedUsersListWidgetItemSelectionChanged);

    // Runs last, once every control has been created and given its icon.
    layOut();
}

SelectUsersWidget::~SelectUsersWidget() = default;

void SelectUsersWidget::initializeModes()
{
    initializeSharedModes(
        { modeStart, modeGroupsItemNotSelected, modeGroupsItemSelected, modeGroupsIncluded, modeGroupsAllIncluded,
            { modeUnselectedUsersEmpty, modeUnselectedUsersFilled, modeUnselectedUsersItemNotSelected,
                modeUnselectedUsersItemSelected },
            { modeSelectedUsersEmpty, modeSelectedUsersFilled, modeSelectedUsersItemNotSelected,
                modeSelectedUsersItemSelected } });
    // Registers one property per control to take on entering the mode. A radio button gets its
    // checked state, and any other control gets its enabled state.
    const auto set = [this](int mode, QWidget* control, bool value) {
        const char* property = qobject_cast<QRadioButton*>(control) != nullptr ? "checked" : "enabled";
        m_mode->registerProp(mode, Mode::Entering, control, property, value);
    };
    set(modeStart, m_homeGroupsRadioButton, false);
    set(modeStart, m_userGroupsRadioButton, false);
    // Both listing modes set the same buttons. They differ only in which radio button ends up
    // checked. For example, entering modeHomeGroupsListed checks the home-groups radio button,
    // unchecks the other one, disables include and add, enables include-all and disables add-all.
    for (int listed : { modeHomeGroupsListed, modeUserGroupsListed }) {
        set(listed, m_homeGroupsRadioButton, listed == modeHomeGroupsListed);
        set(listed, m_userGroupsRadioButton, listed == modeUserGroupsListed);
        set(listed, m_includeButton, false);
        set(listed, m_includeAllButton, true);
        set(listed, m_addButton, false);
        set(listed, m_addAllButton, false);
    }
    set(modeUnselectedUsersItemSelected, m_addAllButton, true);
    set(modeSelectedUsersItemSelected, m_removeAllButton, true);
    // Emitted during construction, so a receiver connected after the constructor returns does not
    // see this first mode.
    emit setMode(modeStart);
}

// Builds three columns, in this order: the groups with their radio row and include buttons, the
// unselected users with the add buttons, and the selected users with the remove buttons.
void SelectUsersWidget::layOut()
{
    auto* groupChoice = new QHBoxLayout;
    groupChoice->addWidget(m_homeGroupsRadioButton);
    groupChoice->addWidget(m_userGroupsRadioButton);
    groupChoice->addStretch();
    auto* groups = new QVBoxLayout;
    groups->addLayout(groupChoice);
    groups->addWidget(m_userGroupsListWidget);
    groups->addLayout(ButtonRow(m_includeButton, m_includeAllButton));

    auto* unselected = new QVBoxLayout;
    unselected->addWidget(m_unselectedUsersLabel);
    unselected->addWidget(m_unselectedListWidget);
    unselected->addLayout(ButtonRow(m_addButton, m_addAllButton));

    auto* selected = new QVBoxLayout;
    selected->addWidget(m_selectedUsersLabel);
    selected->addWidget(m_selectedListWidget);
    selected->addLayout(ButtonRow(m_removeButton, m_removeAllButton));

    m_layout->addLayout(groups);
    m_layout->addLayout(unselected);
    m_layout->addLayout(selected);
}

// The set collapses duplicates. It is read at each inclusion, so it affects only groups included
// afterwards, and users already offered stay.
void SelectUsersWidget::addExcludedUser(int userId)
{
    m_excludedUsers.insert(userId);
}

void SelectUsersWidget::addExcludedHomeGroup(int groupId)
{
    // Kept for hosts, but the home-group listing shows every group the user holds a key to: the request has no
    // field for excluding groups, and no host excludes one.
    m_excludedHomeGroups.insert(groupId);
}

// Read only when user groups are listed, so it affects only the next user-group listing.
void SelectUsersWidget::addExcludedUserGroup(int userGroupId)
{
    m_excludedUserGroups.insert(userGroupId);
}

// Acts as a click on the home-groups radio button, which empties the group list and the unselected
// list but leaves the selected users.
void SelectUsersWidget::init()
{
    selectHomeGroups(true);
}

void SelectUsersWidget::selectHomeGroups(bool checked)
{
    if (!checked) {
        return;
    }
    // Both lists are emptied first, so users offered from groups of the other kind do not stay in
    // the unselected list.
    m_userGroupsListWidget->clear();
    m_unselectedListWidget->clear();
    brv::data::SelectGroupKeyRequest request;
    request.set_group_key_user_id(LoggedOnUserId());
    brv::data::SelectGroupKeyReply reply;
    // On a failed exchange both lists stay empty and no mode is announced, so the buttons keep the
    // state of the previous mode.
    if (!serverexchange::Exchange(SELECT_GROUP_KEY_OPCODE, request, reply)) {
        return;
    }
    // Each key yields its group. The whole Group record goes under GROUP_ROLE for include(), and
    // the constructor's list argument adds the item.
    for (const brv::data::GroupKey& groupKey : reply.group_key()) {
        const brv::data::Group& group = groupKey.group_key_group();
        auto* item = new QListWidgetItem(
            QIcon(GROUP_ICON), QString::fromStdString(group.group_name()), m_userGroupsListWidget, GROUP_ITEM_TYPE);
        item->setData(GROUP_ROLE, QVariant::fromValue(group));
    }
    emit setMode(modeHomeGroupsListed);
}

void SelectUsersWidget::selectUserGroups(bool checked)
{
    if (!checked) {
        return;
    }
    m_userGroupsListWidget->clear();
    m_unselectedListWidget->clear();
    brv::data::SelectUserGroupRequest request;
    request.set_user_group_user_id(LoggedOnUserId());
    // User-group exclusions are applied here, at listing time, and not when a group is included.
    for (int userGroupId : std::as_const(m_excludedUserGroups)) {
        request.add_exclude_group_id(userGroupId);
    }
    brv::data::SelectUserGroupReply reply;
    // Unlike the home-group listing, a failed exchange still announces the listing mode, with an
    // empty group list.
    if (serverexchange::Exchange(SELECT_USER_GROUP_OPCODE, request, reply)) {
        for (const brv::data::UserGroup& userGroup : reply.user_group()) {
            auto* item = new QListWidgetItem(QIcon(USER_GROUP_ICON),
                QString::fromStdString(userGroup.user_group_name()), m_userGroupsListWidget, USER_GROUP_ITEM_TYPE);
            item->setData(USER_GROUP_ROLE, QVariant::fromValue(userGroup));
        }
    }
    emit setMode(modeUserGroupsListed);
}

// The logged-on user comes first and is never repeated. For example, logged-on 7 with exclusions
// {3, 7} gives [7, 3]; the order of the other ids follows the set and is not fixed.
QList<int> SelectUsersWidget::excludedUserIds() const
{
    const int loggedOnUserId = LoggedOnUserId();
    QList<int> ids { loggedOnUserId };
    for (int userId : std::as_const(m_excludedUsers)) {
        if (userId != loggedOnUserId) {
            ids << userId;
        }
    }
    return ids;
}

// On failure nothing is offered. Each returned user passes includeNewUser, so users already listed
// are skipped.
void SelectUsersWidget::includeGroup(const brv::data::Group& group)
{
    brv::data::SelectUserRequest request;
    request.set_user_group_id(group.group_id());
    for (int userId : excludedUserIds()) {
        request.add_exclude_user_id(userId);
    }
    brv::data::SelectUserReply reply;
    if (!serverexchange::Exchange(SELECT_USER_OPCODE, request, reply)) {
        return;
    }
    for (const brv::data::User& user : reply.user()) {
        includeNewUser(user);
    }
}

void SelectUsersWidget::includeUserGroup(const brv::data::UserGroup& userGroup)
{
    brv::data::SelectUserGroupUserRequest request;
    // The request is keyed by the user group's user_group_group_id. Each member's nested User is
    // offered.
    request.set_user_group_user_user_group_group_id(userGroup.user_group_group_id());
    for (int userId : excludedUserIds()) {
        request.add_exclude_user_id(userId);
    }
    brv::data::SelectUserGroupUserReply reply;
    if (!serverexchange::Exchange(SELECT_USER_GROUP_USER_OPCODE, request, reply)) {
        return;
    }
    for (const brv::data::UserGroupUser& member : reply.user_group_user()) {
        includeNewUser(member.user());
    }
}

void SelectUsersWidget::includeNewUser(const brv::data::User& user)
{
    // includeUser adds without any check, so inclusions go through here to keep each user id in at
    // most one of the two lists.
    if (!isUserIncluded(user) && !isUserAdded(user)) {
        includeUser(user);
    }
}

// A user added this way is offered but no mode is announced.
void SelectUsersWidget::includeUser(const brv::data::User& user)
{
    m_unselectedListWidget->addItem(NewUserItem(user));
}

void SelectUsersWidget::addRecordOf(const QListWidgetItem* item)
{
    addUser(item->data(USER_ROLE).value<brv::data::User>());
}

void SelectUsersWidget::includeRecordOf(const QListWidgetItem* item)
{
    includeUser(item->data(USER_ROLE).value<brv::data::User>());
}

void SelectUsersWidget::include()
{
    // The pointers stay valid through the loop, because the include calls touch only the user
    // lists.
    const QList<QListWidgetItem*> chosen = m_userGroupsListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // The count before inclusion shows whether anything was offered. For example, 2 users plus a
    // group bringing 3 new ones gives 5 > 2 and modeUnselectedUsersFilled; if all 3 were already
    // listed or excluded, the count stays 2 and that mode is not announced.
    const int unselectedCount = m_unselectedListWidget->count();
    for (const QListWidgetItem* item : chosen) {
        if (item->type() == GROUP_ITEM_TYPE) {
            includeGroup(item->data(GROUP_ROLE).value<brv::data::Group>());
        } else if (item->type() == USER_GROUP_ITEM_TYPE) {
            includeUserGroup(item->data(USER_GROUP_ROLE).value<brv::data::UserGroup>());
        } else {
            // The item is still deleted below with the rest.
            qCritical("SelectUsersWidget::include: unknown list widget item type!");
        }
    }
    // Deleting a QListWidgetItem removes it from its list, so an included group cannot be included
    // again until groups are listed anew.
    qDeleteAll(chosen);
    emit setMode(m_userGroupsListWidget->count() > 0 ? modeGroupsIncluded : modeGroupsAllIncluded);
    if (m_unselectedListWidget->count() > unselectedCount) {
        emit setMode(modeUnselectedUsersFilled);
    }
}

void SelectUsersWidget::addUser(const brv::data::User& user)
{
    // The check is by user id. A preselected user is then skipped by every later inclusion,
    // through isUserAdded.
    if (isUserAdded(user)) {
        return;
    }
    m_selectedListWidget->addItem(NewUserItem(user));
    // Announced on every addition, even when the list held users already.
    emit setMode(modeSelectedUsersFilled);
}

bool SelectUsersWidget::isUserIncluded(const brv::data::User& user)
{
    return HoldsRecord(m_unselectedListWidget, user.user_id());
}

bool SelectUsersWidget::isUserAdded(const brv::data::User& user)
{
    return HoldsRecord(m_selectedListWidget, user.user_id());
}

// Copies the stored records in row order; an empty list gives an empty message.
brv::data::Users SelectUsersWidget::selectedUsers() const
{
    brv::data::Users users;
    for (int row = 0; row < m_selectedListWidget->count(); ++row) {
        *users.add_user() = m_selectedListWidget->item(row)->data(USER_ROLE).value<brv::data::User>();
    }
    return users;
}

// The selected list is left as it is, and no mode is announced.
void SelectUsersWidget::clear()
{
    m_userGroupsListWidget->clear();
    m_unselectedListWidget->clear();
}

// Each of the three selection slots lets the base choose between the not-selected mode and the
// selected mode of its own list.
void SelectUsersWidget::userGroupsListWidgetItemSelectionChanged()
{
    announceSelection(m_userGroupsListWidget, modeGroupsItemNotSelected, modeGroupsItemSelected);
}

void SelectUsersWidget::unselectedUsersListWidgetItemSelectionChanged()
{
    announceSelection(m_unselectedListWidget, modeUnselectedUsersItemNotSelected, modeUnselectedUsersItemSelected);
}

void SelectUsersWidget::selectedUsersListWidgetItemSelectionChanged()
{
    announceSelection(m_selectedListWidget, modeSelectedUsersItemNotSelected, modeSelectedUsersItemSelected);
}
