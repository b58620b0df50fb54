#pragma once

#include "product/client/dialog/abstractmessagepermissionstab.h"

// Whether the recipients may view, copy, export, print and search the new message's contents. View and search
// start on.
class CreateMessageDialogMessageContentPermissionsTab : public AbstractMessagePermissionsTab
{
    Q_OBJECT

public:
    CreateMessageDialogMessageContentPermissionsTab(brv::data::Message* message, QWidget* parent);

public slots:
    // Read-only leaves viewing as the only content permission, with the boxes disabled; leaving read-only again
    // enables them with viewing alone on.
    void messageReadOnlyStateChanged(int state) override;
};
