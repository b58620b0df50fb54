#pragma once

#include "library/gui/dialog/creategroupdialog.h"

// The group dialog preset with an existing group's name and description.
class EditGroupDialog : public CreateGroupDialog
{
    Q_OBJECT

public:
    explicit EditGroupDialog(QWidget* parent = nullptr);
    ~EditGroupDialog() override;

    // Shown as given, untrimmed; the getters trim.
    void setGroupName(const QString& name);
    void setGroupDescription(const QString& description);
};
