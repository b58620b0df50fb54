/*
 * Keeps a sorted list of message rows, each storing a loaded and an edited copy of its message,
 * and builds a Permissions row with nine check rows under a row the first time that row opens.
 * Changing a check box goes through updateMessageItem, which writes the checks into the edited
 * copy and files the row's id in m_modified while the two permission words differ; refreshing a
 * row from a message resets both copies and drops that mark. m_rows maps message ids to rows and
 * is trimmed through the model's removal and reset signals, so deleting an item keeps it in step
 * too. Scrolling, resizing, showing and adding rows schedule one deferred pass that fills the To
 * cell of the rows in view. Drag and drop moves a message between two such lists by emitting
 * moveMessage from the list it lands on.
 */
#include "product/client/view/message/messagebrowsermainpanetreewidget.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/messagereader.h"
#include "library/core/proxy/messagewriter.h"
#include "library/gui/exchangewaiter.h"
#include "library/gui/linguist.h"
#include "product/client/view/message/messageviewer.h"
#include "product/client/view/shared/recordmimedata.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <array>
#include <utility>

using brv::data::Message;

namespace {

// The check rows under "Permissions", in child order: the shared text key and the permission bit.
const std::array<std::pair<const char*, MessageProxy::Permission>, 9> CHECK_ROWS { {
    { "View", MessageProxy::PermissionViewMessageContents },
    { "CopyToClipboard", MessageProxy::PermissionCopyMessageContentsToClipboard },
    { "ExportToTextFile", MessageProxy::PermissionExportMessageContentsToTextFile },
    { "ExportToPdfFile", MessageProxy::PermissionExportMessageContentsToPdfFile },
    { "Print", MessageProxy::PermissionPrintMessageContents },
    { "Search", MessageProxy::PermissionSearchMessageContents },
    { "Reply", MessageProxy::PermissionReply },
    { "ReplyAll", MessageProxy::PermissionReplyAll },
    { "Forward", MessageProxy::PermissionForward },
} };

using registry::LoggedOnUserId;

// Messages without an id are filed under 0, so two such messages share one index entry and the
// later one wins.
int MessageId(const Message& message)
{
    return message.has_message_id() ? message.message_id() : 0;
}

// Only a copy the user received can be unread; the author's own copy never counts, whatever its
// properties hold.
bool IsUnread(const Message& message)
{
    return message.has_message_user_is_recipient() && message.message_user_is_recipient()
        && message.has_message_user_properties() && (message.message_user_properties() & MessageProxy::UNREAD_BIT) != 0;
}

// A missing security descriptor reads as the word 0, so two copies without descriptors compare as
// unmodified.
unsigned Permissions(const Message& message)
{
    return message.has_message_security_descriptor() ? message.message_security_descriptor().permissions() : 0;
}

// The icon of a row by the message's relation to its parent; each made once.
const QIcon& RelationIcon(int relation)
{
    static const QIcon reply(":icons/32x32/mail_reply.png");
    static const QIcon replyAll(":icons/32x32/mail_reply_all.png");
    static const QIcon forward(":icons/32x32/mail_forward.png");
    static const QIcon other(":icons/32x32/mail_out.png");
    // Any relation other than reply, reply all and forward gets the outgoing-mail icon.
    switch (relation) {
    case brv::data::Message_rfield_PARENT_RELATION_REPLY:
        return reply;
    case brv::data::Message_rfield_PARENT_RELATION_REPLY_ALL:
        return replyAll;
    case brv::data::Message_rfield_PARENT_RELATION_FORWARD:
        return forward;
    default:
        return other;
    }
}

void SetWeight(QTreeWidgetItem* item, QFont::Weight weight)
{
    // Only the Subject and Modified cells change weight, so an unread row stands out in those two
    // columns while To, From and Created stay normal.
    for (const int column :
        { MessageBrowserMainPaneTreeWidget::SubjectColumn, MessageBrowserMainPaneTreeWidget::ModifiedColumn }) {
        QFont font = item->font(column);
        font.setWeight(weight);
        item->setFont(column, font);
    }
}

Message StoredMessage(const QTreeWidgetItem* item, int role)
{
    return item->data(0, role).value<Message>();
}

// False for rows that store no Message at this role, such as the Permissions and check rows.
bool HoldsMessage(const QTreeWidgetItem* item, int role)
{
    return item->data(0, role).canConvert<Message>();
}

} // namespace

