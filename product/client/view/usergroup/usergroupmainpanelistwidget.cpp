/*
 * Keeps the member list of the user-group window as rows filed by user id in the index beside the
 * list: a row is appended unless its id is listed already, and deleted by id when the window says
 * so. Each row holds its User record, which deleteUser reads back to ask for confirmation before
 * it emits the id. The itemChanged signal, which fires as a new row gets its record and icon, is
 * forwarded as userSelected.
 */
#include "product/client/view/usergroup/usergroupmainpanelistwidget.h"

#include "library/core/lib/utils.h"
#include "library/core/proxy/userreader.h"
#include "library/gui/itemtype.h"
#include "library/gui/listnotice.h"
#include "library/gui/listwidgetitemindex.h"
#include "library/gui/recordrole.h"

#include <QMessageBox>

namespace {

using brv::data::User;

constexpr char USER_ICON[] = ":icons/32x32/user.png";
constexpr char DELETE_USER_ICON[] = ":icons/32x32/user_delete.png";

bool HoldsUser(const QListWidgetItem* item)
{
    // A row counts as a member only when its record role holds a User; rows of any other kind, or
    // without a record, are passed over.
    return item != nullptr && item->data(UserRecordRole).metaType() == QMetaType::fromType<User>();
}

User StoredUser(const QListWidgetItem* item)
{
    // Called only after HoldsUser has passed, so the record read back is the one the row was
    // given.
    return item->data(UserRecordRole).value<User>();
}

} // namespace

UserGroupMainPaneListWidget::UserGroupMainPaneListWidget(QWidget* parent)
    : AbstractMainPaneListWidget(parent)
    , m_userIcon(QString::fromLatin1(USER_ICON))
    , m_notice(new ListNotice(this))
    , m_items(new ListWidgetItemIndex(this))
{
    // Every data change of a row, the two setData calls in addUserItem among them, reaches the
    // window as userSelected.
    connect(this, &QListWidget::itemChanged, this, &UserGroupMainPaneListWidget::userItemChanged);
}

// The list's own teardown removes the rows; by then this part of the pane is gone.
UserGroupMainPaneListWidget::~UserGroupMainPaneListWidget()
{
    disconnect(this, &QListWidget::itemChanged, this, &UserGroupMainPaneListWidget::userItemChanged);
}

QListWidgetItem* UserGroupMainPaneListWidget::findUserItem(int userId) const
{
    return m_items->find(UserItemType, userId);
}

void UserGroupMainPaneListWidget::setMembersListed(bool listed, const QString& userGroupName)
{
    m_notice->say(listed ? QString() : tr("MembersNotListed").arg(userGroupName));
}

void UserGroupMainPaneListWidget::addUserItem(brv::data::User user)
{
    // A duplicate id is dropped, so a user who arrives twice keeps one row; a record without an id
    // is filed under 0.
    if (findUserItem(user.user_id()) != nullptr) {
        return;
    }
    // The text goes in with the row and reports nothing; the record and the icon that follow each report a change,
    // so that the window learns of the new member.
    auto* item = new QListWidgetItem(
        utils::GetAlphabeticalName(user.user_first_name(), user.user_middle_name(), user.user_last_name()), this,
        UserItemType);
    // The row is filed under its id before the setData calls report any change.
    m_items->add(item, user.user_id());
    item->setData(UserRecordRole, QVariant::fromValue(user));
    item->setData(Qt::DecorationRole, m_userIcon);
}

void UserGroupMainPaneListWidget::removeUserItem(int userId)
{
    // Deleting the item takes it out of the list and, through the index, out of the lookup; an
    // unknown id finds null and deletes nothing.
    delete findUserItem(userId);
}

void UserGroupMainPaneListWidget::deleteUser()
{
    const QListWidgetItem* item = getSelectedListWidgetItem();
    if (!HoldsUser(item)) {
        return;
    }
    const User user = StoredUser(item);
    QMessageBox question(this);
    question.setWindowTitle(tr("DeleteGroupUserWindowTitle"));
    question.setWindowIcon(QIcon(QString::fromLatin1(DELETE_USER_ICON)));
    // A name with markup in it shows as typed.
    question.setTextFormat(Qt::PlainText);
    question.setText(tr("DeleteGroupUserConfirmation").arg(QString::fromStdString(UserReader(user).displayName())));
    question.setIcon(QMessageBox::Question);
    question.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter alone keeps the member.
    question.setDefaultButton(QMessageBox::Cancel);
    if (question.exec() == QMessageBox::Ok) {
        // Only the id leaves the pane; the row is removed later through removeUserItem.
        emit deleteUser(user.user_id());
    }
}

void UserGroupMainPaneListWidget::userItemChanged(QListWidgetItem* item)
{
    emit userSelected(item);
}
