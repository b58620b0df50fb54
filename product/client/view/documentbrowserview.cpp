/*
 * Builds the document browser window and routes its traffic. The window creates ten actions,
 * places them in its menus and toolbar, and connects the side pane and main pane so that their
 * selections and open requests reach this window's slots. Each selection slot sets the actions
 * through one table of enabling rules. Each open slot empties the main pane and emits serialized
 * select requests through deliverRequest. receiveReply passes this window's own successful replies
 * to the select handlers, which emit one pane signal per record. The m_sending counter, raised by
 * SendingScope, decides which replies count as the window's own.
 */
#include "product/client/view/documentbrowserview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/proxy/folderkeyopener.h"
#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/groupkeyreader.h"
#include "library/gui/itemtype.h"
#include "library/gui/linguist.h"
#include "library/gui/recorditem.h"
#include "library/gui/sharedicon.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/buscodes.h"
#include "product/client/view/recordmimedata.h"
#include "product/client/view/sessionduration.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "schema/selectgroupkeyreply3.pb.h"
#include "schema/selectgroupkeyrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>

#include <algorithm>

namespace {

using brv::data::Document;
using brv::data::DocumentKey;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;

// The selects whose replies fill the main pane, with the minor opcodes that tag them as the browser's own.
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
constexpr common::Opcode SELECT_DOCUMENT = 41;
constexpr common::Opcode SELECT_FOLDER_KEY = 43;
constexpr common::Opcode SELECT_FOLDER = 44;
constexpr common::Opcode SELECT_GROUP_KEY = 45;
constexpr common::Opcode SELECT_USER = 54;
// A reply handler accepts a reply only when its minor opcode equals the one sent here. A reply to
// the same select carrying any other minor falls through to processOperationReply.
constexpr common::Opcode LIST_FOLDER_MINOR = -38;
constexpr common::Opcode LIST_FOLDER_KEYS_MINOR = -6;
constexpr common::Opcode LIST_DOCUMENT_KEYS_MINOR = -5;

// These defaults are passed to restoreWidgetGeometrySettings together with the settings key.
constexpr char WINDOW_ICON[] = ":icons/32x32/folder_document.png";
const QSize DEFAULT_SIZE(640, 480);
const QPoint DEFAULT_POSITION(64, 48);

// The texts and icons of the ten actions, in the order of DocumentBrowserView::Action. The tool tips are rich
// texts: the title, then the status tip in small type.
struct ActionText
{
    const char* text;
    // A null icon makes initializeActions use the addAction overload without an icon, as Open
    // does.
    const char* icon;
    const char* statusTip;
    // A null tool tip leaves the action's default tool tip in place.
    const char* toolTip;
};
// initializeActions reads this array by index, so its rows must stay in the same order as the
// Action enum.
const ActionText ACTION_TEXTS[DocumentBrowserView::ACTION_COUNT] = {
    { "NewFolder", ":icons/32x32/folder_add.png", "NewFolderStatusTip", "NewFolderToolTip" },
    { "NewDocument", ":icons/32x32/document_empty_add.png", "NewDocumentStatusTip", "NewDocumentToolTip" },
    { "OpenItem", nullptr, "OpenItemStatusTip", nullptr },
    { "CopyItem", ":icons/32x32/copy.png", "CopyItemStatusTip", "CopyItemToolTip" },
    { "PasteItem", ":icons/32x32/clipboard_paste.png", "PasteItemStatusTip", "PasteItemToolTip" },
    { "DeleteItem", ":icons/32x32/folder_document_delete.png", "DeleteItemStatusTip", "DeleteItemToolTip" },
    { "RenameItem", ":icons/32x32/text_field.png", "RenameItemStatusTip", "RenameItemToolTip" },
    { "RedescribeItem", ":icons/32x32/tool_tip.png", "RedescribeItemStatusTip", "RedescribeItemToolTip" },
    { "OpenItemKeyring", ":icons/32x32/keys.png", "OpenItemKeyringStatusTip", "OpenItemKeyringToolTip" },
    { "FolderDocumentSearchItem", ":icons/32x32/magnifying_glass.png", "FolderDocumentSearchStatusTip",
        "FolderDocumentSearchToolTip" },
};

// Reads the registry on each call, so the id always follows the user that is currently stored.
int LoggedOnUserId()
{
    return RegistrySingleton::instance()->getUser().user_id();
}

} // namespace

