#pragma once

#include <QStyledItemDelegate>

// Moves a criterion between a row of the criteria table and its editor (an AbstractSearchEditor). The concrete
// delegate creates the document or the message editor.
class AbstractSearchDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AbstractSearchDelegate(QObject* parent);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override = 0;
    // Restores the editor only when the row holds all four values: the subject first, since it decides which
    // predicates are on offer, then the predicate, the text and the date.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
