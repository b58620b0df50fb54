/*
 * Hands AbstractMessagePermissionsTab the six content permissions, each a label key, a
 * MessageProxy bit and a starting state, together with this class's name, and sets the boxes again
 * through setBox whenever the read-only box changes.
 */
#include "product/client/dialog/createmessagedialogmessagecontentpermissionstab.h"

namespace {

const QList<AbstractMessagePermissionsTab::Permission> PERMISSIONS {
    { "PermissionViewMessageContents", MessageProxy::PermissionViewMessageContents, true },
    { "PermissionCopyMessageContentsToClipboard", MessageProxy::PermissionCopyMessageContentsToClipboard, false },
    { "PermissionExportMessageContentsToTextFile", MessageProxy::PermissionExportMessageContentsToTextFile, false },
    { "PermissionExportMessageContentsToPdfFile", MessageProxy::PermissionExportMessageContentsToPdfFile, false },
    { "PermissionPrintMessageContents", MessageProxy::PermissionPrintMessageContents, false },
    { "PermissionSearchMessageContents", MessageProxy::PermissionSearchMessageContents, true },
};

} // namespace

CreateMessageDialogMessageContentPermissionsTab::CreateMessageDialogMessageContentPermissionsTab(
    brv::data::Message* message, QWidget* parent)
    : AbstractMessagePermissionsTab(message, PERMISSIONS, staticMetaObject.className(), parent)
{ }

void CreateMessageDialogMessageContentPermissionsTab::messageReadOnlyStateChanged(int state)
{
    // Only Qt::Checked counts as read-only; Qt::Unchecked and Qt::PartiallyChecked both enable the
    // boxes.
    const bool enabled = state != Qt::Checked;
    for (const auto& permission : PERMISSIONS) {
        // The table's starting states are not used here: with state 0, search gets false although
        // its entry says true.
        setBox(permission.bit, permission.bit == MessageProxy::PermissionViewMessageContents, enabled);
    }
}
