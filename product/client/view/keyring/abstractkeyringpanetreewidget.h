#pragma once

#include "product/client/view/keyring/abstractkeypanetreewidget.h"

class TopLevelItemIndex;

// The base of the keyring trees, where the owner of a document or folder edits its keys in place. Each key row
// keeps the key twice in column 0: as last loaded or saved (Qt::UserRole) and as edited (Qt::UserRole + 1); a row
// is modified while the security descriptors of the two differ, and then shows the edit icon. A click on a box
// changes the edited key only; the window saves it and hands the saved key back through updateKey.
class AbstractKeyringPaneTreeWidget : public AbstractKeyPaneTreeWidget
{
    Q_OBJECT

public:
    static constexpr int EDITED_KEY_ROLE = Qt::UserRole + 1;
    static constexpr int KIND_ROLE = Qt::UserRole + 2;

    // A top-level row that holds the key-row kind in column 0.
    static bool isKeyRow(const QTreeWidgetItem* item);
    static QVariant editedKey(const QTreeWidgetItem* row);
    static QVariant loadedKey(const QTreeWidgetItem* row);

    bool isModified(const QTreeWidgetItem* row) const;
    // Makes `key` the row's edited key and shows it: its cells, boxes, icon and font.
    void setEditedKey(QTreeWidgetItem* row, const QVariant& key);

protected:
    AbstractKeyringPaneTreeWidget(
        const KeyRowLayout& layout, const Columns& columns, const QStringList& headerKeys, QWidget* parent);

    // Appends a row for the key, loaded and edited alike.
    void addKey(const QVariant& key);
    // The first row of the key's user takes the key as loaded and as edited; no row, no change.
    void updateKey(const QVariant& key);
    // Removes the first row of that user.
    void deleteKey(int userId);
    // Applies the box of the clicked cell to the row's edited key.
    void keyChanged(QTreeWidgetItem* item, int column);

private:
    void showState(QTreeWidgetItem* row, const QVariant& edited) const;

    // The rows of each user in tree order, so that a reply finds its row without walking the tree; a row leaves
    // it however it leaves the tree.
    TopLevelItemIndex* const m_rowsByUser;
};
