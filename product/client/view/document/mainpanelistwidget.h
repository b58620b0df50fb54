#pragma once

#include "library/gui/abstractmainpanelistwidget.h"
#include "schema/document3.pb.h"
#include "schema/documentkey3.pb.h"
#include "schema/folder3.pb.h"
#include "schema/folderkey3.pb.h"
#include "schema/groupkey3.pb.h"
#include "schema/user3.pb.h"

#include <QPoint>

class ListWidgetItemIndex;
class QAction;
class QMimeData;

// The right-hand list of the document browser window: the subfolders and documents of a folder, the group keys of
// the user's groups, the users of a group, and the folder and document keys listed for a user or a folder key.
// Every item keeps its record at its record role. The pane sends no request and shows no message: the window fills
// and changes it through the slots, and the pane reports what the user selects, opens, asks for or drops through
// its signals. Items are appended in the order the window adds them and never sorted; the pane holds at most one
// item of a kind for one id, found through an index beside the list. Folders and documents are dragged as serialized
// records (RecordMimeData) and can be dropped on a folder item, or on empty space of another browser window's pane.
class MainPaneListWidget : public AbstractMainPaneListWidget
{
    Q_OBJECT

public:
    // The owner is the browser window; when it is an IDocumentBrowser, its paste and new-item actions make the
    // menu of a right-click on empty space.
    explicit MainPaneListWidget(QWidget* parent);
    ~MainPaneListWidget() override;

    void deleteItem(QListWidgetItem* item);
    void renameItem(QListWidgetItem* item);
    void redescribeItem(QListWidgetItem* item);
    void openItemKeyring(QListWidgetItem* item);
    // Drags the current item (not the selection) when it is a folder or a document; returns after the drop or
    // the cancellation. What the move leads to is the window's business: the pane removes nothing itself.
    void performDrag();

signals:
    void noItemSelected();
    void folderItemSelected(const brv::data::Folder& folder);
    void documentItemSelected(const brv::data::Document& document);
    void groupKeyItemSelected(const brv::data::GroupKey& groupKey);
    void userItemSelected(const brv::data::User& user);
    void folderKeyItemSelected(const brv::data::FolderKey& folderKey);
    void documentKeyItemSelected(const brv::data::DocumentKey& documentKey);

    void openFolder(const brv::data::Folder& folder);
    void deleteFolder(const brv::data::Folder& folder);
    void renameFolder(const brv::data::Folder& folder);
    void redescribeFolder(const brv::data::Folder& folder);
    void openFolderKeyring(const brv::data::Folder& folder);
    // Into the folder the window shows.
    void moveFolder(const brv::data::Folder& folder);
    void moveFolder(const brv::data::Folder& folder, int folderId);

    void openDocument(const brv::data::Document& document);
    void copyDocument(const brv::data::Document& document);
    void deleteDocument(const brv::data::Document& document);
    void renameDocument(const brv::data::Document& document);
    void redescribeDocument(const brv::data::Document& document);
    void openDocumentKeyring(const brv::data::Document& document);
    // Into the folder the window shows.
    void moveDocument(const brv::data::Document& document);
    void moveDocument(const brv::data::Document& document, int folderId);

    void openGroupKey(const brv::data::GroupKey& groupKey);
    void openUser(const brv::data::User& user);
    void openFolderKey(const brv::data::FolderKey& folderKey);
    void openDocumentKey(const brv::data::DocumentKey& documentKey);

    // For the side pane's shortcuts.
    void addFolderShortcutItem(const brv::data::Folder& folder);
    void addGroupKeyShortcutItem(const brv::data::GroupKey& groupKey);
    void addUserShortcutItem(const brv::data::User& user);
    void addFolderKeyShortcutItem(const brv::data::FolderKey& folderKey);
    void removeFolderShortcutItem(int folderId);
    void renameFolderShortcutItem(const brv::data::Folder& folder);
    void redescribeFolderShortcutItem(const brv::data::Folder& folder);

public slots:
    void addFolderItem(const brv::data::Folder& folder);
    void addDocumentItem(const brv::data::Document& document);
    void addGroupKeyItem(const brv::data::GroupKey& groupKey);
    void addUserItem(const brv::data::User& user);
    // A key item shows whether the key can be used now: an expired key is not listed (and removes the item of
    // the same folder or document), a key that denies viewing or is inactive is greyed out with the reason as
    // its tool tip, and a usable key is listed normally, bold while its name is emphasized. A key for a folder
    // or document that already has an item refreshes that item's state and keeps its text and stored key.
    void addFolderKeyItem(const brv::data::FolderKey& folderKey);
    void addDocumentKeyItem(const brv::data::DocumentKey& documentKey);
    // Merges the fields that the record carries into the stored document; text and tool tip follow the result.
    void updateDocumentItem(const brv::data::Document& document);
    // The other way round, for an item listed from a reply that carried only some fields: the record fills in
    // the fields that the stored one lacks, and what is stored stays.
    void completeDocumentItem(const brv::data::Document& document);
    void completeFolderItem(const brv::data::Folder& folder);
    // Stores the key and follows its emphasis; flags, tool tip and text stay.
    void updateDocumentKeyItem(const brv::data::DocumentKey& documentKey);
    // Change only the name or the description of the stored folder, then tell the side pane.
    void renameFolderItem(const brv::data::Folder& folder);
    void redescribeFolderItem(const brv::data::Folder& folder);
    // Removes the folder's item and the items of its subfolders and documents, then tells the side pane.
    void removeFolderItem(int folderId);
    void removeDocumentItem(int documentId);

    // On the single selected item; nothing when none or several are selected.
    void openItem();
    void copyItem();
    void deleteItem();
    void renameItem();
    void redescribeItem();
    void openItemKeyring();

    void openItem(QListWidgetItem* item);
    void copyItem(QListWidgetItem* item);
    // Runs on every change of the list's selection (the list's signal of the same name, which this hides).
    void itemSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The decision of dropEvent, with the drag's source passed in: emits the move and returns true when the drop
    // is taken.
    bool dropRecord(const QMimeData& data, Qt::DropAction action, const QPoint& position, const QObject* source);

private:
    void showOwnerMenu(const QPoint& globalPosition);
    void showItemMenu(QListWidgetItem* item, const QPoint& globalPosition);
    bool offersRecord(const QMimeData* data, Qt::DropAction action) const;

    QAction* m_openAction;
    QAction* m_copyAction;
    QAction* m_deleteAction;
    QAction* m_renameAction;
    QAction* m_redescribeAction;
    QAction* m_openKeyringAction;
    // Kind and id to item, beside the list.
    ListWidgetItemIndex* m_index;
    QPoint m_dragStartPosition;
};
