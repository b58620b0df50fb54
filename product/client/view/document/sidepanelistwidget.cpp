/*
 * Builds the two fixed home rows, then files each later shortcut in a ListWidgetItemIndex under
 * its kind and id. The add slots therefore find an existing row instead of appending a second one,
 * and rename, redescribe, update and remove use the same lookup and do nothing when no row is
 * filed. Clicks go through open, which reads the record that recorditem stored on the row. A drop
 * passes acceptsDrag on enter, acceptsDragAt while moving over a folder row, and dropRecord on
 * release, which parses the serialized record and emits a move carrying the target row's folder
 * id.
 */
#include "product/client/view/document/sidepanelistwidget.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/groupkeyreader.h"
#include "library/database/lib/dbid.h"
#include "library/gui/linguist.h"
#include "library/gui/listwidgetitemindex.h"
#include "library/gui/recorditem.h"
#include "library/gui/sharedicon.h"
#include "product/client/view/shared/plaintooltip.h"
#include "product/client/view/shared/recordmimedata.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

using brv::data::Document;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;

constexpr char HOME_FOLDER_ICON[] = ":icons/32x32/home.png";
constexpr char HOME_GROUPS_ICON[] = ":icons/32x32/houses.png";
constexpr char FOLDER_ICON[] = ":icons/32x32/folder.png";
constexpr char FOLDER_KEY_ICON[] = ":icons/32x32/folder_lock.png";
constexpr char GROUP_KEY_ICON[] = ":icons/32x32/users.png";
constexpr char USER_ICON[] = ":icons/32x32/user.png";

// fromStdString decodes the bytes as UTF-8, so record strings are read as UTF-8.
QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Null-safe. The home folder row counts as a folder, so a drop on it moves into the user's home
// folder.
bool IsFolderRow(const QListWidgetItem* item)
{
    return item && (item->type() == HomeFolderItemType || item->type() == FolderItemType);
}

} // namespace

SidePaneListWidget::SidePaneListWidget(QWidget* parent)
    : AbstractSidePaneListWidget(parent)
    , m_index(new ListWidgetItemIndex(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);

    // Only the id is set, so the home row's selection signal and its drops carry a folder with no
    // name or description.
    Folder home;
    home.set_folder_id(RegistrySingleton::instance()->getUser().user_folder_id());
    auto* homeFolder = new QListWidgetItem(Linguist::tr("HomeFolder"), nullptr, HomeFolderItemType);
    homeFolder->setIcon(sharedicon::Icon(HOME_FOLDER_ICON));
    recorditem::Store(homeFolder, FolderRecordRole, home);
    addItem(homeFolder);
    // This row stores no record and, like the home folder row, is not filed in the index.
    auto* homeGroups = new QListWidgetItem(Linguist::tr("HomeGroups"), nullptr, HomeGroupsItemType);
    homeGroups->setIcon(sharedicon::Icon(HOME_GROUPS_ICON));
    addItem(homeGroups);

    // Rows cannot be dragged out of this pane; it only receives drops, which the overrides below
    // decide.
    setDragEnabled(false);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    // A single click both selects and opens, since open emits the selection signal as well.
    connect(this, &QListWidget::itemClicked, this, &SidePaneListWidget::open);
}

SidePaneListWidget::~SidePaneListWidget()
{
    disconnect(this, &QListWidget::itemClicked, this, &SidePaneListWidget::open);
}

QListWidgetItem* SidePaneListWidget::getSelectedListWidgetItemType(ItemType type) const
{
    QListWidgetItem* item = getSelectedListWidgetItem();
    // Null when nothing is selected or the selected row is of another kind.
    return item && item->type() == type ? item : nullptr;
}