// Counts the sends in progress rather than setting a flag, so a nested scope inside another send
// leaves the count above zero until the outer scope ends. Copying is deleted so that one scope
// cannot decrement the count twice.
class DocumentBrowserView::SendingScope
{
public:
    explicit SendingScope(DocumentBrowserView& window)
        : m_window(window)
    {
        ++m_window.m_sending;
    }
    ~SendingScope() { --m_window.m_sending; }
    SendingScope(const SendingScope&) = delete;
    SendingScope& operator=(const SendingScope&) = delete;

private:
    DocumentBrowserView& m_window;
};

// The initializers use m_fileMenu and m_helpMenu from the base class. initializeActions must run
// first because every later step reads m_actions, and initializeMenus inserts separators next to
// actions that must already be in the menus.
DocumentBrowserView::DocumentBrowserView(QWidget* parent)
    : AbstractBrowserView(parent)
    , m_newMenu(m_fileMenu->addMenu(Linguist::tr("New")))
    , m_closeAction(addAction(this, m_fileMenu, Linguist::tr("Close"), tr("CloseStatusTip")))
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
    , m_sessionDuration(std::make_unique<SessionDuration>(this))
{
    initializeActions();
    initializeWindow();
    initializeConnections();
    initializeMenus();
    initializeStandardToolBar();
}

// Stores the geometry under the same class key that initializeWindow restores from.
DocumentBrowserView::~DocumentBrowserView()
{
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

void DocumentBrowserView::initializeActions()
{
    // Every action starts disabled, and only the selection and open slots turn actions on.
    for (int index = 0; index < ACTION_COUNT; ++index) {
        const ActionText& text = ACTION_TEXTS[index];
        QAction* action = text.icon ? addAction(this, sharedicon::Icon(text.icon), tr(text.text), tr(text.statusTip))
                                    : addAction(this, tr(text.text), tr(text.statusTip));
        if (text.toolTip) {
            action->setToolTip(tr(text.toolTip));
        }
        action->setEnabled(false);
        m_actions[index] = action;
    }
    m_newMenu->addAction(m_actions[NewFolderAction]);
    m_newMenu->addAction(m_actions[NewDocumentAction]);
    // Inserting before Close puts Open directly above it in the File menu.
    m_fileMenu->insertAction(m_closeAction, m_actions[OpenAction]);
    for (Action action :
        { CopyAction, PasteAction, DeleteAction, RenameAction, RedescribeAction, OpenKeyringAction, SearchAction }) {
        m_editMenu->addAction(m_actions[action]);
    }

    // qOverload selects the main pane's parameterless overloads. Only the item actions are routed
    // to the main pane here.
    connect(m_actions[OpenAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::openItem));
    connect(m_actions[CopyAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::copyItem));
    connect(m_actions[DeleteAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::deleteItem));
    connect(m_actions[RenameAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::renameItem));
    connect(
        m_actions[RedescribeAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::redescribeItem));
    connect(m_actions[OpenKeyringAction], &QAction::triggered, m_mainPane,
        qOverload<>(&MainPaneListWidget::openItemKeyring));
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this, &AbstractViewWindow::helpAbout);
}