MessageBrowserMainPaneTreeWidget::MessageBrowserMainPaneTreeWidget(QWidget* parent)
    : AbstractMainPaneTreeWidget(parent)
{
    // The header labels follow the Column enum order: To 0, From 1, Subject 2, Created 3, Modified
    // 4.
    setColumnCount(ColumnCount);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHeaderLabels({ Linguist::tr("To"), Linguist::tr("From"), Linguist::tr("Subject"), Linguist::tr("Created"),
        Linguist::tr("Modified") });
    setAlternatingRowColors(true);
    // The text form of the dates sorts in time order: the most recently changed message comes first.
    setSortingEnabled(true);
    sortByColumn(ModifiedColumn, Qt::DescendingOrder);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    // mouseMoveEvent never passes events to the base, so the only drag that starts is the one
    // performDrag builds.
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A message's permission rows are built the first time the row is opened.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Only a message row with no children builds; ShowIndicator lets an empty row open, and
        // once built, the Permissions child makes later expansions skip this.
        if (item->parent() == nullptr && item->childCount() == 0) {
            buildPermissionsItem(item);
        }
    });
    connect(this, &QTreeWidget::itemCollapsed, this, &MessageBrowserMainPaneTreeWidget::dropHiddenSelection);
    // Removals of top-level rows reach forgetRows before the rows leave the model, while their
    // items can still be read.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &MessageBrowserMainPaneTreeWidget::forgetRows);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A reset drops every row at once without per-row removal signals, so the index and the
        // modified set are emptied here.
        m_rows.clear();
        m_modified.clear();
    });
}

// The tree's own teardown removes the rows; by then this part of the pane is gone.
MessageBrowserMainPaneTreeWidget::~MessageBrowserMainPaneTreeWidget()
{
    // Removing every model connection to this object keeps forgetRows and the reset handler from
    // running on members that may already be destroyed.
    disconnect(model(), nullptr, this, nullptr);
}

const QTreeWidgetItem* MessageBrowserMainPaneTreeWidget::getTopLevelItem(const QTreeWidgetItem* item) const
{
    // Walks up by the level in column 0: a message row returns itself, the Permissions row its
    // parent, a check row (levels 2 to 10, one per CHECK_ROWS entry) its grandparent; level 5, for
    // instance, is the "ExportToPdfFile" row, two steps below its message row.
    const QVariant level = item != nullptr ? item->data(0, LEVEL_ROLE) : QVariant();
    if (level.isValid()) {
        const int value = level.toInt();
        if (value == MESSAGE_LEVEL) {
            return item;
        }
        if (value == PERMISSIONS_LEVEL) {
            return item->parent();
        }
        if (value >= FIRST_CHECK_LEVEL && value <= LAST_CHECK_LEVEL && item->parent() != nullptr) {
            return item->parent()->parent();
        }
    }
    qWarning("MessageBrowserMainPaneTreeWidget::getTopLevelItem: no top level item found!");
    return nullptr;
}

QTreeWidgetItem* MessageBrowserMainPaneTreeWidget::getTopLevelItem(QTreeWidgetItem* item) const
{
    // The non-const overload reuses the const one; the item it returns is one of the tree's own
    // items.
    return const_cast<QTreeWidgetItem*>(getTopLevelItem(static_cast<const QTreeWidgetItem*>(item)));
}

QTreeWidgetItem* MessageBrowserMainPaneTreeWidget::findMessageItem(int messageId) const
{
    // Null for an id never listed or already removed, since forgetRows and the reset handler erase
    // entries as rows go.
    return m_rows.value(messageId, nullptr);
}

QTreeWidgetItem* MessageBrowserMainPaneTreeWidget::selectedMessageItem() const
{
    QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    QTreeWidgetItem* row = item != nullptr ? getTopLevelItem(item) : nullptr;
    // A hidden row or one without an edited copy counts as no selection, so the edit, delete and
    // drag paths then do nothing.
    return row != nullptr && !row->isHidden() && HoldsMessage(row, EDITED_MESSAGE_ROLE) ? row : nullptr;
}

void MessageBrowserMainPaneTreeWidget::dropHiddenSelection()
{
    const QTreeWidgetItem* item = getSelectedTreeWidgetItem();
    if (item == nullptr) {
        return;
    }
    // Any collapsed ancestor hides the item, even a grandparent whose Permissions child is still
    // open.
    for (const QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) {
        if (!parent->isExpanded()) {
            clearSelection();
            return;
        }
    }
}