void SidePaneListWidget::open(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    switch (item->type()) {
    case HomeFolderItemType:
        emit folderShortcutItemSelected(recorditem::Stored<Folder>(item, FolderRecordRole));
        emit openHomeFolder();
        break;
    case FolderItemType: {
        const Folder folder = recorditem::Stored<Folder>(item, FolderRecordRole);
        emit folderShortcutItemSelected(folder);
        emit openFolder(folder);
        break;
    }
    case FolderKeyItemType: {
        const FolderKey folderKey = recorditem::Stored<FolderKey>(item, FolderKeyRecordRole);
        emit folderKeyShortcutItemSelected(folderKey);
        emit openFolderKey(folderKey);
        break;
    }
    case HomeGroupsItemType:
        // The default GroupKey carries no group; receivers get it as the selection of the home
        // groups row.
        emit groupKeyItemSelected(GroupKey());
        emit openHomeGroups();
        break;
    case GroupKeyItemType: {
        const GroupKey groupKey = recorditem::Stored<GroupKey>(item, GroupKeyRecordRole);
        emit groupKeyItemSelected(groupKey);
        emit openGroupKey(groupKey);
        break;
    }
    case UserItemType: {
        const User user = recorditem::Stored<User>(item, UserRecordRole);
        emit userItemSelected(user);
        emit openUser(user);
        break;
    }
    // Rows of any other type do nothing on a click.
    default:
        break;
    }
}

QListWidgetItem* SidePaneListWidget::appendShortcut(const QString& text, ItemType type, const char* icon, int id)
{
    // The row is filed under the id before it is appended at the end of the list; this id is what
    // the add slots look up later.
    auto* item = new QListWidgetItem(text, nullptr, type);
    item->setIcon(sharedicon::Icon(icon));
    m_index->add(item, id);
    addItem(item);
    return item;
}

void SidePaneListWidget::addFolderShortcutItem(const Folder& folder)
{
    // A second add for the same folder id leaves the row's old name, tool tip and record, and only
    // makes it current.
    QListWidgetItem* item = m_index->find(FolderItemType, folder.folder_id());
    if (!item) {
        item = appendShortcut(Text(folder.folder_name()), FolderItemType, FOLDER_ICON, folder.folder_id());
        item->setToolTip(plaintooltip::FromUtf8(folder.folder_description()));
        recorditem::Store(item, FolderRecordRole, folder);
    }
    setCurrentItem(item);
}

void SidePaneListWidget::addGroupKeyShortcutItem(const GroupKey& groupKey)
{
    const GroupKeyReader reader(groupKey);
    QListWidgetItem* item = m_index->find(GroupKeyItemType, reader.groupId());
    if (!item) {
        item = appendShortcut(Text(reader.groupName()), GroupKeyItemType, GROUP_KEY_ICON, reader.groupId());
        recorditem::Store(item, GroupKeyRecordRole, groupKey);
    }
    setCurrentItem(item);
}

void SidePaneListWidget::addUserShortcutItem(const User& user)
{
    // A user without an id cannot be told apart from another one; such a record is not a user to open.
    if (user.user_id() == DbId::m_NullId) {
        qWarning("SidePaneListWidget::addUserShortcutItem(): a user with the null id is skipped");
        return;
    }
    QListWidgetItem* item = m_index->find(UserItemType, user.user_id());
    if (!item) {
        // For example, last name "A" and first name "B" give the text "A, B".
        const QString text = Text(user.user_last_name()) + QStringLiteral(", ") + Text(user.user_first_name());
        item = appendShortcut(text, UserItemType, USER_ICON, user.user_id());
        recorditem::Store(item, UserRecordRole, user);
    }
    setCurrentItem(item);
}

void SidePaneListWidget::addFolderKeyShortcutItem(const FolderKey& folderKey)
{
    const FolderKeyReader reader(folderKey);
    QListWidgetItem* item = m_index->find(FolderKeyItemType, reader.folderId());
    if (!item) {
        item = appendShortcut(Text(reader.folderName()), FolderKeyItemType, FOLDER_KEY_ICON, reader.folderId());
        recorditem::Store(item, FolderKeyRecordRole, folderKey);
    }
    // This is checked on every call, also for a row that already existed. The greyed row is not
    // made current, so the previous current row stays.
    if (reader.inactive()) {
        // Once greyed, the row stays greyed for the life of the window.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        return;
    }
    setCurrentItem(item);
}