void DocumentBrowserView::initializeWindow()
{
    setWindowCaption(
        tr("DocumentBrowserWindowTitle"), QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(sharedicon::Icon(WINDOW_ICON));
    // Keeps the Paste action in step with whatever the clipboard holds, through clipboardChanged.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &DocumentBrowserView::clipboardChanged);

    using P = MainPaneListWidget;
    using V = DocumentBrowserView;
    // The reply handlers emit these signals, and the panes build the list items.
    connect(this, &V::addFolderItem, m_mainPane, &P::addFolderItem);
    connect(this, &V::renameFolderItem, m_mainPane, &P::renameFolderItem);
    connect(this, &V::redescribeFolderItem, m_mainPane, &P::redescribeFolderItem);
    connect(this, &V::removeFolderItem, m_mainPane, &P::removeFolderItem);
    connect(this, &V::addDocumentItem, m_mainPane, &P::addDocumentItem);
    connect(this, &V::updateDocumentItem, m_mainPane, &P::updateDocumentItem);
    connect(this, &V::removeDocumentItem, m_mainPane, &P::removeDocumentItem);
    connect(this, &V::addGroupKeyItem, m_mainPane, &P::addGroupKeyItem);
    connect(this, &V::addUserItem, m_mainPane, &P::addUserItem);
    connect(this, &V::addFolderKeyItem, m_mainPane, &P::addFolderKeyItem);
    connect(this, &V::addDocumentKeyItem, m_mainPane, &P::addDocumentKeyItem);
    connect(this, &V::updateDocumentKeyItem, m_mainPane, &P::updateDocumentKeyItem);
    connect(this, &V::addFolderKeyShortcutItem, m_sidePane, &SidePaneListWidget::addFolderKeyShortcutItem);
    connect(this, &V::updateFolderKeyShortcutItem, m_sidePane, &SidePaneListWidget::updateFolderKeyShortcutItem);

    // Restoring runs last, after all panes and connections exist.
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DEFAULT_SIZE, DEFAULT_POSITION);
}

void DocumentBrowserView::initializeConnections()
{
    using S = SidePaneListWidget;
    using P = MainPaneListWidget;
    using V = DocumentBrowserView;
    // The side pane and the main pane feed the same slots, so both share one set of enabling rules
    // and one way of opening items.
    connect(m_sidePane, &S::folderShortcutItemSelected, this, &V::folderShortcutItemSelected);
    connect(m_sidePane, &S::folderKeyShortcutItemSelected, this, &V::folderKeyShortcutItemSelected);
    connect(m_sidePane, &S::groupKeyItemSelected, this, &V::groupKeyItemSelected);
    connect(m_sidePane, &S::userItemSelected, this, &V::userItemSelected);
    connect(m_sidePane, &S::openHomeFolder, this, &V::openHomeFolder);
    connect(m_sidePane, &S::openHomeGroups, this, &V::openHomeGroups);
    connect(m_sidePane, &S::openGroupKey, this, &V::openGroupKey);
    connect(m_sidePane, &S::openFolder, this, &V::openFolder);
    connect(m_sidePane, &S::openUser, this, &V::openUser);
    connect(m_sidePane, &S::openFolderKey, this, &V::openFolderKey);

    connect(m_mainPane, &P::noItemSelected, this, &V::noItemSelected);
    connect(m_mainPane, &P::folderItemSelected, this, &V::folderItemSelected);
    connect(m_mainPane, &P::documentItemSelected, this, &V::documentItemSelected);
    connect(m_mainPane, &P::groupKeyItemSelected, this, &V::groupKeyItemSelected);
    connect(m_mainPane, &P::userItemSelected, this, &V::userItemSelected);
    connect(m_mainPane, &P::folderKeyItemSelected, this, &V::folderKeyItemSelected);
    connect(m_mainPane, &P::documentKeyItemSelected, this, &V::documentKeyItemSelected);
    connect(m_mainPane, &P::openFolder, this, &V::openFolder);
    connect(m_mainPane, &P::openGroupKey, this, &V::openGroupKey);
    connect(m_mainPane, &P::openUser, this, &V::openUser);
    connect(m_mainPane, &P::openFolderKey, this, &V::openFolderKey);

    // The main pane asks the side pane for shortcuts directly, without passing through this
    // window.
    connect(m_mainPane, &P::addFolderShortcutItem, m_sidePane, &S::addFolderShortcutItem);
    connect(m_mainPane, &P::addGroupKeyShortcutItem, m_sidePane, &S::addGroupKeyShortcutItem);
    connect(m_mainPane, &P::addUserShortcutItem, m_sidePane, &S::addUserShortcutItem);
    connect(m_mainPane, &P::addFolderKeyShortcutItem, m_sidePane, &S::addFolderKeyShortcutItem);
    connect(m_mainPane, &P::renameFolderShortcutItem, m_sidePane, &S::renameFolderShortcutItem);
    connect(m_mainPane, &P::redescribeFolderShortcutItem, m_sidePane, &S::redescribeFolderShortcutItem);
    connect(m_mainPane, &P::removeFolderShortcutItem, m_sidePane, &S::removeFolderShortcutItem);
}

