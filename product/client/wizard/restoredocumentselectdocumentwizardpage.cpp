/*
 * Lets the user pick a deleted document and one of its revisions to restore. Opening the page, or
 * changing either end of the search span, clears both lists and asks the server for the documents
 * deleted in that span. Each document gets one table row built from its latest record, and the
 * row's name cell keeps that record at DOCUMENT_ROLE. Clicking a name cell asks the server for all
 * of that document's revisions. isComplete, nextId and validatePage then read the selected row,
 * the selected revision and the folder options, and validatePage passes the choice on through the
 * wizard's properties.
 */
#include "product/client/wizard/restoredocumentselectdocumentwizardpage.h"

#include "library/core/lib/utils.h"
#include "library/core/lib/waitcursor.h"
#include "library/core/proxy/keyreader.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbid.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/dialog/documentrevisiondialog.h"
#include "library/gui/serverexchange.h"
#include "product/client/wizard/restoredocumentwizard.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// The same request code carries both exchanges on this page, the deleted-document search and the
// revision listing, each as a SelectDocumentRequest.
constexpr int SELECT_DOCUMENT_OPCODE = 41;
// Column indexes in the document table; the record sits only in the NAME_COLUMN cell, and rows are
// sorted on that column.
constexpr int NAME_COLUMN = 0;
constexpr int DATE_DELETED_COLUMN = 1;
constexpr int COLUMN_COUNT = 2;
// Stretch factors for the document group's width: with 7 and 3, the table takes 70% and the
// revision list 30%.
constexpr int TABLE_STRETCH = 7;
constexpr int REVISIONS_STRETCH = 3;
// Serves both as the display format of the two edits and as the text sent to the server, so
// whatever the edits hold below whole seconds is dropped from the request.
constexpr char DATE_TIME_FORMAT[] = "yyyy-MM-dd HH:mm:ss";
constexpr char DOCUMENT_ICON[] = ":icons/32x32/document_empty_clock_back.png";
constexpr char DATE_DELETED_ICON[] = ":icons/32x32/clock_back.png";
constexpr char REVISION_ICON[] = ":icons/32x32/clock_forward.png";

// True when a's validity ended later than b's, comparing the end texts byte for byte (a record without an end
// counts as the empty text): sorting with it puts the latest end first.
bool operator>(const brv::data::Document& a, const brv::data::Document& b)
{
    return a.sys_period().to() > b.sys_period().to();
}

// A local date and time as the record text of the same instant in UTC.
std::string UtcRecordText(const QDateTime& local)
{
    // The offset is removed before formatting: on a machine two hours ahead of UTC, a local
    // 14:30:00 is sent as 12:30:00.
    return DbTimestamp(local.toUTC().toString(DATE_TIME_FORMAT).toStdString()).toDbString();
}

// The end of a record's validity in the machine's local time: for a deleted document the time it was deleted.
QString LocalEndText(const brv::data::Document& document)
{
    return QString::fromStdString(GetLocalTimestampDisplay(document.sys_period().to(), true));
}

QVariant DocumentData(const brv::data::Document& document)
{
    // QVariant::fromValue stores its own copy, so each table cell and list row keeps a Document of
    // its own.
    return QVariant::fromValue(document);
}

std::optional<brv::data::Document> DocumentOf(const QVariant& data)
{
    // An item with nothing at DOCUMENT_ROLE, such as a date cell, holds an invalid QVariant, so
    // callers get nullopt and never a default-built Document.
    if (!data.canConvert<brv::data::Document>()) {
        return std::nullopt;
    }
    return data.value<brv::data::Document>();
}

// ItemIsEditable is left out, so cells and rows can be selected and clicked but not edited in
// place.
constexpr Qt::ItemFlags READ_ONLY = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

} // namespace

