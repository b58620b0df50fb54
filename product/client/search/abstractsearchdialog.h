#pragma once

#include "library/gui/linguist.h"
#include "product/client/search/searchcriteria.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>

#include <span>

// The frame of the search dialogs over a criteria table `T` (a SearchTableView): the choice between all and any
// of the criteria, the criteria, a result table and the buttons Open, Search, Reset and Close. Open is offered
// only while result rows are selected and accepts the dialog; Close and Escape reject it. The concrete dialog
// runs the search and fills the result table, and names the records of the chosen rows: once an accepted dialog
// has closed, it hands each of them on (openSelected), so that the window that ran it opens them.
template <typename T> class AbstractSearchDialog : public QDialog
{
public:
    static constexpr int MINIMUM_WIDTH = 640;
    static constexpr int MINIMUM_HEIGHT = 480;

    explicit AbstractSearchDialog(QWidget* parent)
        : QDialog(parent)
        , m_allOfTheFollowingRadioButton(new QRadioButton(Linguist::tr("AllOfTheFollowing"), this))
        , m_anyOfTheFollowingRadioButton(new QRadioButton(Linguist::tr("AnyOfTheFollowing"), this))
        , m_resultTableWidget(new QTableWidget(this))
        , m_buttonBox(new QDialogButtonBox(
              QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Reset | QDialogButtonBox::Close, this))
        , m_searchTableView(new T(this))
        , m_searchForLayout(new QHBoxLayout)
    {
        m_allOfTheFollowingRadioButton->setChecked(true);
        searchButton()->setText(Linguist::tr("Search"));
        openButton()->setText(Linguist::tr("Open"));
        openButton()->setEnabled(false);
        searchButton()->setFocus();

        QObject::connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
        QObject::connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

        m_resultTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_resultTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_resultTableWidget->setSelectionMode(QAbstractItemView::MultiSelection);
        m_resultTableWidget->setSortingEnabled(true);
        // Rows stay in the server's order until the user sorts by a column.
        m_resultTableWidget->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

        setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);

        m_searchForLayout->addWidget(m_allOfTheFollowingRadioButton);
        m_searchForLayout->addWidget(m_anyOfTheFollowingRadioButton);
        m_searchForLayout->addStretch();
        auto* searchForGroupBox = new QGroupBox(Linguist::tr("SearchFor"), this);
        searchForGroupBox->setLayout(m_searchForLayout);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(searchForGroupBox);
        layout->addWidget(m_searchTableView);
        layout->addWidget(m_resultTableWidget);
        layout->addWidget(m_buttonBox);
    }

    // Runs the dialog; when it was accepted, hands on the records of the chosen rows once it has closed.
    int exec() override
    {
        const int result = QDialog::exec();
        if (result == QDialog::Accepted) {
            openSelected();
        }
        return result;
    }

    virtual void itemSelectionChanged() { openButton()->setEnabled(!m_resultTableWidget->selectedItems().isEmpty()); }

    // One empty criterion and no results; the choice of all or any and the concrete dialog's own widgets stay.
    virtual void reset()
    {
        QStandardItemModel* criteria = m_searchTableView->getStandardItemModel();
        criteria->removeRows(0, criteria->rowCount());
        criteria->insertRow(0);
        m_resultTableWidget->setRowCount(0);
    }

    virtual void search() = 0;

    QPushButton* openButton() const { return m_buttonBox->button(QDialogButtonBox::Ok); }
    QPushButton* searchButton() const { return m_buttonBox->button(QDialogButtonBox::Apply); }
    QPushButton* resetButton() const { return m_buttonBox->button(QDialogButtonBox::Reset); }

protected:
    // Emits the concrete dialog's open signal once per chosen record, in the order of the selection.
    virtual void openSelected() = 0;

    // The criteria as the filter lists and the logical operator of `request`.
    void appendFilters(std::span<const searchcriteria::Subject> subjects, google::protobuf::Message& request) const
    {
        searchcriteria::AppendFilters(
            *m_searchTableView->getStandardItemModel(), subjects, m_anyOfTheFollowingRadioButton->isChecked(), request);
    }

    // Replaces the result rows with `rowCount` rows, each filled by `fillRow(row)`, then fits the columns to their
    // contents. Sorting waits until every row is in, so that a filled row does not move under its filler.
    template <typename FillRow> void refillResults(int rowCount, FillRow fillRow)
    {
        m_resultTableWidget->setSortingEnabled(false);
        m_resultTableWidget->setRowCount(0);
        m_resultTableWidget->setRowCount(rowCount);
        for (int row = 0; row < rowCount; ++row) {
            fillRow(row);
        }
        m_resultTableWidget->setSortingEnabled(true);
        fitResultColumns();
    }

    // Resizes the result columns to their contents when there are rows.
    void fitResultColumns()
    {
        if (m_resultTableWidget->rowCount() > 0) {
            m_resultTableWidget->resizeColumnsToContents();
        }
    }

    QRadioButton* m_allOfTheFollowingRadioButton;
    QRadioButton* m_anyOfTheFollowingRadioButton;
    QTableWidget* m_resultTableWidget;
    QDialogButtonBox* m_buttonBox;
    T* m_searchTableView;
    QHBoxLayout* m_searchForLayout;
};
