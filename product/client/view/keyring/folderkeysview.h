#pragma once

#include "product/client/view/keyring/abstractkeysview.h"
#include "schema/folderkey3.pb.h"

class FolderKeysPaneTreeWidget;

// "My Folder Keyring": the folder keys that the logged-on user holds, read with (43, -28), and Open Folder,
// which opens the current key's folder in a document browser through the key's opener.
class FolderKeysView : public AbstractKeysView
{
    Q_OBJECT

public:
    explicit FolderKeysView(QWidget* parent);
    ~FolderKeysView() override;

signals:
    void addFolderKey(const brv::data::FolderKey& folderKey);

public slots:
    void openFolder();

protected:
    bool loadKeys() override;

private:
    FolderKeysPaneTreeWidget* const m_folderKeysPaneTreeWidget;
};
