/*
 * Shows one browser window: a side pane of shortcuts and a main pane listing a folder, the user's
 * groups, a group's users, or the keys reached through a user's folder or a folder key. Pane
 * signals reach slots that reset the pane and send selects through m_own; their replies are
 * handled during the send. receiveReply fills the pane only from this window's own listing replies
 * and hands every other reply to processOperationReply, so a change made in any browser updates
 * every browser. Changes go through sendChange, which tells the user when one was not made, and a
 * table of rows enables the ten actions for each selection.
 */
#include "product/client/view/document/documentbrowserview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/proxy/documentkeyopener.h"
#include "library/core/proxy/documentwriter.h"
#include "library/core/proxy/folderkeyopener.h"
#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/folderwriter.h"
#include "library/core/proxy/groupkeyreader.h"
#include "library/core/proxy/keyreader.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbid.h"
#include "library/gui/exchangewaiter.h"
#include "library/gui/itemtype.h"
#include "library/gui/linguist.h"
#include "library/gui/recorditem.h"
#include "library/gui/sharedicon.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/buscodes.h"
#include "product/client/dialog/createdocumentdialog.h"
#include "product/client/dialog/createfolderdialog.h"
#include "product/client/search/folderdocumentsearchdialog.h"
#include "product/client/search/folderkeydocumentsearchdialog.h"
#include "product/client/view/document/documentopenreply.h"
#include "product/client/view/document/sessionduration.h"
#include "product/client/view/shared/changeverdict.h"
#include "product/client/view/shared/recordmimedata.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/deletefolderreply3.pb.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/insertfolderreply3.pb.h"
#include "schema/insertfolderrequest3.pb.h"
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
#include "schema/sqlstate.h"
#include "schema/updatedocumentkeyrequest3.pb.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatefolderreply3.pb.h"
#include "schema/updatefolderrequest3.pb.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <boost/format.hpp>

#include <algorithm>
#include <cstdint>

namespace {

using brv::data::Document;
using brv::data::DocumentKey;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;

// The selects whose replies fill the main pane, with the minor opcodes that tag them as the browser's own.
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
// Each listing is recognized in listingReplyHandler by its major opcode together with its listing
// minor, never by the major opcode alone.
constexpr common::Opcode SELECT_DOCUMENT = 41;
constexpr common::Opcode SELECT_FOLDER_KEY = 43;
constexpr common::Opcode SELECT_FOLDER = 44;
constexpr common::Opcode SELECT_GROUP_KEY = 45;
constexpr common::Opcode SELECT_USER = 54;
// One minor tags both selects of openFolder, the folders and the documents; their majors tell the
// two replies apart.
constexpr common::Opcode LIST_FOLDER_MINOR = -38;
constexpr common::Opcode LIST_FOLDER_KEYS_MINOR = -6;
constexpr common::Opcode LIST_DOCUMENT_KEYS_MINOR = -5;
// The keyrings of a folder and of a document, and a document to edit.
constexpr common::Opcode FOLDER_KEYRING_MINOR = -37;
constexpr common::Opcode DOCUMENT_KEYRING_MINOR = -34;
// A document open: processOperationReply reads its reply only to drop the row of a document the
// server no longer has.
constexpr common::Opcode OPEN_DOCUMENT_MINOR = -35;

// The changes, with the minor opcodes that say which field of the record changes.
constexpr common::Opcode DELETE_DOCUMENT = 7;
constexpr common::Opcode DELETE_FOLDER = 10;
constexpr common::Opcode INSERT_DOCUMENT = 22;
constexpr common::Opcode INSERT_FOLDER = 25;
constexpr common::Opcode UPDATE_DOCUMENT_KEY = 56;
constexpr common::Opcode UPDATE_DOCUMENT = 57;
constexpr common::Opcode UPDATE_FOLDER = 60;
// The minor of UPDATE_FOLDER and UPDATE_DOCUMENT decides which item signal the reply handlers
// emit.
constexpr common::Opcode RENAME_FOLDER_MINOR = -49;
constexpr common::Opcode REDESCRIBE_FOLDER_MINOR = -46;
constexpr common::Opcode MOVE_FOLDER_MINOR = -23;
constexpr common::Opcode RENAME_DOCUMENT_MINOR = -48;
constexpr common::Opcode REDESCRIBE_DOCUMENT_MINOR = -45;
constexpr common::Opcode MOVE_DOCUMENT_MINOR = -22;
// Only an UPDATE_DOCUMENT_KEY reply with this minor updates a document key item; any other minor
// changes nothing here.
constexpr common::Opcode EMPHASIS_MINOR = -33;

// The longest name a pasted copy may get, in UTF-16 code units; a longer one is not pasted.
constexpr int MAX_PASTED_NAME_LENGTH = 63;
// Goes through tr before the arguments: %1 is the copied name, %2 the time stamp. Untranslated,
// "Plan" pasted at 14:03:09.250 gives "Plan - Copy (14:03:09.250)", 26 units; the fixed part is 22
// units, so a copied name over 41 units gives a name over the limit.
constexpr char PASTED_NAME_FORMAT[] = "%1 - Copy (%2)";
constexpr char EDIT_ICON[] = ":icons/32x32/edit.png";
constexpr char DELETE_FOLDER_ICON[] = ":icons/32x32/folder3_delete.png";
constexpr char DELETE_DOCUMENT_ICON[] = ":icons/32x32/document_empty_delete.png";

constexpr char WINDOW_ICON[] = ":icons/32x32/folder_document.png";
// The space around the text of the line that says a listing failed, in pixels.
constexpr int LISTING_NOTICE_MARGIN = 6;
// What that line says, by what was being opened.
constexpr char FOLDER_NOT_LISTED[] = "FolderNotListed";
constexpr char HOME_GROUPS_NOT_LISTED[] = "HomeGroupsNotListed";
constexpr char GROUP_USERS_NOT_LISTED[] = "GroupUsersNotListed";
constexpr char KEYS_NOT_LISTED[] = "KeysNotListed";
// What the line says when a folder key did not open its folder (a wrong passcode, an unmet condition).
constexpr char FOLDER_NOT_OPENED[] = "FolderNotOpened";
// What a change of this window came to when it was not made: no usable answer, a refusal, a refusal because what
// it changes is gone.
constexpr char CHANGE_NOT_CONFIRMED[] = "ChangeNotConfirmed";
constexpr char CHANGE_REFUSED[] = "ChangeRefused";
constexpr char CHANGE_REFUSED_GONE[] = "ChangeRefusedGone";
// The size and position handed to the geometry restore as its defaults.
const QSize DEFAULT_SIZE(640, 480);
const QPoint DEFAULT_POSITION(64, 48);

// The texts and icons of the ten actions, in the order of DocumentBrowserView::Action. The tool tips are rich
// texts: the title, then the status tip in small type.
struct ActionText
{
    const char* text;
    // A null icon makes initializeActions add the action without one.
    const char* icon;
    const char* statusTip;
    // A null tool tip leaves the action's own tip, which Qt takes from its text.
    const char* toolTip;
};
// Indexed by Action, so a row added here must be added to the enum at the same place, and
// ACTION_COUNT rises with it.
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

using registry::LoggedOnUserId;

// The document data that this process put on the clipboard last; it goes null once the clipboard lets it go.
// Paste takes only that: data of the same format from another program is not ours to trust.
QPointer<QMimeData>& OwnClipboardData()
{
    // Built on first use and shared by every browser of the process: a copy in one window can be
    // pasted in another.
    static QPointer<QMimeData> data;
    return data;
}

// The clipboard's data when it is the document data this process put there; null otherwise.
const QMimeData* OwnDocumentOnTheClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Compared by address as well as format: the object must be the very one copyDocument handed
    // over, and still alive.
    return data && data == OwnClipboardData().data() && RecordMimeData::hasDocument(*data) ? data : nullptr;
}