void DocumentBrowserView::initializeMenus()
{
    for (Action action : { NewFolderAction, NewDocumentAction }) {
        m_actions[action]->setIconVisibleInMenu(true);
    }
    // insertSeparator places a line above the given action, so Open and Close each get a separator
    // above them.
    m_fileMenu->insertSeparator(m_actions[OpenAction]);
    m_fileMenu->insertSeparator(m_closeAction);
    for (Action action :
        { CopyAction, PasteAction, DeleteAction, RenameAction, RedescribeAction, OpenKeyringAction, SearchAction }) {
        m_actions[action]->setIconVisibleInMenu(true);
    }
    // This yields the groups Copy and Paste, then Delete, then Rename and Redescribe, then
    // Keyring, then Search. The toolbar order below uses the same groups.
    for (Action action : { DeleteAction, RenameAction, OpenKeyringAction, SearchAction }) {
        m_editMenu->insertSeparator(m_actions[action]);
    }
    // The base window's View and Tools menus have no entries here, so both are hidden.
    m_viewMenuAction->setVisible(false);
    m_toolsMenuAction->setVisible(false);
}

void DocumentBrowserView::initializeStandardToolBar()
{
    // The base class creates m_standardToolBar, and these actions are appended after its own
    // entries.
    AbstractViewWindow::initializeStandardToolBar();
    const Action order[] = { NewFolderAction, NewDocumentAction, ACTION_COUNT, CopyAction, PasteAction, ACTION_COUNT,
        DeleteAction, ACTION_COUNT, RenameAction, RedescribeAction, ACTION_COUNT, OpenKeyringAction, ACTION_COUNT,
        SearchAction };
    // ACTION_COUNT stands for a separator.
    for (Action action : order) {
        if (action == ACTION_COUNT) {
            m_standardToolBar->addSeparator();
        } else {
            m_standardToolBar->addAction(m_actions[action]);
        }
    }
}

QAction* DocumentBrowserView::pasteItemAction() const
{
    return m_actions[PasteAction];
}

QAction* DocumentBrowserView::newFolderAction() const
{
    return m_actions[NewFolderAction];
}

QAction* DocumentBrowserView::newDocumentAction() const
{
    return m_actions[NewDocumentAction];
}

// Looks only at the side pane. The method returns false and leaves folderId untouched when nothing
// is selected there or the selection is neither the home folder nor a folder. Otherwise it reads
// the id from the Folder stored in the item.
bool DocumentBrowserView::currentFolderId(int& folderId) const
{
    const QListWidgetItem* item = m_sidePane->getSelectedListWidgetItem();
    if (!item || (item->type() != HomeFolderItemType && item->type() != FolderItemType)) {
        return false;
    }
    folderId = recorditem::Stored<Folder>(item, FolderRecordRole).folder_id();
    return true;
}

bool DocumentBrowserView::clipboardHoldsDocument() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // When the clipboard has no mime data, this returns false and does not inspect anything.
    return data && RecordMimeData::hasDocument(*data);
}

// enabling has one entry per Action, in enum order. Keep leaves an action as the previous slot set
// it. Clip follows the clipboard. Search needs a non-null folderKey that grants the
// search-folder-contents permission, so passing no key disables it.
void DocumentBrowserView::setActionsEnabled(const Enabling& enabling, const FolderKey* folderKey)
{
    for (int index = 0; index < ACTION_COUNT; ++index) {
        switch (enabling[index]) {
        case Enable::On:
            m_actions[index]->setEnabled(true);
            break;
        case Enable::Off:
            m_actions[index]->setEnabled(false);
            break;
        case Enable::Keep:
            break;
        case Enable::Clip:
            m_actions[index]->setEnabled(clipboardHoldsDocument());
            break;
        case Enable::Search:
            m_actions[index]->setEnabled(
                folderKey && FolderKeyReader(*folderKey).permission(FolderKeyProxy::PermissionSearchFolderContents));
            break;
        }
    }
}