void MessageBrowserMainPaneTreeWidget::showPermissions(bool shown)
{
    if (shown) {
        expandAll();
    } else {
        collapseAll();
        // Closing every row can hide a selected check row, so the selection is checked once all
        // rows are closed.
        dropHiddenSelection();
    }
}

bool MessageBrowserMainPaneTreeWidget::isMessageModified(
    const QTreeWidgetItem* item, Message& edited, Message& loaded) const
{
    const QTreeWidgetItem* row = getTopLevelItem(item);
    // Rows without both copies report unmodified and leave edited and loaded untouched.
    if (row == nullptr || !HoldsMessage(row, EDITED_MESSAGE_ROLE) || !HoldsMessage(row, LOADED_MESSAGE_ROLE)) {
        return false;
    }
    edited = StoredMessage(row, EDITED_MESSAGE_ROLE);
    loaded = StoredMessage(row, LOADED_MESSAGE_ROLE);
    // Only the permission words are compared; other differences between the two copies do not
    // count.
    return Permissions(edited) != Permissions(loaded);
}

bool MessageBrowserMainPaneTreeWidget::isMessageModified(const QTreeWidgetItem* item) const
{
    Message edited;
    Message loaded;
    return isMessageModified(item, edited, loaded);
}

bool MessageBrowserMainPaneTreeWidget::isMessageModified() const
{
    // Answers from m_modified alone, kept current by updateMessageItem, storeMessage and the
    // removal handlers, without reading any row.
    return !m_modified.isEmpty();
}

bool MessageBrowserMainPaneTreeWidget::isMessageModified(QList<QString>& subjects) const
{
    if (m_modified.isEmpty()) {
        return false;
    }
    // Walks the top-level rows in display order, so the subjects follow the list's current sort.
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = topLevelItem(index);
        if (m_modified.contains(filedId(row))) {
            subjects << QString::fromStdString(getMessage(row).message_subject());
        }
    }
    return true;
}

Message MessageBrowserMainPaneTreeWidget::getMessage(const QTreeWidgetItem* item) const
{
    const QTreeWidgetItem* row = getTopLevelItem(item);
    return row != nullptr ? StoredMessage(row, EDITED_MESSAGE_ROLE) : Message();
}

void MessageBrowserMainPaneTreeWidget::hidePane()
{
    hide();
}

void MessageBrowserMainPaneTreeWidget::showPane()
{
    // Scrolled to the top before showing, so a pane shown again starts at its first row.
    scrollToTop();
    show();
}

void MessageBrowserMainPaneTreeWidget::resetPane(int messageFolderId, bool allMessages)
{
    m_shownFolderId = messageFolderId;
    m_showsAllMessages = allMessages;
    // Clearing the note lets the new folder's list appear without a stale failure note.
    m_note.clear();
    clearRows();
    viewport()->update();
}

void MessageBrowserMainPaneTreeWidget::showNote(const QString& note)
{
    clearRows();
    // The rows go first, since paintEvent draws the note only while the list has no top-level row.
    m_note = note;
    viewport()->update();
}

void MessageBrowserMainPaneTreeWidget::paintNote(QWidget& viewport, int top, const QString& note)
{
    constexpr int MARGIN = 8;
    QPainter painter(&viewport);
    painter.setPen(viewport.palette().color(QPalette::PlaceholderText));
    // An 8-pixel margin on every side, with `top` added above; for example, top 20 starts the text
    // 28 pixels down.
    const QRect area = viewport.rect().adjusted(MARGIN, top + MARGIN, -MARGIN, -MARGIN);
    painter.drawText(area, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, note);
}

void MessageBrowserMainPaneTreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    // The base paints first; the note is drawn over a viewport that has no rows.
    if (!m_note.isEmpty() && topLevelItemCount() == 0) {
        paintNote(*viewport(), 0, m_note);
    }
}

void MessageBrowserMainPaneTreeWidget::resetPane()
{
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    // A user record without a message folder id resets the list to folder 0.
    resetPane(user.has_user_message_folder_id() ? user.user_message_folder_id() : 0);
}

