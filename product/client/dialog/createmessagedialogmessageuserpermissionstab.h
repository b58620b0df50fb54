#pragma once

#include "product/client/dialog/abstractmessagepermissionstab.h"

// Whether the recipients may reply, reply to all and forward the new message. Reply and reply to all start on.
class CreateMessageDialogMessageUserPermissionsTab : public AbstractMessagePermissionsTab
{
    Q_OBJECT

public:
    CreateMessageDialogMessageUserPermissionsTab(brv::data::Message* message, QWidget* parent);

public slots:
    // Read-only clears and disables all three; leaving it restores reply and reply to all.
    void messageReadOnlyStateChanged(int state) override;
};