// The enabling rules of the selection slots, one row an event, in the order of Action: new folder, new document,
// open, copy, paste, delete, rename, redescribe, open keyring, search.
void DocumentBrowserView::folderItemSelected(const Folder&)
{
    using enum Enable;
    setActionsEnabled({ On, On, On, Off, Off, On, On, On, On, Off });
}

void DocumentBrowserView::documentItemSelected(const Document&)
{
    using enum Enable;
    // New folder and new document keep the state set when the folder was opened, because a
    // document selection stays inside that folder.
    setActionsEnabled({ Keep, Keep, On, On, Off, On, On, On, On, Off });
}

void DocumentBrowserView::folderKeyItemSelected(const FolderKey& folderKey)
{
    using enum Enable;
    // Only Open and, when the key permits it, Search are available for a folder key.
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Search }, &folderKey);
}

void DocumentBrowserView::groupKeyItemSelected(const GroupKey&)
{
    using enum Enable;
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Off });
}

void DocumentBrowserView::userItemSelected(const User&)
{
    using enum Enable;
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Off });
}

void DocumentBrowserView::documentKeyItemSelected(const DocumentKey&)
{
    using enum Enable;
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Off });
}

void DocumentBrowserView::folderShortcutItemSelected(const Folder&)
{
    using enum Enable;
    // A folder shortcut is a target, not an item: new items and Search are allowed, and Paste is
    // allowed only while the clipboard holds a document.
    setActionsEnabled({ On, On, Off, Off, Clip, Off, Off, Off, Off, On });
}

void DocumentBrowserView::folderKeyShortcutItemSelected(const FolderKey& folderKey)
{
    using enum Enable;
    setActionsEnabled({ Off, Off, Off, Off, Off, Off, Off, Off, Off, Search }, &folderKey);
}

void DocumentBrowserView::noItemSelected()
{
    using enum Enable;
    // folderId serves only to test the side selection. For example, with the home folder selected
    // in the side pane, Paste follows the clipboard and Search is on. With a group selected,
    // everything apart from the two new actions goes off.
    int folderId = 0;
    if (currentFolderId(folderId)) {
        setActionsEnabled({ Keep, Keep, Off, Off, Clip, Off, Off, Off, Off, On });
    } else {
        setActionsEnabled({ Keep, Keep, Off, Off, Off, Off, Off, Off, Off, Off });
    }
}

void DocumentBrowserView::clipboardChanged(QClipboard::Mode mode)
{
    // Only the ordinary clipboard can fill Paste, so changes to the selection buffer are ignored.
    if (mode == QClipboard::Clipboard) {
        m_actions[PasteAction]->setEnabled(clipboardHoldsDocument());
    }
}

bool DocumentBrowserView::send(
    common::Opcode majorOpcode, common::Opcode minorOpcode, const google::protobuf::MessageLite& request)
{
    // If serialization fails, the method returns false without emitting anything and without
    // touching m_sending.
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    // The scope covers only the emit. A reply therefore counts as this window's own only if
    // receiveReply runs while deliverRequest is still being emitted.
    const SendingScope sending(*this);
    emit deliverRequest(majorOpcode, minorOpcode, bytes);
    return true;
}

void DocumentBrowserView::reset()
{
    // Each open path calls this before sending, so a pane never mixes the contents of two opened
    // items.
    m_sessionDuration->reset();
    // Hidden while it is emptied, so that it does not lay out and paint each removal.
    m_mainPane->hide();
    m_mainPane->clear();
    m_mainPane->show();
}

// The folder select and the document select carry the same minor opcode, and each handler accepts
// only its own major opcode.
void DocumentBrowserView::openFolder(const Folder& folder)
{
    reset();
    brv::data::SelectFolderRequest folders;
    folders.set_folder_parent_id(folder.folder_id());
    send(SELECT_FOLDER, LIST_FOLDER_MINOR, folders);
    // The folders are listed before the documents are asked for, so they come first.
    brv::data::SelectDocumentRequest documents;
    documents.set_document_folder_id(folder.folder_id());
    send(SELECT_DOCUMENT, LIST_FOLDER_MINOR, documents);
}

