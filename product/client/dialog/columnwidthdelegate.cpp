/*
 * Supplies the spin-box editor for a column-width cell. The value is loaded from the cell's
 * display text and written back as an integer, kept within 20 to 1000 by the box's range.
 * Finishing the edit commits the value and closes the editor at once.
 */
#include "product/client/dialog/columnwidthdelegate.h"

#include <QSpinBox>

ColumnWidthDelegate::ColumnWidthDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

QWidget* ColumnWidthDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const
{
    auto* spinBox = new QSpinBox(parent);
    spinBox->setRange(MINIMUM_WIDTH, MAXIMUM_WIDTH);
    connect(spinBox, &QSpinBox::editingFinished, this, &ColumnWidthDelegate::commitAndCloseEditor);
    return spinBox;
}

void ColumnWidthDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* spinBox = qobject_cast<QSpinBox*>(editor)) {
        // The display text is parsed as an integer. Text that is not a number gives 0, which the
        // spin box raises to its minimum of 20.
        spinBox->setValue(index.data(Qt::DisplayRole).toString().toInt());
    }
}

void ColumnWidthDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* spinBox = qobject_cast<QSpinBox*>(editor)) {
        // interpretText takes in digits still being typed, so a value the user has not confirmed
        // is not lost.
        spinBox->interpretText();
        model->setData(index, spinBox->value(), Qt::EditRole);
    }
}

void ColumnWidthDelegate::commitAndCloseEditor()
{
    // sender() is the spin box that finished editing; when there is no sender, nothing is
    // committed.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (editor == nullptr) {
        return;
    }
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
