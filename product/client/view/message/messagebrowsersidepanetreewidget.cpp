/*
 * Shows the logged-on user's message folders as a tree: a fixed root item and one child for each
 * folder whose parent is the root folder. Clicks, the window's action slots and message drops
 * become signals; the pane sends no request itself. Each item stores its folder record under
 * MessageFolderRecordRole and the id it was indexed under under FILED_ID_ROLE. The m_folderItems
 * index is filled by addMessageFolderItem and pruned by forgetItems, which runs from the model's
 * removal and reset signals, so every way an item can leave the tree keeps the index right. While
 * the root has no children, a note can be painted below it.
 */
#include "product/client/view/message/messagebrowsersidepanetreewidget.h"

#include "library/core/lib/registry.h"
#include "library/gui/itemtype.h"
#include "library/gui/recordrole.h"
#include "product/client/view/message/messagebrowsermainpanetreewidget.h"
#include "product/client/view/shared/recordmimedata.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>

using brv::data::MessageFolder;

namespace {

// Returns 0 when the registry's user has no root folder id. addMessageFolderItem compares parent
// ids with this value, so a folder filed under any other parent is never shown.
int RootMessageFolderId()
{
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    return user.has_user_message_folder_id() ? user.user_message_folder_id() : 0;
}

// The id a folder item is filed under in the index, as it was when the item was made.
constexpr int FILED_ID_ROLE = Qt::UserRole;

// Reads the stored record back. An item with no MessageFolder in that role yields a
// default-constructed record.
MessageFolder ItemFolder(const QTreeWidgetItem* item)
{
    return item->data(0, MessageFolderRecordRole).value<MessageFolder>();
}

// A single icon, loaded on first use and shared by every folder item.
const QIcon& FolderIcon()
{
    static const QIcon icon(":icons/32x32/folder3.png");
    return icon;
}

} // namespace

MessageBrowserSidePaneTreeWidget::MessageBrowserSidePaneTreeWidget(QWidget* parent)
    : AbstractSidePaneTreeWidget(parent)
    , m_rootItem(new QTreeWidgetItem(MessageRootItemType))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    header()->hide();
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    // The root carries a folder record of its own, with the root folder's id. This lets
    // itemFolderId, newMessage and dropMessage treat it like any folder.
    MessageFolder root;
    root.set_message_folder_id(RootMessageFolderId());
    root.set_message_folder_user_id(user.has_user_id() ? user.user_id() : 0);
    root.set_message_folder_description(tr("RootMessageFolder").toStdString());
    m_rootItem->setText(0, tr("Messages"));
    m_rootItem->setData(0, MessageFolderRecordRole, QVariant::fromValue(root));
    m_rootItem->setIcon(0, QIcon(":icons/32x32/mails.png"));
    addTopLevelItem(m_rootItem);
    // This class's own one-argument itemClicked slot is picked with qOverload; the column argument
    // of the signal is dropped.
    connect(this, &QTreeWidget::itemClicked, this,
        qOverload<QTreeWidgetItem*>(&MessageBrowserSidePaneTreeWidget::itemClicked));
    // Both model signals arrive while the rows are still in place, so the leaving items can still
    // be read. A reset removes everything, so the whole index is emptied.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &MessageBrowserSidePaneTreeWidget::forgetItems);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_folderItems.clear(); });
}

// The tree's own teardown removes the items; by then this part of the pane is gone.
MessageBrowserSidePaneTreeWidget::~MessageBrowserSidePaneTreeWidget()
{
    disconnect(model(), nullptr, this, nullptr);
}

QTreeWidgetItem* MessageBrowserSidePaneTreeWidget::findMessageFolderItem(int messageFolderId) const
{
    // An id with no item gives nullptr. Id 0 is found only if a folder without an id was added.
    return m_folderItems.value(messageFolderId, nullptr);
}

int MessageBrowserSidePaneTreeWidget::itemFolderId(const QTreeWidgetItem* item)
{
    // Only root and folder items that hold a MessageFolder give an id. A null item, any other item
    // type, or a record without an id gives 0.
    if (item == nullptr || (item->type() != MessageRootItemType && item->type() != MessageFolderItemType)
        || !item->data(0, MessageFolderRecordRole).canConvert<MessageFolder>()) {
        return 0;
    }
    const MessageFolder folder = ItemFolder(item);
    return folder.has_message_folder_id() ? folder.message_folder_id() : 0;
}

void MessageBrowserSidePaneTreeWidget::hidePane()
{
    hide();
}

