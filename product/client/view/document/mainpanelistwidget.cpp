/*
 * Lists what a main pane shows (folders, documents, folder keys, document keys, group keys and
 * users) as items that each keep their record under a role, and turns what the user does with them
 * into signals that carry that record. A ListWidgetItemIndex finds items by type and id, and by
 * parent folder for folders and documents. Through it, adds skip what is already listed, and
 * updates, completions and removals reach the right item. Key items take their look from the
 * conditions their validator reports when they are added. Activation, the context menu, selection
 * changes and drag and drop all end in signals.
 */
#include "product/client/view/document/mainpanelistwidget.h"

#include "library/core/lib/timezonedatabase.h"
#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/documentkeyvalidator.h"
#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/folderkeyvalidator.h"
#include "library/core/proxy/groupkeyreader.h"
#include "library/gui/itemtype.h"
#include "library/gui/linguist.h"
#include "library/gui/listwidgetitemindex.h"
#include "library/gui/recorditem.h"
#include "library/gui/sharedicon.h"
#include "product/client/view/document/idocumentbrowser.h"
#include "product/client/view/shared/plaintooltip.h"
#include "product/client/view/shared/recordmimedata.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using brv::data::Document;
using brv::data::DocumentKey;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;

// Qt resource paths. The folder and document icons also give the pixmap of a drag in performDrag.
constexpr char FOLDER_ICON[] = ":icons/32x32/folder.png";
constexpr char FOLDER_KEY_ICON[] = ":icons/32x32/folder_lock.png";
constexpr char DOCUMENT_ICON[] = ":icons/32x32/document_empty.png";
constexpr char DOCUMENT_KEY_ICON[] = ":icons/32x32/document_empty_lock.png";
constexpr char GROUP_KEY_ICON[] = ":icons/32x32/users.png";
constexpr char USER_ICON[] = ":icons/32x32/user.png";
constexpr char COPY_ICON[] = ":icons/32x32/copy.png";
constexpr char DELETE_ICON[] = ":icons/32x32/folder_document_delete.png";
constexpr char RENAME_ICON[] = ":icons/32x32/text_field.png";
constexpr char REDESCRIBE_ICON[] = ":icons/32x32/tool_tip.png";
constexpr char KEYRING_ICON[] = ":icons/32x32/keys.png";

// The tags of the context menu's entries: the operation codes of the requests that the window sends for them.
enum MenuTag : int
{
    // showItemMenu reads the tag back from the chosen action's data, so every value must differ
    // from the others. Each Delete, Keyring, Rename and Redescribe pair leads to one routine, and
    // so do all the Open tags.
    DeleteDocumentTag = 7,
    DeleteFolderTag = 10,
    OpenDocumentKeyringTag = 40,
    OpenFolderKeyringTag = 43,
    OpenUserTag = -44,
    OpenGroupKeyTag = -39,
    OpenFolderTag = -38,
    OpenFolderKeyTag = -36,
    OpenDocumentTag = -35,
    OpenDocumentKeyTag = -33,
    RedescribeFolderTag = -46,
    RedescribeDocumentTag = -45,
    RenameFolderTag = -49,
    RenameDocumentTag = -48,
    CopyDocumentTag = -3
};

// The bit of a key's properties word that shows the key's name emphasized until the key is first opened; the
// same position in document and folder keys.
constexpr unsigned EMPHASIZE_NAME = 1U << DocumentKeyProxy::PropertyEmphasizeName;
// Any one of these bits makes a key unusable for now while keeping it listed; HasExpiredDate is
// handled apart, by dropping the item.
constexpr std::uint64_t INACTIVE_CONDITIONS = NotActive | NotActiveMonth | NotActiveDay | NotActiveNow;

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Reads the id from the folder record that an item stores; dropRecord calls it only after checking
// that the target is a folder item.
int FolderId(const QListWidgetItem* item)
{
    return recorditem::Stored<Folder>(item, FolderRecordRole).folder_id();
}

// The item is made without a list, so the caller can store its record and index it first; addItem
// then hands it to the list, which owns it.
QListWidgetItem* NewItem(const QString& text, ItemType type, const char* icon)
{
    auto* item = new QListWidgetItem(text, nullptr, type);
    item->setIcon(sharedicon::Icon(icon));
    return item;
}