void DocumentBrowserView::openHomeFolder()
{
    Folder home;
    // Only the id is set, because openFolder reads nothing else from the folder.
    home.set_folder_id(RegistrySingleton::instance()->getUser().user_folder_id());
    openFolder(home);
    using enum Enable;
    // This runs after openFolder has already applied its own rules. Copy, Paste and Search stay as
    // they were, and the new actions are on because the home folder accepts new items.
    setActionsEnabled({ On, On, Off, Keep, Keep, Off, Off, Off, Off, Keep });
}

void DocumentBrowserView::openHomeGroups()
{
    reset();
    brv::data::SelectGroupKeyRequest request;
    request.set_group_key_user_id(LoggedOnUserId());
    // Group keys use the default minor, which selectGroupKeyReplyHandler expects.
    send(SELECT_GROUP_KEY, common::opcode::DEFAULT_MINOR, request);
    using enum Enable;
    // Group listings take no new items.
    setActionsEnabled({ Off, Off, Off, Keep, Keep, Off, Off, Off, Off, Keep });
}

void DocumentBrowserView::openGroupKey(const GroupKey& groupKey)
{
    reset();
    brv::data::SelectUserRequest request;
    // The group id comes from the key through GroupKeyReader.
    request.set_user_group_id(GroupKeyReader(groupKey).groupId());
    send(SELECT_USER, common::opcode::DEFAULT_MINOR, request);
}

// Lists only the document keys held by the logged-on user inside folderId. openUser and
// openFolderKey both use it after their folder-level step.
void DocumentBrowserView::listKeysIn(int folderId)
{
    brv::data::SelectDocumentKeyRequest request;
    request.set_document_key_user_id(LoggedOnUserId());
    request.set_document_folder_id(folderId);
    send(SELECT_DOCUMENT_KEY, LIST_DOCUMENT_KEYS_MINOR, request);
}

void DocumentBrowserView::openUser(const User& user)
{
    reset();
    // The keys that the logged-on user holds to the folders and documents in the other user's home folder.
    brv::data::SelectFolderKeyRequest request;
    request.set_folder_key_user_id(LoggedOnUserId());
    request.set_folder_parent_id(user.user_folder_id());
    send(SELECT_FOLDER_KEY, LIST_FOLDER_KEYS_MINOR, request);
    // Sent after the folder keys, so document keys follow them in the pane.
    listKeysIn(user.user_folder_id());
}

void DocumentBrowserView::openFolderKey(const FolderKey& folderKey)
{
    reset();
    const FolderKeyReader reader(folderKey);
    // This stays false if the opener fails, so the early return below applies.
    bool opened = false;
    {
        // The opener sends the folder's keys through this window.
        const SendingScope sending(*this);
        // The scope keeps m_sending above zero while the opener sends, so its replies count as
        // this window's own.
        opened = FolderKeyOpener(folderKey).open(this, FolderKeyOpener::DocumentBrowser);
    }
    // On failure the pane stays empty, the session duration stays reset, and the actions keep
    // their previous state.
    if (!opened) {
        return;
    }
    listKeysIn(reader.folderId());
    // A negative duration is no limit, not a huge one.
    m_sessionDuration->initializeStatus(static_cast<unsigned>(std::max(0, reader.sessionDuration())));
    using enum Enable;
    // Only Search is decided here, from the key's permission. All the other actions keep their
    // previous state.
    setActionsEnabled({ Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Search }, &folderKey);
}

// This window takes requests through no path of its own, so incoming requests are dropped.
void DocumentBrowserView::receiveRequest(const common::Opcode, const common::Opcode, const std::string&) { }

void DocumentBrowserView::receiveEvent(
    const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event)
{
    // Only clock ticks matter here; the session duration counts down from them.
    if (majorEvcode == common::evcode::CLOCK_TICK) {
        m_sessionDuration->timeoutEventHandler(minorEvcode, event);
    }
}