void MessageBrowserSidePaneTreeWidget::showPane()
{
    // Showing the pane always makes the root current, selected and expanded, and scrolls to it, so
    // the pane opens on "Messages".
    setCurrentItem(m_rootItem);
    m_rootItem->setSelected(true);
    scrollToTop();
    m_rootItem->setExpanded(true);
    show();
}

void MessageBrowserSidePaneTreeWidget::resetPane()
{
    // The note and every folder item go together. The items are detached, then freed. Their index
    // entries are left to forgetItems, which is connected to the model's row removal.
    m_note.clear();
    qDeleteAll(m_rootItem->takeChildren());
    viewport()->update();
}

void MessageBrowserSidePaneTreeWidget::showNote(const QString& note)
{
    // Only a repaint is needed. paintEvent draws the note, but only while the root has no
    // children.
    m_note = note;
    viewport()->update();
}

void MessageBrowserSidePaneTreeWidget::paintEvent(QPaintEvent* event)
{
    // The tree is painted first, so the note lands in the empty area. Its top is one pixel below
    // the root row's visual rectangle.
    QTreeWidget::paintEvent(event);
    if (!m_note.isEmpty() && m_rootItem->childCount() == 0) {
        MessageBrowserMainPaneTreeWidget::paintNote(*viewport(), visualItemRect(m_rootItem).bottom() + 1, m_note);
    }
}

void MessageBrowserSidePaneTreeWidget::newMessage()
{
    const QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    // The root holds a record too, so a new message can be filed in the root folder. With no
    // selection, or a selected item without a folder record, nothing is emitted.
    if (item != nullptr && item->data(0, MessageFolderRecordRole).canConvert<MessageFolder>()) {
        emit newMessage(itemFolderId(item));
    }
}

void MessageBrowserSidePaneTreeWidget::newMessageFolder()
{
    // A new folder always goes into the root message folder, whatever is selected.
    emit newMessageFolder(RootMessageFolderId());
}

void MessageBrowserSidePaneTreeWidget::editMessageFolder()
{
    const QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    // The root fails this type test, so the root folder can never be renamed or deleted from here.
    // The delete slot below uses the same test.
    if (item != nullptr && item->type() == MessageFolderItemType) {
        emit editMessageFolder(ItemFolder(item));
    }
}

void MessageBrowserSidePaneTreeWidget::deleteMessageFolder()
{
    const QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    if (item != nullptr && item->type() == MessageFolderItemType) {
        emit deleteMessageFolder(ItemFolder(item));
    }
}

void MessageBrowserSidePaneTreeWidget::itemClicked(QTreeWidgetItem* item)
{
    // A click on the root lists messages and a click on a folder lists that folder. Any other
    // click only re-expands the root.
    if (item == m_rootItem) {
        emit messagesSelected();
    } else if (item != nullptr && item->type() == MessageFolderItemType) {
        emit messageFolderItemSelected(ItemFolder(item));
    }
    m_rootItem->setExpanded(true);
}

void MessageBrowserSidePaneTreeWidget::addMessageFolderItem(const MessageFolder& messageFolder)
{
    // A folder without a parent id counts as parent 0. For example, with root id 5, a folder whose
    // parent is 7 is ignored, and one whose parent is 5 is added.
    const int parentId = messageFolder.has_message_folder_parent_id() ? messageFolder.message_folder_parent_id() : 0;
    if (parentId != RootMessageFolderId()) {
        return;
    }
    const int folderId = messageFolder.has_message_folder_id() ? messageFolder.message_folder_id() : 0;
    // A folder that is already indexed is renamed instead. A reload or a repeated insert reply
    // therefore never creates a second item for the same id.
    if (findMessageFolderItem(folderId) != nullptr) {
        updateMessageFolderItem(messageFolder);
        return;
    }
    auto* item = new QTreeWidgetItem(m_rootItem, MessageFolderItemType);
    item->setText(0, QString::fromStdString(messageFolder.message_folder_name()));
    item->setData(0, MessageFolderRecordRole, QVariant::fromValue(messageFolder));
    // The id is also kept on the item. forgetItems must find the index key from the item alone,
    // and the record's id is not read there.
    item->setData(0, FILED_ID_ROLE, folderId);
    item->setIcon(0, FolderIcon());
    m_folderItems.insert(folderId, item);
    scrollToItem(item);
}