void MessageBrowserMainPaneTreeWidget::editMessage()
{
    // Nothing is emitted when no message row is selected or the selected row is hidden.
    if (const QTreeWidgetItem* row = selectedMessageItem()) {
        emit editMessage(StoredMessage(row, EDITED_MESSAGE_ROLE));
    }
}

void MessageBrowserMainPaneTreeWidget::deleteMessage()
{
    if (const QTreeWidgetItem* row = selectedMessageItem()) {
        emit deleteMessage(StoredMessage(row, EDITED_MESSAGE_ROLE));
    }
}

QTreeWidgetItem* MessageBrowserMainPaneTreeWidget::createMessageTreeWidgetItem(const Message& message)
{
    // The row is complete before it goes into the sorted tree, so that it is placed once.
    auto* item = new QTreeWidgetItem(0);
    // Only a new row gets its Created cell; later refreshes pass false and leave it as first
    // listed.
    fillMessageItem(item, message, true);
    item->setData(0, LEVEL_ROLE, MESSAGE_LEVEL);
    // Shows an expand arrow although the row has no children yet, so the user can open it and
    // trigger buildPermissionsItem.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (IsUnread(message)) {
        SetWeight(item, QFont::Bold);
    }
    item->setData(0, FILED_ID_ROLE, MessageId(message));
    // addTopLevelItem places the finished row by the current sort; it is then filed in m_rows
    // under the same id stored at FILED_ID_ROLE.
    addTopLevelItem(item);
    m_rows.insert(MessageId(message), item);
    // New rows start without recipients; the deferred pass fills them once they are in view.
    scheduleRecipients();
    return item;
}

void MessageBrowserMainPaneTreeWidget::fillMessageItem(QTreeWidgetItem* item, const Message& message, bool withCreated)
{
    const MessageReader reader(message);
    item->setText(FromColumn, QString::fromStdString(reader.senderDisplayNameAlphabetical()));
    item->setText(SubjectColumn, QString::fromStdString(message.message_subject()));
    if (withCreated) {
        item->setText(
            CreatedColumn, QString::fromStdString(GetLocalTimestampDisplay(message.message_creation_date(), false)));
    }
    item->setText(
        ModifiedColumn, QString::fromStdString(GetLocalTimestampDisplay(message.message_modification_date(), false)));
    item->setIcon(ToColumn, RelationIcon(reader.parentRelation()));
    // Storing the message sets both copies to it, so any unsaved permission edits of the row are
    // discarded.
    storeMessage(item, message);
}

void MessageBrowserMainPaneTreeWidget::storeMessage(QTreeWidgetItem* item, const Message& message)
{
    item->setData(0, EDITED_MESSAGE_ROLE, QVariant::fromValue(message));
    item->setData(0, LOADED_MESSAGE_ROLE, QVariant::fromValue(message));
    // The two copies are now equal, so the row leaves the modified set.
    m_modified.remove(filedId(item));
}

void MessageBrowserMainPaneTreeWidget::fillRecipients(QTreeWidgetItem* item)
{
    // Marked first so the visible pass skips this row from now on; a refresh calls this again to
    // redraw the To cell.
    item->setData(0, RECIPIENTS_ROLE, true);
    item->setText(ToColumn, FormatMessageUsers(StoredMessage(item, EDITED_MESSAGE_ROLE), brv::data::Message_ufield_TO));
}

void MessageBrowserMainPaneTreeWidget::scheduleRecipients()
{
    if (m_recipientsScheduled) {
        return;
    }
    // The flag collapses a burst of scrolls, resizes, shows and new rows into one pending pass,
    // and is cleared before the pass so that work done during it can schedule another.
    m_recipientsScheduled = true;
    // Filling asks the server: never inside another exchange's wait.
    ExchangeWaiter::later(this, [this] {
        m_recipientsScheduled = false;
        fillVisibleRecipients();
    });
}

void MessageBrowserMainPaneTreeWidget::fillVisibleRecipients()
{
    // A hidden or empty list skips the pass; showEvent schedules another once the list appears.
    if (!isVisible() || topLevelItemCount() == 0) {
        return;
    }
    // Each row in view asks the server once for its To recipients; rows below the view wait until scrolled to.
    const QRect area = viewport()->rect();
    // itemBelow follows visible rows only, children of open rows included, and the walk stops at
    // the first row starting below the viewport's bottom edge.
    for (QTreeWidgetItem* item = itemAt(area.topLeft()); item != nullptr; item = itemBelow(item)) {
        if (visualItemRect(item).top() > area.bottom()) {
            break;
        }
        // Permissions and check rows are passed over; only message rows hold recipients.
        QTreeWidgetItem* row = item->parent() == nullptr ? item : nullptr;
        if (row != nullptr && !row->data(0, RECIPIENTS_ROLE).toBool()) {
            fillRecipients(row);
        }
    }
}

