#pragma once

#include "library/gui/abstractpickerwidget.h"
#include "schema/group3.pb.h"
#include "schema/user3.pb.h"
#include "schema/usergroup3.pb.h"
#include "schema/users3.pb.h"

#include <QList>
#include <QSet>

class QLabel;
class QRadioButton;

// The user picker: the user lists either the home groups or the user groups he owns ("My Groups"), includes
// groups so that their members are offered, and moves users between an unselected and a selected list. The
// logged-on user is never offered by an inclusion. Like the document picker it is a controller whose controls a
// host adopts through getLayout(); it asks the server itself, off the bus, and keeps the state of its two radio
// buttons and six action buttons in a mode registry of its own, whose mode ids it announces with setMode().
class SelectUsersWidget : public AbstractPickerWidget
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

public slots:
    void selectHomeGroups(bool checked);
    void selectUserGroups(bool checked);
    void userGroupsListWidgetItemSelectionChanged();
    void unselectedUsersListWidgetItemSelectionChanged();
    void selectedUsersListWidgetItemSelectionChanged();
    void include() override;
    void init();

protected:
    void addRecordOf(const QListWidgetItem* item) override;
    void includeRecordOf(const QListWidgetItem* item) override;

private:
    static QListWidgetItem* NewUserItem(const brv::data::User& user);
    void initializeModes();
    void layOut();
    // Offers the user unless either list holds it already.
    void includeNewUser(const brv::data::User& user);
    // The logged-on user first, then the excluded users.
    QList<int> excludedUserIds() const;

    QRadioButton* m_homeGroupsRadioButton;
    QRadioButton* m_userGroupsRadioButton;
    // The group list is the base's source list.
    QListWidget* const m_userGroupsListWidget;
    QLabel* m_selectedUsersLabel;
    QLabel* m_unselectedUsersLabel;
    QSet<int> m_excludedUsers;
    QSet<int> m_excludedHomeGroups;
    QSet<int> m_excludedUserGroups;
};
