#pragma once

#include "library/gui/abstractsidepanelistwidget.h"
#include "library/gui/itemtype.h"
#include "schema/document3.pb.h"
#include "schema/folder3.pb.h"
#include "schema/folderkey3.pb.h"
#include "schema/groupkey3.pb.h"
#include "schema/user3.pb.h"

class ListWidgetItemIndex;
class QMimeData;

// The left-hand list of the document browser window: the user's home folder and home groups, then one shortcut
// for each folder, folder key, group key and user opened in the main pane during the life of the window, in the
// order of their first opening. A click on a row tells the window what to show; a folder or document dragged out
// of a main pane and dropped on the home folder or a folder shortcut is moved there. The pane has no menu, the
// keyboard does not move its current row, and it sends nothing on the bus.
class SidePaneListWidget : public AbstractSidePaneListWidget
{
    Q_OBJECT

public:
    // The home folder is the logged-on user's at this moment.
    explicit SidePaneListWidget(QWidget* parent);
    ~SidePaneListWidget() override;

    // The single selected item when it is of the type; null otherwise.
    QListWidgetItem* getSelectedListWidgetItemType(ItemType type) const;

signals:
    void folderShortcutItemSelected(const brv::data::Folder& folder);
    void folderKeyShortcutItemSelected(const brv::data::FolderKey& folderKey);
    void groupKeyItemSelected(const brv::data::GroupKey& groupKey);
    void userItemSelected(const brv::data::User& user);
    void openHomeFolder();
    void openHomeGroups();
    void openFolder(const brv::data::Folder& folder);
    void openFolderKey(const brv::data::FolderKey& folderKey);
    void openGroupKey(const brv::data::GroupKey& groupKey);
    void openUser(const brv::data::User& user);
    void moveDocument(const brv::data::Document& document, int folderId);
    void moveFolder(const brv::data::Folder& folder, int folderId);

public slots:
    // Emits the selection signal of the row's kind, then its open signal.
    void open(QListWidgetItem* item);
    // Finds or appends the shortcut and makes it current; an existing row keeps its text and record.
    void addFolderShortcutItem(const brv::data::Folder& folder);
    void addGroupKeyShortcutItem(const brv::data::GroupKey& groupKey);
    void addUserShortcutItem(const brv::data::User& user);
    // The same, except that a key that is inactive on arrival greys its row for good and leaves the current row.
    void addFolderKeyShortcutItem(const brv::data::FolderKey& folderKey);
    // Replaces the stored key of the shortcut of the key's folder; text and state stay.
    void updateFolderKeyShortcutItem(const brv::data::FolderKey& folderKey);
    void renameFolderShortcutItem(const brv::data::Folder& folder);
    void redescribeFolderShortcutItem(const brv::data::Folder& folder);
    void removeFolderShortcutItem(int folderId);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The decisions of the drag events, with the drag's source passed in (a synthetic drop has none): whether a
    // drag is taken at all, whether it may end over the position, and the drop itself, which emits the move and
    // returns true when the drop is taken.
    bool acceptsDrag(const QMimeData* data, Qt::DropAction action, const QObject* source) const;
    bool acceptsDragAt(
        const QMimeData* data, Qt::DropAction action, const QObject* source, const QPoint& position) const;
    bool dropRecord(const QMimeData& data, Qt::DropAction action, const QPoint& position, const QObject* source);

private:
    // The row of a new shortcut, appended and filed under the id.
    QListWidgetItem* appendShortcut(const QString& text, ItemType type, const char* icon, int id);

    ListWidgetItemIndex* m_index;
};