RestoreDocumentSelectDocumentWizardPage::RestoreDocumentSelectDocumentWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_fromDateTimeEdit(new QDateTimeEdit(this))
    , m_toDateTimeEdit(new QDateTimeEdit(this))
    , m_documentsTableWidget(new QTableWidget(this))
    , m_revisionsListWidget(new QListWidget(this))
    , m_originalFolderRadioButton(new QRadioButton(tr("OriginalFolder"), this))
    , m_selectedFolderRadioButton(new QRadioButton(tr("SelectedFolder"), this))
    , m_failureLine(RestoreDocumentWizard::NewFailureLine(this))
{
    setTitle(tr("RestoreDocumentSelectDocumentWizardPageTitle"));
    setSubTitle(tr("RestoreDocumentSelectDocumentWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(":icons/32x32/recycle.png"));

    // Now comes from the program's clock, so that the span the page opens with can be pinned.
    const QDateTime now
        = utils::GetDateTimeFromStringDateTime(DbTimestamp(Clock::universalTime()).toRfcString(), Qt::UTC)
              .toLocalTime();
    // The maximum is set once, here, so neither edit accepts a time later than the moment the page
    // was built, however long the wizard stays open.
    for (QDateTimeEdit* edit : { m_fromDateTimeEdit, m_toDateTimeEdit }) {
        edit->setDisplayFormat(DATE_TIME_FORMAT);
        edit->setCalendarPopup(true);
        edit->setMaximumDateTime(now);
    }
    // With DEFAULT_SPAN_DAYS at 1, a page built at 10:00 searches from 10:00 the day before up to
    // 10:00. These calls run before the slots are connected at the end of the constructor, so they
    // start no search.
    m_fromDateTimeEdit->setDateTime(now.addDays(-DEFAULT_SPAN_DAYS));
    m_toDateTimeEdit->setDateTime(now);

    m_documentsTableWidget->setColumnCount(COLUMN_COUNT);
    m_documentsTableWidget->setHorizontalHeaderLabels({ tr("TableWidgetHeader1"), tr("TableWidgetHeader2") });
    m_documentsTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sorting stays off so that setItem does not move rows while the table is being filled by
    // index; the rows are sorted once, explicitly, after filling.
    m_documentsTableWidget->setSortingEnabled(false);
    m_documentsTableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_documentsTableWidget->horizontalHeader()->setVisible(true);
    m_documentsTableWidget->verticalHeader()->setVisible(false);
    m_revisionsListWidget->setSortingEnabled(false);

    // Each field is registered under its widget's default property: dateTime for the edits,
    // currentRow for the list and checked for the buttons.
    registerField("fromDateTimeEdit", m_fromDateTimeEdit);
    registerField("toDateTimeEdit", m_toDateTimeEdit);
    registerField("revisionsListWidget", m_revisionsListWidget);
    registerField("originalFolderRadioButton", m_originalFolderRadioButton);
    registerField("selectedFolderRadioButton", m_selectedFolderRadioButton);

    initializeLayout();

    connect(m_fromDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
        &RestoreDocumentSelectDocumentWizardPage::fromDateTimeChanged);
    connect(m_toDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
        &RestoreDocumentSelectDocumentWizardPage::toDateTimeChanged);
    // Revisions are fetched on itemClicked, not on changes to the selection.
    connect(m_documentsTableWidget, &QTableWidget::itemClicked, this,
        &RestoreDocumentSelectDocumentWizardPage::documentsTableWidgetItemClicked);
    connect(m_revisionsListWidget, &QListWidget::itemDoubleClicked, this,
        &RestoreDocumentSelectDocumentWizardPage::revisionsListWidgetItemDoubleClicked);
}

RestoreDocumentSelectDocumentWizardPage::~RestoreDocumentSelectDocumentWizardPage() = default;

void RestoreDocumentSelectDocumentWizardPage::initializeLayout()
{
    auto* searchGroupBox = new QGroupBox(tr("SearchGroupBox"), this);
    auto* searchLayout = new QHBoxLayout(searchGroupBox);
    searchLayout->addWidget(new QLabel(tr("SearchGroupLabel"), searchGroupBox));
    searchLayout->addWidget(m_fromDateTimeEdit);
    searchLayout->addWidget(new QLabel(tr("SearchGroupConjunctionLabel"), searchGroupBox));
    searchLayout->addWidget(m_toDateTimeEdit);
    searchLayout->addStretch();

    auto* documentGroupBox = new QGroupBox(tr("DocumentGroupBox"), this);
    auto* documentLayout = new QHBoxLayout(documentGroupBox);
    documentLayout->addWidget(m_documentsTableWidget, TABLE_STRETCH);
    documentLayout->addWidget(m_revisionsListWidget, REVISIONS_STRETCH);

    auto* folderGroupBox = new QGroupBox(tr("DocumentFolderGroupBox"), this);
    auto* folderLayout = new QVBoxLayout(folderGroupBox);
    folderLayout->addWidget(m_originalFolderRadioButton);
    folderLayout->addWidget(m_selectedFolderRadioButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchGroupBox);
    layout->addWidget(m_failureLine);
    layout->addWidget(documentGroupBox);
    layout->addWidget(folderGroupBox);
}

void RestoreDocumentSelectDocumentWizardPage::initializePage()
{
    // clearContents deletes the items but keeps the header labels; setRowCount(0) then removes the
    // empty rows.
    m_documentsTableWidget->clearContents();
    m_documentsTableWidget->setRowCount(0);
    m_revisionsListWidget->clear();
    // This re-enables the original-folder option, which isComplete may have disabled for the
    // previous selection.
    resetFolderOptions();
    searchDeletedDocuments();
}

void RestoreDocumentSelectDocumentWizardPage::resetFolderOptions()
{
    m_originalFolderRadioButton->setEnabled(true);
    m_selectedFolderRadioButton->setEnabled(true);
    m_originalFolderRadioButton->setChecked(true);
}

void RestoreDocumentSelectDocumentWizardPage::searchDeletedDocuments()
{
    brv::data::SelectDocumentRequest request;
    request.set_select_deleted_documents(true);
    request.mutable_sys_period()->set_from(UtcRecordText(m_fromDateTimeEdit->dateTime()));
    request.mutable_sys_period()->set_to(UtcRecordText(m_toDateTimeEdit->dateTime()));
    brv::data::SelectDocumentReply reply;
    {
        // The block ends the wait cursor as soon as the exchange returns. On failure the table
        // stays as the caller left it; when called from initializePage, that means empty.
        const utils::WaitCursor waitCursor;
        if (!serverexchange::Exchange(SELECT_DOCUMENT_OPCODE, request, reply)) {
            m_failureLine->setText(tr("DeletedDocumentsNotListed"));
            m_failureLine->show();
            return;
        }
    }
    // A successful search also hides a failure line left over from an earlier revision listing.
    m_failureLine->hide();
    std::vector<brv::data::Document> documents(reply.document().begin(), reply.document().end());
    // The vector is a copy, so the reply's order is left alone. Sorting with operator> puts each
    // document's record with the largest end text ahead of its other records.
    std::stable_sort(documents.begin(), documents.end(),
        [](const brv::data::Document& a, const brv::data::Document& b) { return a > b; });
    // A deleted document comes back with several records; its row shows the latest, which is its deletion.
    std::unordered_set<int> listed;
    // These pointers point into documents, which is not changed again while they are used.
    std::vector<const brv::data::Document*> latest;
    for (const brv::data::Document& document : documents) {
        // insert reports true only the first time an id is seen. After the sort, that first record
        // is the latest: for id 7 with end texts A < B, B comes first and is the one kept.
        if (listed.insert(document.document_id()).second) {
            latest.push_back(&document);
        }
    }
    const QIcon documentIcon(DOCUMENT_ICON);
    const QIcon dateDeletedIcon(DATE_DELETED_ICON);
    m_documentsTableWidget->setRowCount(static_cast<int>(latest.size()));
    for (int row = 0; row < static_cast<int>(latest.size()); ++row) {
        const brv::data::Document& document = *latest[row];
        auto* name = new QTableWidgetItem(documentIcon, QString::fromStdString(document.document_name()));
        name->setFlags(READ_ONLY);
        // Only the name cell carries the record; selectedDocument goes through this cell whichever
        // cell of the row was clicked.
        name->setData(DOCUMENT_ROLE, DocumentData(document));
        auto* dateDeleted = new QTableWidgetItem(dateDeletedIcon, LocalEndText(document));
        dateDeleted->setFlags(READ_ONLY);
        m_documentsTableWidget->setItem(row, NAME_COLUMN, name);
        m_documentsTableWidget->setItem(row, DATE_DELETED_COLUMN, dateDeleted);
    }
    // A stable sort: documents of the same name stay latest deletion first.
    m_documentsTableWidget->sortItems(NAME_COLUMN, Qt::AscendingOrder);
}

void RestoreDocumentSelectDocumentWizardPage::fromDateTimeChanged(const QDateTime& dateTime)
{
    // Keeps from strictly before to. For example, with the maximum at 15:00 on day 10 and to at
    // 12:00 on day 5, setting from to 13:00 on day 5 moves to to 13:00 on day 6. If the day added
    // would reach the maximum, the span becomes the last day before the maximum. Each setDateTime
    // here emits dateTimeChanged again and re-enters a slot, which runs its own search.
    if (dateTime >= m_toDateTimeEdit->dateTime()) {
        const QDateTime maximum = m_toDateTimeEdit->maximumDateTime();
        const QDateTime later = dateTime.addDays(DEFAULT_SPAN_DAYS);
        if (later < maximum) {
            m_toDateTimeEdit->setDateTime(later);
        } else {
            m_fromDateTimeEdit->setDateTime(maximum.addDays(-DEFAULT_SPAN_DAYS));
            m_toDateTimeEdit->setDateTime(maximum);
        }
    }
    // The new search clears the table and revisions, so no selection is left; completeChanged then
    // lets the wizard disable Next.
    initializePage();
    emit completeChanged();
}

void RestoreDocumentSelectDocumentWizardPage::toDateTimeChanged(const QDateTime& dateTime)
{
    // For example, with from at 09:00, setting to to 08:00 moves from back to 08:00 the day
    // before.
    if (dateTime <= m_fromDateTimeEdit->dateTime()) {
        m_fromDateTimeEdit->setDateTime(dateTime.addDays(-DEFAULT_SPAN_DAYS));
    }
    initializePage();
    emit completeChanged();
}

void RestoreDocumentSelectDocumentWizardPage::documentsTableWidgetItemClicked(QTableWidgetItem* item)
{
    // Only the name cell lists revisions: a click on a date selects the row and keeps the revisions shown.
    if (item == nullptr || item->column() != NAME_COLUMN) {
        return;
    }
    // The earlier document's revisions and any folder choice forced by isComplete are dropped
    // before the new listing, even if the listing fails.
    resetFolderOptions();
    m_revisionsListWidget->clear();
    if (const std::optional<brv::data::Document> document = DocumentOf(item->data(DOCUMENT_ROLE))) {
        brv::data::SelectDocumentRequest request;
        request.set_document_id(document->document_id());
        request.set_select_deleted_documents(true);
        // The widest timestamp range asks for every revision of the document, whenever it was
        // valid.
        request.mutable_sys_period()->set_from(DbTimestamp(DbTimestamp::m_MinTimestamp).toDbString());
        request.mutable_sys_period()->set_to(DbTimestamp(DbTimestamp::m_MaxTimestamp).toDbString());
        brv::data::SelectDocumentReply reply;
        // The wait cursor lives to the end of the enclosing block, so it also covers filling the
        // list.
        const utils::WaitCursor waitCursor;
        const bool listed = serverexchange::Exchange(SELECT_DOCUMENT_OPCODE, request, reply);
        m_failureLine->setText(listed ? QString() : tr("RevisionsNotListed"));
        m_failureLine->setVisible(!listed);
        if (listed) {
            const QIcon revisionIcon(REVISION_ICON);
            for (const brv::data::Document& revision : reply.document()) {
                // Passing the list as the item's parent adds the row to it.
                auto* row = new QListWidgetItem(revisionIcon, LocalEndText(revision), m_revisionsListWidget);
                row->setFlags(READ_ONLY);
                row->setData(DOCUMENT_ROLE, DocumentData(revision));
            }
        }
        if (m_revisionsListWidget->count() > 0) {
            // Rows are ordered by their displayed end text, descending, and the first is made
            // current. In the list's default single selection mode this also selects it, which
            // isComplete and selectedRevision rely on.
            m_revisionsListWidget->sortItems(Qt::DescendingOrder);
            m_revisionsListWidget->setCurrentRow(0);
        }
    }
    // Emitted on every path, including failure or a cell without a record, so Next follows the new
    // state of both lists.
    emit completeChanged();
}

void RestoreDocumentSelectDocumentWizardPage::revisionsListWidgetItemDoubleClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    if (const std::optional<brv::data::Document> revision = DocumentOf(item->data(DOCUMENT_ROLE))) {
        // The dialog receives the raw end text of the record, not the local display used in the
        // list, and runs modally until closed.
        DocumentRevisionDialog dialog(QString::fromStdString(revision->document_name()),
            QString::fromStdString(revision->sys_period().to()), QString::fromStdString(revision->document_body()),
            this);
        dialog.exec();
    }
}

std::optional<brv::data::Document> RestoreDocumentSelectDocumentWizardPage::selectedDocument() const
{
    const QList<QTableWidgetItem*> selected = m_documentsTableWidget->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    // Rows are selected whole; the record lives in the row's name cell, whichever cell was clicked.
    const QTableWidgetItem* name = m_documentsTableWidget->item(selected.first()->row(), NAME_COLUMN);
    return name != nullptr ? DocumentOf(name->data(DOCUMENT_ROLE)) : std::nullopt;
}

std::optional<brv::data::Document> RestoreDocumentSelectDocumentWizardPage::selectedRevision() const
{
    const QList<QListWidgetItem*> selected = m_revisionsListWidget->selectedItems();
    return selected.isEmpty() ? std::nullopt : DocumentOf(selected.first()->data(DOCUMENT_ROLE));
}

bool RestoreDocumentSelectDocumentWizardPage::isComplete() const
{
    const std::optional<brv::data::Document> document = selectedDocument();
    // Both a table row and a revision must be selected; a selected document whose revision listing
    // failed keeps the page incomplete.
    if (!document || m_revisionsListWidget->selectedItems().isEmpty()) {
        return false;
    }
    if (m_selectedFolderRadioButton->isChecked()) {
        return true;
    }
    // This uses the folder of the table row's record, the document's latest one, while
    // validatePage uses the chosen revision's folder. The home folder passes without a lookup.
    const int folderId = document->document_folder_id();
    if (folderId == RestoreDocumentWizard::HomeFolderId()
        || !RestoreDocumentWizard::GetFolder(folderId).folder_name().empty()) {
        return true;
    }
    // The folder that held the document is gone: the user has to choose one. The page is complete with that
    // option, and says so at once, so that the answer of this check and that of the one the switch itself causes
    // agree on the state of Next.
    m_originalFolderRadioButton->setEnabled(false);
    // The two buttons share the folder group box as their parent and are auto-exclusive, so
    // checking this one unchecks the original-folder option.
    m_selectedFolderRadioButton->setChecked(true);
    return true;
}

int RestoreDocumentSelectDocumentWizardPage::nextId() const
{
    // Restoring into the original folder skips the folder-selection page and goes straight to
    // confirmation.
    return m_originalFolderRadioButton->isChecked() ? RestoreDocumentWizard::ConfirmationPageId
                                                    : RestoreDocumentWizard::SelectFolderPageId;
}

bool RestoreDocumentSelectDocumentWizardPage::validatePage()
{
    QWizard* restore = wizard();
    // All three properties are cleared first, so a rejected attempt leaves no earlier choice
    // behind, and the confirmation page then finds its data incomplete.
    restore->setProperty("document", QVariant());
    restore->setProperty("documentFolderId", QVariant());
    restore->setProperty("documentFolderName", QVariant());
    const std::optional<brv::data::Document> revision = selectedRevision();
    if (!selectedDocument() || !revision) {
        return false;
    }
    if (m_selectedFolderRadioButton->isChecked()) {
        // Only the document is stored; the folder properties stay cleared.
        restore->setProperty("document", DocumentData(*revision));
        return true;
    }
    const int folderId = revision->document_folder_id();
    // A revision without a folder or a name is refused without a warning.
    if (folderId == DbId::m_NullId || revision->document_name().empty()) {
        return false;
    }
    const brv::data::Folder folder = RestoreDocumentWizard::GetFolder(folderId);
    if (folder.folder_name().empty()) {
        RestoreDocumentWizard::Warn(this, tr("FolderDoesNotExist"));
        return false;
    }
    // Refused when the folder already holds a document with this name.
    if (RestoreDocumentWizard::IsFolderParentOfDocumentName(folder.folder_id(), revision->document_name())) {
        RestoreDocumentWizard::Warn(
            this, RestoreDocumentWizard::tr("FolderIsParentOfDocumentWithNameOfDocumentToBeRestored"));
        return false;
    }
    // The id is taken from the folder record the lookup returned, and the document is stored last,
    // once every check has passed.
    restore->setProperty("documentFolderId", folder.folder_id());
    restore->setProperty("documentFolderName", QString::fromStdString(folder.folder_name()));
    restore->setProperty("document", DocumentData(*revision));
    return true;
}
