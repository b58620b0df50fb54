#pragma once

#include <QObject>

#include <cstdint>
#include <unordered_map>

class QListWidget;
class QListWidgetItem;

// Finds the items of a list by kind (the item's type) and id without walking the rows, so that a list that a
// reply fills with thousands of records stays linear. Beside each item it keeps the id of the folder that holds
// its record, for the removal of a folder's contents. The index follows the list's model: an item that leaves
// the list (deleted, taken or cleared) leaves the index too. Items enter it only through add().
class ListWidgetItemIndex : public QObject
{
    Q_OBJECT

public:
    // Made as a child of the list, whose model it follows.
    explicit ListWidgetItemIndex(QListWidget* list);

    // Files the item, which is in the list or about to be added to it, under its type and `id`; an item already
    // filed under the same kind and id is replaced in the index, not in the list.
    void add(QListWidgetItem* item, int id, int folderId = 0);
    // The item of the kind with the id; null when there is none.
    QListWidgetItem* find(int type, int id) const;
    // The id an indexed item is filed under (0 for an item that is not indexed).
    int id(const QListWidgetItem* item) const;
    // The folder id kept beside an indexed item (0 for an item that is not indexed), and its change on a move.
    int folderId(const QListWidgetItem* item) const;
    void setFolderId(const QListWidgetItem* item, int folderId);
    std::size_t size() const { return m_items.size(); }

private:
    struct Entry
    {
        std::uint64_t key;
        int folderId;
    };
    static std::uint64_t Key(int type, int id);
    void forget(const QListWidgetItem* item);
    void rowsAboutToBeRemoved(int first, int last);

    QListWidget* m_list;
    std::unordered_map<std::uint64_t, QListWidgetItem*> m_items;
    std::unordered_map<const QListWidgetItem*, Entry> m_entries;
};
