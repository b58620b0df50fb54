#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;

// Finds the top-level items of a tree by an id without walking the rows, so that a tree that a reply fills with
// thousands of records stays linear. Several items may share an id; they are kept in the order in which they were
// filed. Each item is kept under the id it was filed under, whatever its record says later, and the index follows
// the tree's model: an item that leaves the tree (deleted, taken or cleared) leaves the index too. Items enter it
// only through add().
class TopLevelItemIndex : public QObject
{
    Q_OBJECT

public:
    // Made as a child of the tree, whose model it follows.
    explicit TopLevelItemIndex(QTreeWidget* tree);

    // Files a top-level item of the tree (or one about to become one) under `id`, after the items filed there.
    void add(QTreeWidgetItem* item, int id);
    // The first item filed under `id`; null when there is none.
    QTreeWidgetItem* first(int id) const;
    // The number of items filed.
    qsizetype size() const { return m_ids.size(); }

private:
    void forget(const QTreeWidgetItem* item);
    void rowsAboutToBeRemoved(int first, int last);

    QTreeWidget* m_tree;
    QHash<int, QList<QTreeWidgetItem*>> m_items;
    QHash<const QTreeWidgetItem*, int> m_ids;
};
