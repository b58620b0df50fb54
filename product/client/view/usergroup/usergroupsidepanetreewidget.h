#pragma once

#include "library/gui/abstractsidepanetreewidget.h"
#include "schema/usergroup3.pb.h"

#include <QIcon>

#include <optional>

class TopLevelItemIndex;

// The left-hand tree of the user-group window: the user groups that the logged-on user owns, one top-level row
// each, loaded once from the server while the pane is built (before its selection signal is connected, so loading
// reports nothing); a load that fails says over the tree that the groups could not be listed. Every row keeps its
// UserGroup record at its record role. The pane sends nothing down the bus: it reports the selection and the wanted
// group actions to the window, which changes the rows through the three record slots when the server's replies come
// back. Rows are found by group id through an index kept beside the tree; an id that no record carries counts as 0.
class UserGroupSidePaneTreeWidget : public AbstractSidePaneTreeWidget
{
    Q_OBJECT

public:
    explicit UserGroupSidePaneTreeWidget(QWidget* parent);
    ~UserGroupSidePaneTreeWidget() override;

    // The first row that carries the group id; null when none does.
    QTreeWidgetItem* findUserGroupItem(int userGroupId) const;
    // The record of a user-group row; none for null or for any other row.
    static std::optional<brv::data::UserGroup> storedUserGroup(const QTreeWidgetItem* item);

signals:
    void userGroupSelected(brv::data::UserGroup userGroup);
    void userGroupNotSelected();
    void userGroupNotInserted();
    void editUserGroup(brv::data::UserGroup userGroup);
    void newUser(brv::data::UserGroup userGroup);
    void deleteUserGroup(int userGroupId);

public slots:
    // Appends a row; the selection stays as it was.
    void addUserGroupItem(brv::data::UserGroup userGroup);
    // Gives the first row of the same group id the record's name, and the record in place of its own.
    void updateUserGroup(brv::data::UserGroup userGroup);
    void removeUserGroupItem(int userGroupId);
    // The action handlers, on the selected row.
    void editUserGroup();
    void newUser();
    // Asks first; the row stays until the server has deleted the group.
    void deleteUserGroup();
    void userGroupsTreeWidgetItemSelectionChanged();

private:
    const QIcon m_userGroupIcon;
    // Per group id that a row was filed under, its rows from the top; a row leaves it however it leaves the tree.
    TopLevelItemIndex* const m_items;
};
