/*
 * Files items in two hashes kept in step, one from id to its items in filing order and one from
 * item back to its id, so neither a lookup nor a removal walks the rows. The tree's model trims
 * both hashes before top-level rows are removed and empties both on a reset.
 */
#include "library/gui/toplevelitemindex.h"

#include <QAbstractItemModel>
#include <QTreeWidget>

TopLevelItemIndex::TopLevelItemIndex(QTreeWidget* tree)
    : QObject(tree)
    , m_tree(tree)
{
    QAbstractItemModel* model = tree->model();
    // Only top-level rows are filed: rows removed below them leave the index alone.
    connect(
        model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid()) {
                rowsAboutToBeRemoved(first, last);
            }
        });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_items.clear();
        m_ids.clear();
    });
}

void TopLevelItemIndex::add(QTreeWidgetItem* item, int id)
{
    // Forgetting first files each item only once: filing it again, under any id, moves it to the
    // end of that id's list.
    forget(item);
    m_items[id].append(item);
    m_ids.insert(item, id);
}

QTreeWidgetItem* TopLevelItemIndex::first(int id) const
{
    const auto found = m_items.constFind(id);
    return found == m_items.constEnd() || found->isEmpty() ? nullptr : found->first();
}

void TopLevelItemIndex::forget(const QTreeWidgetItem* item)
{
    const auto filed = m_ids.find(item);
    if (filed == m_ids.end()) {
        return;
    }
    const auto items = m_items.find(filed.value());
    if (items != m_items.end()) {
        items->removeOne(item);
        if (items->isEmpty()) {
            m_items.erase(items);
        }
    }
    m_ids.erase(filed);
}

void TopLevelItemIndex::rowsAboutToBeRemoved(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        // This runs before the rows go, so each row still yields its item; a row that was never
        // filed is not in m_ids and is ignored.
        forget(m_tree->topLevelItem(row));
    }
}