// The local time now as "hh:mm:ss.zzz", the stamp of a pasted copy's name.
QString LocalTimeWithMilliseconds()
{
    // Microseconds within the second divided by this give the milliseconds.
    constexpr long MICROSECONDS_PER_MILLISECOND = 1000;
    // The time of day only, so hours stay below 24.
    const boost::posix_time::time_duration time = Clock::localTime().time_of_day();
    // total_microseconds modulo one million keeps the part below a second; e.g. 14:03:09.250417
    // gives 250417, then 250, and the stamp 14:03:09.250.
    return QString::fromStdString((boost::format("%02d:%02d:%02d.%03d") % time.hours() % time.minutes() % time.seconds()
        % (time.total_microseconds() % 1000000 / MICROSECONDS_PER_MILLISECOND))
                                      .str());
}

// One rename or redescribe: the input dialog's texts and the warning for an empty answer.
struct TextChange
{
    // All four are untranslated keys, passed through tr only when shown.
    const char* windowTitle;
    const char* label;
    // The title and text of the warning that AskText shows for an empty answer.
    const char* emptyTitle;
    const char* emptyText;
};
// The folder rename texts; RENAME_DOCUMENT and the redescribe rows below follow the same layout.
const TextChange RENAME_FOLDER { "RenameFolderDialogWindowTitle", "NewFolderName:", "RenameFolder",
    "FolderNameIsEmptyWarning" };
const TextChange REDESCRIBE_FOLDER { "RedescribeFolderDialogWindowTitle", "NewFolderDescription:", "RedescribeFolder",
    "FolderDescriptionIsEmptyWarning" };
const TextChange RENAME_DOCUMENT { "RenameDocumentDialogWindowTitle", "NewDocumentName:", "RenameDocument",
    "DocumentNameIsEmptyWarning" };
const TextChange REDESCRIBE_DOCUMENT { "RedescribeDocumentDialogWindowTitle",
    "NewDocumentDescription:", "RedescribeDocument", "DocumentDescriptionIsEmptyWarning" };

void WarnEmpty(QWidget* parent, const char* title, const char* text)
{
    // Translated in DocumentBrowserView's context, like every key of this file; OK is the only
    // button.
    QMessageBox::warning(parent, DocumentBrowserView::tr(title), DocumentBrowserView::tr(text), QMessageBox::Ok);
}

// Asks for a new name or description, showing the present one; false when cancelled, and when the answer is
// empty after trimming, which is warned about. The text is the answer without white space at either end.
bool AskText(QWidget* parent, const TextChange& change, const std::string& present, std::string& text)
{
    // On the stack and run with exec, so it is modal and gone when the call returns.
    QInputDialog dialog(parent);
    dialog.setWindowIcon(sharedicon::Icon(EDIT_ICON));
    dialog.setWindowTitle(DocumentBrowserView::tr(change.windowTitle));
    dialog.setLabelText(DocumentBrowserView::tr(change.label));
    dialog.setTextEchoMode(QLineEdit::Normal);
    // Filled with the present text, so OK without an edit sends the present text again.
    dialog.setTextValue(QString::fromStdString(present));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Trimmed before the empty check: an answer of only spaces counts as empty, and "  Plans " is
    // sent as "Plans".
    const QString answer = dialog.textValue().trimmed();
    if (answer.isEmpty()) {
        WarnEmpty(parent, change.emptyTitle, change.emptyText);
        return false;
    }
    // Written only on success; when false is returned the caller's string keeps what it held.
    text = answer.toStdString();
    return true;
}