// Changes only the weight on a copy of the item's font, so other font settings the item carries
// stay.
void SetWeight(QListWidgetItem* item, bool bold)
{
    QFont font = item->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    item->setFont(font);
}

// What the key-item routine reads of a folder key.
struct FolderKeyAdapter
{
    // A folder key is read through FolderKeyReader and a document key straight from its fields;
    // the two adapters give addKeyItem and ShowKeyState one interface for both.
    static int id(const FolderKey& key) { return FolderKeyReader(key).folderId(); }
    static QString name(const FolderKey& key) { return Text(FolderKeyReader(key).folderName()); }
    static unsigned properties(const FolderKey& key) { return FolderKeyReader(key).properties(); }
};

// What the key-item routine reads of a document key.
struct DocumentKeyAdapter
{
    static int id(const DocumentKey& key) { return key.document_key_document().document_id(); }
    static QString name(const DocumentKey& key) { return Text(key.document_key_document().document_name()); }
    static unsigned properties(const DocumentKey& key) { return key.document_key_properties(); }
};

// Gives a key item the look of the key's conditions: none of its flags and a tool tip that says why while the
// key cannot be used; selectable, enabled and bold while emphasized when it can. A usable key leaves the tool tip
// as it was.
template <typename Adapter, typename Key>
void ShowKeyState(QListWidgetItem* item, const Key& key, std::uint64_t conditions)
{
    // Resets the item first, so an item that was usable loses its bold and its flags when it turns
    // unusable; with no flags it can be neither selected nor activated.
    SetWeight(item, false);
    item->setFlags(Qt::NoItemFlags);
    // When both bits are set, denied viewing wins over inactivity.
    if (conditions & ViewPermissionDenied) {
        item->setToolTip(MainPaneListWidget::tr("KeyViewPermissionDenied"));
    } else if (conditions & INACTIVE_CONDITIONS) {
        item->setToolTip(MainPaneListWidget::tr("KeyInactive"));
    } else {
        SetWeight(item, Adapter::properties(key) & EMPHASIZE_NAME);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
}

// Lists a key by its conditions at this moment, or refreshes the item of the same folder or document.
template <typename Key, typename Adapter, typename Validator>
void addKeyItem(
    QListWidget* pane, ListWidgetItemIndex& index, const Key& key, ItemType type, RecordRole role, const char* icon)
{
    // The conditions hold for the moment of this call, judged against the shared time zone
    // database.
    const std::uint64_t conditions = Validator(key, TimeZoneDatabase::instance().getTimeZoneDatabase()).conditions();
    const int id = Adapter::id(key);
    QListWidgetItem* item = index.find(type, id);
    // An item already listed for this id is refreshed in place rather than added again; deleting
    // it on expiry also takes it off the list.
    if (item) {
        if (conditions & HasExpiredDate) {
            delete item;
        } else {
            // Only the look changes here; the record stored in the item stays the key that was
            // first added.
            ShowKeyState<Adapter>(item, key, conditions);
        }
        return;
    }
    // An expired key that is not yet listed is simply never added.
    if (conditions & HasExpiredDate) {
        return;
    }
    // Indexed under the key item type, so a key with the same folder or document id as a listed
    // folder or document item does not clash with it.
    item = NewItem(Adapter::name(key), type, icon);
    recorditem::Store(item, role, key);
    ShowKeyState<Adapter>(item, key, conditions);
    index.add(item, id);
    pane->addItem(item);
}

// Parented to the widget, so each action lives as long as the pane; a null icon leaves the action
// without one.
QAction* NewAction(const QString& text, const char* icon, QObject* parent)
{
    auto* action = new QAction(text, parent);
    if (icon) {
        action->setIcon(sharedicon::Icon(icon));
    }
    // Shows the icon in menus even where the application is set to hide icons in menus.
    action->setIconVisibleInMenu(true);
    return action;
}

// The tag travels in the action's data. Because the same actions serve every item's menu, each
// showing writes the tag again for the current item type.
void AddTagged(QMenu& menu, QAction* action, MenuTag tag)
{
    action->setData(static_cast<int>(tag));
    menu.addAction(action);
}

} // namespace

