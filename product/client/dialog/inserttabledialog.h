#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;

// Collects the shape of a table to insert into rich text: alignment, cell padding and spacing, rows, columns and
// one width per column. The caller runs it modally and reads the widgets after an accepted exec(); the dialog
// changes no text itself.
class InsertTableDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_COLUMN_WIDTH = 100;

    explicit InsertTableDialog(QWidget* parent);

    QComboBox* getAlignmentComboBox() const { return m_alignmentComboBox; }
    QSpinBox* getCellPaddingSpinBox() const { return m_cellPaddingSpinBox; }
    QSpinBox* getCellSpacingSpinBox() const { return m_cellSpacingSpinBox; }
    QSpinBox* getRowsSpinBox() const { return m_rowsSpinBox; }
    QSpinBox* getColumnsSpinBox() const { return m_columnsSpinBox; }
    QListWidget* getColumnsListWidget() const { return m_columnsListWidget; }

public slots:
    // Keeps one width per column: removes widths from the end or appends default ones.
    void columnsSpinBoxValueChanged(int columns);

private:
    void initializeWidgets();
    void initializeLayout();
    void appendColumnWidth();

    QComboBox* m_alignmentComboBox;
    QSpinBox* m_cellPaddingSpinBox;
    QSpinBox* m_cellSpacingSpinBox;
    QSpinBox* m_rowsSpinBox;
    QSpinBox* m_columnsSpinBox;
    QListWidget* m_columnsListWidget;
    QPushButton* m_okPushButton;
    QPushButton* m_cancelPushButton;
};