void MessageBrowserMainPaneTreeWidget::buildPermissionsItem(QTreeWidgetItem* item)
{
    const Message message = StoredMessage(item, EDITED_MESSAGE_ROLE);
    // Ownership is the message's user id compared with the logged-on user's id.
    const bool owner = MessageReader(message).userId() == LoggedOnUserId();
    // Only the author may switch them; for anybody else they are greyed out.
    const auto enable = [owner](QTreeWidgetItem* row) {
        // Clearing ItemIsEnabled greys the row and blocks its check box; the same rule applies to
        // the Permissions row and to each check row.
        row->setFlags(owner ? row->flags() | Qt::ItemIsEnabled : row->flags() & ~Qt::ItemIsEnabled);
    };
    auto* permissions = new QTreeWidgetItem(0);
    permissions->setText(0, Linguist::tr("Permissions"));
    permissions->setData(0, LEVEL_ROLE, PERMISSIONS_LEVEL);
    enable(permissions);
    for (std::size_t index = 0; index < CHECK_ROWS.size(); ++index) {
        // Check rows are created in CHECK_ROWS order with levels counting up from 2, so the child
        // index, the level minus 2 and the table index all name the same permission.
        auto* check = new QTreeWidgetItem(permissions, 0);
        check->setText(0, Linguist::tr(CHECK_ROWS[index].first));
        check->setData(0, LEVEL_ROLE, FIRST_CHECK_LEVEL + static_cast<int>(index));
        enable(check);
    }
    // Inserted at child 0, where setPermissionChecks and updateMessageItem look for it.
    item->insertChild(0, permissions);
    // The boxes start from the edited copy, which equals the loaded copy until a box is changed.
    setPermissionChecks(item, message);
}

void MessageBrowserMainPaneTreeWidget::setPermissionChecks(QTreeWidgetItem* item, const Message& message)
{
    QTreeWidgetItem* permissions = item->childCount() > 0 ? item->child(0) : nullptr;
    // A row never opened has no Permissions child; its boxes are set from the edited copy when it
    // first opens.
    if (permissions == nullptr || permissions->data(0, LEVEL_ROLE).toInt() != PERMISSIONS_LEVEL) {
        return;
    }
    const MessageReader reader(message);
    // Both bounds guard the index: the row's child count and the nine table entries.
    for (int index = 0; index < permissions->childCount() && index < static_cast<int>(CHECK_ROWS.size()); ++index) {
        permissions->child(index)->setCheckState(
            0, reader.permission(CHECK_ROWS[static_cast<std::size_t>(index)].second) ? Qt::Checked : Qt::Unchecked);
    }
}

void MessageBrowserMainPaneTreeWidget::addMessageItem(const Message& message)
{
    // An id already listed is refreshed in place rather than listed twice.
    if (findMessageItem(MessageId(message)) != nullptr) {
        updateMessageItem(message);
        return;
    }
    QTreeWidgetItem* item = createMessageTreeWidgetItem(message);
    // Unlike addMessageItems, a single addition becomes current and is scrolled into view.
    setCurrentItem(item);
    scrollToItem(item);
}

void MessageBrowserMainPaneTreeWidget::addMessageItems(const google::protobuf::RepeatedPtrField<Message>& messages)
{
    for (const Message& message : messages) {
        if (findMessageItem(MessageId(message)) != nullptr) {
            updateMessageItem(message);
        } else {
            createMessageTreeWidgetItem(message);
        }
    }
}

void MessageBrowserMainPaneTreeWidget::updateMessageItem(const Message& message)
{
    QTreeWidgetItem* row = findMessageItem(MessageId(message));
    if (row == nullptr) {
        return;
    }
    // Passing false keeps the Created text; storing the message resets both copies, and the
    // recipients and check boxes are redrawn from the new message.
    fillMessageItem(row, message, false);
    fillRecipients(row);
    setPermissionChecks(row, message);
}

