/*
 * Searches one folder's documents on the server and lists them in the document result table. The
 * constructor adds the subfolder check box and wires the search button. search builds the request
 * from the folder, the check box and the criteria, and empties the table before asking. The row
 * filler puts each returned document into its row and keeps the record on the name cell, where
 * selectedDocuments and openSelected read it back.
 */
#include "product/client/search/folderdocumentsearchdialog.h"

#include "library/core/lib/registry.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "schema/folder3.pb.h"
#include "schema/selectdocumentreply3.pb.h"

#include <QCheckBox>

namespace {

constexpr int SELECT_DOCUMENT = 41;

} // namespace

FolderDocumentSearchDialog::FolderDocumentSearchDialog(const brv::data::Folder& folder, QWidget* parent)
    : DocumentSearchDialog(parent)
    , m_folder(folder)
    , m_searchSubfoldersCheckBox(new QCheckBox(tr("SearchSubfolders"), this))
{
    m_searchForLayout->addWidget(m_searchSubfoldersCheckBox);
    // The user's own home folder gets a fixed title rather than its folder name.
    const bool isHomeFolder = m_folder.folder_id() == RegistrySingleton::instance()->getUser().user_folder_id();
    setWindowTitle(
        tr("WindowTitle")
            .arg(isHomeFolder ? Linguist::tr("HomeFolder") : QString::fromStdString(m_folder.folder_name())));
    connect(searchButton(), &QPushButton::clicked, this, &FolderDocumentSearchDialog::search);
}

brv::data::SelectDocumentRequest FolderDocumentSearchDialog::getSelectDocumentRequest() const
{
    brv::data::SelectDocumentRequest request;
    request.set_document_folder_id(m_folder.folder_id());
    request.set_search_subfolders(m_searchSubfoldersCheckBox->isChecked());
    appendDocumentFilters(request);
    return request;
}

brv::data::Documents FolderDocumentSearchDialog::selectedDocuments() const
{
    brv::data::Documents documents;
    // Every selected cell is returned, but only the name cell holds a record. A fully selected row
    // of three cells therefore yields one document, since the date cells give an invalid variant
    // and fail the type check.
    for (const QTableWidgetItem* item : m_resultTableWidget->selectedItems()) {
        const QVariant record = item->data(DocumentRecordRole);
        if (record.metaType() == QMetaType::fromType<brv::data::Document>()) {
            *documents.add_document() = record.value<brv::data::Document>();
        }
    }
    return documents;
}

void FolderDocumentSearchDialog::search()
{
    m_resultTableWidget->setFocus();
    m_resultTableWidget->setRowCount(0);
    brv::data::SelectDocumentReply reply;
    if (!serverexchange::Exchange(SELECT_DOCUMENT, getSelectDocumentRequest(), reply)) {
        reportFailedSearch();
        return;
    }
    refillResults(reply.document_size(), [this, &reply](int row) {
        const brv::data::Document& document = reply.document(row);
        setResultRow(row, document.document_name(), document.document_creation_date(),
            document.document_modification_date(), DocumentRecordRole, document);
    });
}

void FolderDocumentSearchDialog::openSelected()
{
    const brv::data::Documents documents = selectedDocuments();
    for (const brv::data::Document& document : documents.document()) {
        emit openDocument(document);
    }
}