void SidePaneListWidget::updateFolderKeyShortcutItem(const FolderKey& folderKey)
{
    // Only the stored key changes, so a row greyed earlier stays greyed even if the new key is
    // active.
    if (QListWidgetItem* item = m_index->find(FolderKeyItemType, FolderKeyReader(folderKey).folderId())) {
        recorditem::Store(item, FolderKeyRecordRole, folderKey);
    }
}

void SidePaneListWidget::renameFolderShortcutItem(const Folder& folder)
{
    if (QListWidgetItem* item = m_index->find(FolderItemType, folder.folder_id())) {
        // Only the name is copied into the stored record; its other fields, such as the
        // description, are kept.
        Folder stored = recorditem::Stored<Folder>(item, FolderRecordRole);
        stored.set_folder_name(folder.folder_name());
        recorditem::Store(item, FolderRecordRole, stored);
        item->setText(Text(folder.folder_name()));
    }
}

void SidePaneListWidget::redescribeFolderShortcutItem(const Folder& folder)
{
    if (QListWidgetItem* item = m_index->find(FolderItemType, folder.folder_id())) {
        Folder stored = recorditem::Stored<Folder>(item, FolderRecordRole);
        stored.set_folder_description(folder.folder_description());
        recorditem::Store(item, FolderRecordRole, stored);
        item->setToolTip(plaintooltip::FromUtf8(folder.folder_description()));
    }
}

void SidePaneListWidget::removeFolderShortcutItem(int folderId)
{
    // Deleting the item takes it out of the list. When no shortcut is filed, find gives null and
    // the delete does nothing.
    delete m_index->find(FolderItemType, folderId);
}

void SidePaneListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is accepted without showing anything, so it does not travel on to the parent and
    // no menu opens.
    event->accept();
}

QModelIndex SidePaneListWidget::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // An invalid index means arrow, page and home/end keys never move the current row.
    return QModelIndex();
}

bool SidePaneListWidget::acceptsDrag(const QMimeData* data, Qt::DropAction action, const QObject* source) const
{
    // Only move drags that come from another QListWidget and carry a document or folder record are
    // taken. Drags from other widgets and synthetic drops without a source are refused.
    const auto* sourceList = qobject_cast<const QListWidget*>(source);
    return sourceList && sourceList != this && action == Qt::MoveAction && data
        && (RecordMimeData::hasDocument(*data) || RecordMimeData::hasFolder(*data));
}

bool SidePaneListWidget::acceptsDragAt(
    const QMimeData* data, Qt::DropAction action, const QObject* source, const QPoint& position) const
{
    // Entering is allowed anywhere, but the drag may only end over a folder row, so the indicator
    // shows only there.
    return acceptsDrag(data, action, source) && IsFolderRow(itemAt(position));
}

bool SidePaneListWidget::dropRecord(
    const QMimeData& data, Qt::DropAction action, const QPoint& position, const QObject* source)
{
    if (!acceptsDragAt(&data, action, source, position)) {
        return false;
    }
    // For the home folder row, this is the home id set in the constructor.
    const int folderId = recorditem::Stored<Folder>(itemAt(position), FolderRecordRole).folder_id();
    // Bytes that do not parse are refused without a word: they did not come from a pane of ours.
    if (RecordMimeData::hasDocument(data)) {
        Document document;
        if (!RecordMimeData::readDocument(data, document)) {
            return false;
        }
        emit moveDocument(document, folderId);
        return true;
    }
    Folder folder;
    if (!RecordMimeData::readFolder(data, folder) || folder.folder_id() == folderId) {
        // A folder cannot be moved into itself.
        return false;
    }
    emit moveFolder(folder, folderId);
    return true;
}

void SidePaneListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The decision uses the proposed action, so a drag that proposes a copy is refused.
    if (acceptsDrag(event->mimeData(), event->proposedAction(), event->source())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void SidePaneListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDragAt(event->mimeData(), event->proposedAction(), event->source(), event->position().toPoint())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void SidePaneListWidget::dropEvent(QDropEvent* event)
{
    // Missing mime data is ignored, as is any drop that dropRecord refuses.
    if (event->mimeData()
        && dropRecord(*event->mimeData(), event->proposedAction(), event->position().toPoint(), event->source())) {
        event->accept();
    } else {
        event->ignore();
    }
}