// Each action is made once here and reused by every context menu; the index is a child of the
// widget.
MainPaneListWidget::MainPaneListWidget(QWidget* parent)
    : AbstractMainPaneListWidget(parent)
    , m_openAction(NewAction(Linguist::tr("Open"), nullptr, this))
    , m_copyAction(NewAction(Linguist::tr("Copy"), COPY_ICON, this))
    , m_deleteAction(NewAction(Linguist::tr("Delete"), DELETE_ICON, this))
    , m_renameAction(NewAction(Linguist::tr("Rename"), RENAME_ICON, this))
    , m_redescribeAction(NewAction(Linguist::tr("Redescribe"), REDESCRIBE_ICON, this))
    , m_openKeyringAction(NewAction(tr("OpenItemKeyring"), KEYRING_ICON, this))
    , m_index(new ListWidgetItemIndex(this))
    , m_dragStartPosition(0, 0)
{
    // One selected item at most: the context menu and the slot forms of the item routines all act
    // on that one item.
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every item is one line of text beside a picture of one size, so the list lays out one item size for all
    // instead of asking each of thousands of items for its own.
    setUniformItemSizes(true);
    // The list accepts drags and drops both ways, but mouseMoveEvent starts drags itself instead
    // of leaving that to the list.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // qOverload picks the item overload of openItem, since a parameterless slot of the same name
    // exists.
    connect(this, &QListWidget::itemActivated, this, qOverload<QListWidgetItem*>(&MainPaneListWidget::openItem));
    connect(this, &QListWidget::itemSelectionChanged, this, &MainPaneListWidget::itemSelectionChanged);
}

// The list's own teardown may still report a change of the selection; by then this part of the pane is gone.
MainPaneListWidget::~MainPaneListWidget()
{
    disconnect(this, &QListWidget::itemSelectionChanged, this, &MainPaneListWidget::itemSelectionChanged);
    disconnect(this, &QListWidget::itemActivated, this, qOverload<QListWidgetItem*>(&MainPaneListWidget::openItem));
}

// A folder that is already listed is left as it is, even when this record differs; changes arrive
// through renameFolderItem, redescribeFolderItem or completeFolderItem.
void MainPaneListWidget::addFolderItem(const Folder& folder)
{
    if (m_index->find(FolderItemType, folder.folder_id())) {
        return;
    }
    QListWidgetItem* item = NewItem(Text(folder.folder_name()), FolderItemType, FOLDER_ICON);
    recorditem::Store(item, FolderRecordRole, folder);
    item->setToolTip(plaintooltip::FromUtf8(folder.folder_description()));
    // The parent id is indexed so that removeFolderItem can find what a folder holds.
    m_index->add(item, folder.folder_id(), folder.folder_parent_id());
    addItem(item);
}

void MainPaneListWidget::addDocumentItem(const Document& document)
{
    // Duplicates are skipped the same way as folders, by document id.
    if (m_index->find(DocumentItemType, document.document_id())) {
        return;
    }
    QListWidgetItem* item = NewItem(Text(document.document_name()), DocumentItemType, DOCUMENT_ICON);
    recorditem::Store(item, DocumentRecordRole, document);
    item->setToolTip(plaintooltip::FromUtf8(document.document_description()));
    // Indexed under its folder id; updateDocumentItem keeps that id current.
    m_index->add(item, document.document_id(), document.document_folder_id());
    addItem(item);
}

void MainPaneListWidget::addGroupKeyItem(const GroupKey& groupKey)
{
    const GroupKeyReader reader(groupKey);
    // Group keys are looked up by the group's id, as read through GroupKeyReader.
    if (m_index->find(GroupKeyItemType, reader.groupId())) {
        return;
    }
    QListWidgetItem* item = NewItem(Text(reader.groupName()), GroupKeyItemType, GROUP_KEY_ICON);
    recorditem::Store(item, GroupKeyRecordRole, groupKey);
    m_index->add(item, reader.groupId());
    addItem(item);
}

void MainPaneListWidget::addUserItem(const User& user)
{
    if (m_index->find(UserItemType, user.user_id())) {
        return;
    }
    // Shown as last name, comma, first name: a last name "Doe" and a first name "Ann" give "Doe,
    // Ann".
    const QString text = Text(user.user_last_name()) + QStringLiteral(", ") + Text(user.user_first_name());
    QListWidgetItem* item = NewItem(text, UserItemType, USER_ICON);
    recorditem::Store(item, UserRecordRole, user);
    m_index->add(item, user.user_id());
    addItem(item);
}

