#pragma once

#include "product/client/view/keyring/abstractkeyringpanetreewidget.h"
#include "schema/folderkey3.pb.h"

// The keys of one folder in its keyring window: User, Active, Hours, Region, Duration and Expiration,
// and under each key its Permissions, Days and Months.
class FolderKeyringPaneTreeWidget : public AbstractKeyringPaneTreeWidget
{
    Q_OBJECT

public:
    explicit FolderKeyringPaneTreeWidget(QWidget* parent);
    ~FolderKeyringPaneTreeWidget() override;

public slots:
    void addFolderKey(const brv::data::FolderKey& folderKey);
    void updateFolderKey(const brv::data::FolderKey& folderKey);
    void revertFolderKey(const brv::data::FolderKey& folderKeyBase);
    void deleteFolderKey(int userId);
    void folderKeyChanged(QTreeWidgetItem* item, int column);
};

// Reading a keyring's rows: the key row of any row, whether a row is one, and its edited and loaded keys.
bool IsFolderKeyTreeWidgetItem(const QTreeWidgetItem* item);
QTreeWidgetItem* GetFolderKeyTreeWidgetItem(QTreeWidgetItem* item);
brv::data::FolderKey GetFolderKey(QTreeWidgetItem* item);
brv::data::FolderKey GetFolderKeyBase(QTreeWidgetItem* item);