// Asks whether to delete the named folder or document; Cancel is the default.
bool ConfirmDelete(QWidget* parent, const char* title, const char* icon, const char* text, const std::string& name)
{
    // Ok and Cancel are the only buttons; closing the box any other way counts as a refusal.
    QMessageBox box(QMessageBox::Question, DocumentBrowserView::tr(title), DocumentBrowserView::tr(text),
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setWindowIcon(sharedicon::Icon(icon));
    // As rich text made from the plain name, so that a name with markup in it shows as typed.
    box.setInformativeText(Qt::convertFromPlainText(QString::fromStdString(name), Qt::WhiteSpaceNormal));
    // So that Enter alone never deletes.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Parses the echoed request and the reply of a change; false when either is not one.
template <typename Request, typename Reply>
bool Parse(const std::string& requestBytes, const std::string& replyBytes, Request& request, Reply& reply)
{
    // Short-circuits: when the request does not parse, the reply is not parsed at all.
    return request.ParseFromString(requestBytes) && reply.ParseFromString(replyBytes);
}

// The reasons of a refused change that name what was refused: the name is taken in the folder.
QString FolderTaken(const std::string& name)
{
    // The name fills %1 of the translated text; it is shown when a change is refused as a unique
    // violation.
    return DocumentBrowserView::tr("FolderAlreadyExists").arg(QString::fromStdString(name));
}

QString DocumentTaken(const std::string& name)
{
    // The same for a document's name.
    return DocumentBrowserView::tr("DocumentAlreadyExists").arg(QString::fromStdString(name));
}

} // namespace

// The menus and actions here hang on m_fileMenu and m_helpMenu, which the base class has built by
// then.
DocumentBrowserView::DocumentBrowserView(QWidget* parent)
    : AbstractBrowserView(parent)
    , m_newMenu(m_fileMenu->addMenu(Linguist::tr("New")))
    , m_closeAction(addAction(this, m_fileMenu, Linguist::tr("Close"), tr("CloseStatusTip")))
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
    , m_sessionDuration(std::make_unique<SessionDuration>(this))
    , m_listingNotice(new QLabel(this))
{
    // First: the window, connections, menus and tool bar below all use m_actions.
    initializeActions();
    initializeWindow();
    // Before the connections and the menus, so that the main pane sits in its wrapper before
    // anything else is wired.
    initializeListingNotice();
    initializeConnections();
    initializeMenus();
    initializeStandardToolBar();
}

DocumentBrowserView::~DocumentBrowserView()
{
    // Saved under the same class name that initializeWindow restores from.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

void DocumentBrowserView::initializeActions()
{
    // One action per row of ACTION_TEXTS, in the same order, so m_actions[index] is the action of
    // that index.
    for (int index = 0; index < ACTION_COUNT; ++index) {
        const ActionText& text = ACTION_TEXTS[index];
        QAction* action = text.icon ? addAction(this, sharedicon::Icon(text.icon), tr(text.text), tr(text.statusTip))
                                    : addAction(this, tr(text.text), tr(text.statusTip));
        if (text.toolTip) {
            action->setToolTip(tr(text.toolTip));
        }
        // Every action starts disabled; the selection and open slots enable them by the rows
        // below.
        action->setEnabled(false);
        m_actions[index] = action;
    }
    m_newMenu->addAction(m_actions[NewFolderAction]);
    m_newMenu->addAction(m_actions[NewDocumentAction]);
    // Open goes above Close in the File menu; New folder and New document sit in the New submenu.
    m_fileMenu->insertAction(m_closeAction, m_actions[OpenAction]);
    for (Action action :
        { CopyAction, PasteAction, DeleteAction, RenameAction, RedescribeAction, OpenKeyringAction, SearchAction }) {
        m_editMenu->addAction(m_actions[action]);
    }

    // These six act on the main pane's current item; the pane signals the record back to the slots
    // wired in initializeConnections.
    connect(m_actions[OpenAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::openItem));
    connect(m_actions[CopyAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::copyItem));
    connect(m_actions[DeleteAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::deleteItem));
    connect(m_actions[RenameAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::renameItem));
    connect(
        m_actions[RedescribeAction], &QAction::triggered, m_mainPane, qOverload<>(&MainPaneListWidget::redescribeItem));
    connect(m_actions[OpenKeyringAction], &QAction::triggered, m_mainPane,
        qOverload<>(&MainPaneListWidget::openItemKeyring));
    // These four need the folder on show or the clipboard, so they run in this view rather than in
    // the pane.
    connect(m_actions[NewFolderAction], &QAction::triggered, this, &DocumentBrowserView::newFolder);
    connect(m_actions[NewDocumentAction], &QAction::triggered, this, &DocumentBrowserView::newDocument);
    connect(m_actions[PasteAction], &QAction::triggered, this, &DocumentBrowserView::pasteItem);
    connect(
        m_actions[SearchAction], &QAction::triggered, this, qOverload<>(&DocumentBrowserView::folderDocumentSearch));
    // Closing deletes the window, whose destructor saves the geometry.
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this, &AbstractViewWindow::helpAbout);
}

void DocumentBrowserView::initializeWindow()
{
    // The caption names the server this process talks to.
    setWindowCaption(
        tr("DocumentBrowserWindowTitle"), QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(sharedicon::Icon(WINDOW_ICON));
    // Paste follows the clipboard: clipboardChanged asks again whether it holds this process's
    // document each time it changes.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &DocumentBrowserView::clipboardChanged);

    using P = MainPaneListWidget;
    using V = DocumentBrowserView;
    // The view emits record signals and the panes own the items: every fill and every change
    // reaches the panes only through these connections.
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
    // Shortcut updates go to the side pane; a folder key listing updates its shortcut as well as
    // adding its item.
    connect(this, &V::addFolderKeyShortcutItem, m_sidePane, &SidePaneListWidget::addFolderKeyShortcutItem);
    connect(this, &V::updateFolderKeyShortcutItem, m_sidePane, &SidePaneListWidget::updateFolderKeyShortcutItem);

    // Restored last, once the panes and menus exist.
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DEFAULT_SIZE, DEFAULT_POSITION);
}

void DocumentBrowserView::initializeListingNotice()
{
    // Above the main pane, in the splitter's place for it.
    auto* mainArea = new QWidget(this);
    // The wrapper takes the main pane's slot, size and state in the splitter; the pane itself
    // moves into the layout below, under the notice.
    m_splitter->replaceWidget(MAIN_PANE_INDEX, mainArea);
    auto* layout = new QVBoxLayout(mainArea);
    // No margins, so the pane lines up with the splitter's other widgets.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listingNotice);
    layout->addWidget(m_mainPane);
    // Shown explicitly after its move out of the splitter into the layout.
    m_mainPane->show();
    // Plain text, so that a translated text with markup shows as typed.
    m_listingNotice->setTextFormat(Qt::PlainText);
    m_listingNotice->setWordWrap(true);
    m_listingNotice->setMargin(LISTING_NOTICE_MARGIN);
    m_listingNotice->setFrameShape(QFrame::StyledPanel);
    // Hidden until showListingFailed; every reset hides it again.
    m_listingNotice->hide();
}

void DocumentBrowserView::initializeConnections()
{
    using S = SidePaneListWidget;
    using P = MainPaneListWidget;
    using V = DocumentBrowserView;
    // The side pane's selections and opens; an open there resets the main pane and lists what was
    // opened.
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

    // The main pane's selections, opens, edits and moves, each turned into a request by a slot of
    // this view.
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
    connect(m_mainPane, &P::openDocument, this, &V::openDocument);
    connect(m_mainPane, &P::openDocumentKey, this, &V::openDocumentKey);
    connect(m_mainPane, &P::openFolderKeyring, this, &V::openFolderKeyring);
    connect(m_mainPane, &P::openDocumentKeyring, this, &V::openDocumentKeyring);
    connect(m_mainPane, &P::renameFolder, this, &V::renameFolder);
    connect(m_mainPane, &P::redescribeFolder, this, &V::redescribeFolder);
    connect(m_mainPane, &P::deleteFolder, this, &V::deleteFolder);
    connect(m_mainPane, &P::renameDocument, this, &V::renameDocument);
    connect(m_mainPane, &P::redescribeDocument, this, &V::redescribeDocument);
    connect(m_mainPane, &P::deleteDocument, this, &V::deleteDocument);
    connect(m_mainPane, &P::copyDocument, this, &V::copyDocument);
    // qOverload picks the one-argument move, into the folder on show, and the two-argument move,
    // into a given folder id.
    connect(m_mainPane, qOverload<const Folder&>(&P::moveFolder), this, qOverload<const Folder&>(&V::moveFolder));
    connect(
        m_mainPane, qOverload<const Folder&, int>(&P::moveFolder), this, qOverload<const Folder&, int>(&V::moveFolder));
    connect(
        m_mainPane, qOverload<const Document&>(&P::moveDocument), this, qOverload<const Document&>(&V::moveDocument));
    connect(m_mainPane, qOverload<const Document&, int>(&P::moveDocument), this,
        qOverload<const Document&, int>(&V::moveDocument));
    // The side pane's move signals carry the target folder id, so they go to the two-argument
    // slots.
    connect(m_sidePane, &S::moveFolder, this, qOverload<const Folder&, int>(&V::moveFolder));
    connect(m_sidePane, &S::moveDocument, this, qOverload<const Document&, int>(&V::moveDocument));

    // Shortcut requests of the main pane go straight to the side pane, not through this view.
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
    // Icons show in the menus as well as on the tool bar.
    for (Action action : { NewFolderAction, NewDocumentAction }) {
        m_actions[action]->setIconVisibleInMenu(true);
    }
    // Open sits between its own separators, apart from New and Close.
    m_fileMenu->insertSeparator(m_actions[OpenAction]);
    m_fileMenu->insertSeparator(m_closeAction);
    for (Action action :
        { CopyAction, PasteAction, DeleteAction, RenameAction, RedescribeAction, OpenKeyringAction, SearchAction }) {
        m_actions[action]->setIconVisibleInMenu(true);
    }
    // A separator before each of these groups the Edit menu as Copy and Paste, Delete, Rename and
    // Redescribe, Keyring, Search.
    for (Action action : { DeleteAction, RenameAction, OpenKeyringAction, SearchAction }) {
        m_editMenu->insertSeparator(m_actions[action]);
    }
    // The browser has no View or Tools menu of its own; the base's are hidden rather than removed.
    m_viewMenuAction->setVisible(false);
    m_toolsMenuAction->setVisible(false);
}

void DocumentBrowserView::initializeStandardToolBar()
{
    // The base builds m_standardToolBar and its own actions first; these are added after them.
    AbstractViewWindow::initializeStandardToolBar();
    // The tool bar groups are New, Copy and Paste, Delete, Rename and Redescribe, Keyring, Search.
    const Action order[] = { NewFolderAction, NewDocumentAction, ACTION_COUNT, CopyAction, PasteAction, ACTION_COUNT,
        DeleteAction, ACTION_COUNT, RenameAction, RedescribeAction, ACTION_COUNT, OpenKeyringAction, ACTION_COUNT,
        SearchAction };
    // ACTION_COUNT stands for a separator.
    for (Action action : order) {
        // ACTION_COUNT is no action, so it is free to mark a separator; indexing m_actions with it
        // would read past the end.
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

bool DocumentBrowserView::currentFolderId(int& folderId) const
{
    // The folder on show is the side pane's selected item; only a home folder or a folder item
    // counts as one.
    const QListWidgetItem* item = m_sidePane->getSelectedListWidgetItem();
    // A key, group or user selection, or none, gives no folder, and folderId is left as it was.
    if (!item || (item->type() != HomeFolderItemType && item->type() != FolderItemType)) {
        return false;
    }
    // The folder record is stored in the item under FolderRecordRole.
    folderId = recorditem::Stored<Folder>(item, FolderRecordRole).folder_id();
    return true;
}

bool DocumentBrowserView::clipboardHoldsDocument() const
{
    // True only for document data this process put there that is still on the clipboard.
    return OwnDocumentOnTheClipboard() != nullptr;
}

void DocumentBrowserView::setActionsEnabled(const Enabling& enabling, const FolderKey* folderKey)
{
    // Each entry of enabling is one Action, in enum order.
    for (int index = 0; index < ACTION_COUNT; ++index) {
        switch (enabling[index]) {
        // On and Off set the action outright.
        case Enable::On:
            m_actions[index]->setEnabled(true);
            break;
        case Enable::Off:
            m_actions[index]->setEnabled(false);
            break;
        // Keep leaves the action as an earlier call set it.
        case Enable::Keep:
            break;
        // Clip enables only while the clipboard holds this process's document.
        case Enable::Clip:
            m_actions[index]->setEnabled(clipboardHoldsDocument());
            break;
        case Enable::Search:
            // With no folder key, Search is off; with one, it follows the key's search permission.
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
    // A folder item: new items, open, delete, rename, redescribe and keyring on; copy, paste and
    // search off.
    setActionsEnabled({ On, On, On, Off, Off, On, On, On, On, Off });
}

void DocumentBrowserView::documentItemSelected(const Document&)
{
    using enum Enable;
    // A document item: copy on, paste off; Keep leaves New folder and New document as the folder
    // on show set them.
    setActionsEnabled({ Keep, Keep, On, On, Off, On, On, On, On, Off });
}

void DocumentBrowserView::folderKeyItemSelected(const FolderKey& folderKey)
{
    using enum Enable;
    // A folder key item: only open, and search where the key allows it.
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Search }, &folderKey);
}

void DocumentBrowserView::groupKeyItemSelected(const GroupKey&)
{
    using enum Enable;
    // A group key item can only be opened.
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Off });
}

void DocumentBrowserView::userItemSelected(const User&)
{
    using enum Enable;
    // A user item can only be opened.
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Off });
}

