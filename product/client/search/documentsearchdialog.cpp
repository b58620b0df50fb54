/*
 * Sets up the shared result table for document searches and turns the criteria into document
 * filters. The constructor fixes the three result columns and wires selection and reset to slots
 * that forward to the base dialog. Subclasses call appendDocumentFilters while building their
 * select request, setResultRow to fill each found row and reportFailedSearch when the exchange
 * fails; date cells go through setDateItem, which shows the stored timestamp in local display
 * form.
 */
#include "product/client/search/documentsearchdialog.h"

#include "library/core/proxy/keyreader.h"

#include <QHeaderView>
#include <QMessageBox>

#include <array>

using searchpredicates::SubjectKind;

namespace {

// The subjects of DocumentSearchEditor, in its order, with the lengths the server stores.
constexpr std::size_t DOCUMENT_NAME_MAX_BYTES = 64;
constexpr std::size_t DOCUMENT_BODY_MAX_BYTES = 2000;
// Indexed by the subject number the criterion editor reports, so the order here must follow the
// editor's order. The date rows carry a length of 0 because their values are built from the chosen
// day, not cut to a byte length.
constexpr std::array<searchcriteria::Subject, 4> DOCUMENT_SUBJECTS = { {
    { SubjectKind::Name, "document_name", DOCUMENT_NAME_MAX_BYTES },
    { SubjectKind::Content, "document_body", DOCUMENT_BODY_MAX_BYTES },
    { SubjectKind::Date, "document_creation_date", 0 },
    { SubjectKind::Date, "document_modification_date", 0 },
} };

} // namespace

DocumentSearchDialog::DocumentSearchDialog(QWidget* parent)
    : AbstractSearchDialog<DocumentSearchTableView>(parent)
{
    m_resultTableWidget->setColumnCount(ColumnCount);
    m_resultTableWidget->setHorizontalHeaderLabels(
        { tr("DocumentName"), Linguist::tr("CreationDate"), Linguist::tr("ModificationDate") });
    m_resultTableWidget->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);

    connect(
        m_resultTableWidget, &QTableWidget::itemSelectionChanged, this, &DocumentSearchDialog::itemSelectionChanged);
    connect(resetButton(), &QPushButton::clicked, this, &DocumentSearchDialog::reset);
}

void DocumentSearchDialog::itemSelectionChanged()
{
    AbstractSearchDialog<DocumentSearchTableView>::itemSelectionChanged();
}

void DocumentSearchDialog::reset()
{
    AbstractSearchDialog<DocumentSearchTableView>::reset();
}

void DocumentSearchDialog::appendDocumentFilters(google::protobuf::Message& request) const
{
    appendFilters(DOCUMENT_SUBJECTS, request);
}

void DocumentSearchDialog::reportFailedSearch()
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), tr("SearchFailed"), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DocumentSearchDialog::setDateItem(int row, int column, const std::string& date)
{
    m_resultTableWidget->setItem(
        row, column, new QTableWidgetItem(QString::fromStdString(GetLocalTimestampDisplay(date, false))));
}
