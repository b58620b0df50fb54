#pragma once

#include "product/client/search/abstractsearchdialog.h"
#include "product/client/search/documentsearchtableview.h"

#include <string>

// The document searches' frame: the result columns Document Name, Creation Date and Modification Date, and the
// criteria as document filters.
class DocumentSearchDialog : public AbstractSearchDialog<DocumentSearchTableView>
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        CreationDateColumn,
        ModificationDateColumn,
        ColumnCount
    };

    explicit DocumentSearchDialog(QWidget* parent);

public slots:
    void itemSelectionChanged() override;
    void reset() override;

protected:
    // The criteria as the document filter lists and the logical operator of a select request.
    void appendDocumentFilters(google::protobuf::Message& request) const;
    // Tells the user that the search found nothing because the server's answer did not come or could not be
    // read, not because nothing matched.
    void reportFailedSearch();

    // Fills result row `row` with a document's name and dates; the name's item keeps the record at `role`.
    // Returns the name's item.
    template <typename Record>
    QTableWidgetItem* setResultRow(int row, const std::string& name, const std::string& creationDate,
        const std::string& modificationDate, int role, const Record& record);

private:
    void setDateItem(int row, int column, const std::string& date);
};

template <typename Record>
QTableWidgetItem* DocumentSearchDialog::setResultRow(int row, const std::string& name, const std::string& creationDate,
    const std::string& modificationDate, int role, const Record& record)
{
    auto* nameItem = new QTableWidgetItem(QString::fromStdString(name));
    nameItem->setData(role, QVariant::fromValue(record));
    m_resultTableWidget->setItem(row, NameColumn, nameItem);
    setDateItem(row, CreationDateColumn, creationDate);
    setDateItem(row, ModificationDateColumn, modificationDate);
    return nameItem;
}