void MainPaneListWidget::addFolderKeyItem(const FolderKey& folderKey)
{
    // Goes through addKeyItem, so, unlike the other adds, an item that is already listed is
    // refreshed instead of skipped.
    addKeyItem<FolderKey, FolderKeyAdapter, FolderKeyValidator>(
        this, *m_index, folderKey, FolderKeyItemType, FolderKeyRecordRole, FOLDER_KEY_ICON);
}

void MainPaneListWidget::addDocumentKeyItem(const DocumentKey& documentKey)
{
    addKeyItem<DocumentKey, DocumentKeyAdapter, DocumentKeyValidator>(
        this, *m_index, documentKey, DocumentKeyItemType, DocumentKeyRecordRole, DOCUMENT_KEY_ICON);
}

void MainPaneListWidget::updateDocumentItem(const Document& document)
{
    QListWidgetItem* item = m_index->find(DocumentItemType, document.document_id());
    if (!item) {
        return;
    }
    // A rename echoes only the id and the name: every field sits in a oneof of its own, so the merge keeps what
    // the echo does not carry.
    Document stored = recorditem::Stored<Document>(item, DocumentRecordRole);
    stored.MergeFrom(document);
    item->setText(Text(stored.document_name()));
    item->setToolTip(plaintooltip::FromUtf8(stored.document_description()));
    recorditem::Store(item, DocumentRecordRole, stored);
    // The merge may carry a new folder id, so the index is set again; otherwise removeFolderItem
    // would miss or wrongly take this document.
    m_index->setFolderId(item, stored.document_folder_id());
}

namespace {

// Fills in the fields that the item's stored record lacks from `whole`; text and tool tip follow the result.
template <typename Record, typename Name, typename Description>
void Complete(QListWidgetItem* item, RecordRole role, const Record& whole, Name name, Description description)
{
    // The stored record wins: `whole` is the base, and every field the stored record has set
    // overwrites it. A stored record that holds only an id and a name therefore gains its
    // description and the rest from `whole`, and keeps its own name.
    if (!item) {
        return;
    }
    Record completed = whole;
    completed.MergeFrom(recorditem::Stored<Record>(item, role));
    // `name` and `description` are pointers to the record's getters, so one routine serves both
    // folders and documents.
    item->setText(Text((completed.*name)()));
    item->setToolTip(plaintooltip::FromUtf8((completed.*description)()));
    recorditem::Store(item, role, completed);
}

} // namespace

void MainPaneListWidget::completeDocumentItem(const Document& document)
{
    // An id that is not listed yields a null item, and Complete then does nothing.
    Complete(m_index->find(DocumentItemType, document.document_id()), DocumentRecordRole, document,
        &Document::document_name, &Document::document_description);
}

void MainPaneListWidget::completeFolderItem(const Folder& folder)
{
    Complete(m_index->find(FolderItemType, folder.folder_id()), FolderRecordRole, folder, &Folder::folder_name,
        &Folder::folder_description);
}

void MainPaneListWidget::updateDocumentKeyItem(const DocumentKey& documentKey)
{
    // Unlike addKeyItem, this replaces the stored key and refreshes only the weight. The flags and
    // tool tip stay as they were, and an unlisted key is not added.
    QListWidgetItem* item = m_index->find(DocumentKeyItemType, DocumentKeyAdapter::id(documentKey));
    if (!item) {
        return;
    }
    SetWeight(item, DocumentKeyAdapter::properties(documentKey) & EMPHASIZE_NAME);
    recorditem::Store(item, DocumentKeyRecordRole, documentKey);
}

void MainPaneListWidget::renameFolderItem(const Folder& folder)
{
    // Only the name is copied into the stored record, and the rest of it stays. The signal goes
    // out even when this pane does not list the folder.
    if (QListWidgetItem* item = m_index->find(FolderItemType, folder.folder_id())) {
        Folder stored = recorditem::Stored<Folder>(item, FolderRecordRole);
        stored.set_folder_name(folder.folder_name());
        recorditem::Store(item, FolderRecordRole, stored);
        item->setText(Text(folder.folder_name()));
    }
    emit renameFolderShortcutItem(folder);
}