void MessageBrowserSidePaneTreeWidget::updateMessageFolderItem(const MessageFolder& messageFolder)
{
    QTreeWidgetItem* item
        = findMessageFolderItem(messageFolder.has_message_folder_id() ? messageFolder.message_folder_id() : 0);
    if (item == nullptr) {
        return;
    }
    // A rename carries only the id and the name: the rest of the folder's record stays.
    MessageFolder folder = ItemFolder(item);
    // MergeFrom overwrites only the fields set in the update. For example, a stored record with id
    // 9, name A and a description, merged with an update of id 9 and name B, keeps the description
    // and shows B.
    folder.MergeFrom(messageFolder);
    item->setText(0, QString::fromStdString(folder.message_folder_name()));
    item->setData(0, MessageFolderRecordRole, QVariant::fromValue(folder));
}

void MessageBrowserSidePaneTreeWidget::removeMessageFolderItem(int messageFolderId)
{
    QTreeWidgetItem* item = findMessageFolderItem(messageFolderId);
    if (item == nullptr) {
        return;
    }
    // Only a pane that had the folder chosen chooses "Messages" instead; another choice stays.
    const bool chosen = getSelectedTreeWidgetItem() == item;
    {
        // The blocker silences this widget's own signals, such as itemSelectionChanged, while the
        // item is deleted. The model is not blocked, so forgetItems still removes the index entry.
        const QSignalBlocker blocker(this);
        delete item;
    }
    if (chosen) {
        // This runs after the blocker is gone, so making the root current does emit this widget's
        // signals.
        setCurrentItem(m_rootItem);
    }
}

void MessageBrowserSidePaneTreeWidget::forgetItems(const QModelIndex& parent, int first, int last)
{
    // An invalid parent means the removed rows are top-level and hang under the invisible root.
    const QTreeWidgetItem* holder = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    for (int index = first; index <= last && holder != nullptr; ++index) {
        const QTreeWidgetItem* item = holder->child(index);
        if (item == m_rootItem) {
            // The root goes with every item under it.
            m_folderItems.clear();
            return;
        }
        // The key is the id stored when the item was filed, not the record's current id. The entry
        // is dropped only if it still points at this item, so a newer item filed under the same id
        // stays indexed.
        const int folderId = item->data(0, FILED_ID_ROLE).toInt();
        if (m_folderItems.value(folderId) == item) {
            m_folderItems.remove(folderId);
        }
    }
}

QModelIndex MessageBrowserSidePaneTreeWidget::moveCursor(QAbstractItemView::CursorAction, Qt::KeyboardModifiers)
{
    // The navigation keys never change the chosen folder: only a click loads another one.
    return QModelIndex();
}

void MessageBrowserSidePaneTreeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The window's actions make the menu of this pane.
    QTreeWidget::contextMenuEvent(event);
}

void MessageBrowserSidePaneTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // While hovering, the drag is judged only by the main pane's test of the data and the action.
    // The target and the source are checked when the drop happens.
    MessageBrowserMainPaneTreeWidget::offersMessage(event->mimeData(), event->proposedAction()) ? event->accept()
                                                                                                : event->ignore();
}

void MessageBrowserSidePaneTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    MessageBrowserMainPaneTreeWidget::offersMessage(event->mimeData(), event->proposedAction()) ? event->accept()
                                                                                                : event->ignore();
}

void MessageBrowserSidePaneTreeWidget::dropEvent(QDropEvent* event)
{
    // A drop with no mime data is ignored, and so is one that dropMessage refuses. Both tell the
    // source the drop was not taken.
    if (event->mimeData() != nullptr
        && dropMessage(
            *event->mimeData(), event->proposedAction(), itemAt(event->position().toPoint()), event->source())) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MessageBrowserSidePaneTreeWidget::dropMessage(
    const QMimeData& data, Qt::DropAction action, const QTreeWidgetItem* target, const QObject* source)
{
    // Messages come only from the message lists of this application; a drag from elsewhere has no such source.
    if (qobject_cast<const MessageBrowserMainPaneTreeWidget*>(source) == nullptr || action != Qt::MoveAction
        || target == nullptr || (target->type() != MessageRootItemType && target->type() != MessageFolderItemType)
        || !RecordMimeData::hasMessage(data)) {
        return false;
    }
    brv::data::Message message;
    // A record that fails to read, or a target without a folder record, is refused even after the
    // earlier checks pass.
    if (!RecordMimeData::readMessage(data, message)
        || !target->data(0, MessageFolderRecordRole).canConvert<MessageFolder>()) {
        return false;
    }
    const int folderId = itemFolderId(target);
    // A message dropped on the folder it already lies in is refused, so no empty move is emitted.
    // For example, a message filed in the root folder dropped on "Messages" is refused.
    if (folderId == MessageBrowserMainPaneTreeWidget::messageFolderId(message)) {
        return false;
    }
    emit moveMessage(message, folderId);
    return true;
}
