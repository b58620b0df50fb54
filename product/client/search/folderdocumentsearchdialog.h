#pragma once

#include "product/client/search/documentsearchdialog.h"
#include "schema/document3.pb.h"
#include "schema/documents3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

class QCheckBox;

namespace brv::data {
class Folder;
}

// Finds documents in one folder, and optionally in its subfolders, by the criteria; the server is asked directly.
// Once the user has opened chosen rows, the dialog emits openDocument for each of their documents in turn.
class FolderDocumentSearchDialog : public DocumentSearchDialog
{
    Q_OBJECT

public:
    // The caller keeps `folder` alive while the dialog exists.
    FolderDocumentSearchDialog(const brv::data::Folder& folder, QWidget* parent);

    brv::data::SelectDocumentRequest getSelectDocumentRequest() const;
    // The documents of the selected rows, in the order the table reports them.
    brv::data::Documents selectedDocuments() const;

signals:
    void openDocument(const brv::data::Document& document);

public slots:
    // Replaces the rows with what the server finds; a failed search leaves none.
    void search() override;

protected:
    void openSelected() override;

private:
    const brv::data::Folder& m_folder;
    QCheckBox* m_searchSubfoldersCheckBox;
};
