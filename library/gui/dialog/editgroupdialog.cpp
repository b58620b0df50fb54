/*
 * Reuses the group form with an edit title and icon; the setters fill its fields before exec(),
 * and the inherited getters read them back trimmed.
 */
#include "library/gui/dialog/editgroupdialog.h"

#include <QIcon>
#include <QLineEdit>

namespace {
constexpr char WINDOW_ICON[] = ":icons/32x32/users_edit.png";
}

EditGroupDialog::EditGroupDialog(QWidget* parent)
    : CreateGroupDialog(parent)
{
    setWindowTitle(tr("EditGroupDialogWindowTitle"));
    setWindowIcon(QIcon(QString::fromLatin1(WINDOW_ICON)));
}

EditGroupDialog::~EditGroupDialog() = default;

void EditGroupDialog::setGroupName(const QString& name)
{
    m_groupNameLineEdit->setText(name);
}

void EditGroupDialog::setGroupDescription(const QString& description)
{
    m_groupDescriptionLineEdit->setText(description);
}
