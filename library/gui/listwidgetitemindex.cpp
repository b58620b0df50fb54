/*
 * Keeps two maps that mirror each other, one from a packed type-and-id key to the item and one
 * from the item to its key and folder id. add() fills both, and find() and id() each read one of
 * them. The model's removal and reset signals empty the maps before the items go.
 */
#include "library/gui/listwidgetitemindex.h"

#include <QAbstractItemModel>
#include <QListWidget>

ListWidgetItemIndex::ListWidgetItemIndex(QListWidget* list)
    : QObject(list)
    , m_list(list)
{
    QAbstractItemModel* model = list->model();
    // About to be removed, not removed, so that m_list->item(row) still returns the leaving items.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) { rowsAboutToBeRemoved(first, last); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_items.clear();
        m_entries.clear();
    });
}

std::uint64_t ListWidgetItemIndex::Key(int type, int id)
{
    // The type sits in the upper 32 bits and the id's bit pattern in the lower: type 2004 with id
    // -1 gives 0x000007D4FFFFFFFF, which id() turns back into -1.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(type)) << 32) | static_cast<std::uint32_t>(id);
}

void ListWidgetItemIndex::add(QListWidgetItem* item, int id, int folderId)
{
    const std::uint64_t key = Key(item->type(), id);
    const auto [found, added] = m_items.try_emplace(key, item);
    // A key already filed drops its old item's back entry, so that item no longer claims the key;
    // re-adding the same item erases its entry, and the next line restores it.
    if (!added) {
        m_entries.erase(found->second);
        found->second = item;
    }
    m_entries[item] = Entry { key, folderId };
}

QListWidgetItem* ListWidgetItemIndex::find(int type, int id) const
{
    const auto found = m_items.find(Key(type, id));
    return found == m_items.end() ? nullptr : found->second;
}

int ListWidgetItemIndex::id(const QListWidgetItem* item) const
{
    const auto found = m_entries.find(item);
    return found == m_entries.end() ? 0 : static_cast<int>(static_cast<std::uint32_t>(found->second.key));
}

int ListWidgetItemIndex::folderId(const QListWidgetItem* item) const
{
    const auto found = m_entries.find(item);
    return found == m_entries.end() ? 0 : found->second.folderId;
}

void ListWidgetItemIndex::setFolderId(const QListWidgetItem* item, int folderId)
{
    const auto found = m_entries.find(item);
    if (found != m_entries.end()) {
        found->second.folderId = folderId;
    }
}

void ListWidgetItemIndex::forget(const QListWidgetItem* item)
{
    const auto found = m_entries.find(item);
    if (found == m_entries.end()) {
        return;
    }
    const auto filed = m_items.find(found->second.key);
    // The key is erased only while it still points to this item; once add() has replaced the item,
    // the key belongs to the newer one.
    if (filed != m_items.end() && filed->second == item) {
        m_items.erase(filed);
    }
    m_entries.erase(found);
}

void ListWidgetItemIndex::rowsAboutToBeRemoved(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        forget(m_list->item(row));
    }
}