void DocumentBrowserView::documentKeyItemSelected(const DocumentKey&)
{
    using enum Enable;
    // A document key item can only be opened.
    setActionsEnabled({ Off, Off, On, Off, Off, Off, Off, Off, Off, Off });
}

void DocumentBrowserView::folderShortcutItemSelected(const Folder&)
{
    using enum Enable;
    // A folder in the side pane: new items and search on, paste only with this process's document
    // on the clipboard, item actions off.
    setActionsEnabled({ On, On, Off, Off, Clip, Off, Off, Off, Off, On });
}

void DocumentBrowserView::folderKeyShortcutItemSelected(const FolderKey& folderKey)
{
    using enum Enable;
    // A folder key shortcut: only search, by the key's permission.
    setActionsEnabled({ Off, Off, Off, Off, Off, Off, Off, Off, Off, Search }, &folderKey);
}

void DocumentBrowserView::noItemSelected()
{
    using enum Enable;
    // Zero is never read: currentFolderId either sets it or returns false.
    int folderId = 0;
    if (currentFolderId(folderId)) {
        // With a folder on show, Paste and Search stay usable after the selection is cleared.
        setActionsEnabled({ Keep, Keep, Off, Off, Clip, Off, Off, Off, Off, On });
    } else {
        // With no folder on show, everything but the new-item actions goes off.
        setActionsEnabled({ Keep, Keep, Off, Off, Off, Off, Off, Off, Off, Off });
    }
}

void DocumentBrowserView::clipboardChanged(QClipboard::Mode mode)
{
    // Only the main clipboard counts; the selection and find buffers do not hold copied documents.
    if (mode == QClipboard::Clipboard) {
        // Another program's clipboard changes while an exchange waits too; the window follows once it returned.
        ExchangeWaiter::whenIdle(this, [this] { m_actions[PasteAction]->setEnabled(clipboardHoldsDocument()); });
    }
}

bool DocumentBrowserView::send(
    common::Opcode majorOpcode, common::Opcode minorOpcode, const google::protobuf::MessageLite& request)
{
    // A request that does not serialize sends nothing and gives false.
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    // Sent inside m_own.ask, so that receiveReply takes any listing reply handled during the emit
    // as this window's own.
    m_own.ask([&] { emit deliverRequest(majorOpcode, minorOpcode, bytes); });
    return true;
}

// Each open starts here: countdown reset, notice hidden, failure flag cleared and the pane
// emptied; failedText is what the notice says if a listing of this open fails.
void DocumentBrowserView::reset(const char* failedText)
{
    // A new open stops the countdown of a folder key opened before.
    m_sessionDuration->reset();
    m_listingNotice->hide();
    m_listingFailedText = failedText;
    m_listingFailed = false;
    // Hidden while it is emptied, so that it does not lay out and paint each removal.
    m_mainPane->hide();
    // Emptied before the first select goes out, so the replies fill a clear pane.
    m_mainPane->clear();
    m_mainPane->show();
}

bool DocumentBrowserView::sendListing(
    common::Opcode majorOpcode, common::Opcode minorOpcode, const google::protobuf::MessageLite& request)
{
    // The result is read from m_listingFailed right after the send, so it tells whether a reply
    // handled during the send failed; a request that does not serialize sends nothing and leaves
    // the flag as it was.
    send(majorOpcode, minorOpcode, request);
    return !m_listingFailed;
}

void DocumentBrowserView::showListingFailed()
{
    // Set first, so that sendListing and openFolderKey see it and ask for nothing more.
    m_listingFailed = true;
    // A part of a listing is not the folder's contents: the pane shows nothing rather than something false.
    m_mainPane->clear();
    // With no text set, the folder text is shown.
    m_listingNotice->setText(tr(m_listingFailedText ? m_listingFailedText : FOLDER_NOT_LISTED));
    m_listingNotice->show();
}

void DocumentBrowserView::openFolder(const Folder& folder)
{
    // The folder's subfolders and documents are asked for separately and land in one pane.
    reset(FOLDER_NOT_LISTED);
    brv::data::SelectFolderRequest folders;
    folders.set_folder_parent_id(folder.folder_id());
    // The documents are not asked for once the folder listing failed, since the pane already says
    // it was not listed.
    if (!sendListing(SELECT_FOLDER, LIST_FOLDER_MINOR, folders)) {
        return;
    }
    // The folders are listed before the documents are asked for, so they come first.
    brv::data::SelectDocumentRequest documents;
    documents.set_document_folder_id(folder.folder_id());
    // The same minor as the folder select; the major opcode tells the replies apart.
    sendListing(SELECT_DOCUMENT, LIST_FOLDER_MINOR, documents);
}

void DocumentBrowserView::openHomeFolder()
{
    Folder home;
    // The home folder is the logged-on user's folder, as the registry holds it.
    home.set_folder_id(RegistrySingleton::instance()->getUser().user_folder_id());
    openFolder(home);
    using enum Enable;
    // After openFolder: new items on, item actions off; Copy, Paste and Search keep their state.
    setActionsEnabled({ On, On, Off, Keep, Keep, Off, Off, Off, Off, Keep });
}

void DocumentBrowserView::openHomeGroups()
{
    reset(HOME_GROUPS_NOT_LISTED);
    brv::data::SelectGroupKeyRequest request;
    // The group keys of the logged-on user, listed with the default minor.
    request.set_group_key_user_id(LoggedOnUserId());
    sendListing(SELECT_GROUP_KEY, common::opcode::DEFAULT_MINOR, request);
    using enum Enable;
    // Groups take no new items; Copy, Paste and Search keep their state.
    setActionsEnabled({ Off, Off, Off, Keep, Keep, Off, Off, Off, Off, Keep });
}

void DocumentBrowserView::openGroupKey(const GroupKey& groupKey)
{
    reset(GROUP_USERS_NOT_LISTED);
    brv::data::SelectUserRequest request;
    // The users of the key's group, read through the key's reader.
    request.set_user_group_id(GroupKeyReader(groupKey).groupId());
    sendListing(SELECT_USER, common::opcode::DEFAULT_MINOR, request);
}

