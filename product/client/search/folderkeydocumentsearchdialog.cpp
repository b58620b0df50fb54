/*
 * Searches, through the server, the documents that a folder key opens for the logged-on user, and
 * lists the returned document keys. The request combines the key's folder id, the logged-on user's
 * id, the subfolder check box and the criteria. Unlike the plain folder search, search does not
 * empty the table before asking, so a failed exchange leaves the previous results in place. Each
 * returned key fills its row only when both of its document's dates parse, and its name is shown
 * bold when the key asks for emphasis. selectedDocumentKeys and openSelected read the keys stored
 * on the name cells.
 */
#include "product/client/search/folderkeydocumentsearchdialog.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/documentkeyreader.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "schema/folderkey3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"

#include <QCheckBox>

namespace {

constexpr int SELECT_DOCUMENT_KEY = 40;

bool IsValidTimestamp(const std::string& text)
{
    return DbTimestamp(text).isValid();
}

} // namespace

FolderKeyDocumentSearchDialog::FolderKeyDocumentSearchDialog(const brv::data::FolderKey& folderKey, QWidget* parent)
    : DocumentSearchDialog(parent)
    , m_folderKey(folderKey)
    , m_searchSubfoldersCheckBox(new QCheckBox(tr("SearchSubfolders"), this))
{
    m_searchForLayout->addWidget(m_searchSubfoldersCheckBox);
    // The title always uses the folder's own name; there is no home folder case here.
    setWindowTitle(tr("WindowTitle").arg(QString::fromStdString(m_folderKey.folder_key_folder().folder_name())));
    connect(searchButton(), &QPushButton::clicked, this, &FolderKeyDocumentSearchDialog::search);
}

brv::data::SelectDocumentKeyRequest FolderKeyDocumentSearchDialog::getSelectDocumentKeyRequest() const
{
    brv::data::SelectDocumentKeyRequest request;
    request.set_document_folder_id(m_folderKey.folder_key_folder().folder_id());
    request.set_document_key_user_id(registry::LoggedOnUserId());
    request.set_search_subfolders(m_searchSubfoldersCheckBox->isChecked());
    appendDocumentFilters(request);
    return request;
}

brv::data::DocumentKeys FolderKeyDocumentSearchDialog::selectedDocumentKeys() const
{
    brv::data::DocumentKeys documentKeys;
    // Only filled name cells hold a key at this role. Skipped rows have no cells at all, so
    // selecting such a row adds nothing.
    for (const QTableWidgetItem* item : m_resultTableWidget->selectedItems()) {
        const QVariant record = item->data(DocumentKeyRecordRole);
        if (record.metaType() == QMetaType::fromType<brv::data::DocumentKey>()) {
            *documentKeys.add_document_key() = record.value<brv::data::DocumentKey>();
        }
    }
    return documentKeys;
}

void FolderKeyDocumentSearchDialog::search()
{
    m_resultTableWidget->setFocus();
    brv::data::SelectDocumentKeyReply reply;
    if (!serverexchange::Exchange(SELECT_DOCUMENT_KEY, getSelectDocumentKeyRequest(), reply)) {
        // The earlier results stay.
        reportFailedSearch();
        return;
    }
    refillResults(reply.document_key_size(), [this, &reply](int row) {
        const brv::data::DocumentKey& key = reply.document_key(row);
        const brv::data::Document& document = key.document_key_document();
        // A key whose document lacks a readable date keeps an empty row, which offers no record.
        if (!IsValidTimestamp(document.document_creation_date())
            || !IsValidTimestamp(document.document_modification_date())) {
            return;
        }
        QTableWidgetItem* name = setResultRow(row, document.document_name(), document.document_creation_date(),
            document.document_modification_date(), DocumentKeyRecordRole, key);
        // The key is read through DocumentKeyReader. When its emphasis property is set, only the
        // name cell turns bold, and the cell's other font settings are kept.
        if (DocumentKeyReader(key).property(DocumentKeyProxy::PropertyEmphasizeName)) {
            QFont font = name->font();
            font.setWeight(QFont::Bold);
            name->setFont(font);
        }
    });
}

void FolderKeyDocumentSearchDialog::openSelected()
{
    const brv::data::DocumentKeys documentKeys = selectedDocumentKeys();
    for (const brv::data::DocumentKey& documentKey : documentKeys.document_key()) {
        emit openDocumentKey(documentKey);
    }
}
