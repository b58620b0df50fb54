#pragma once

#include "library/gui/abstractmainpanelistwidget.h"
#include "schema/user3.pb.h"

#include <QIcon>

class ListNotice;
class ListWidgetItemIndex;

// The right-hand list of the user-group window: the members of the group selected on the left, as "Last, First"
// rows in the order the window adds them, at most one row per user id (an id that a record does not carry counts
// as 0). Every row keeps its User record at its record role and is found by user id through an index kept beside
// the list. Each change of a row's data is reported as userSelected, which the window takes as "there is a member
// to remove". The pane sends nothing down the bus.
class UserGroupMainPaneListWidget : public AbstractMainPaneListWidget
{
    Q_OBJECT

public:
    explicit UserGroupMainPaneListWidget(QWidget* parent);
    ~UserGroupMainPaneListWidget() override;

    // The row of the user id; null when none.
    QListWidgetItem* findUserItem(int userId) const;
    // Whether the rows are the members of a group: when not, a line over the list says that the members of the
    // group `userGroupName` could not be listed.
    void setMembersListed(bool listed, const QString& userGroupName = QString());

signals:
    void userSelected(QListWidgetItem* item);
    void deleteUser(int userId);

public slots:
    // Appends a row unless the user is listed already.
    void addUserItem(brv::data::User user);
    void removeUserItem(int userId);
    // The action handler: asks first, then reports the selected member; the row stays until the server's reply.
    void deleteUser();
    void userItemChanged(QListWidgetItem* item);

private:
    const QIcon m_userIcon;
    ListNotice* const m_notice;
    // The rows by the user id they were filed under; a row leaves it however it leaves the list.
    ListWidgetItemIndex* const m_items;
};
