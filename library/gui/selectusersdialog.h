#pragma once

#include "schema/user3.pb.h"
#include "schema/users3.pb.h"

#include <QDialog>

class QDialogButtonBox;
class SelectUsersWidget;

// A modal dialog around one user picker, with OK, Cancel and Reset (which lists the home groups again and keeps
// the selected users). OK stays enabled: accepting with no user selected returns an empty list.
class SelectUsersDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectUsersDialog(QWidget* parent);

    void addUser(const brv::data::User& user);
    void addExcludedUser(int userId);
    void addExcludedHomeGroup(int groupId);
    void addExcludedUserGroup(int userGroupId);
    brv::data::Users selectedUsers() const;

public slots:
    void init();

private:
    SelectUsersWidget* m_selectUsersWidget;
    QDialogButtonBox* m_buttonBox;
};
