#pragma once

#include <QTableView>

class QStandardItemModel;

// The criteria table of the search dialogs: one column over its own model, one criterion per row, each row with
// an editor that stays open. A click on the column header appends a row, a click on a row header deletes that
// row. The criterion lives in the row's item as four values, read by the dialogs:
//   SUBJECT_ROLE (int), PREDICATE_ROLE (int), TEXT_ROLE (QString, trimmed), DATE_ROLE (QDate);
// a row carries none of them until its editor first commits. The concrete table sets the delegate of column 0.
class SearchTableView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int SUBJECT_ROLE = Qt::UserRole + 1;
    static constexpr int PREDICATE_ROLE = Qt::UserRole + 2;
    static constexpr int TEXT_ROLE = Qt::UserRole + 3;
    static constexpr int DATE_ROLE = Qt::UserRole + 4;

    explicit SearchTableView(QWidget* parent);

    QStandardItemModel* getStandardItemModel();

public slots:
    // Appends one empty row; the argument (the header section clicked) is not used.
    void addRow(int logicalIndex);
    void deleteRow(int logicalIndex);

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    QStandardItemModel* m_standardItemModel;
};