void MessageBrowserMainPaneTreeWidget::updateMessageItem(QTreeWidgetItem* item, int)
{
    QTreeWidgetItem* row = getTopLevelItem(item);
    if (row == nullptr || !HoldsMessage(row, EDITED_MESSAGE_ROLE)) {
        return;
    }
    // Starts from the edited copy, so only bits that have check rows change and the rest of its
    // permission word stays as it was.
    Message edited = StoredMessage(row, EDITED_MESSAGE_ROLE);
    MessageWriter writer(edited);
    // Rows that were never opened have no check rows: their permissions are as loaded.
    const QTreeWidgetItem* permissions = row->childCount() > 0 ? row->child(0) : nullptr;
    if (permissions != nullptr && permissions->data(0, LEVEL_ROLE).toInt() == PERMISSIONS_LEVEL) {
        for (int index = 0; index < permissions->childCount() && index < static_cast<int>(CHECK_ROWS.size()); ++index) {
            writer.setPermission(CHECK_ROWS[static_cast<std::size_t>(index)].second,
                permissions->child(index)->checkState(0) == Qt::Checked);
        }
    }
    row->setData(0, EDITED_MESSAGE_ROLE, QVariant::fromValue(edited));
    // Example: with View set in the loaded copy, unchecking View makes the words differ and files
    // the id; checking it again makes them equal and removes it.
    if (Permissions(edited) != Permissions(StoredMessage(row, LOADED_MESSAGE_ROLE))) {
        m_modified.insert(filedId(row));
    } else {
        m_modified.remove(filedId(row));
    }
}

void MessageBrowserMainPaneTreeWidget::handleOpenMessage(const Message& message)
{
    QTreeWidgetItem* row = findMessageItem(MessageId(message));
    if (row == nullptr || !IsUnread(message)) {
        return;
    }
    SetWeight(row, QFont::Normal);
    // Both copies lose the unread bit, so either one now reads as read; the permission words, and
    // so the modified state, are untouched.
    for (const int role : { EDITED_MESSAGE_ROLE, LOADED_MESSAGE_ROLE }) {
        Message copy = StoredMessage(row, role);
        copy.set_message_user_properties(copy.message_user_properties() & ~MessageProxy::UNREAD_BIT);
        row->setData(0, role, QVariant::fromValue(copy));
    }
}

int MessageBrowserMainPaneTreeWidget::messageFolderId(const Message& message)
{
    return MessageReader(message).folderId();
}

void MessageBrowserMainPaneTreeWidget::moveMessageItem(int messageId, int messageFolderId)
{
    QTreeWidgetItem* row = findMessageItem(messageId);
    if (row == nullptr) {
        return;
    }
    // Only the folder of the row's own record changes: whether it is the author's or the recipient's is the
    // record's to say.
    for (const int role : { EDITED_MESSAGE_ROLE, LOADED_MESSAGE_ROLE }) {
        Message copy = StoredMessage(row, role);
        MessageWriter(copy).setFolderId(messageFolderId);
        row->setData(0, role, QVariant::fromValue(copy));
    }
    // Example: a list showing folder 7 alone drops the row when it moves to folder 9; a list
    // showing all messages keeps it with its new folder.
    if (!m_showsAllMessages && messageFolderId != m_shownFolderId) {
        removeMessageItem(messageId);
    }
}

void MessageBrowserMainPaneTreeWidget::removeMessageItem(int messageId)
{
    QTreeWidgetItem* row = findMessageItem(messageId);
    if (row == nullptr) {
        return;
    }
    // The viewer is reset before the row goes; deleting the item takes it out of the tree, and
    // forgetRows drops it from m_rows and m_modified.
    emit resetMessageViewerPane();
    delete row;
    clearSelection();
}

void MessageBrowserMainPaneTreeWidget::removeMessageFolderMessageItems(int folderId)
{
    // A list showing the deleted folder alone is reset to the user's message folder, which removes
    // every row at once.
    if (folderId == m_shownFolderId && !m_showsAllMessages) {
        resetPane();
        emit resetMessageViewerPane();
        return;
    }
    QList<int> removed;
    // Ids are collected first because each removal erases its entry from m_rows through
    // forgetRows, which would invalidate this iterator.
    for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row) {
        if (messageFolderId(StoredMessage(row.value(), EDITED_MESSAGE_ROLE)) == folderId) {
            removed << row.key();
        }
    }
    for (const int messageId : removed) {
        removeMessageItem(messageId);
    }
}