void MainPaneListWidget::redescribeFolderItem(const Folder& folder)
{
    // As in renameFolderItem, only the description changes, and the signal goes out whether or not
    // the folder is listed here.
    if (QListWidgetItem* item = m_index->find(FolderItemType, folder.folder_id())) {
        Folder stored = recorditem::Stored<Folder>(item, FolderRecordRole);
        stored.set_folder_description(folder.folder_description());
        recorditem::Store(item, FolderRecordRole, stored);
        item->setToolTip(plaintooltip::FromUtf8(folder.folder_description()));
    }
    emit redescribeFolderShortcutItem(folder);
}

void MainPaneListWidget::removeFolderItem(int folderId)
{
    // Collect first and delete after the pass, so that the rows do not move under the scan.
    std::vector<QListWidgetItem*> removed;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* item = this->item(row);
        // Only direct contents are found, that is items whose indexed folder id is this folder;
        // keys, users and anything nested deeper are not removed here.
        const bool held = (item->type() == FolderItemType || item->type() == DocumentItemType)
            && m_index->folderId(item) == folderId;
        if (held || (item->type() == FolderItemType && m_index->id(item) == folderId)) {
            removed.push_back(item);
        }
    }
    for (QListWidgetItem* item : removed) {
        delete item;
    }
    // Emitted whether or not anything was removed.
    emit removeFolderShortcutItem(folderId);
}

void MainPaneListWidget::removeDocumentItem(int documentId)
{
    // An unlisted id gives a null item, and deleting null does nothing.
    delete m_index->find(DocumentItemType, documentId);
}

// Each slot form acts on the selected item and does nothing when none is selected.
void MainPaneListWidget::openItem()
{
    if (QListWidgetItem* item = getSelectedListWidgetItem()) {
        openItem(item);
    }
}

void MainPaneListWidget::copyItem()
{
    if (QListWidgetItem* item = getSelectedListWidgetItem()) {
        copyItem(item);
    }
}

void MainPaneListWidget::deleteItem()
{
    if (QListWidgetItem* item = getSelectedListWidgetItem()) {
        deleteItem(item);
    }
}

void MainPaneListWidget::renameItem()
{
    if (QListWidgetItem* item = getSelectedListWidgetItem()) {
        renameItem(item);
    }
}

void MainPaneListWidget::redescribeItem()
{
    if (QListWidgetItem* item = getSelectedListWidgetItem()) {
        redescribeItem(item);
    }
}

void MainPaneListWidget::openItemKeyring()
{
    if (QListWidgetItem* item = getSelectedListWidgetItem()) {
        openItemKeyring(item);
    }
}

// Folders, folder keys, group keys and users emit their shortcut signal before the open signal;
// documents and document keys emit only the open signal.
void MainPaneListWidget::openItem(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    switch (item->type()) {
    case FolderItemType: {
        const Folder folder = recorditem::Stored<Folder>(item, FolderRecordRole);
        emit addFolderShortcutItem(folder);
        emit openFolder(folder);
        break;
    }
    case FolderKeyItemType: {
        const FolderKey folderKey = recorditem::Stored<FolderKey>(item, FolderKeyRecordRole);
        emit addFolderKeyShortcutItem(folderKey);
        emit openFolderKey(folderKey);
        break;
    }
    case DocumentItemType:
        emit openDocument(recorditem::Stored<Document>(item, DocumentRecordRole));
        break;
    case DocumentKeyItemType:
        emit openDocumentKey(recorditem::Stored<DocumentKey>(item, DocumentKeyRecordRole));
        break;
    case GroupKeyItemType: {
        const GroupKey groupKey = recorditem::Stored<GroupKey>(item, GroupKeyRecordRole);
        emit addGroupKeyShortcutItem(groupKey);
        emit openGroupKey(groupKey);
        break;
    }
    case UserItemType: {
        const User user = recorditem::Stored<User>(item, UserRecordRole);
        emit addUserShortcutItem(user);
        emit openUser(user);
        break;
    }
    // Items of any other type are ignored.
    default:
        break;
    }
}

void MainPaneListWidget::copyItem(QListWidgetItem* item)
{
    // Only documents can be copied; any other item, or null, is ignored.
    if (item && item->type() == DocumentItemType) {
        emit copyDocument(recorditem::Stored<Document>(item, DocumentRecordRole));
    }
}

