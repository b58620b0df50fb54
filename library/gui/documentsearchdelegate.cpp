#include "library/gui/documentsearchdelegate.h"

#include "library/gui/documentsearcheditor.h"

DocumentSearchDelegate::DocumentSearchDelegate(QObject* parent)
    : AbstractSearchDelegate(parent)
{ }

QWidget* DocumentSearchDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new DocumentSearchEditor(parent);
    // The view commits the editor's data when the delegate passes the signal on.
    connect(editor, &AbstractSearchEditor::commitData, this, &QAbstractItemDelegate::commitData);
    return editor;
}
