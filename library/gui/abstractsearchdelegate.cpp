/*
 * Implements the criterion delegate. setEditorData copies a cell's four role values into an
 * AbstractSearchEditor, setModelData writes the editor's four values back under the same roles,
 * and updateEditorGeometry lays the editor over the cell. createEditor is left to the concrete
 * delegate.
 */
#include "library/gui/abstractsearchdelegate.h"

#include "library/gui/abstractsearcheditor.h"
#include "library/gui/searchtableview.h"

#include <QDate>

AbstractSearchDelegate::AbstractSearchDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

void AbstractSearchDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* searchEditor = qobject_cast<AbstractSearchEditor*>(editor);
    // Any other kind of editor, or an index without a model, is left untouched.
    if (index.model() == nullptr || searchEditor == nullptr) {
        return;
    }
    const QVariant subject = index.data(SearchTableView::SUBJECT_ROLE);
    const QVariant predicate = index.data(SearchTableView::PREDICATE_ROLE);
    const QVariant text = index.data(SearchTableView::TEXT_ROLE);
    const QVariant date = index.data(SearchTableView::DATE_ROLE);
    // A row that lacks any one role keeps the editor's defaults instead of loading partial data.
    if (!subject.isValid() || !predicate.isValid() || !text.isValid() || !date.isValid()) {
        return;
    }
    searchEditor->setSubject(subject.toInt());
    searchEditor->setPredicate(predicate.toInt());
    searchEditor->setText(text.toString());
    searchEditor->setDate(date.toDate());
}

void AbstractSearchDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* searchEditor = qobject_cast<const AbstractSearchEditor*>(editor);
    if (model == nullptr || searchEditor == nullptr) {
        return;
    }
    // Subject and predicate are stored as combo indices and the text is stored trimmed; all four
    // roles are written every time.
    model->setData(index, searchEditor->getSubject(), SearchTableView::SUBJECT_ROLE);
    model->setData(index, searchEditor->getPredicate(), SearchTableView::PREDICATE_ROLE);
    model->setData(index, searchEditor->getText(), SearchTableView::TEXT_ROLE);
    model->setData(index, searchEditor->getDate(), SearchTableView::DATE_ROLE);
}

void AbstractSearchDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The editor takes exactly the cell's rectangle.
    editor->setGeometry(option.rect);
}