bool DocumentBrowserView::listKeysIn(int folderId)
{
    // The logged-on user's document keys within the folder; the result is sendListing's, so true
    // when they listed.
    brv::data::SelectDocumentKeyRequest request;
    request.set_document_key_user_id(LoggedOnUserId());
    request.set_document_folder_id(folderId);
    return sendListing(SELECT_DOCUMENT_KEY, LIST_DOCUMENT_KEYS_MINOR, request);
}

void DocumentBrowserView::openUser(const User& user)
{
    reset(KEYS_NOT_LISTED);
    // The keys that the logged-on user holds to the folders and documents in the other user's home folder.
    brv::data::SelectFolderKeyRequest request;
    request.set_folder_key_user_id(LoggedOnUserId());
    request.set_folder_parent_id(user.user_folder_id());
    // The document keys are asked for only when the folder keys listed; both fill the one pane,
    // folder keys first.
    if (sendListing(SELECT_FOLDER_KEY, LIST_FOLDER_KEYS_MINOR, request)) {
        listKeysIn(user.user_folder_id());
    }
}

void DocumentBrowserView::openFolderKey(const FolderKey& folderKey)
{
    reset(KEYS_NOT_LISTED);
    // Read before the opener runs: its folder id and session duration are needed below.
    const FolderKeyReader reader(folderKey);
    // Written by the opener inside ask; false unless it reports the folder opened.
    bool opened = false;
    // The opener sends the folder's keys through this window.
    m_own.ask([&] { opened = FolderKeyOpener(folderKey).open(this, FolderKeyOpener::DocumentBrowser); });
    if (!opened) {
        // The opener said why; the pane says that this is no folder's contents, not an empty folder.
        m_listingFailedText = FOLDER_NOT_OPENED;
        showListingFailed();
        return;
    }
    // Nothing of the folder is on show when its keys could not be listed: no countdown either.
    if (m_listingFailed || !listKeysIn(reader.folderId())) {
        return;
    }
    // A negative duration is no limit, not a huge one.
    m_sessionDuration->initializeStatus(static_cast<unsigned>(std::max(0, reader.sessionDuration())));
    using enum Enable;
    // Only Search changes, by the key's permission; every other action keeps its state.
    setActionsEnabled({ Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Search }, &folderKey);
}

// Requests on the bus are not for browsers; every one is ignored.
void DocumentBrowserView::receiveRequest(const common::Opcode, const common::Opcode, const std::string&) { }

void DocumentBrowserView::receiveEvent(
    const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event)
{
    // Clock ticks drive the countdown of a folder key's session duration; every other event is
    // ignored.
    if (majorEvcode == common::evcode::CLOCK_TICK) {
        m_sessionDuration->timeoutEventHandler(minorEvcode, event);
    }
}

void DocumentBrowserView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // A change of this window's own has its outcome told where it was sent; its reply changes the panes below as
    // any other browser's does.
    m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    // Only the replies of this window's own listings fill its pane; every browser sees every reply.
    if (m_own.isAsking() && listingReplyHandler(majorOpcode, minorOpcode, majorErcode, minorErcode, reply)) {
        return;
    }
    // Every reply that is not this window's listing goes here, this window's own changes included.
    processOperationReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

bool DocumentBrowserView::listingReplyHandler(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply)
{
    using Fill = bool (DocumentBrowserView::*)(const std::string&);
    // Stays null for any pair that is not one of the listings; e.g. SELECT_DOCUMENT with
    // OPEN_DOCUMENT_MINOR falls through to processOperationReply.
    Fill fill = nullptr;
    switch (majorOpcode) {
    case SELECT_DOCUMENT_KEY:
        // Each case checks the listing minor too, so a keyring select of the same major is not
        // read as a listing.
        fill = minorOpcode == LIST_DOCUMENT_KEYS_MINOR ? &DocumentBrowserView::selectDocumentKeyReplyHandler : nullptr;
        break;
    case SELECT_DOCUMENT:
        fill = minorOpcode == LIST_FOLDER_MINOR ? &DocumentBrowserView::selectDocumentReplyHandler : nullptr;
        break;
    case SELECT_FOLDER_KEY:
        fill = minorOpcode == LIST_FOLDER_KEYS_MINOR ? &DocumentBrowserView::selectFolderKeyReplyHandler : nullptr;
        break;
    case SELECT_FOLDER:
        fill = minorOpcode == LIST_FOLDER_MINOR ? &DocumentBrowserView::selectFolderReplyHandler : nullptr;
        break;
    case SELECT_GROUP_KEY:
        fill
            = minorOpcode == common::opcode::DEFAULT_MINOR ? &DocumentBrowserView::selectGroupKeyReplyHandler : nullptr;
        break;
    case SELECT_USER:
        fill = minorOpcode == common::opcode::DEFAULT_MINOR ? &DocumentBrowserView::selectUserReplyHandler : nullptr;
        break;
    default:
        break;
    }
    // Not a listing: processOperationReply gets the reply.
    if (!fill) {
        return false;
    }
    // A failed exchange arrives with an empty reply, which would read as an empty list.
    const bool exchanged = majorErcode == common::ercode::SUCCESS && minorErcode == common::ercode::SUCCESS;
    // A reply that does not parse also fails the listing; FillFrom parses it whole first, so
    // nothing of it was added.
    if (!exchanged || !(this->*fill)(reply)) {
        showListingFailed();
    }
    // True even for a failed listing: it was one, and must not reach processOperationReply.
    return true;
}

void DocumentBrowserView::processOperationReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // The changes are told by the reply's return code; a failed exchange carries an empty reply, whose return
    // code reads 0, and so changes nothing.
    const bool exchanged = majorErcode == common::ercode::SUCCESS && minorErcode == common::ercode::SUCCESS;
    switch (majorOpcode) {
    case DELETE_DOCUMENT: {
        // Gone once the exchange succeeded, whatever the return code: the editors close on the same reply.
        brv::data::DeleteDocumentRequest deleted;
        // Only a default-minor delete removes the row, and only when the echoed request gives its
        // id.
        if (exchanged && minorOpcode == common::opcode::DEFAULT_MINOR && deleted.ParseFromString(request)) {
            emit removeDocumentItem(deleted.document_id());
        }
        break;
    }
    // Every other change parses its request and reply in its own handler.
    case DELETE_FOLDER:
        deleteFolderReplyHandler(request, reply);
        break;
    case SELECT_DOCUMENT: {
        // An open that the server answers with no document: it was deleted, and its row goes as a listing would
        // leave it out. The editor manager tells the user.
        if (minorOpcode != OPEN_DOCUMENT_MINOR) {
            break;
        }
        const DocumentOpenReply opened(request, majorErcode, minorErcode, reply);
        // Any verdict but Gone leaves the row as it is.
        if (opened.verdict() == DocumentOpenReply::Verdict::Gone) {
            emit removeDocumentItem(opened.documentId());
        }
        break;
    }
    case INSERT_DOCUMENT:
        insertDocumentReplyHandler(request, reply);
        break;
    case INSERT_FOLDER:
        insertFolderReplyHandler(request, reply);
        break;
    case UPDATE_DOCUMENT_KEY: {
        brv::data::UpdateDocumentKeyRequest updated;
        // The key record comes from the echoed request, not from the reply.
        if (exchanged && minorOpcode == EMPHASIS_MINOR && updated.ParseFromString(request)) {
            emit updateDocumentKeyItem(updated.document_key());
        }
        break;
    }
    case UPDATE_DOCUMENT:
        // The minor is passed on: it tells whether the update was a move.
        updateDocumentReplyHandler(minorOpcode, request, reply);
        break;
    case UPDATE_FOLDER:
        updateFolderReplyHandler(minorOpcode, request, reply);
        break;
    default:
        break;
    }
}