void MessageBrowserMainPaneTreeWidget::clearRows()
{
    clear();
}

int MessageBrowserMainPaneTreeWidget::filedId(const QTreeWidgetItem* row)
{
    // 0 for an item without a filed id, such as the Permissions and check rows.
    return row->data(0, FILED_ID_ROLE).toInt();
}

void MessageBrowserMainPaneTreeWidget::forgetRows(const QModelIndex& parent, int first, int last)
{
    // Only top-level removals matter; children of a message row are not in the index.
    if (parent.isValid()) {
        return;
    }
    for (int index = first; index <= last; ++index) {
        const QTreeWidgetItem* row = topLevelItem(index);
        const int messageId = filedId(row);
        // An entry is erased only when it points at this very row: two messages without an id both
        // file under 0, and removing the earlier row must not drop the later row's entry.
        if (m_rows.value(messageId) == row) {
            m_rows.remove(messageId);
            m_modified.remove(messageId);
        }
    }
}

void MessageBrowserMainPaneTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Only the left button records a start point; mouseMoveEvent measures from it.
        m_dragStartPosition = event->position().toPoint();
    }
    QTreeWidget::mousePressEvent(event);
}

void MessageBrowserMainPaneTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const int distance = (event->position().toPoint() - m_dragStartPosition).manhattanLength();
    // Example: with a desktop drag distance of 10, the pointer must move more than 35 pixels,
    // counted as |dx| + |dy|, from the press.
    if (distance > QApplication::startDragDistance() + EXTRA_DRAG_DISTANCE) {
        performDrag();
    }
}

void MessageBrowserMainPaneTreeWidget::performDrag()
{
    const QTreeWidgetItem* item = selectedMessageItem();
    // Requiring the selected message row to be the current item refuses drags from a selected
    // check or Permissions row, whose message row is not current.
    if (item == nullptr || item != currentItem()) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(RecordMimeData::fromMessage(StoredMessage(item, EDITED_MESSAGE_ROLE)).release());
    drag->setPixmap(QPixmap(":icons/32x32/mail.png"));
    // exec blocks until the drop ends; the move itself is requested by the receiving list's
    // moveMessage, not here.
    drag->exec(Qt::MoveAction);
}

// Swallows the event, so no context menu opens over the list.
void MessageBrowserMainPaneTreeWidget::contextMenuEvent(QContextMenuEvent*) { }

bool MessageBrowserMainPaneTreeWidget::offersMessage(const QMimeData* data, Qt::DropAction action)
{
    return data != nullptr && action == Qt::MoveAction && RecordMimeData::hasMessage(*data);
}

void MessageBrowserMainPaneTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a move of a message is accepted while passing over; the source and folder checks wait
    // for the drop.
    offersMessage(event->mimeData(), event->proposedAction()) ? event->accept() : event->ignore();
}

void MessageBrowserMainPaneTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    offersMessage(event->mimeData(), event->proposedAction()) ? event->accept() : event->ignore();
}

void MessageBrowserMainPaneTreeWidget::dropEvent(QDropEvent* event)
{
    if (event->mimeData() != nullptr && dropMessage(*event->mimeData(), event->proposedAction(), event->source())) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MessageBrowserMainPaneTreeWidget::dropMessage(const QMimeData& data, Qt::DropAction action, const QObject* source)
{
    // Only another browser's list of this application drags messages; a drag from elsewhere has no source here.
    const auto* sourceList = qobject_cast<const MessageBrowserMainPaneTreeWidget*>(source);
    if (sourceList == nullptr || sourceList == this || action != Qt::MoveAction || !RecordMimeData::hasMessage(data)) {
        return false;
    }
    Message message;
    // Example: a message from folder 4 dropped on a list showing folder 4 is refused, as is a
    // payload that cannot be read.
    if (!RecordMimeData::readMessage(data, message) || messageFolderId(message) == m_shownFolderId) {
        return false;
    }
    emit moveMessage(message, m_shownFolderId);
    return true;
}

void MessageBrowserMainPaneTreeWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // Scrolling brings new rows into view, which may need their recipients.
    scheduleRecipients();
}

void MessageBrowserMainPaneTreeWidget::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    scheduleRecipients();
}

void MessageBrowserMainPaneTreeWidget::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    scheduleRecipients();
}
