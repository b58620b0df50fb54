#pragma once

#include <QStyledItemDelegate>

// Edits one column width of the insert-table dialog with a spin box of 20 to 1000 pixels.
class ColumnWidthDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 20;
    static constexpr int MAXIMUM_WIDTH = 1000;

    explicit ColumnWidthDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    void commitAndCloseEditor();
};
