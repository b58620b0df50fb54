/*
 * Sets up the one-column criteria table over its own item model and turns header clicks into row
 * edits: the column header's "+" appends a row, and a row header's "-" removes that row. Every row
 * inserted into the model gets its header marks and an open persistent editor in rowsInserted, so
 * rows added by any route look and behave alike.
 */
#include "library/gui/searchtableview.h"

#include <QBrush>
#include <QHeaderView>
#include <QStandardItemModel>

SearchTableView::SearchTableView(QWidget* parent)
    : QTableView(parent)
    , m_standardItemModel(new QStandardItemModel(0, 1, this))
{
    setModel(m_standardItemModel);
    m_standardItemModel->setHeaderData(0, Qt::Horizontal, tr("+"), Qt::DisplayRole);
    m_standardItemModel->setHeaderData(0, Qt::Horizontal, QBrush(Qt::green), Qt::ForegroundRole);
    m_standardItemModel->setHeaderData(0, Qt::Horizontal, tr("AddSearchCriteria"), Qt::ToolTipRole);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SearchTableView::addRow);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &SearchTableView::deleteRow);
}

QStandardItemModel* SearchTableView::getStandardItemModel()
{
    return m_standardItemModel;
}

void SearchTableView::addRow(int)
{
    // Selection is switched off while the row goes in, and the view always ends in single
    // selection, whatever mode it had before.
    setSelectionMode(QAbstractItemView::NoSelection);
    m_standardItemModel->insertRow(m_standardItemModel->rowCount(), QModelIndex());
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void SearchTableView::deleteRow(int logicalIndex)
{
    // The vertical header's logical index is the model row, so the clicked row and its criterion
    // are removed; an index outside the rows removes nothing.
    m_standardItemModel->removeRow(logicalIndex);
}

void SearchTableView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base call comes first so that the view knows the new rows before editors are opened on
    // them.
    QTableView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row) {
        m_standardItemModel->setHeaderData(row, Qt::Vertical, tr("-"), Qt::DisplayRole);
        m_standardItemModel->setHeaderData(row, Qt::Vertical, QBrush(Qt::red), Qt::ForegroundRole);
        m_standardItemModel->setHeaderData(row, Qt::Vertical, tr("DeleteSearchCriteria"), Qt::ToolTipRole);
        // The editor stays open on column 0 of each new row, so the delegate set by the concrete
        // table is always showing.
        openPersistentEditor(m_standardItemModel->index(row, 0));
    }
}