// Gets the outcome of the exchange run during the emit and tells the user only when the change was
// not made; every browser's panes follow the reply through processOperationReply.
template <typename Reply>
void DocumentBrowserView::sendChange(common::Opcode majorOpcode, common::Opcode minorOpcode,
    const google::protobuf::MessageLite& request, const QString& nameTaken, const QString& stillReferenced)
{
    std::string bytes;
    // A request that does not serialize is dropped without a word to the user.
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    const OwnRequests::Outcome outcome
        = m_own.send(majorOpcode, minorOpcode, [&] { emit deliverRequest(majorOpcode, minorOpcode, bytes); });
    // Judged by the given Reply type; ChangeVerdict::PairOnly judges by the error pair alone.
    const ChangeVerdict judged = ChangeVerdict::of<Reply>(outcome);
    if (judged.made) {
        return;
    }
    QString text;
    // Neither made nor refused: no usable answer came.
    if (!judged.refused) {
        text = tr(CHANGE_NOT_CONFIRMED);
    } else if (judged.sqlc == brv::data::SQLC_UNIQUE_VIOLATION && !nameTaken.isEmpty()) {
        text = nameTaken;
    } else if (judged.sqlc == brv::data::SQLC_FOREIGN_KEY_VIOLATION && !stillReferenced.isEmpty()) {
        text = stillReferenced;
    } else if (judged.sqlc == brv::data::SQLC_NO_DATA) {
        text = tr(CHANGE_REFUSED_GONE);
    } else {
        text = tr(CHANGE_REFUSED);
    }
    // Only the browser that sent the change tells the user; every browser's panes follow the reply.
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DocumentBrowserView::insertFolderReplyHandler(const std::string& requestBytes, const std::string& replyBytes)
{
    // The echoed request gives the folder as sent; the reply gives only its new id.
    brv::data::InsertFolderRequest request;
    brv::data::InsertFolderReply reply;
    if (!Parse(requestBytes, replyBytes, request, reply)) {
        return;
    }
    int folderId = 0;
    // A non-zero return code is the insert's success, and the item appears only where the folder
    // on show is the new folder's parent; e.g. a folder inserted under 12 appears in browsers
    // showing 12 and nowhere else.
    if (reply.return_code() != 0 && currentFolderId(folderId) && folderId == request.folder().folder_parent_id()) {
        Folder folder = request.folder();
        // The request's record carries no id; the server's goes in before the item is added.
        folder.set_folder_id(reply.folder_id());
        emit addFolderItem(folder);
    }
}

void DocumentBrowserView::insertDocumentReplyHandler(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::InsertDocumentRequest request;
    brv::data::InsertDocumentReply reply;
    if (!Parse(requestBytes, replyBytes, request, reply)) {
        return;
    }
    int folderId = 0;
    // As for folders: a non-zero return code and the folder on show being the document's folder.
    if (reply.return_code() != 0 && currentFolderId(folderId) && folderId == request.document().document_folder_id()) {
        Document document = request.document();
        // The server's id, as for a new folder.
        document.set_document_id(reply.document_id());
        emit addDocumentItem(document);
    }
}

void DocumentBrowserView::updateFolderReplyHandler(
    const common::Opcode minorOpcode, const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::UpdateFolderRequest request;
    brv::data::UpdateFolderReply reply;
    if (!Parse(requestBytes, replyBytes, request, reply)) {
        return;
    }
    const Folder& folder = request.folder();
    // Zero, which an empty reply from a failed exchange also reads as, changes nothing.
    if (reply.return_code() == 0) {
        return;
    }
    switch (minorOpcode) {
    case RENAME_FOLDER_MINOR:
        // Only when the request carried a name; the same holds for the description below.
        if (folder.has_folder_name()) {
            emit renameFolderItem(folder);
        }
        break;
    case REDESCRIBE_FOLDER_MINOR:
        if (folder.has_folder_description()) {
            emit redescribeFolderItem(folder);
        }
        break;
    case MOVE_FOLDER_MINOR:
        // A move may add the folder to this pane or take it out, by where it went.
        moveFolderHandler(folder);
        break;
    default:
        break;
    }
}

void DocumentBrowserView::updateDocumentReplyHandler(
    const common::Opcode minorOpcode, const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::UpdateDocumentRequest request;
    brv::data::UpdateDocumentReply reply;
    if (!Parse(requestBytes, replyBytes, request, reply)) {
        return;
    }
    const Document& document = request.document();
    if (reply.return_code() == 0) {
        return;
    }
    // Every accepted update, an editor's save included, so that a later redescribe or move sends the saved body.
    emit updateDocumentItem(document);
    // A move then also adds or removes the row by the folder on show.
    if (minorOpcode == MOVE_DOCUMENT_MINOR) {
        moveDocumentHandler(document);
    }
}

void DocumentBrowserView::deleteFolderReplyHandler(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::DeleteFolderRequest request;
    brv::data::DeleteFolderReply reply;
    if (!Parse(requestBytes, replyBytes, request, reply)) {
        return;
    }
    // Non-zero is success, as for inserts; the pane drops the id if it shows it.
    if (reply.return_code() != 0) {
        emit removeFolderItem(request.folder_id());
    }
}

void DocumentBrowserView::moveFolderHandler(const Folder& folder)
{
    int folderId = 0;
    // No folder on show, or the moved folder is the one on show: the pane lists neither.
    if (!currentFolderId(folderId) || folderId == folder.folder_id()) {
        return;
    }
    // e.g. folder 30 moved under 12: a browser showing 12 adds it, a browser showing its old
    // parent removes it.
    if (folderId == folder.folder_parent_id()) {
        emit addFolderItem(folder);
    } else {
        // Moved out of the folder on show, or between folders it does not show: the pane ignores unknown ids.
        emit removeFolderItem(folder.folder_id());
    }
}

void DocumentBrowserView::moveDocumentHandler(const Document& document)
{
    int folderId = 0;
    // With no folder on show the pane lists no documents to change.
    if (!currentFolderId(folderId)) {
        return;
    }
    // Moved into the folder on show: added; anywhere else: removed, an id the pane does not show
    // is ignored.
    if (folderId == document.document_folder_id()) {
        emit addDocumentItem(document);
    } else {
        emit removeDocumentItem(document.document_id());
    }
}

// Opens the dialog only with a folder on show; send builds and sends the request and returns false
// for an empty name, which is warned about.
template <typename Dialog, typename Send>
bool DocumentBrowserView::create(const char* emptyTitle, const char* emptyText, Send send)
{
    int folderId = 0;
    if (!currentFolderId(folderId)) {
        return false;
    }
    Dialog dialog(this);
    // A cancelled dialog sends nothing and warns of nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // send gets the dialog and the folder id read before it opened.
    if (!send(dialog, folderId)) {
        WarnEmpty(this, emptyTitle, emptyText);
        return false;
    }
    return true;
}

void DocumentBrowserView::newFolder()
{
    create<CreateFolderDialog>(
        "NewFolder", "FolderNameIsEmptyWarning", [this](const CreateFolderDialog& dialog, int parentId) {
            const QString name = dialog.getFolderName();
            if (name.isEmpty()) {
                return false;
            }
            brv::data::InsertFolderRequest request;
            Folder& folder = *request.mutable_folder();
            // The writer initializes the new folder's record first; the fields below are set after
            // it.
            FolderWriter(folder, FolderWriter::InitializeGranted);
            folder.set_folder_user_id(LoggedOnUserId());
            folder.set_folder_parent_id(parentId);
            folder.set_folder_name(name.toStdString());
            folder.set_folder_description(dialog.getFolderDescription().toStdString());
            // The name-taken text is built from the name as sent.
            sendChange<brv::data::InsertFolderReply>(
                INSERT_FOLDER, common::opcode::DEFAULT_MINOR, request, FolderTaken(folder.folder_name()));
            return true;
        });
}

void DocumentBrowserView::newDocument()
{
    create<CreateDocumentDialog>(
        "NewDocument", "DocumentNameIsEmptyWarning", [this](const CreateDocumentDialog& dialog, int folderId) {
            const QString name = dialog.getDocumentName();
            if (name.isEmpty()) {
                return false;
            }
            brv::data::InsertDocumentRequest request;
            Document& document = *request.mutable_document();
            // As for a folder: the writer's initialization first, the dialog's fields over it.
            DocumentWriter(document, DocumentWriter::InitializeGranted);
            document.set_document_user_id(LoggedOnUserId());
            document.set_document_folder_id(folderId);
            document.set_document_name(name.toStdString());
            document.set_document_description(dialog.getDocumentDescription().toStdString());
            // The same refusal texts as for a folder, with the document's name.
            sendChange<brv::data::InsertDocumentReply>(
                INSERT_DOCUMENT, common::opcode::DEFAULT_MINOR, request, DocumentTaken(document.document_name()));
            return true;
        });
}

void DocumentBrowserView::renameFolder(const Folder& folder)
{
    std::string name;
    // Nothing is sent when the dialog is cancelled or the answer is empty.
    if (!AskText(this, RENAME_FOLDER, folder.folder_name(), name)) {
        return;
    }
    brv::data::UpdateFolderRequest request;
    // Only the id and the new name: the server keeps every other field.
    request.mutable_folder()->set_folder_id(folder.folder_id());
    request.mutable_folder()->set_folder_name(name);
    // A refused rename as a unique violation names the new name.
    sendChange<brv::data::UpdateFolderReply>(UPDATE_FOLDER, RENAME_FOLDER_MINOR, request, FolderTaken(name));
}

void DocumentBrowserView::redescribeFolder(const Folder& folder)
{
    std::string description;
    if (!AskText(this, REDESCRIBE_FOLDER, folder.folder_description(), description)) {
        return;
    }
    brv::data::UpdateFolderRequest request;
    request.mutable_folder()->set_folder_id(folder.folder_id());
    // A description need not be unique, so no name-taken text is given.
    request.mutable_folder()->set_folder_description(description);
    sendChange<brv::data::UpdateFolderReply>(UPDATE_FOLDER, REDESCRIBE_FOLDER_MINOR, request, QString());
}

void DocumentBrowserView::renameDocument(const Document& document)
{
    std::string name;
    if (!AskText(this, RENAME_DOCUMENT, document.document_name(), name)) {
        return;
    }
    brv::data::UpdateDocumentRequest request;
    request.mutable_document()->set_document_id(document.document_id());
    request.mutable_document()->set_document_name(name);
    // The new name in the name-taken text, as for a folder.
    sendChange<brv::data::UpdateDocumentReply>(UPDATE_DOCUMENT, RENAME_DOCUMENT_MINOR, request, DocumentTaken(name));
}

void DocumentBrowserView::redescribeDocument(const Document& document)
{
    std::string description;
    if (!AskText(this, REDESCRIBE_DOCUMENT, document.document_description(), description)) {
        return;
    }
    // The id and the new description only: the server keeps the other fields, so that the list item's body, as it
    // was when the folder was listed, never goes over a save made since.
    brv::data::UpdateDocumentRequest request;
    request.mutable_document()->set_document_id(document.document_id());
    request.mutable_document()->set_document_description(description);
    sendChange<brv::data::UpdateDocumentReply>(UPDATE_DOCUMENT, REDESCRIBE_DOCUMENT_MINOR, request, QString());
}

void DocumentBrowserView::deleteFolder(const Folder& folder)
{
    // Cancel is the default, so only an explicit Ok deletes.
    if (!ConfirmDelete(
            this, "DeleteFolderWindowTitle", DELETE_FOLDER_ICON, "DeleteFolderConfirmation", folder.folder_name())) {
        return;
    }
    brv::data::DeleteFolderRequest request;
    request.set_folder_id(folder.folder_id());
    // No name-taken text; a folder still referenced by its contents is refused as a foreign-key
    // violation, told with the second text.
    sendChange<brv::data::DeleteFolderReply>(
        DELETE_FOLDER, common::opcode::DEFAULT_MINOR, request, QString(), tr("CannotDeleteNonEmptyFolder"));
}

void DocumentBrowserView::deleteDocument(const Document& document)
{
    if (!ConfirmDelete(this, "DeleteDocumentWindowTitle", DELETE_DOCUMENT_ICON, "DeleteDocumentConfirmation",
            document.document_name())) {
        return;
    }
    brv::data::DeleteDocumentRequest request;
    request.set_document_id(document.document_id());
    // The name goes with the id in the request.
    request.set_document_name(document.document_name());
    // The server's error pair alone tells whether the document went: its reply is not read.
    sendChange<ChangeVerdict::PairOnly>(DELETE_DOCUMENT, common::opcode::DEFAULT_MINOR, request, QString());
}

void DocumentBrowserView::moveFolder(const Folder& folder)
{
    int folderId = 0;
    // Into the folder on show; with none, nothing moves.
    if (currentFolderId(folderId)) {
        moveFolder(folder, folderId);
    }
}

void DocumentBrowserView::moveFolder(const Folder& folder, int folderId)
{
    // The server decides whether the move is allowed (into itself or below itself it is not). The request holds
    // the id, the new parent and the name that the audit line shows; the dragged record's other fields are the
    // list's copy, which may be older than the server's.
    brv::data::UpdateFolderRequest request;
    Folder& moved = *request.mutable_folder();
    moved.set_folder_id(folder.folder_id());
    moved.set_folder_name(folder.folder_name());
    moved.set_folder_parent_id(folderId);
    // The name-taken text uses the moved folder's own name, which may clash in the new parent.
    sendChange<brv::data::UpdateFolderReply>(
        UPDATE_FOLDER, MOVE_FOLDER_MINOR, request, FolderTaken(folder.folder_name()));
    // Where the reply listed the folder in this window, its item gets the rest of the dragged record.
    Folder whole = folder;
    whole.set_folder_parent_id(folderId);
    // Called after sendChange returns, so the reply has already been handled.
    m_mainPane->completeFolderItem(whole);
}

void DocumentBrowserView::moveDocument(const Document& document)
{
    int folderId = 0;
    if (currentFolderId(folderId)) {
        moveDocument(document, folderId);
    }
}

void DocumentBrowserView::moveDocument(const Document& document, int folderId)
{
    // The id, the new folder and the name that the audit line shows: a body or descriptor from the list would undo
    // every save made since the folder was listed.
    brv::data::UpdateDocumentRequest request;
    Document& moved = *request.mutable_document();
    moved.set_document_id(document.document_id());
    moved.set_document_name(document.document_name());
    moved.set_document_folder_id(folderId);
    // As for folders: a clash in the new folder names the moved document.
    sendChange<brv::data::UpdateDocumentReply>(
        UPDATE_DOCUMENT, MOVE_DOCUMENT_MINOR, request, DocumentTaken(document.document_name()));
    // Where the reply listed the document in this window, its item gets the rest of the dragged record.
    Document whole = document;
    whole.set_document_folder_id(folderId);
    // After sendChange returns, as for folders.
    m_mainPane->completeDocumentItem(whole);
}

void DocumentBrowserView::copyDocument(const Document& document)
{
    // Holds the document in this process's own format.
    std::unique_ptr<QMimeData> data = RecordMimeData::fromDocument(document);
    // Recorded before the release, so that OwnDocumentOnTheClipboard later knows this object as
    // this process's own.
    OwnClipboardData() = data.get();
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

void DocumentBrowserView::pasteItem()
{
    // Only this process's own data; anything else, or data that does not read, pastes nothing.
    const QMimeData* data = OwnDocumentOnTheClipboard();
    Document pasted;
    if (!data || !RecordMimeData::readDocument(*data, pasted)) {
        return;
    }
    int folderId = 0;
    // A copy needs a folder on show, and one whose id is not null.
    if (!currentFolderId(folderId) || DbId(folderId).null()) {
        return;
    }
    // Each paste gets a fresh time stamp, so two pastes of one document a millisecond or more
    // apart get different names.
    const QString name
        = tr(PASTED_NAME_FORMAT).arg(QString::fromStdString(pasted.document_name()), LocalTimeWithMilliseconds());
    // size counts UTF-16 units, the unit MAX_PASTED_NAME_LENGTH is in; e.g. a 45-unit name gives
    // 67 and is not pasted.
    if (name.size() > MAX_PASTED_NAME_LENGTH) {
        // The server keeps names of this length at most; nothing is sent, and the user learns why.
        QMessageBox box(QMessageBox::Warning, tr("PasteItem"),
            tr("PastedNameTooLong").arg(name).arg(MAX_PASTED_NAME_LENGTH), QMessageBox::Ok, this);
        // Plain text, so a name with markup shows as typed.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    brv::data::InsertDocumentRequest request;
    Document& copy = *request.mutable_document();
    // The copy keeps the copied document's owner, not the logged-on user.
    copy.set_document_user_id(pasted.document_user_id());
    copy.set_document_folder_id(folderId);
    copy.set_document_name(name.toStdString());
    copy.set_document_description(pasted.document_description());
    copy.set_document_body(pasted.document_body());
    copy.set_document_properties(pasted.document_properties());
    copy.set_document_body_format(pasted.document_body_format());
    // Both dates are the paste time, not the copied document's dates.
    const std::string now = GetCurrentTimestamp();
    copy.set_document_creation_date(now);
    copy.set_document_modification_date(now);
    // Every field of the descriptor is set, to its empty value where the copied one has none.
    const brv::data::SecurityDescriptor& from = pasted.document_security_descriptor();
    brv::data::SecurityDescriptor& to = *copy.mutable_document_security_descriptor();
    to.set_active(from.active());
    to.set_active_region(from.active_region());
    to.set_active_from(from.active_from());
    to.set_active_to(from.active_to());
    to.set_audits(from.audits());
    to.set_password(from.password());
    to.set_permissions(from.permissions());
    to.set_session_duration(from.session_duration());
    to.set_expiration_date(from.expiration_date());
    to.set_expiration_action(from.expiration_action());
    // A clash of the stamped name is told as a taken name.
    sendChange<brv::data::InsertDocumentReply>(
        INSERT_DOCUMENT, common::opcode::DEFAULT_MINOR, request, DocumentTaken(copy.document_name()));
}

void DocumentBrowserView::openDocument(const Document& document)
{
    brv::data::SelectDocumentRequest request;
    request.set_document_id(document.document_id());
    // Sent, not listed: listingReplyHandler passes it by, and processOperationReply only drops the
    // row when the document is gone.
    send(SELECT_DOCUMENT, OPEN_DOCUMENT_MINOR, request);
}

void DocumentBrowserView::openDocumentKey(const DocumentKey& documentKey)
{
    // Inside ask, so that replies the opener causes are taken as this window's own.
    m_own.ask([&] { DocumentKeyOpener(documentKey).open(this); });
}

void DocumentBrowserView::openFolderKeyring(const Folder& folder)
{
    brv::data::SelectFolderKeyRequest request;
    request.set_folder_key_folder_id(folder.folder_id());
    request.set_folder_key_folder_name(folder.folder_name());
    // A keyring select carries its own minor, so listingReplyHandler does not take its reply as a
    // listing.
    send(SELECT_FOLDER_KEY, FOLDER_KEYRING_MINOR, request);
}

void DocumentBrowserView::openDocumentKeyring(const Document& document)
{
    brv::data::SelectDocumentKeyRequest request;
    request.set_document_key_document_id(document.document_id());
    request.set_document_key_document_name(document.document_name());
    // The same for a document's keyring.
    send(SELECT_DOCUMENT_KEY, DOCUMENT_KEYRING_MINOR, request);
}

void DocumentBrowserView::folderDocumentSearch()
{
    // Search follows the side pane's selection, not the main pane's.
    const QListWidgetItem* item = m_sidePane->getSelectedListWidgetItem();
    if (!item) {
        return;
    }
    // A folder searches its documents, a folder key searches through the key; any other item does
    // nothing.
    switch (item->type()) {
    case HomeFolderItemType:
    case FolderItemType:
        // The folder record stored in the item, as currentFolderId reads it.
        folderDocumentSearch(recorditem::Stored<Folder>(item, FolderRecordRole));
        break;
    case FolderKeyItemType:
        folderKeyDocumentSearch(recorditem::Stored<FolderKey>(item, FolderKeyRecordRole));
        break;
    default:
        break;
    }
}

void DocumentBrowserView::folderDocumentSearch(const Folder& folder)
{
    FolderDocumentSearchDialog dialog(folder, this);
    // A result picked in the dialog is opened through openDocument, as from the pane.
    connect(&dialog, &FolderDocumentSearchDialog::openDocument, this, &DocumentBrowserView::openDocument);
    // Modal: the connection lasts only as long as the dialog.
    dialog.exec();
}

void DocumentBrowserView::folderKeyDocumentSearch(const FolderKey& folderKey)
{
    FolderKeyDocumentSearchDialog dialog(folderKey, this);
    // A result picked here opens through its document key instead.
    connect(&dialog, &FolderKeyDocumentSearchDialog::openDocumentKey, this, &DocumentBrowserView::openDocumentKey);
    dialog.exec();
}

namespace {

// Parses a select reply and emits one signal for each record of its list.
template <typename Reply, typename Records, typename Emit>
bool FillFrom(const std::string& bytes, Records (Reply::*records)() const, Emit emitRecord)
{
    // Parsed whole before any emit, so a reply that does not parse adds nothing to the pane.
    Reply reply;
    if (!reply.ParseFromString(bytes)) {
        return false;
    }
    // One signal per record, in the reply's order; an empty list adds nothing and still counts as
    // listed.
    for (const auto& record : (reply.*records)()) {
        emitRecord(record);
    }
    return true;
}

} // namespace

bool DocumentBrowserView::selectFolderReplyHandler(const std::string& reply)
{
    // Each folder becomes a main-pane item.
    return FillFrom(
        reply, &brv::data::SelectFolderReply::folder, [this](const Folder& folder) { emit addFolderItem(folder); });
}

bool DocumentBrowserView::selectDocumentReplyHandler(const std::string& reply)
{
    // Each document becomes a main-pane item, after the folders.
    return FillFrom(reply, &brv::data::SelectDocumentReply::document,
        [this](const Document& document) { emit addDocumentItem(document); });
}

bool DocumentBrowserView::selectFolderKeyReplyHandler(const std::string& reply)
{
    // Each folder key updates both its main-pane item and its side-pane shortcut, so a shortcut
    // shows what the server holds now.
    return FillFrom(reply, &brv::data::SelectFolderKeyReply::folder_key, [this](const FolderKey& folderKey) {
        emit addFolderKeyItem(folderKey);
        emit updateFolderKeyShortcutItem(folderKey);
    });
}

bool DocumentBrowserView::selectDocumentKeyReplyHandler(const std::string& reply)
{
    // Each document key becomes a main-pane item.
    return FillFrom(reply, &brv::data::SelectDocumentKeyReply::document_key,
        [this](const DocumentKey& documentKey) { emit addDocumentKeyItem(documentKey); });
}

bool DocumentBrowserView::selectGroupKeyReplyHandler(const std::string& reply)
{
    // Each group key of the user becomes a main-pane item.
    return FillFrom(reply, &brv::data::SelectGroupKeyReply::group_key,
        [this](const GroupKey& groupKey) { emit addGroupKeyItem(groupKey); });
}

bool DocumentBrowserView::selectUserReplyHandler(const std::string& reply)
{
    // Each user of the group becomes a main-pane item.
    return FillFrom(reply, &brv::data::SelectUserReply::user, [this](const User& user) { emit addUserItem(user); });
}