void DocumentBrowserView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // Only the replies of this window's own selects fill its pane; every browser sees every reply.
    const bool own = m_sending > 0 && majorErcode == common::ercode::SUCCESS && minorErcode == common::ercode::SUCCESS;
    // taken stays false for failed replies, replies arriving outside a send, unexpected minors,
    // unparsable replies and other opcodes. For example, a successful SELECT_FOLDER with
    // LIST_FOLDER_MINOR during a send emits addFolderItem for each folder and sets taken to true.
    bool taken = false;
    switch (majorOpcode) {
    case SELECT_DOCUMENT_KEY:
        taken = own && selectDocumentKeyReplyHandler(minorOpcode, reply);
        break;
    case SELECT_DOCUMENT:
        taken = own && selectDocumentReplyHandler(minorOpcode, reply);
        break;
    case SELECT_FOLDER_KEY:
        taken = own && selectFolderKeyReplyHandler(minorOpcode, reply);
        break;
    case SELECT_FOLDER:
        taken = own && selectFolderReplyHandler(minorOpcode, reply);
        break;
    case SELECT_GROUP_KEY:
        taken = own && selectGroupKeyReplyHandler(minorOpcode, reply);
        break;
    case SELECT_USER:
        taken = own && selectUserReplyHandler(minorOpcode, reply);
        break;
    default:
        break;
    }
    if (!taken) {
        processOperationReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    }
}

// Replies that were not taken end here and are dropped.
void DocumentBrowserView::processOperationReply(const common::Opcode, const common::Opcode, const std::string&,
    const common::Ercode, const common::Ercode, const std::string&)
{ }

namespace {

// Parses a select reply and emits one signal for each record of its list.
template <typename Reply, typename Records, typename Emit>
bool FillFrom(const std::string& bytes, Records (Reply::*records)() const, Emit emitRecord)
{
    // Parse failure returns false, so the caller passes the reply on to processOperationReply. An
    // empty list parses, emits nothing and returns true.
    Reply reply;
    if (!reply.ParseFromString(bytes)) {
        return false;
    }
    // records is a member-function pointer to the reply's repeated field, so one template serves
    // all six reply types.
    for (const auto& record : (reply.*records)()) {
        emitRecord(record);
    }
    return true;
}

} // namespace

bool DocumentBrowserView::selectFolderReplyHandler(const common::Opcode minorOpcode, const std::string& reply)
{
    // The && short-circuits, so a reply with the wrong minor is never parsed.
    return minorOpcode == LIST_FOLDER_MINOR
        && FillFrom(
            reply, &brv::data::SelectFolderReply::folder, [this](const Folder& folder) { emit addFolderItem(folder); });
}

bool DocumentBrowserView::selectDocumentReplyHandler(const common::Opcode minorOpcode, const std::string& reply)
{
    return minorOpcode == LIST_FOLDER_MINOR
        && FillFrom(reply, &brv::data::SelectDocumentReply::document,
            [this](const Document& document) { emit addDocumentItem(document); });
}

bool DocumentBrowserView::selectFolderKeyReplyHandler(const common::Opcode minorOpcode, const std::string& reply)
{
    return minorOpcode == LIST_FOLDER_KEYS_MINOR
        && FillFrom(reply, &brv::data::SelectFolderKeyReply::folder_key, [this](const FolderKey& folderKey) {
               emit addFolderKeyItem(folderKey);
               emit updateFolderKeyShortcutItem(folderKey);
           });
}

bool DocumentBrowserView::selectDocumentKeyReplyHandler(const common::Opcode minorOpcode, const std::string& reply)
{
    return minorOpcode == LIST_DOCUMENT_KEYS_MINOR
        && FillFrom(reply, &brv::data::SelectDocumentKeyReply::document_key,
            [this](const DocumentKey& documentKey) { emit addDocumentKeyItem(documentKey); });
}

bool DocumentBrowserView::selectGroupKeyReplyHandler(const common::Opcode minorOpcode, const std::string& reply)
{
    // Both the group key select and the user select are sent with the default minor.
    return minorOpcode == common::opcode::DEFAULT_MINOR
        && FillFrom(reply, &brv::data::SelectGroupKeyReply::group_key,
            [this](const GroupKey& groupKey) { emit addGroupKeyItem(groupKey); });
}

bool DocumentBrowserView::selectUserReplyHandler(const common::Opcode minorOpcode, const std::string& reply)
{
    return minorOpcode == common::opcode::DEFAULT_MINOR
        && FillFrom(reply, &brv::data::SelectUserReply::user, [this](const User& user) { emit addUserItem(user); });
}
