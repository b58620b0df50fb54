/*
 * Hands AbstractMessagePermissionsTab the reply, reply-all and forward permissions with their
 * starting states and this class's name, and sets every box from that same table when the
 * read-only box changes.
 */
#include "product/client/dialog/createmessagedialogmessageuserpermissionstab.h"

namespace {

const QList<AbstractMessagePermissionsTab::Permission> PERMISSIONS {
    { "PermissionReply", MessageProxy::PermissionReply, true },
    { "PermissionReplyAll", MessageProxy::PermissionReplyAll, true },
    { "PermissionForward", MessageProxy::PermissionForward, false },
};

} // namespace

CreateMessageDialogMessageUserPermissionsTab::CreateMessageDialogMessageUserPermissionsTab(
    brv::data::Message* message, QWidget* parent)
    : AbstractMessagePermissionsTab(message, PERMISSIONS, staticMetaObject.className(), parent)
{ }

void CreateMessageDialogMessageUserPermissionsTab::messageReadOnlyStateChanged(int state)
{
    const bool readOnly = state == Qt::Checked;
    for (const auto& permission : PERMISSIONS) {
        // With state 0, forward gets false, true from its table entry; with Qt::Checked every box
        // gets false, false.
        setBox(permission.bit, !readOnly && permission.checked, !readOnly);
    }
}
