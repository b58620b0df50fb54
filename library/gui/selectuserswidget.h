#pragma once

#include "schema/group3.pb.h"
#include "schema/user3.pb.h"
#include "schema/usergroup3.pb.h"
#include "schema/users3.pb.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class Mode;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// The user picker: the user lists either the home groups or the user groups he owns ("My Groups"), includes
// groups so that their members are offered, and moves users between an unselected and a selected list. The
// logged-on user is never offered by an inclusion. Like the document picker it is a controller whose controls a
// host adopts through getLayout(); it asks the server itself, off the bus, and keeps the state of its two radio
// buttons and six action buttons in a mode registry of its own, whose mode ids it announces with setMode().
class SelectUsersWidget : public QWidget
{
    Q_OBJECT

public:
    // Item types and the roles of the records they carry.
    static constexpr int GROUP_ITEM_TYPE = 2007;
    static constexpr int USER_ITEM_TYPE = 2009;
    static constexpr int USER_GROUP_ITEM_TYPE = 2014;
    static constexpr int GROUP_ROLE = Qt::UserRole + 5;
    static constexpr int USER_ROLE = Qt::UserRole + 7;
    static constexpr int USER_GROUP_ROLE = Qt::UserRole + 11;

    explicit SelectUsersWidget(QWidget* parent);
    ~SelectUsersWidget() override;

    QLayout* getLayout();

    void addExcludedUser(int userId);
    void addExcludedHomeGroup(int groupId);
    void addExcludedUserGroup(int userGroupId);

    void includeGroup(const brv::data::Group& group);
    void includeUserGroup(const brv::data::UserGroup& userGroup);
    void includeUser(const brv::data::User& user);
    void addUser(const brv::data::User& user);
    bool isUserIncluded(const brv::data::User& user);
    bool isUserAdded(const brv::data::User& user);
    brv::data::Users selectedUsers() const;
    QList<QListWidgetItem*> selectedItems() const;
    void clear();

    // Mode ids, in registration order; hosts compare the argument of setMode() with them.
    int modeStart;
    int modeHomeGroupsListed;
    int modeUserGroupsListed;
    int modeGroupsItemNotSelected;
    int modeGroupsItemSelected;
    int modeGroupsIncluded;
    int modeGroupsAllIncluded;
    int modeUnselectedUsersEmpty;
    int modeUnselectedUsersFilled;
    int modeUnselectedUsersItemNotSelected;
    int modeUnselectedUsersItemSelected;
    int modeSelectedUsersEmpty;
    int modeSelectedUsersFilled;
    int modeSelectedUsersItemNotSelected;
    int modeSelectedUsersItemSelected;

signals:
    void setMode(int mode);

public slots:
    void selectHomeGroups(bool checked);
    void selectUserGroups(bool checked);
    void userGroupsListWidgetItemSelectionChanged();
    void unselectedUsersListWidgetItemSelectionChanged();
    void selectedUsersListWidgetItemSelectionChanged();
    void include();
    void includeAll();
    void add();
    void addAll();
    void remove();
    void removeAll();
    void init();

private:
    void initializeModes();
    void layOut();
    // Offers the user unless either list holds it already.
    void includeNewUser(const brv::data::User& user);
    // The logged-on user first, then the excluded users.
    QList<int> excludedUserIds() const;

    Mode* m_mode;
    QRadioButton* m_homeGroupsRadioButton;
    QRadioButton* m_userGroupsRadioButton;
    QListWidget* m_userGroupsListWidget;
    QLabel* m_selectedUsersLabel;
    QListWidget* m_selectedUsersListWidget;
    QPushButton* m_includeButton;
    QPushButton* m_includeAllButton;
    QLabel* m_unselectedUsersLabel;
    QListWidget* m_unselectedUsersListWidget;
    QPushButton* m_addButton;
    QPushButton* m_addAllButton;
    QPushButton* m_removeButton;
    QPushButton* m_removeAllButton;
    QHBoxLayout* m_layout;
    QSet<int> m_excludedUsers;
    QSet<int> m_excludedHomeGroups;
    QSet<int> m_excludedUserGroups;

    // The controls are made without a parent and belong to the host's window once it adopts the layout; those a
    // host never adopted are deleted with the widget.
    QList<QPointer<QWidget>> m_controls;
    QPointer<QHBoxLayout> m_adoptedLayout;
};
