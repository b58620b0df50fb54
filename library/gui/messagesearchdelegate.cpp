#include "library/gui/messagesearchdelegate.h"

#include "library/gui/messagesearcheditor.h"

MessageSearchDelegate::MessageSearchDelegate(QObject* parent)
    : AbstractSearchDelegate(parent)
{ }

QWidget* MessageSearchDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new MessageSearchEditor(parent);
    // The view commits the editor's data when the delegate passes the signal on.
    connect(editor, &AbstractSearchEditor::commitData, this, &QAbstractItemDelegate::commitData);
    return editor;
}
