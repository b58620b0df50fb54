#pragma once

#include "product/client/view/keyring/abstractkeypanetreewidget.h"
#include "schema/folderkey3.pb.h"

// The logged-on user's own folder keys, read-only: Owner, Folder, Active, Hours, Region, Duration
// and Expiration, and under each key its Permissions, Days and Months. Each key is kept once, at Qt::UserRole of
// column 0; the row kinds stand at Qt::UserRole + 1. Only key rows can be selected and no box can be changed.
class FolderKeysPaneTreeWidget : public AbstractKeyPaneTreeWidget
{
    Q_OBJECT

public:
    static constexpr int KIND_ROLE = Qt::UserRole + 1;

    explicit FolderKeysPaneTreeWidget(QWidget* parent);
    ~FolderKeysPaneTreeWidget() override;

public slots:
    void addFolderKey(const brv::data::FolderKey& folderKey);
};