void MainPaneListWidget::deleteItem(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    // Only folders and documents can be deleted; keys and users are ignored.
    if (item->type() == FolderItemType) {
        emit deleteFolder(recorditem::Stored<Folder>(item, FolderRecordRole));
    } else if (item->type() == DocumentItemType) {
        emit deleteDocument(recorditem::Stored<Document>(item, DocumentRecordRole));
    }
}

void MainPaneListWidget::renameItem(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    // Renaming, like redescribing and opening a keyring below, is offered for folders and
    // documents only.
    if (item->type() == FolderItemType) {
        emit renameFolder(recorditem::Stored<Folder>(item, FolderRecordRole));
    } else if (item->type() == DocumentItemType) {
        emit renameDocument(recorditem::Stored<Document>(item, DocumentRecordRole));
    }
}

void MainPaneListWidget::redescribeItem(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    if (item->type() == FolderItemType) {
        emit redescribeFolder(recorditem::Stored<Folder>(item, FolderRecordRole));
    } else if (item->type() == DocumentItemType) {
        emit redescribeDocument(recorditem::Stored<Document>(item, DocumentRecordRole));
    }
}

void MainPaneListWidget::openItemKeyring(QListWidgetItem* item)
{
    if (!item) {
        return;
    }
    if (item->type() == FolderItemType) {
        emit openFolderKeyring(recorditem::Stored<Folder>(item, FolderRecordRole));
    } else if (item->type() == DocumentItemType) {
        emit openDocumentKeyring(recorditem::Stored<Document>(item, DocumentRecordRole));
    }
}

void MainPaneListWidget::itemSelectionChanged()
{
    const QListWidgetItem* item = getSelectedListWidgetItem();
    // A null item maps to type 0, which falls to the default branch together with any unknown type
    // and emits noItemSelected.
    switch (item ? item->type() : 0) {
    case FolderItemType:
        emit folderItemSelected(recorditem::Stored<Folder>(item, FolderRecordRole));
        break;
    case FolderKeyItemType:
        emit folderKeyItemSelected(recorditem::Stored<FolderKey>(item, FolderKeyRecordRole));
        break;
    case DocumentItemType:
        emit documentItemSelected(recorditem::Stored<Document>(item, DocumentRecordRole));
        break;
    case DocumentKeyItemType:
        emit documentKeyItemSelected(recorditem::Stored<DocumentKey>(item, DocumentKeyRecordRole));
        break;
    case GroupKeyItemType:
        emit groupKeyItemSelected(recorditem::Stored<GroupKey>(item, GroupKeyRecordRole));
        break;
    case UserItemType:
        emit userItemSelected(recorditem::Stored<User>(item, UserRecordRole));
        break;
    default:
        emit noItemSelected();
        break;
    }
}

void MainPaneListWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // A press on empty space clears the selection before the base class runs, so a right click
    // there leads contextMenuEvent to the owner's menu.
    if (!itemAt(position)) {
        clearSelection();
    }
    if (event->button() == Qt::LeftButton) {
        // Only left presses record where a drag would start; mouseMoveEvent measures from here.
        m_dragStartPosition = position;
    }
    AbstractMainPaneListWidget::mousePressEvent(event);
}

// Replaces the list's own handling: a move with the button held neither extends the selection nor starts the
// list's drag.
void MainPaneListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Without the left button held, the move is dropped entirely, including the base class's
    // handling.
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint distance = event->position().toPoint() - m_dragStartPosition;
    // The test is strictly greater than the start distance: with a start distance of 10, a move of
    // 6 right and 5 down (11) starts a drag, while 5 and 5 (10) does not.
    if (distance.manhattanLength() > QApplication::startDragDistance()) {
        performDrag();
    }
}

void MainPaneListWidget::performDrag()
{
    // The drag carries the current item rather than the item under the press point; only folders
    // and documents can be dragged.
    const QListWidgetItem* item = currentItem();
    if (!item) {
        return;
    }
    std::unique_ptr<QMimeData> data;
    QPixmap pixmap;
    if (item->type() == FolderItemType) {
        data = RecordMimeData::fromFolder(recorditem::Stored<Folder>(item, FolderRecordRole));
        pixmap = QPixmap(QString::fromLatin1(FOLDER_ICON));
    } else if (item->type() == DocumentItemType) {
        data = RecordMimeData::fromDocument(recorditem::Stored<Document>(item, DocumentRecordRole));
        pixmap = QPixmap(QString::fromLatin1(DOCUMENT_ICON));
    } else {
        return;
    }
    // Qt deletes the drag once it has ended; the drag owns the data.
    auto* drag = new QDrag(this);
    drag->setMimeData(data.release());
    drag->setPixmap(pixmap);
    // Only a move is offered, which matches what offersRecord and dropRecord accept; exec returns
    // once the drag has ended.
    drag->exec(Qt::MoveAction);
}

void MainPaneListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // With no selection the owner's menu appears; with one visible selected item, that item's
    // menu; otherwise none.
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        showOwnerMenu(event->globalPos());
    } else if (selected.size() == 1 && !selected.first()->isHidden()) {
        showItemMenu(selected.first(), event->globalPos());
    }
}

void MainPaneListWidget::showOwnerMenu(const QPoint& globalPosition)
{
    // If the widget that owns the pane does not implement IDocumentBrowser, no menu appears.
    const auto* browser = dynamic_cast<const IDocumentBrowser*>(m_parent);
    if (!browser) {
        return;
    }
    // Null and disabled actions are dropped alike, and when none is left no empty menu is shown.
    const auto enabled = [](QAction* action) { return action && action->isEnabled() ? action : nullptr; };
    QAction* paste = enabled(browser->pasteItemAction());
    QAction* newFolder = enabled(browser->newFolderAction());
    QAction* newDocument = enabled(browser->newDocumentAction());
    if (!paste && !newFolder && !newDocument) {
        return;
    }
    QMenu menu(this);
    // The separator follows only Paste, splitting it from the two New entries.
    if (paste) {
        menu.addAction(paste);
        menu.addSeparator();
    }
    if (newFolder) {
        menu.addAction(newFolder);
    }
    if (newDocument) {
        menu.addAction(newDocument);
    }
    // The chosen entry triggers the window's action itself.
    menu.exec(globalPosition);
}

void MainPaneListWidget::showItemMenu(QListWidgetItem* item, const QPoint& globalPosition)
{
    // Enabled again before each showing, since the same actions serve every item's menu.
    for (QAction* action : { m_openAction, m_deleteAction, m_renameAction, m_redescribeAction, m_openKeyringAction }) {
        action->setEnabled(true);
    }
    // A key item keeps its stored key when a later add makes it usable, so a selected key item may still deny
    // viewing. Its only entry, Open, is then left out, and with it the whole menu: hiding or disabling the shared
    // Open action would carry over to the next item's menu, and an empty popup offers nothing.

    QMenu menu(this);
    switch (item->type()) {
    case FolderItemType:
        AddTagged(menu, m_openAction, OpenFolderTag);
        menu.addSeparator();
        AddTagged(menu, m_deleteAction, DeleteFolderTag);
        menu.addSeparator();
        AddTagged(menu, m_renameAction, RenameFolderTag);
        AddTagged(menu, m_redescribeAction, RedescribeFolderTag);
        menu.addSeparator();
        AddTagged(menu, m_openKeyringAction, OpenFolderKeyringTag);
        break;
    case DocumentItemType:
        AddTagged(menu, m_openAction, OpenDocumentTag);
        menu.addSeparator();
        AddTagged(menu, m_copyAction, CopyDocumentTag);
        menu.addSeparator();
        AddTagged(menu, m_deleteAction, DeleteDocumentTag);
        menu.addSeparator();
        AddTagged(menu, m_renameAction, RenameDocumentTag);
        AddTagged(menu, m_redescribeAction, RedescribeDocumentTag);
        menu.addSeparator();
        AddTagged(menu, m_openKeyringAction, OpenDocumentKeyringTag);
        break;
    case FolderKeyItemType: {
        const FolderKey key = recorditem::Stored<FolderKey>(item, FolderKeyRecordRole);
        if (!FolderKeyReader(key).permission(FolderKeyProxy::PermissionViewFolderContents)) {
            return;
        }
        AddTagged(menu, m_openAction, OpenFolderKeyTag);
        break;
    }
    case DocumentKeyItemType: {
        const DocumentKey key = recorditem::Stored<DocumentKey>(item, DocumentKeyRecordRole);
        if (!DocumentKeyReader(key).permission(DocumentKeyProxy::PermissionViewDocumentContents)) {
            return;
        }
        AddTagged(menu, m_openAction, OpenDocumentKeyTag);
        break;
    }
    case GroupKeyItemType:
        AddTagged(menu, m_openAction, OpenGroupKeyTag);
        break;
    case UserItemType:
        AddTagged(menu, m_openAction, OpenUserTag);
        break;
    default:
        return;
    }
    // Runs the menu modally and returns the chosen action, or null when the menu is dismissed.
    const QAction* chosen = menu.exec(globalPosition);
    if (!chosen) {
        return;
    }
    // The tag read back picks the routine; each routine then checks the item's type again.
    switch (chosen->data().toInt()) {
    case DeleteDocumentTag:
    case DeleteFolderTag:
        deleteItem(item);
        break;
    case OpenDocumentKeyringTag:
    case OpenFolderKeyringTag:
        openItemKeyring(item);
        break;
    case OpenUserTag:
    case OpenGroupKeyTag:
    case OpenFolderTag:
    case OpenFolderKeyTag:
    case OpenDocumentTag:
    case OpenDocumentKeyTag:
        openItem(item);
        break;
    case RedescribeFolderTag:
    case RedescribeDocumentTag:
        redescribeItem(item);
        break;
    case RenameFolderTag:
    case RenameDocumentTag:
        renameItem(item);
        break;
    case CopyDocumentTag:
        copyItem(item);
        break;
    default:
        break;
    }
}

