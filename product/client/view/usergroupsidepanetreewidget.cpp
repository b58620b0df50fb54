/*
 * Lists the user groups that the logged-on user owns as top-level rows of a one-column tree,
 * loaded from the server once while the pane is built. Rows are found by group id through m_items,
 * a map from each id to the rows filed under it, in the order they were added. The pane files a
 * row in addUserGroupItem and unfiles it from the model's removal and reset signals, so a row that
 * leaves the tree by any path also leaves the map before it is gone. Each selection change becomes
 * one of three signals, and the action handlers pass the selected row's record, or its id, to the
 * window.
 */
#include "product/client/view/usergroupsidepanetreewidget.h"

#include "library/core/lib/registry.h"
#include "library/gui/itemtype.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "schema/selectusergroupreply3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"

#include <QMessageBox>

#include <algorithm>

namespace {

using brv::data::UserGroup;

constexpr int SELECT_USER_GROUP_OPCODE = 52;
constexpr char USER_GROUP_ICON[] = ":icons/32x32/users_star.png";

// The groups that the logged-on user owns, in the server's order; none when the exchange fails or the reply does
// not parse.
brv::data::SelectUserGroupReply LoadUserGroups()
{
    brv::data::SelectUserGroupRequest request;
    // Only the logged-on user's id goes out, so the reply is that user's groups.
    request.set_user_group_user_id(registry::LoggedOnUserId());
    brv::data::SelectUserGroupReply reply;
    if (!serverexchange::Exchange(SELECT_USER_GROUP_OPCODE, request, reply)) {
        // Cleared so that a failed load reads as an empty list and the constructor adds no rows.
        reply.Clear();
    }
    return reply;
}

} // namespace

UserGroupSidePaneTreeWidget::UserGroupSidePaneTreeWidget(QWidget* parent)
    : AbstractSidePaneTreeWidget(parent)
    , m_userGroupIcon(QString::fromLatin1(USER_GROUP_ICON))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(1);
    setHeaderHidden(true);
    // Connected before any row exists, so each removal, whether by delete or takeTopLevelItem,
    // unfiles its rows while they are still in the tree.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &UserGroupSidePaneTreeWidget::forgetRows);
    // clear() resets the model instead of removing rows one by one, so the whole map is dropped at
    // once.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_items.clear(); });

    // The rows are added before the selection signal is connected, so the load emits none of the
    // selection signals.
    const brv::data::SelectUserGroupReply reply = LoadUserGroups();
    for (const UserGroup& userGroup : reply.user_group()) {
        addUserGroupItem(userGroup);
    }
    connect(this, &QTreeWidget::itemSelectionChanged, this,
        &UserGroupSidePaneTreeWidget::userGroupsTreeWidgetItemSelectionChanged);
}

// The tree's own teardown removes the rows; by then this part of the pane is gone.
UserGroupSidePaneTreeWidget::~UserGroupSidePaneTreeWidget()
{
    // One call drops both model connections, the removal handler and the reset lambda.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QTreeWidget::itemSelectionChanged, this,
        &UserGroupSidePaneTreeWidget::userGroupsTreeWidgetItemSelectionChanged);
}

QTreeWidgetItem* UserGroupSidePaneTreeWidget::findUserGroupItem(int userGroupId) const
{
    // For two rows filed under 7, the first one added is returned until it leaves the tree, and
    // then the second one is.
    const auto found = m_items.constFind(userGroupId);
    return found == m_items.cend() || found->empty() ? nullptr : found->front();
}

std::optional<brv::data::UserGroup> UserGroupSidePaneTreeWidget::storedUserGroup(const QTreeWidgetItem* item)
{
    if (item == nullptr || item->type() != UserGroupItemType) {
        return std::nullopt;
    }
    const QVariant data = item->data(0, UserGroupRecordRole);
    if (data.metaType() != QMetaType::fromType<UserGroup>()) {
        return std::nullopt;
    }
    return data.value<UserGroup>();
}

