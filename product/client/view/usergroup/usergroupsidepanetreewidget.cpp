/*
 * Holds the user groups that the logged-on user owns as top-level rows of a one-column tree,
 * loaded by one exchange with the server while the pane is built and filed by group id in an index
 * beside the tree. The window changes the rows through the add, update and remove slots. The
 * action handlers read the selected row's UserGroup record and hand it, or its id, to the window;
 * the delete asks for confirmation first. Each selection change becomes one of three signals: no
 * groups at all, no group selected, or a selected group with its record.
 */
#include "product/client/view/usergroup/usergroupsidepanetreewidget.h"

#include "library/core/lib/registry.h"
#include "library/gui/itemtype.h"
#include "library/gui/listnotice.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "library/gui/toplevelitemindex.h"
#include "schema/selectusergroupreply3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"

#include <QMessageBox>
#include <QTextDocument>

namespace {

using brv::data::UserGroup;

constexpr int SELECT_USER_GROUP_OPCODE = 52;
constexpr char USER_GROUP_ICON[] = ":icons/32x32/users_star.png";

// The groups that the logged-on user owns, in the server's order; nothing when the exchange fails or the reply
// does not parse.
std::optional<brv::data::SelectUserGroupReply> LoadUserGroups()
{
    brv::data::SelectUserGroupRequest request;
    // The request carries only the logged-on user's id, so the reply lists that user's groups.
    request.set_user_group_user_id(registry::LoggedOnUserId());
    brv::data::SelectUserGroupReply reply;
    // On a false result the partly filled reply is dropped and none is returned.
    if (!serverexchange::Exchange(SELECT_USER_GROUP_OPCODE, request, reply)) {
        return std::nullopt;
    }
    return reply;
}

} // namespace

UserGroupSidePaneTreeWidget::UserGroupSidePaneTreeWidget(QWidget* parent)
    : AbstractSidePaneTreeWidget(parent)
    , m_userGroupIcon(QString::fromLatin1(USER_GROUP_ICON))
    , m_items(new TopLevelItemIndex(this))
{
    // At most one row is selected, so every handler acts on a single group.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(1);
    setHeaderHidden(true);

    // A reply that lists no groups leaves the tree empty with no notice, which is how owning no
    // group shows.
    const std::optional<brv::data::SelectUserGroupReply> reply = LoadUserGroups();
    if (reply) {
        for (const UserGroup& userGroup : reply->user_group()) {
            addUserGroupItem(userGroup);
        }
    } else {
        // An empty tree would say that the user owns no group.
        (new ListNotice(this))->say(tr("UserGroupsNotListed"));
    }
    connect(this, &QTreeWidget::itemSelectionChanged, this,
        &UserGroupSidePaneTreeWidget::userGroupsTreeWidgetItemSelectionChanged);
}

// The tree's own teardown removes the rows; by then this part of the pane is gone.
UserGroupSidePaneTreeWidget::~UserGroupSidePaneTreeWidget()
{
    disconnect(this, &QTreeWidget::itemSelectionChanged, this,
        &UserGroupSidePaneTreeWidget::userGroupsTreeWidgetItemSelectionChanged);
}

QTreeWidgetItem* UserGroupSidePaneTreeWidget::findUserGroupItem(int userGroupId) const
{
    // When several rows carry one id, the topmost one wins, so update and remove act on that row
    // alone.
    return m_items->first(userGroupId);
}

std::optional<brv::data::UserGroup> UserGroupSidePaneTreeWidget::storedUserGroup(const QTreeWidgetItem* item)
{
    // The item type is checked first, then that the record role really holds a UserGroup, so a row
    // with a missing or foreign record yields none instead of an empty record.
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
    // The row gets its name, icon and record before addTopLevelItem, so it never shows without
    // them.
    auto* item = new QTreeWidgetItem(UserGroupItemType);
    item->setText(0, QString::fromStdString(userGroup.user_group_name()));
    item->setIcon(0, m_userGroupIcon);
    item->setData(0, UserGroupRecordRole, QVariant::fromValue(userGroup));
    addTopLevelItem(item);
    // Filed once it is in the tree; a record without a group id is filed under 0.
    m_items->add(item, userGroup.user_group_group_id());
}

void UserGroupSidePaneTreeWidget::updateUserGroup(brv::data::UserGroup userGroup)
{
    QTreeWidgetItem* item = findUserGroupItem(userGroup.user_group_group_id());
    if (item == nullptr) {
        // An id with no row is ignored, so a reply about a group this tree does not show changes
        // nothing.
        return;
    }
    item->setText(0, QString::fromStdString(userGroup.user_group_name()));
    item->setData(0, UserGroupRecordRole, QVariant::fromValue(userGroup));
}

void UserGroupSidePaneTreeWidget::removeUserGroupItem(int userGroupId)
{
    // Deleting the item takes it out of the tree and, through the index, out of the lookup; an
    // unknown id finds null and deletes nothing.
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
        // With no row selected the user is told to create a group first; a selected row that holds
        // no record does nothing.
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
    // As rich text made from the plain name, so that a name with markup in it shows as typed.
    question.setInformativeText(
        Qt::convertFromPlainText(QString::fromStdString(userGroup->user_group_name()), Qt::WhiteSpaceNormal));
    question.setIcon(QMessageBox::Question);
    question.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    // Cancel is the default button, so the group is kept unless Ok is chosen.
    if (question.exec() == QMessageBox::Ok) {
        // Only the id goes out; the row is removed later through removeUserGroupItem.
        emit deleteUserGroup(userGroup->user_group_group_id());
    }
}

void UserGroupSidePaneTreeWidget::userGroupsTreeWidgetItemSelectionChanged()
{
    // Checked before the selection, so an empty tree reports userGroupNotInserted rather than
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
