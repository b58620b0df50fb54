#pragma once

#include "library/gui/abstractpanetreewidget.h"

#include <QStringList>
#include <QVariant>

namespace brv::data {
class SecurityDescriptor;
}
class KeyRowLayout;

// The base of the key trees and key lists: one top-level row per key, in the order in which the keys arrive, and
// under it the Permissions, Days and Months groups of check rows that show the bits of the key's security
// descriptor. The key as loaded stays in column 0 of its row at Qt::UserRole; every other item carries its row
// kind at the role that the tree names. Rows are found by what they hold, so the tree keeps no records beside
// its items.
class AbstractKeyPaneTreeWidget : public AbstractPaneTreeWidget
{
    Q_OBJECT

public:
    static constexpr int LOADED_KEY_ROLE = Qt::UserRole;
    static constexpr int NO_COLUMN = -1;

    // Where each cell of a key row stands; NO_COLUMN for a cell that the tree does not have.
    struct Columns
    {
        int name; // the key's user in a keyring, its owner in a list of one's own keys
        int object; // the keyed document or folder
        int revision;
        int active;
        int hours;
        int region;
        int duration;
        int expiration;
        bool nameIsOwner;
    };

    const KeyRowLayout& layout() const { return m_layout; }
    const Columns& columns() const { return m_columns; }
    int kindRole() const { return m_kindRole; }

    // The top-level row above `item` (the item itself when it has none).
    static QTreeWidgetItem* keyRow(QTreeWidgetItem* item);
    // The row kind that `item` holds in `column`; -1 when it holds none.
    int rowKind(const QTreeWidgetItem* item, int column) const;

public slots:
    void resizeColumnsToContents();
    void viewPermissionsToggled(bool view);
    void viewDaysToggled(bool view);
    void viewMonthsToggled(bool view);

protected:
    AbstractKeyPaneTreeWidget(const KeyRowLayout& layout, const Columns& columns, const QStringList& headerKeys,
        int kindRole, QWidget* parent);

    // Appends a collapsed key row for the key with its three collapsed groups.
    QTreeWidgetItem* appendKeyRow(const QVariant& key);
    // Rewrites the Active box, the revision and condition cells and every check row of a key row from a key;
    // the name cells stay.
    void writeKeyCells(QTreeWidgetItem* row, const QVariant& key) const;
    // Leaves the boxes of a key row and its groups unchangeable and lets only the key row be selected.
    static void makeReadOnly(QTreeWidgetItem* row);
    // Fits the columns once the present burst of changes is over: a reply of thousands of keys, or a toggle that
    // opens thousands of groups, resizes once rather than once a row.
    void scheduleResize();

private:
    void toggleGroups(int groupIndex, bool view);

    const KeyRowLayout& m_layout;
    const Columns m_columns;
    const int m_kindRole;
    bool m_resizePending = false;
};