void UserGroupSidePaneTreeWidget::addUserGroupItem(brv::data::UserGroup userGroup)
{
    auto* item = new QTreeWidgetItem(UserGroupItemType);
    item->setText(0, QString::fromStdString(userGroup.user_group_name()));
    item->setIcon(0, m_userGroupIcon);
    item->setData(0, UserGroupRecordRole, QVariant::fromValue(userGroup));
    addTopLevelItem(item);
    // Several rows may share an id and are kept in the order they were added; a record without a
    // group id is filed under 0.
    m_items[userGroup.user_group_group_id()].push_back(item);
}

void UserGroupSidePaneTreeWidget::updateUserGroup(brv::data::UserGroup userGroup)
{
    QTreeWidgetItem* item = findUserGroupItem(userGroup.user_group_group_id());
    // An id with no row is ignored, so a reply about a group this tree does not show changes
    // nothing.
    if (item == nullptr) {
        return;
    }
    item->setText(0, QString::fromStdString(userGroup.user_group_name()));
    item->setData(0, UserGroupRecordRole, QVariant::fromValue(userGroup));
}

void UserGroupSidePaneTreeWidget::removeUserGroupItem(int userGroupId)
{
    // Deleting the item makes the model emit rowsAboutToBeRemoved, so forgetRows unfiles it before
    // it goes; an unknown id finds null and deletes nothing.
    delete findUserGroupItem(userGroupId);
}

void UserGroupSidePaneTreeWidget::editUserGroup()
{
    if (const auto userGroup = storedUserGroup(getSelectedTreeWidgetItem())) {
        emit editUserGroup(*userGroup);
    }
}

void UserGroupSidePaneTreeWidget::newUser()
{
    const QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    if (item == nullptr) {
        // With no row selected the user is told to create a group first; a selected row without a
        // record does nothing.
        QMessageBox::warning(this, tr("NoUserGroupWarning"), tr("CreateUserGroupRequest"), QMessageBox::Ok);
        return;
    }
    if (const auto userGroup = storedUserGroup(item)) {
        emit newUser(*userGroup);
    }
}

void UserGroupSidePaneTreeWidget::deleteUserGroup()
{
    const std::optional<UserGroup> userGroup = storedUserGroup(getSelectedTreeWidgetItem());
    if (!userGroup) {
        return;
    }
    QMessageBox question(this);
    question.setWindowTitle(tr("DeleteUserGroupWindowTitle"));
    question.setText(tr("DeleteUserGroupConfirmation"));
    question.setInformativeText(QString::fromStdString(userGroup->user_group_name()));
    question.setIcon(QMessageBox::Question);
    question.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    // Cancel is the default button, so the group is kept unless Ok is chosen.
    if (question.exec() == QMessageBox::Ok) {
        emit deleteUserGroup(userGroup->user_group_group_id());
    }
}

void UserGroupSidePaneTreeWidget::userGroupsTreeWidgetItemSelectionChanged()
{
    // Checked first, so an empty tree reports userGroupNotInserted rather than
    // userGroupNotSelected.
    if (topLevelItemCount() == 0) {
        emit userGroupNotInserted();
        return;
    }
    const QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    if (item == nullptr) {
        emit userGroupNotSelected();
    } else if (const auto userGroup = storedUserGroup(item)) {
        emit userGroupSelected(*userGroup);
    }
}

void UserGroupSidePaneTreeWidget::forgetRows(const QModelIndex& parent, int first, int last)
{
    // Only top-level rows are filed, so removals beneath a row are ignored.
    if (parent.isValid()) {
        return;
    }
    for (int row = first; row <= last; ++row) {
        // The rows are still in the tree when this runs, so topLevelItem returns each of them.
        QTreeWidgetItem* item = topLevelItem(row);
        // updateUserGroup only ever puts in a record of the same id, so this is the id the row was
        // filed under; a row without a UserGroup record reads as 0.
        const auto found = m_items.find(item->data(0, UserGroupRecordRole).value<UserGroup>().user_group_group_id());
        if (found == m_items.end()) {
            continue;
        }
        // Only this row leaves the list; the other rows of the same id keep their order.
        found->erase(std::remove(found->begin(), found->end(), item), found->end());
        if (found->empty()) {
            // An emptied list is erased, so removing the only row of id 7 erases key 7 and the map
            // holds only ids that still have rows.
            m_items.erase(found);
        }
    }
}
