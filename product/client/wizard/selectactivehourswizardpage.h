#pragma once

#include <QTime>
#include <QWizardPage>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTimeEdit;

// The window of hours in the day during which a key is active, read in a chosen time-zone region. Wizard fields:
// "restrictedHours" (bool), "fromTime" and "toTime" (QTime, from never later than to) and "region" (a region name
// of the TimeZoneDatabase). A table shows, for today, what the window covers in every region, filtered by
// continent or by standard abbreviation.
class SelectActiveHoursWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit SelectActiveHoursWizardPage(QWidget* parent);

    // Going Back keeps the user's choices instead of restoring the defaults.
    void cleanupPage() override;

signals:
    // Emitted before every change of the table's filter.
    void invalidateTableFilter();

public slots:
    void toggleRestrictedHours(bool state);
    void fromTimeChanged(QTime time);
    void toTimeChanged(QTime time);
    void regionChanged(int index);
    void toggleTableFilter(bool state);
    void toggleFilterTableByContinent(bool state);
    void filterTableByContinentActivated(int index);
    void toggleFilterTableByTimezone(bool state);
    void filterTableByTimezoneActivated(int index);

private:
    void initializeLayout();
    void initializeTable();
    void refreshTable();
    void clearTableFilter();
    void filterTableByContinent(const QString& continent);
    void filterTableByTimezone(const QString& abbreviation);

    QRadioButton* m_unrestrictedHours;
    QRadioButton* m_restrictedHours;
    QFrame* m_topLine;
    QLabel* m_fromLabel;
    QTimeEdit* m_fromTime;
    QLabel* m_toLabel;
    QTimeEdit* m_toTime;
    QLabel* m_regionLabel;
    QComboBox* m_region;
    QFrame* m_bottomLine;
    QGroupBox* m_filterGroup;
    QRadioButton* m_filterByContinent;
    QComboBox* m_continent;
    QRadioButton* m_filterByTimezone;
    QComboBox* m_timezone;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QTableView* m_table;
};
