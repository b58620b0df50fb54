/*
 * Gives the shared create dialog its folder title, icon and labels, and passes on its trimmed
 * texts under folder-specific getters.
 */
#include "product/client/dialog/createfolderdialog.h"

CreateFolderDialog::CreateFolderDialog(QWidget* parent)
    : AbstractCreateDialog({ tr("CreateFolderDialogWindowTitle"), QStringLiteral(":icons/32x32/folder_add.png"),
                               tr("FolderName:"), tr("FolderDescription:") },
        parent)
{ }

QString CreateFolderDialog::getFolderName() const
{
    return name();
}

QString CreateFolderDialog::getFolderDescription() const
{
    return description();
}
