#pragma once

#include "product/client/search/documentsearchdialog.h"
#include "schema/documentkey3.pb.h"
#include "schema/documentkeys3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

class QCheckBox;

namespace brv::data {
class FolderKey;
}

// Finds the logged-on user's document keys to documents in a folder key's folder, and optionally in its
// subfolders, by the criteria; the server is asked directly. Once the user has opened chosen rows, the dialog
// emits openDocumentKey for each of their keys in turn: the window opens each through the key opener, which tests
// the key's conditions and passcode.
class FolderKeyDocumentSearchDialog : public DocumentSearchDialog
{
    Q_OBJECT

public:
    // The caller keeps `folderKey` alive while the dialog exists.
    FolderKeyDocumentSearchDialog(const brv::data::FolderKey& folderKey, QWidget* parent);

    brv::data::SelectDocumentKeyRequest getSelectDocumentKeyRequest() const;
    // The keys of the selected rows, in the order the table reports them.
    brv::data::DocumentKeys selectedDocumentKeys() const;

signals:
    void openDocumentKey(const brv::data::DocumentKey& documentKey);

public slots:
    // Replaces the rows with what the server finds; a failed search leaves the earlier rows.
    void search() override;

protected:
    void openSelected() override;

private:
    const brv::data::FolderKey& m_folderKey;
    QCheckBox* m_searchSubfoldersCheckBox;
};