bool MainPaneListWidget::offersRecord(const QMimeData* data, Qt::DropAction action) const
{
    // Only the move of a document or folder record is accepted; copies and links, and any other
    // data, are refused.
    return data && (RecordMimeData::hasDocument(*data) || RecordMimeData::hasFolder(*data)) && action == Qt::MoveAction;
}

// The feedback while entering and moving does not know the drag's source; the drop itself checks it.
void MainPaneListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (offersRecord(event->mimeData(), event->proposedAction())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainPaneListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Hovering over an item that is not a folder is refused, since a record can only go into a
    // folder or onto empty space.
    const QListWidgetItem* target = itemAt(event->position().toPoint());
    if (offersRecord(event->mimeData(), event->proposedAction()) && (!target || target->type() == FolderItemType)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainPaneListWidget::dropEvent(QDropEvent* event)
{
    // Null data is refused before dropRecord reads it.
    if (event->mimeData()
        && dropRecord(*event->mimeData(), event->proposedAction(), event->position().toPoint(), event->source())) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Returns true only when a move signal was emitted; dropEvent then accepts the drop.
bool MainPaneListWidget::dropRecord(
    const QMimeData& data, Qt::DropAction action, const QPoint& position, const QObject* source)
{
    // Only the main panes of this application drag these formats; a drag from elsewhere has no source here.
    const auto* sourceList = qobject_cast<const QListWidget*>(source);
    if (!sourceList || action != Qt::MoveAction) {
        return false;
    }
    const QListWidgetItem* target = itemAt(position);
    // Empty space of the pane the record came from is where it already is.
    if (!target && sourceList == this) {
        return false;
    }
    // Document data is checked before folder data, so data that carries both is handled as a
    // document.
    if (RecordMimeData::hasDocument(data)) {
        Document document;
        if (!RecordMimeData::readDocument(data, document)) {
            qCritical("document.ParseFromString() error!");
            return false;
        }
        // A record dropped onto a key, a user or a document is refused.
        if (target && target->type() != FolderItemType) {
            return false;
        }
        if (target) {
            // Dropped onto a folder, the document goes to that folder; dropped onto empty space of
            // another pane, the signal is sent without a folder id.
            emit moveDocument(document, FolderId(target));
        } else {
            emit moveDocument(document);
        }
        return true;
    }
    if (RecordMimeData::hasFolder(data)) {
        Folder folder;
        if (!RecordMimeData::readFolder(data, folder)) {
            qCritical("folder.ParseFromString() error!");
            return false;
        }
        if (target && target->type() != FolderItemType) {
            return false;
        }
        // A folder cannot be moved into itself.
        if (target && FolderId(target) == folder.folder_id()) {
            return false;
        }
        if (target) {
            // As with documents, the target folder's id is passed when there is one and left out
            // for empty space.
            emit moveFolder(folder, FolderId(target));
        } else {
            emit moveFolder(folder);
        }
        return true;
    }
    return false;
}
