#pragma once

#include "library/gui/abstractsidepanetreewidget.h"
#include "schema/message3.pb.h"
#include "schema/messagefolder3.pb.h"

#include <QHash>

class QMimeData;

// The folder pane of the message browser: the root item "Messages", which stands for the logged-on user's root
// message folder, and one item per message folder directly in it. A click tells the window which messages to
// list; the slots that the window's actions trigger report the folder to create, rename or delete, or to write a
// new message in. A message dragged from a message list of this application and dropped on the root or a folder
// is reported for moving. The pane sends no request; folder items are found by id through an index.
class MessageBrowserSidePaneTreeWidget : public AbstractSidePaneTreeWidget
{
    Q_OBJECT

public:
    explicit MessageBrowserSidePaneTreeWidget(QWidget* parent);
    ~MessageBrowserSidePaneTreeWidget() override;

    QTreeWidgetItem* rootItem() const { return m_rootItem; }
    // Says below the root that its folders are not known (their load failed), until the next reset.
    void showNote(const QString& note);
    const QString& note() const { return m_note; }
    QTreeWidgetItem* findMessageFolderItem(int messageFolderId) const;
    // The folder id that an item of this pane stands for; 0 for anything else.
    static int itemFolderId(const QTreeWidgetItem* item);

signals:
    void messagesSelected();
    void messageFolderItemSelected(const brv::data::MessageFolder& messageFolder);
    void newMessage(int messageFolderId);
    void newMessageFolder(int messageFolderParentId);
    void editMessageFolder(const brv::data::MessageFolder& messageFolder);
    void deleteMessageFolder(const brv::data::MessageFolder& messageFolder);
    void moveMessage(const brv::data::Message& message, int messageFolderId);

public slots:
    void hidePane();
    void showPane();
    void resetPane();
    void newMessage();
    void newMessageFolder();
    void editMessageFolder();
    void deleteMessageFolder();
    void itemClicked(QTreeWidgetItem* item);
    // Adds an item under the root for a folder that lies directly in the root message folder, or renames the
    // item of that folder when there is one.
    void addMessageFolderItem(const brv::data::MessageFolder& messageFolder);
    void updateMessageFolderItem(const brv::data::MessageFolder& messageFolder);
    // Removes the folder's item; when it was the chosen one, "Messages" is chosen instead.
    void removeMessageFolderItem(int messageFolderId);

protected:
    QModelIndex moveCursor(QAbstractItemView::CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The decision of dropEvent on `target`, with the drag's source passed in: emits the move and returns true
    // when the drop is taken. Only this application's message lists are taken as a source.
    bool dropMessage(
        const QMimeData& data, Qt::DropAction action, const QTreeWidgetItem* target, const QObject* source);

private:
    // Keeps the index in step with every folder item that leaves the tree, however it goes.
    void forgetItems(const QModelIndex& parent, int first, int last);

    QTreeWidgetItem* m_rootItem;
    QHash<int, QTreeWidgetItem*> m_folderItems;
    QString m_note;
};
