/*
 * A message browser window made of a folder pane, a message list and a read-only text reader,
 * whose menu and toolbar actions are switched on and off by a tree of registered modes. Every load
 * and change is serialized and emitted through deliverRequest. The replies reach every browser
 * through processReply and processError, so each handler decides whether a reply concerns this
 * window, using s_activeView, which names this window only while its own asking send is in
 * progress. A load asks for folders, then the user's own messages, then the user's received
 * copies, and stops at the first failure. A change updates the panes only after the server's reply
 * confirms it. Edited permissions are offered for saving before each reload and on close.
 */
#include "product/client/view/message/messagebrowserview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/lib/waitcursor.h"
#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/messagewriter.h"
#include "library/gui/exchangewaiter.h"
#include "library/gui/itemtype.h"
#include "library/gui/linguist.h"
#include "library/gui/recordrole.h"
#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/buscodes.h"
#include "product/client/dialog/createmessagedialog.h"
#include "product/client/dialog/messagebrowseroptionsdialog.h"
#include "product/client/search/messagesearchdialog.h"
#include "schema/deletemessagefolderreply3.pb.h"
#include "schema/deletemessagefolderrequest3.pb.h"
#include "schema/deletemessagereply3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserreply3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/insertmessagefolderreply3.pb.h"
#include "schema/insertmessagefolderrequest3.pb.h"
#include "schema/insertmessagereply3.pb.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"
#include "schema/selectmessagefolderreply3.pb.h"
#include "schema/selectmessagefolderrequest3.pb.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updatemessagefolderreply3.pb.h"
#include "schema/updatemessagefolderrequest3.pb.h"
#include "schema/updatemessagereply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"
#include "schema/updatemessageuserreply3.pb.h"
#include "schema/updatemessageuserrequest3.pb.h"

#include <QCloseEvent>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolBar>

using brv::data::MessageFolder;

// The browser whose asking send is in progress, or null. It is a QPointer, so a destroyed window
// never stays recorded as active.
QPointer<MessageBrowserView> MessageBrowserView::s_activeView;

namespace {

// A new message folder's descriptor: switched on, no time or region limits, never expiring.
constexpr char UNRESTRICTED_TIME[] = "00:00:00";
constexpr char NEVER[] = "9999-12-31 00:00:00";

const brv::data::User& LoggedOnUser()
{
    return RegistrySingleton::instance()->getUser();
}

using registry::LoggedOnUserId;

// The registry is read twice. A user without a root folder id gives 0.
int RootMessageFolderId()
{
    return LoggedOnUser().has_user_message_folder_id() ? LoggedOnUser().user_message_folder_id() : 0;
}

// Only a present and set recipient flag makes a message a received copy. Any other message is
// treated as one the user wrote, which decides which table a move, delete or open addresses.
bool IsReceivedCopy(const brv::data::Message& message)
{
    return message.has_message_user_is_recipient() && message.message_user_is_recipient();
}

// A message without an id gives 0.
int MessageId(const brv::data::Message& message)
{
    return message.has_message_id() ? message.message_id() : 0;
}

// A user's text (a subject, a folder name) for a message box, which takes markup: shown as typed.
QString PlainText(const std::string& text)
{
    // Markup characters are escaped, so a subject such as "<b>x" shows exactly as typed.
    return Qt::convertFromPlainText(QString::fromStdString(text), Qt::WhiteSpaceNormal);
}

// What a change says when the server refused it, and when its answer was lost (no reply, one that could not be
// read, the user's Cancel): then it may or may not have been made.
constexpr char CHANGE_REFUSED[] = "ChangeNotAccepted";
constexpr char CHANGE_UNCONFIRMED[] = "ChangeUnconfirmed";

// Lets the folder and message deletes tell a refusal caused by a remaining reference apart from a
// plain refusal.
bool IsForeignKeyViolation(const brv::data::SQLDiagRec& diagnostics)
{
    return diagnostics.sqlc() == brv::data::SQLC_FOREIGN_KEY_VIOLATION;
}

} // namespace

// The New submenu is created in the initializer list because initializeActions fills it. The order
// of the calls matters: the actions must exist before the modes register them, the signals need
// the panes, and setMode runs last, once every prop is registered.
MessageBrowserView::MessageBrowserView(QWidget* parent)
    : AbstractBrowserView(parent)
    , m_newMenu(m_fileMenu->addMenu(Linguist::tr("New")))
{
    initializeActions();
    initializeModes();
    connectSignals();
    initializeWindow();
    initializeMenusAndToolBar();
    setMode(m_modeStart);
}

MessageBrowserView::~MessageBrowserView()
{
    // The geometry is saved first, while the window still has its size and position.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
    // The panes go after this part of the window: what they signal while they go finds no slot here.
    disconnect(m_mainPane, nullptr, this, nullptr);
    disconnect(m_sidePane, nullptr, this, nullptr);
}

bool MessageBrowserView::isActiveView() const
{
    // Plain pointer equality with the static, so every window answers false when no send is in
    // progress.
    return s_activeView == this;
}

void MessageBrowserView::initializeActions()
{
    // Every action made here shows its icon in the menu too. The Close and About actions are added
    // without this helper and have no icon.
    const auto make = [this](QMenu* menu, const char* icon, const QString& text) {
        QAction* action = menu->addAction(QIcon(icon), text);
        action->setIconVisibleInMenu(true);
        return action;
    };
    m_newMessageFolderAction = make(m_newMenu, ":icons/32x32/folder3_add.png", tr("NewMessageFolder"));
    m_newMessageAction = make(m_newMenu, ":icons/32x32/mail_add.png", tr("NewMessage"));
    m_fileMenu->addSeparator();
    m_saveAction = make(m_fileMenu, ":icons/32x32/floppy_disk.png", Linguist::tr("Save"));
    m_saveAllAction = make(m_fileMenu, ":icons/32x32/floppy_disks.png", Linguist::tr("SaveAll"));
    m_editMessageFolderAction = make(m_editMenu, ":icons/32x32/folder3_edit.png", tr("EditMessageFolder"));
    m_editMessageAction = make(m_editMenu, ":icons/32x32/mail_edit.png", tr("EditMessage"));
    m_editMenu->addSeparator();
    m_deleteMessageFolderAction = make(m_editMenu, ":icons/32x32/folder3_delete.png", tr("DeleteMessageFolder"));
    m_deleteMessageAction = make(m_editMenu, ":icons/32x32/mail_delete.png", tr("DeleteMessage"));
    m_editMenu->addSeparator();
    m_searchMessagesAction = make(m_editMenu, ":icons/32x32/magnifying_glass.png", tr("SearchMessages"));
    m_refreshAction = make(m_viewMenu, ":icons/32x32/refresh.png", Linguist::tr("Refresh"));
    m_viewMenu->addSeparator();
    m_viewPermissionsAction = make(m_viewMenu, ":icons/32x32/checkbox.png", Linguist::tr("ViewPermissions"));
    // Made checkable so that toggled carries the on or off state to viewPermissionsToggled.
    m_viewPermissionsAction->setCheckable(true);
    m_optionsAction = make(m_toolsMenu, ":icons/32x32/window_gear.png", tr("Options"));
    m_fileMenu->addSeparator();
    m_closeAction = m_fileMenu->addAction(Linguist::tr("Close"));
    m_aboutAction = m_helpMenu->addAction(Linguist::tr("AboutBrolvane"));

    m_saveAction->setStatusTip(Linguist::tr("SaveStatusTip"));
    m_saveAllAction->setStatusTip(Linguist::tr("SaveAllStatusTip"));
    m_refreshAction->setStatusTip(tr("ViewRefreshStatusTip"));
    m_viewPermissionsAction->setStatusTip(tr("ViewPermissionsStatusTip"));

    // The new, edit and delete actions go to the pane that knows the selection. The pane then
    // emits the chosen folder or message back to this window's slots, wired in connectSignals.
    connect(m_newMessageFolderAction, &QAction::triggered, m_sidePane,
        qOverload<>(&MessageBrowserSidePaneTreeWidget::newMessageFolder));
    connect(m_newMessageAction, &QAction::triggered, m_sidePane,
        qOverload<>(&MessageBrowserSidePaneTreeWidget::newMessage));
    connect(m_saveAction, &QAction::triggered, this, &MessageBrowserView::saveMessage);
    connect(m_saveAllAction, &QAction::triggered, this, &MessageBrowserView::saveAllMessages);
    connect(m_editMessageFolderAction, &QAction::triggered, m_sidePane,
        qOverload<>(&MessageBrowserSidePaneTreeWidget::editMessageFolder));
    connect(m_editMessageAction, &QAction::triggered, m_mainPane,
        qOverload<>(&MessageBrowserMainPaneTreeWidget::editMessage));
    connect(m_deleteMessageFolderAction, &QAction::triggered, m_sidePane,
        qOverload<>(&MessageBrowserSidePaneTreeWidget::deleteMessageFolder));
    connect(m_deleteMessageAction, &QAction::triggered, m_mainPane,
        qOverload<>(&MessageBrowserMainPaneTreeWidget::deleteMessage));
    connect(m_searchMessagesAction, &QAction::triggered, this, &MessageBrowserView::searchMessages);
    connect(m_refreshAction, &QAction::triggered, this, &MessageBrowserView::viewRefresh);
    connect(m_viewPermissionsAction, &QAction::toggled, this, &MessageBrowserView::viewPermissionsToggled);
    connect(m_optionsAction, &QAction::triggered, this, &MessageBrowserView::toolsOptions);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this, &AbstractViewWindow::helpAbout);
}

void MessageBrowserView::initializeModes()
{
    // Each mode registers under a parent mode. Entering modeMessageModified, for example, applies
    // the props of Start, MessagesSelected, MessageFolderSelected, MessageSelected and then
    // MessageModified, in that order.
    m_modeStart = registerMode(Mode::NO_MODE, "modeStart");
    m_modeMessagesSelected = registerMode(m_modeStart, "modeMessagesSelected");
    m_modeMessageFolderSelected = registerMode(m_modeMessagesSelected, "modeMessageFolderSelected");
    m_modeMessageFolderDeleted = registerMode(m_modeMessageFolderSelected, "modeMessageFolderDeleted");
    m_modeMessageSelected = registerMode(m_modeMessageFolderSelected, "modeMessageSelected");
    m_modeMessageModified = registerMode(m_modeMessageSelected, "modeMessageModified");
    m_modeMessageReverted = registerMode(m_modeMessageModified, "modeMessageReverted");
    m_modeMessageDeleted = registerMode(m_modeMessageSelected, "modeMessageDeleted");
    m_modeMessageSaved = registerMode(m_modeMessageModified, "modeMessageSaved");
    m_modeMessagesSaved = registerMode(m_modeMessageModified, "modeMessagesSaved");
    // Remembers which listing mode the list currently shows. enterListedMode returns to it when no
    // message row is selected.
    m_listedMode = m_modeStart;

    // Entering a mode applies the values of every mode on the path down to it; the deepest one wins. Options,
    // Close and About are always enabled.
    const struct
    {
        int mode;
        std::initializer_list<QAction*> on;
        std::initializer_list<QAction*> off;
    } modes[] = {
        { m_modeStart, { m_viewPermissionsAction, m_refreshAction },
            { m_newMessageFolderAction, m_newMessageAction, m_saveAction, m_saveAllAction, m_editMessageFolderAction,
                m_editMessageAction, m_deleteMessageFolderAction, m_deleteMessageAction, m_searchMessagesAction } },
        { m_modeMessagesSelected,
            { m_newMessageAction, m_newMessageFolderAction, m_searchMessagesAction, m_refreshAction },
            { m_editMessageFolderAction } },
        { m_modeMessageFolderSelected, { m_deleteMessageFolderAction, m_editMessageFolderAction }, {} },
        { m_modeMessageFolderDeleted, {},
            { m_deleteMessageFolderAction, m_editMessageFolderAction, m_searchMessagesAction } },
        { m_modeMessageSelected, { m_deleteMessageAction, m_editMessageAction },
            { m_deleteMessageFolderAction, m_refreshAction, m_editMessageFolderAction } },
        { m_modeMessageModified, { m_saveAction, m_saveAllAction }, {} },
        { m_modeMessageDeleted, {}, { m_deleteMessageAction, m_editMessageAction, m_saveAction } },
        { m_modeMessageSaved, {}, { m_saveAction } },
        { m_modeMessagesSaved, { m_refreshAction }, { m_saveAction, m_saveAllAction } },
    };
    // Worked case: in modeMessageSelected, Refresh is switched on by Start and by
    // MessagesSelected, then off by MessageSelected, which is the deepest, so it ends off.
    // Entering modeMessagesSaved switches it on again.
    for (const auto& entry : modes) {
        for (QAction* action : entry.on) {
            registerProp(entry.mode, Mode::Entering, action, "enabled", true);
        }
        for (QAction* action : entry.off) {
            registerProp(entry.mode, Mode::Entering, action, "enabled", false);
        }
    }
}

void MessageBrowserView::connectSignals()
{
    // qOverload is needed because the panes have slots and signals of the same names. Only the
    // signal forms, which carry a record or an id, reach this window.
    connect(m_sidePane, qOverload<const MessageFolder&>(&MessageBrowserSidePaneTreeWidget::deleteMessageFolder), this,
        &MessageBrowserView::deleteMessageFolder);
    connect(m_sidePane, qOverload<const MessageFolder&>(&MessageBrowserSidePaneTreeWidget::editMessageFolder), this,
        &MessageBrowserView::editMessageFolder);
    connect(m_sidePane, &MessageBrowserSidePaneTreeWidget::messageFolderItemSelected, this,
        &MessageBrowserView::messageFolderItemSelected);
    connect(
        m_sidePane, &MessageBrowserSidePaneTreeWidget::messagesSelected, this, &MessageBrowserView::messagesSelected);
    connect(m_sidePane, &MessageBrowserSidePaneTreeWidget::moveMessage, this, &MessageBrowserView::moveMessage);
    connect(m_sidePane, qOverload<int>(&MessageBrowserSidePaneTreeWidget::newMessage), this,
        &MessageBrowserView::newMessage);
    connect(m_sidePane, qOverload<int>(&MessageBrowserSidePaneTreeWidget::newMessageFolder), this,
        &MessageBrowserView::newMessageFolder);
    connect(m_mainPane, qOverload<const brv::data::Message&>(&MessageBrowserMainPaneTreeWidget::deleteMessage), this,
        &MessageBrowserView::deleteMessage);
    connect(m_mainPane, qOverload<const brv::data::Message&>(&MessageBrowserMainPaneTreeWidget::editMessage), this,
        &MessageBrowserView::editMessage);
    // Two slots share itemClicked and run in connection order. The first shows the clicked message
    // and stores it in m_message; the second sets the mode from the selection.
    connect(m_mainPane, &QTreeWidget::itemClicked, this, &MessageBrowserView::messageItemClicked);
    connect(m_mainPane, &QTreeWidget::itemDoubleClicked, this, &MessageBrowserView::messageItemDoubleClicked);
    connect(m_mainPane, &QTreeWidget::itemClicked, this, &MessageBrowserView::messageItemClickedUpdateActions);
    connect(
        m_mainPane, &MessageBrowserMainPaneTreeWidget::resetMessageViewerPane, m_messageTextReader, &QTextEdit::clear);
    connect(m_mainPane, &MessageBrowserMainPaneTreeWidget::updateMessage, this, &MessageBrowserView::updateMessage);
    // A message dropped from another browser's list moves into the folder this list shows.
    connect(m_mainPane, &MessageBrowserMainPaneTreeWidget::moveMessage, this, &MessageBrowserView::moveMessage);
    // Any selection change, including one made from the keyboard or by code, clears the reader and
    // recomputes the mode, so the text of a row that is no longer selected never stays on screen.
    connect(m_mainPane, &QTreeWidget::itemSelectionChanged, m_messageTextReader, &QTextEdit::clear);
    connect(m_mainPane, &QTreeWidget::itemSelectionChanged, this, &MessageBrowserView::followSelection);
}

void MessageBrowserView::initializeWindow()
{
    m_splitter->addWidget(m_messageTextReader);
    setWindowCaption(
        tr("MessageBrowserWindowTitle"), QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(QIcon(":icons/32x32/folder3_mail.png"));
    // The reader's document is parented to the reader, which owns it.
    m_messageTextReader->setDocument(new TextDocument(m_messageTextReader));
    m_messageTextReader->setReadOnly(true);
    // Together with read-only, no text in the reader can be selected or edited.
    m_messageTextReader->setTextInteractionFlags(Qt::NoTextInteraction);
    Settings().restoreWidgetGeometrySettings(
        this, Settings::ClassName, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), QPoint(DEFAULT_X, DEFAULT_Y));

    // With ActionsContextMenu, each pane's context menu is exactly the actions added to it next,
    // and their enabled state follows the modes.
    m_sidePane->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_sidePane->addActions({ m_newMessageFolderAction, m_editMessageFolderAction, m_deleteMessageFolderAction });
    m_sidePane->setFocus();
    // A double click opens the message instead of expanding its row.
    m_mainPane->setExpandsOnDoubleClick(false);
    m_mainPane->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_mainPane->addActions({ m_saveAction, m_editMessageAction, m_deleteMessageAction });
}

void MessageBrowserView::initializeMenusAndToolBar()
{
    initializeStandardToolBar();
    const struct
    {
        QAction* action;
        QString toolTip;
    } tips[] = {
        { m_newMessageFolderAction, tr("NewMessageFolderToolTip") },
        { m_newMessageAction, tr("NewMessageToolTip") },
        { m_saveAction, Linguist::tr("SaveToolTip") },
        { m_saveAllAction, Linguist::tr("SaveAllToolTip") },
        { m_editMessageFolderAction, tr("EditMessageFolderToolTip") },
        { m_editMessageAction, tr("EditMessageToolTip") },
        { m_deleteMessageFolderAction, tr("DeleteMessageFolderToolTip") },
        { m_deleteMessageAction, tr("DeleteMessageToolTip") },
    };
    for (const auto& tip : tips) {
        tip.action->setToolTip(tip.toolTip);
    }
    const std::initializer_list<std::initializer_list<QAction*>> groups = {
        { m_newMessageFolderAction, m_newMessageAction },
        { m_saveAction, m_saveAllAction },
        { m_editMessageFolderAction, m_editMessageAction },
        { m_deleteMessageFolderAction, m_deleteMessageAction },
        { m_refreshAction },
        { m_viewPermissionsAction },
        { m_searchMessagesAction },
        { m_optionsAction },
    };
    // A separator follows every group, including the last one.
    for (const auto& group : groups) {
        for (QAction* action : group) {
            m_standardToolBar->addAction(action);
        }
        m_standardToolBar->addSeparator();
    }
}

template <typename Request>
void MessageBrowserView::send(
    common::Opcode majorOpcode, common::Opcode minorOpcode, const Request& request, bool asking)
{
    std::string bytes;
    // A request that cannot be serialized is dropped without any report.
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    // The bus answers before the emit returns, so the asking browser is known for exactly that long.
    if (asking) {
        // Only an asking send marks this window. A non-asking send, such as marking a message read
        // or opening the editor, leaves s_activeView as it is.
        s_activeView = this;
    }
    emit deliverRequest(majorOpcode, minorOpcode, bytes);
    // The pointer is cleared only if it still names this window. A nested asking send during the
    // emit may already have cleared it or changed it.
    if (asking && s_activeView == this) {
        s_activeView = nullptr;
    }
}

void MessageBrowserView::processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const std::string& reply)
{
    // Every browser receives every reply, so each handler below filters for itself. The folder
    // listing is the only handler that needs no request.
    switch (majorOpcode) {
    case DELETE_MESSAGE_FOLDER:
        handleDeleteMessageFolder(request, reply);
        break;
    case DELETE_MESSAGE:
        handleDeleteMessage(request, reply);
        break;
    case DELETE_MESSAGE_USER:
        handleDeleteMessageUser(request, reply);
        break;
    case INSERT_MESSAGE_FOLDER:
        handleInsertMessageFolder(request, reply);
        break;
    case INSERT_MESSAGE:
        handleInsertMessage(request, reply);
        break;
    case SELECT_MESSAGE_FOLDER:
        handleSelectMessageFolder(reply);
        break;
    case SELECT_MESSAGE:
        handleSelectMessage(request, reply);
        break;
    case SELECT_MESSAGE_USER:
        handleSelectMessageUser(request, reply);
        break;
    case UPDATE_MESSAGE_FOLDER:
        handleUpdateMessageFolder(request, reply);
        break;
    case UPDATE_MESSAGE:
        // One check covers both plain updates and moves. MOVE_MINOR tells a move apart, and a
        // confirmed move changes only the moved row.
        if (changeMade<brv::data::UpdateMessageReply>(reply)) {
            minorOpcode == MOVE_MINOR ? handleMoveMessage(request) : handleUpdateMessage(request);
        }
        break;
    case UPDATE_MESSAGE_USER:
        // Only moves of received copies are handled. For any other minor opcode, such as the
        // read-mark update, changeMade is never called, so neither a change nor a refusal is
        // shown.
        if (minorOpcode == MOVE_MINOR && changeMade<brv::data::UpdateMessageUserReply>(reply)) {
            handleMoveMessageUser(request);
        }
        break;
    default:
        break;
    }
}

void MessageBrowserView::processError(const common::Opcode majorOpcode, const common::Opcode, const std::string&,
    const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply)
{
    // A refusal is reported once, by the browser that asked; a failed load says that the list is not known.
    if (!isActiveView()) {
        return;
    }
    // A failed exchange on a change means it may or may not have been made. The three loads are
    // excluded, because for them a failure means the list is incomplete, and that is handled
    // below.
    if (common::ercode::IsExchangeFailed(majorErcode, minorErcode) && majorOpcode != SELECT_MESSAGE_FOLDER
        && majorOpcode != SELECT_MESSAGE && majorOpcode != SELECT_MESSAGE_USER) {
        reportRefusal(CHANGE_UNCONFIRMED);
        return;
    }
    switch (majorOpcode) {
    case DELETE_MESSAGE: {
        brv::data::DeleteMessageReply parsed;
        // Only a reply that parses, with return code 0 and a foreign-key violation, gets the
        // specific text. Every other message-delete error falls through to the plain refusal.
        if (parsed.ParseFromString(reply) && parsed.return_code() == 0
            && IsForeignKeyViolation(parsed.sql_diag_rec())) {
            reportRefusal("CannotDeleteReferencedMessage");
            return;
        }
        break;
    }
    case DELETE_MESSAGE_FOLDER: {
        brv::data::DeleteMessageFolderReply parsed;
        // Unlike the message delete, this case does not look at the return code; the diagnostics
        // alone choose the text.
        if (parsed.ParseFromString(reply) && IsForeignKeyViolation(parsed.sql_diag_rec())) {
            reportRefusal("CannotDeleteNonEmptyMessageFolder");
            return;
        }
        break;
    }
    case SELECT_MESSAGE_FOLDER:
    case SELECT_MESSAGE:
    case SELECT_MESSAGE_USER:
        listingFailed(majorOpcode);
        return;
    default:
        break;
    }
    reportRefusal(CHANGE_REFUSED);
}

void MessageBrowserView::reportRefusal(const char* text)
{
    // The key is translated in this class's context. The QString overload below shows text that is
    // already built, unchanged.
    QMessageBox::information(this, Linguist::tr("Information"), tr(text), QMessageBox::Ok);
}

void MessageBrowserView::reportRefusal(const QString& text)
{
    QMessageBox box(QMessageBox::Information, Linguist::tr("Information"), text, QMessageBox::Ok, this);
    // Plain text, so a folder name inserted into the message is never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

template <typename Reply> bool MessageBrowserView::changeMade(const std::string& reply)
{
    Reply parsed;
    // An unreadable reply is reported as unconfirmed, and only by the asking browser, since
    // reportUnconfirmed checks that.
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return false;
    }
    // A server that made nothing (the message is gone) says so with a return code of 0.
    if (parsed.return_code() == 0) {
        if (isActiveView()) {
            reportRefusal(CHANGE_REFUSED);
        }
        return false;
    }
    return true;
}

void MessageBrowserView::reportUnconfirmed()
{
    if (isActiveView()) {
        reportRefusal(CHANGE_UNCONFIRMED);
    }
}

void MessageBrowserView::listingFailed(int majorOpcode)
{
    // loadMessages checks this flag between its sends and skips the requests that remain.
    m_loadFailed = true;
    // What came before the failure is not the whole list: none of it is shown as if it were.
    if (majorOpcode == SELECT_MESSAGE_FOLDER) {
        // The folder pane is noted only when its own load failed. The list is noted on every
        // failure, because a load stops at its first failure, so after a failed folder load no
        // messages are asked for either.
        m_sidePane->showNote(tr("MessageFoldersNotListed"));
    }
    m_mainPane->showNote(tr("MessagesNotListed"));
}

// Both mode hooks do nothing. Every effect of a mode comes from the props registered in
// initializeModes.
void MessageBrowserView::enterMode(int) { }

void MessageBrowserView::leaveMode(int) { }

void MessageBrowserView::loadMessages(int messageFolderId, bool allMessages, bool withFolders)
{
    const utils::WaitCursor waitCursor;
    // Edited permissions are offered for saving before the list is reset for the new load.
    saveAllMessages();
    if (withFolders) {
        m_sidePane->resetPane();
    }
    m_mainPane->resetPane(messageFolderId, allMessages);
    m_messageTextReader->clear();
    const int userId = LoggedOnUserId();
    // A load stops at its first failure: a server that did not answer one request is not asked the next.
    m_loadFailed = false;
    if (withFolders) {
        brv::data::SelectMessageFolderRequest folders;
        folders.set_message_folder_user_id(userId);
        folders.set_message_folder_parent_id(RootMessageFolderId());
        // The folders are asked for first. Each reply is handled before send returns, so
        // m_loadFailed is already up to date when it is checked below.
        send(SELECT_MESSAGE_FOLDER, common::opcode::DEFAULT_MINOR, folders);
    }
    brv::data::SelectMessageRequest own;
    own.set_message_user_id(userId);
    brv::data::SelectMessageUserRequest received;
    received.set_message_user_user_id(userId);
    // With allMessages set, neither request carries a folder id. Otherwise both requests are
    // limited to the one folder.
    if (!allMessages) {
        own.set_message_folder_id(messageFolderId);
        received.set_message_user_message_folder_id(messageFolderId);
    }
    if (!m_loadFailed) {
        send(SELECT_MESSAGE, common::opcode::DEFAULT_MINOR, own);
    }
    if (!m_loadFailed) {
        send(SELECT_MESSAGE_USER, common::opcode::DEFAULT_MINOR, received);
    }
    // The list's scroll position, selection and focus are set only when something was listed.
    if (m_mainPane->topLevelItemCount() > 0) {
        m_mainPane->scrollToTop();
        m_mainPane->clearSelection();
        m_mainPane->setFocus();
    }
}

void MessageBrowserView::messagesSelected()
{
    // Any activation mode other than SHOW_MESSAGES_NOT_IN_FOLDERS lists all of the user's messages
    // under "Messages". That one mode lists only the root folder's messages.
    const bool allMessages
        = MessageBrowserOptionsDialog::GetActivationMode() != MessageBrowserOptionsDialog::SHOW_MESSAGES_NOT_IN_FOLDERS;
    // Set before the load, so a mode recomputed during the load falls back to this listing mode.
    m_listedMode = m_modeMessagesSelected;
    loadMessages(RootMessageFolderId(), allMessages, true);
    setMode(m_modeMessagesSelected);
}

void MessageBrowserView::messageFolderItemSelected(const MessageFolder& messageFolder)
{
    m_listedMode = m_modeMessageFolderSelected;
    // A folder record without an id loads folder 0. The folder pane is left as it is.
    loadMessages(messageFolder.has_message_folder_id() ? messageFolder.message_folder_id() : 0, false, false);
    setMode(m_modeMessageFolderSelected);
}

void MessageBrowserView::handleSelectMessageFolder(const std::string& reply)
{
    brv::data::SelectMessageFolderReply parsed;
    // A folder listing asked for by another browser is ignored; only the asking window fills its
    // pane.
    if (!isActiveView()) {
        return;
    }
    if (!parsed.ParseFromString(reply)) {
        listingFailed(SELECT_MESSAGE_FOLDER);
        return;
    }
    for (const MessageFolder& folder : parsed.message_folder()) {
        m_sidePane->addMessageFolderItem(folder);
    }
}

void MessageBrowserView::handleSelectMessage(const std::string& request, const std::string& reply)
{
    brv::data::SelectMessageRequest echoed;
    brv::data::SelectMessageReply parsed;
    // The echoed request is only checked for parsing; none of its fields is read.
    if (!isActiveView() || !echoed.ParseFromString(request)) {
        return;
    }
    const utils::WaitCursor waitCursor;
    if (parsed.ParseFromString(reply)) {
        m_mainPane->addMessageItems(parsed.message());
    } else {
        listingFailed(SELECT_MESSAGE);
    }
    // The permission columns of the rows just added follow the checked state of the View
    // Permissions action.
    viewPermissionsToggled(m_viewPermissionsAction->isChecked());
}

void MessageBrowserView::handleSelectMessageUser(const std::string& request, const std::string& reply)
{
    brv::data::SelectMessageUserRequest echoed;
    brv::data::SelectMessageUserReply parsed;
    if (!isActiveView() || !echoed.ParseFromString(request)) {
        return;
    }
    const utils::WaitCursor waitCursor;
    if (parsed.ParseFromString(reply)) {
        m_mainPane->addMessageItems(parsed.message());
    } else {
        listingFailed(SELECT_MESSAGE_USER);
    }
}

void MessageBrowserView::showMessage(const brv::data::Message& message)
{
    // Only the full text of the returned pair is shown.
    const QString html = getMessageChain(message, false, false, false, false).first;
    m_messageTextReader->clear();
    m_messageTextReader->setHtml(html);
}

void MessageBrowserView::messageItemClicked(QTreeWidgetItem* item, int)
{
    // The clicked item is resolved by getTopLevelItem; a null result ends the click here.
    QTreeWidgetItem* row = m_mainPane->getTopLevelItem(item);
    if (row == nullptr) {
        return;
    }
    const utils::WaitCursor waitCursor;
    m_mainPane->updateMessageItem(row, 0);
    m_message = m_mainPane->getMessage(row);
    // The pair holds the full text and the chain. Each one feeds a different cache field below.
    const auto [full, chain] = getMessageChain(m_message, false, false, false, false);
    m_messageTextReader->clear();
    m_messageTextReader->setHtml(full);
    // The window that opens the message shows this text instead of asking again.
    if (IsReceivedCopy(m_message)) {
        // A received copy caches the full text, while a message the user wrote caches only the
        // parent chain, in its own field.
        m_message.set_message_chain_cache(full.toStdString());
    } else {
        m_message.set_message_parent_chain_cache(chain.toStdString());
    }
    setMode(m_modeMessageSelected);
}

void MessageBrowserView::enterSavedMode(const QTreeWidgetItem* selected)
{
    // Worked cases: with no row selected, the listing mode is restored. With no edits anywhere,
    // MessagesSaved turns Save and Save All off. With the selected row edited, MessageModified
    // applies. With only other rows edited, MessageSaved turns Save off but keeps Save All on from
    // MessageModified.
    if (selected == nullptr) {
        enterListedMode();
    } else if (!m_mainPane->isMessageModified()) {
        setMode(m_modeMessagesSaved);
    } else if (m_mainPane->isMessageModified(selected)) {
        setMode(m_modeMessageModified);
    } else {
        setMode(m_modeMessageSaved);
    }
}

void MessageBrowserView::enterListedMode()
{
    // None of the listing modes switches Save All on, and Start switches it off, so it has to be
    // switched on again by hand.
    setMode(m_listedMode);
    // Edited permissions of rows that are not selected can still be saved together.
    if (m_mainPane->isMessageModified()) {
        m_saveAllAction->setEnabled(true);
    }
}

void MessageBrowserView::followSelection()
{
    enterSavedMode(m_mainPane->selectedMessageItem());
}

void MessageBrowserView::messageItemClickedUpdateActions(QTreeWidgetItem* item, int)
{
    if (m_mainPane->getTopLevelItem(item) != nullptr) {
        enterSavedMode(m_mainPane->selectedMessageItem());
    }
}

void MessageBrowserView::messageItemDoubleClicked(QTreeWidgetItem*, int)
{
    // Opens m_message, which the click of the same double click has just set from that row.
    editMessage(m_message);
}

void MessageBrowserView::updateMessage(const brv::data::Message& message)
{
    displayMessageChain(message, false, false, false, false);
}

void MessageBrowserView::viewPermissionsToggled(bool checked)
{
    m_mainPane->showPermissions(checked);
}

void MessageBrowserView::viewRefresh()
{
    // With nothing chosen, the panes are only shown, with no load. The root reloads its folders
    // and messages; a folder reloads only its own messages.
    const QTreeWidgetItem* item = m_sidePane->getSelectedTreeWidgetItem();
    if (item == nullptr) {
        m_mainPane->showPane();
        m_sidePane->showPane();
    } else if (item->type() == MessageRootItemType) {
        messagesSelected();
    } else if (item->type() == MessageFolderItemType) {
        messageFolderItemSelected(item->data(0, MessageFolderRecordRole).value<MessageFolder>());
    }
    m_mainPane->setFocus();
}

void MessageBrowserView::newMessageFolder(int messageFolderParentId)
{
    bool ok = false;
    // As the document browser and the user groups take a name: without white space at either end, and nothing
    // when that leaves none.
    const QString name = QInputDialog::getText(
        this, tr("NewMessageFolderInputDialog"), tr("MessageFolderName"), QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty()) {
        return;
    }
    brv::data::InsertMessageFolderRequest request;
    MessageFolder& folder = *request.mutable_message_folder();
    folder.set_message_folder_user_id(LoggedOnUserId());
    folder.set_message_folder_parent_id(messageFolderParentId);
    folder.set_message_folder_name(name.toStdString());
    folder.set_message_folder_description(std::string());
    folder.set_message_folder_properties(0);
    // The request carries the full record. On success, handleInsertMessageFolder adds it to the
    // pane with the id the server returned.
    folder.set_message_folder_creation_date(GetCurrentTimestamp());
    brv::data::SecurityDescriptor& descriptor = *folder.mutable_message_folder_security_descriptor();
    descriptor.set_active(1);
    descriptor.set_active_region(std::string());
    descriptor.set_active_from(UNRESTRICTED_TIME);
    descriptor.set_active_to(UNRESTRICTED_TIME);
    descriptor.set_audits(0);
    descriptor.set_password(std::string());
    descriptor.set_permissions(0);
    descriptor.set_session_duration(0);
    descriptor.set_expiration_date(NEVER);
    descriptor.set_expiration_action(0);
    const utils::WaitCursor waitCursor;
    send(INSERT_MESSAGE_FOLDER, common::opcode::DEFAULT_MINOR, request);
}

void MessageBrowserView::editMessageFolder(const MessageFolder& messageFolder)
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("EditMessageFolderInputDialog"), tr("MessageFolderName"),
        QLineEdit::Normal, QString::fromStdString(messageFolder.message_folder_name()), &ok)
                             .trimmed();
    if (!ok || name.isEmpty()) {
        return;
    }
    brv::data::UpdateMessageFolderRequest request;
    // Only the id and the name are sent. On success, updateMessageFolderItem merges them into the
    // stored record.
    request.mutable_message_folder()->set_message_folder_id(messageFolder.message_folder_id());
    request.mutable_message_folder()->set_message_folder_name(name.toStdString());
    const utils::WaitCursor waitCursor;
    send(UPDATE_MESSAGE_FOLDER, common::opcode::DEFAULT_MINOR, request);
}

void MessageBrowserView::deleteMessageFolder(const MessageFolder& messageFolder)
{
    QMessageBox box(QMessageBox::Question, tr("DeleteMessageFolderDialogTitle"), tr("DeleteMessageFolderDialogText"),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setWindowIcon(QIcon(":icons/32x32/folder3_delete.png"));
    box.setInformativeText(PlainText(messageFolder.message_folder_name()));
    // Cancel is the default button, so pressing Enter does not delete the folder.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        return;
    }
    brv::data::DeleteMessageFolderRequest request;
    request.set_message_folder_id(messageFolder.message_folder_id());
    const utils::WaitCursor waitCursor;
    send(DELETE_MESSAGE_FOLDER, common::opcode::DEFAULT_MINOR, request);
}

void MessageBrowserView::newMessage(int messageFolderId)
{
    brv::data::InsertMessageRequest request;
    brv::data::Message& message = *request.mutable_message();
    MessageWriter writer(message, LoggedOnUser());
    writer.setFolderId(messageFolderId);
    // The dialog edits the request's own message in place, so an accepted dialog leaves the
    // request ready to send.
    CreateMessageDialog dialog(&message, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const utils::WaitCursor waitCursor;
    send(INSERT_MESSAGE, common::opcode::DEFAULT_MINOR, request);
}

void MessageBrowserView::editMessage(const brv::data::Message& message)
{
    brv::data::OpenMessageRequest request;
    *request.mutable_message() = message;
    // A received copy opens in the reader and any other message opens in the editor.
    send(IsReceivedCopy(message) ? common::opcode::OPEN_MESSAGE_READER : common::opcode::OPEN_MESSAGE_EDITOR,
        common::opcode::DEFAULT_MINOR, request);
}

void MessageBrowserView::saveMessage()
{
    const QTreeWidgetItem* selected = m_mainPane->selectedMessageItem();
    if (selected == nullptr) {
        return;
    }
    brv::data::Message edited;
    brv::data::Message loaded;
    // Nothing is sent for an unedited row or for a received copy.
    if (!m_mainPane->isMessageModified(selected, edited, loaded) || IsReceivedCopy(edited)) {
        return;
    }
    brv::data::UpdateMessageRequest request;
    *request.mutable_message() = edited;
    const utils::WaitCursor waitCursor;
    send(UPDATE_MESSAGE, common::opcode::DEFAULT_MINOR, request);
}

void MessageBrowserView::saveAllMessages()
{
    QList<QString> subjects;
    // With no edited row there is nothing to ask about, so no question is shown.
    if (!m_mainPane->isMessageModified(subjects)) {
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("SaveModifiedPermissionsConfirmationWindowTitle"),
        tr("SaveModifiedPermissionsConfirmation"), QMessageBox::Yes | QMessageBox::No, this);
    // One subject a line.
    box.setInformativeText(Qt::convertFromPlainText(subjects.join(u'\n'), Qt::WhiteSpaceNormal));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        // Declining sends nothing and enters the reverted mode.
        setMode(m_modeMessageReverted);
        return;
    }
    // The records are taken first: a saved row takes its new modification time and may move in the sorted list.
    QList<brv::data::Message> changed;
    for (int index = 0; index < m_mainPane->topLevelItemCount(); ++index) {
        brv::data::Message edited;
        brv::data::Message loaded;
        if (m_mainPane->isMessageModified(m_mainPane->topLevelItem(index), edited, loaded) && !IsReceivedCopy(edited)) {
            changed << edited;
        }
    }
    // Each edit is sent as its own update. Each confirmed reply updates its row through
    // handleUpdateMessage.
    for (const brv::data::Message& message : std::as_const(changed)) {
        brv::data::UpdateMessageRequest request;
        *request.mutable_message() = message;
        const utils::WaitCursor waitCursor;
        send(UPDATE_MESSAGE, common::opcode::DEFAULT_MINOR, request);
    }
}

void MessageBrowserView::moveMessage(const brv::data::Message& message, int messageFolderId)
{
    // A move into the folder the message already lies in sends nothing.
    if (MessageBrowserMainPaneTreeWidget::messageFolderId(message) == messageFolderId) {
        return;
    }
    const utils::WaitCursor waitCursor;
    // A received copy is moved by updating the user's recipient row for that message, and a
    // written message by updating its own folder. Both carry MOVE_MINOR, so processReply routes
    // the confirmation to the move handlers.
    if (IsReceivedCopy(message)) {
        brv::data::UpdateMessageUserRequest request;
        brv::data::Message& moved = *request.mutable_message();
        moved.set_message_id(MessageId(message));
        moved.set_message_user_message_id(MessageId(message));
        moved.set_message_user_user_id(LoggedOnUserId());
        moved.set_message_user_message_folder_id(messageFolderId);
        send(UPDATE_MESSAGE_USER, MOVE_MINOR, request);
    } else {
        // The subject goes along for the audit line of the move.
        brv::data::UpdateMessageRequest request;
        brv::data::Message& moved = *request.mutable_message();
        moved.set_message_id(MessageId(message));
        moved.set_message_folder_id(messageFolderId);
        moved.set_message_subject(message.message_subject());
        send(UPDATE_MESSAGE, MOVE_MINOR, request);
    }
}

void MessageBrowserView::deleteMessage(const brv::data::Message& message)
{
    QMessageBox box(QMessageBox::Question, tr("DeleteMessageDialogTitle"), tr("DeleteMessageDialogText"),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setWindowIcon(QIcon(":icons/32x32/mail_delete.png"));
    box.setMinimumWidth(DELETE_BOX_MINIMUM_WIDTH);
    box.setInformativeText(PlainText(message.message_subject()));
    // Cancel is the default button, so pressing Enter does not delete the message.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        return;
    }
    const utils::WaitCursor waitCursor;
    // For a received copy, only the user's recipient row is deleted; the message itself stays.
    if (IsReceivedCopy(message)) {
        brv::data::DeleteMessageUserRequest request;
        request.set_message_user_message_id(MessageId(message));
        request.set_message_user_user_id(LoggedOnUserId());
        send(DELETE_MESSAGE_USER, common::opcode::DEFAULT_MINOR, request);
    } else {
        // The author and the subject go along for the audit line of the delete.
        brv::data::DeleteMessageRequest request;
        request.set_message_id(MessageId(message));
        request.set_message_user_id(message.message_user_id());
        request.set_message_subject(message.message_subject());
        send(DELETE_MESSAGE, common::opcode::DEFAULT_MINOR, request);
    }
}

void MessageBrowserView::searchMessages()
{
    const QTreeWidgetItem* item = m_sidePane->getSelectedTreeWidgetItem();
    // Any item with a folder record can be searched, the root included, which searches the root
    // folder's id. A message opened from the dialog goes through editMessage, the same way as a
    // double click.
    if (item == nullptr || !item->data(0, MessageFolderRecordRole).canConvert<MessageFolder>()) {
        return;
    }
    MessageSearchDialog dialog(MessageBrowserSidePaneTreeWidget::itemFolderId(item), LoggedOnUserId(), this);
    connect(&dialog, &MessageSearchDialog::openMessage, this, &MessageBrowserView::editMessage);
    dialog.exec();
}

void MessageBrowserView::toolsOptions()
{
    MessageBrowserOptionsDialog dialog(this);
    // The choice decides what the list of "Messages" holds: the chosen item is listed anew under it.
    if (dialog.exec() == QDialog::Accepted && m_sidePane->getSelectedTreeWidgetItem() != nullptr) {
        viewRefresh();
    }
}

void MessageBrowserView::handleOpenMessage(const brv::data::Message& message)
{
    // Only a received copy whose properties have the unread bit set goes on. The request sends the
    // properties with that bit cleared and every other bit kept.
    if (!IsReceivedCopy(message) || !message.has_message_user_properties()
        || (message.message_user_properties() & MessageProxy::UNREAD_BIT) == 0) {
        return;
    }
    brv::data::UpdateMessageUserRequest request;
    brv::data::Message& read = *request.mutable_message();
    read.set_message_id(MessageId(message));
    read.set_message_user_message_id(MessageId(message));
    read.set_message_user_user_id(LoggedOnUserId());
    read.set_message_user_properties(message.message_user_properties() & ~MessageProxy::UNREAD_BIT);
    {
        const utils::WaitCursor waitCursor;
        // The send does not mark this window as asking, so no browser shows a refusal of it. Its
        // DEFAULT_MINOR reply is also ignored by processReply.
        send(UPDATE_MESSAGE_USER, common::opcode::DEFAULT_MINOR, request, false);
    }
    // The list's own row is updated right away, without waiting for the reply.
    m_mainPane->handleOpenMessage(message);
}

void MessageBrowserView::handleInsertMessageFolder(const std::string& request, const std::string& reply)
{
    brv::data::InsertMessageFolderRequest echoed;
    brv::data::InsertMessageFolderReply parsed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    // Every browser handles this reply, since there is no active-view check before the pane
    // update. Each open browser whose user matches adds the new folder.
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return;
    }
    // Without the new folder's id the server has made nothing that could be shown.
    if (!parsed.has_message_folder_id() || parsed.message_folder_id() == 0) {
        reportFolderRefusal(echoed.message_folder(), parsed.sql_diag_rec());
        return;
    }
    const utils::WaitCursor waitCursor;
    // The item is built from the record that was sent, plus the id the server returned.
    MessageFolder folder = echoed.message_folder();
    folder.set_message_folder_id(parsed.message_folder_id());
    m_sidePane->addMessageFolderItem(folder);
}

void MessageBrowserView::handleUpdateMessageFolder(const std::string& request, const std::string& reply)
{
    brv::data::UpdateMessageFolderRequest echoed;
    brv::data::UpdateMessageFolderReply parsed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return;
    }
    // A rename the server made nothing of (a name the parent folder holds already, a folder gone) changed nothing.
    if (parsed.return_code() == 0) {
        reportFolderRefusal(echoed.message_folder(), parsed.sql_diag_rec());
        return;
    }
    // As with inserts, every open browser renames its item.
    m_sidePane->updateMessageFolderItem(echoed.message_folder());
}

void MessageBrowserView::reportFolderRefusal(const MessageFolder& folder, const brv::data::SQLDiagRec& diagnostics)
{
    // Only the asking browser explains a refused folder change. A unique violation names the
    // folder that already exists.
    if (!isActiveView()) {
        return;
    }
    if (diagnostics.sqlc() == brv::data::SQLC_UNIQUE_VIOLATION) {
        reportRefusal(tr("MessageFolderAlreadyExists").arg(QString::fromStdString(folder.message_folder_name())));
    } else {
        reportRefusal(CHANGE_REFUSED);
    }
}

void MessageBrowserView::handleDeleteMessageFolder(const std::string& request, const std::string& reply)
{
    brv::data::DeleteMessageFolderRequest echoed;
    brv::data::DeleteMessageFolderReply parsed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return;
    }
    // A non-zero return code means the folder was deleted, so every browser removes its item and
    // that folder's messages. Whether it was chosen is read before the removal.
    if (parsed.return_code() != 0) {
        const utils::WaitCursor waitCursor;
        const int folderId = echoed.message_folder_id();
        const QTreeWidgetItem* item = m_sidePane->findMessageFolderItem(folderId);
        const bool chosen = item != nullptr && m_sidePane->getSelectedTreeWidgetItem() == item;
        m_sidePane->removeMessageFolderItem(folderId);
        m_mainPane->removeMessageFolderMessageItems(folderId);
        if (chosen) {
            // The folder pane now has "Messages" chosen: once this exchange is over, and no other waits (another
            // browser may be listing meanwhile), the list shows what it holds.
            m_listedMode = m_modeMessageFolderDeleted;
            setMode(m_modeMessageFolderDeleted);
            // The check runs later, so a user who picks another item in the meantime keeps that
            // choice.
            ExchangeWaiter::later(this, [this] {
                if (m_sidePane->getSelectedTreeWidgetItem() == m_sidePane->rootItem()) {
                    messagesSelected();
                }
            });
        }
    } else if (isActiveView()) {
        reportRefusal(
            IsForeignKeyViolation(parsed.sql_diag_rec()) ? "CannotDeleteNonEmptyMessageFolder" : CHANGE_REFUSED);
    }
}

void MessageBrowserView::handleInsertMessage(const std::string& request, const std::string& reply)
{
    brv::data::InsertMessageRequest echoed;
    brv::data::InsertMessageReply parsed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return;
    }
    // A reply without a new message id means nothing was inserted.
    if (!parsed.has_message_id() || parsed.message_id() == 0) {
        if (isActiveView()) {
            reportRefusal(CHANGE_REFUSED);
        }
        return;
    }
    brv::data::Message message = echoed.message();
    message.set_message_id(parsed.message_id());
    {
        const utils::WaitCursor waitCursor;
        // Listed where it belongs: in the lists that show its folder or all of the user's messages.
        if (m_mainPane->showsAllMessages()
            || MessageBrowserMainPaneTreeWidget::messageFolderId(message) == m_mainPane->shownFolderId()) {
            m_mainPane->addMessageItem(message);
        }
    }
    // Only the asking browser opens the editor on the new message. The open is a non-asking send.
    if (isActiveView()) {
        brv::data::OpenMessageRequest open;
        *open.mutable_message() = message;
        send(common::opcode::OPEN_MESSAGE_EDITOR, common::opcode::DEFAULT_MINOR, open, false);
    }
}

void MessageBrowserView::handleUpdateMessage(const std::string& request)
{
    brv::data::UpdateMessageRequest echoed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    const utils::WaitCursor waitCursor;
    const brv::data::Message& message = echoed.message();
    // Every browser runs this; a browser that does not list the message stops here.
    if (m_mainPane->findMessageItem(MessageId(message)) == nullptr) {
        return;
    }
    m_mainPane->updateMessageItem(message);
    showMessage(message);
    // The mode follows the selection again, because the saved row may no longer count as edited.
    enterSavedMode(m_mainPane->selectedMessageItem());
}

void MessageBrowserView::handleMoveMessage(const std::string& request)
{
    brv::data::UpdateMessageRequest echoed;
    if (echoed.ParseFromString(request)) {
        // The move uses the message id and folder from the echoed request, not any field of the
        // reply.
        m_mainPane->moveMessageItem(MessageId(echoed.message()), echoed.message().message_folder_id());
    }
}

void MessageBrowserView::handleMoveMessageUser(const std::string& request)
{
    brv::data::UpdateMessageUserRequest echoed;
    // Only the logged-on user's own copy is his to file.
    if (echoed.ParseFromString(request) && echoed.message().message_user_user_id() == LoggedOnUserId()) {
        m_mainPane->moveMessageItem(
            echoed.message().message_user_message_id(), echoed.message().message_user_message_folder_id());
    }
}

void MessageBrowserView::handleDeleteMessage(const std::string& request, const std::string& reply)
{
    brv::data::DeleteMessageRequest echoed;
    brv::data::DeleteMessageReply parsed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return;
    }
    // The row is removed whenever the reply parses; no return code is checked here.
    removeDeletedMessage(echoed.message_id());
}

void MessageBrowserView::handleDeleteMessageUser(const std::string& request, const std::string& reply)
{
    brv::data::DeleteMessageUserRequest echoed;
    brv::data::DeleteMessageUserReply parsed;
    if (!echoed.ParseFromString(request)) {
        return;
    }
    if (!parsed.ParseFromString(reply)) {
        reportUnconfirmed();
        return;
    }
    // Return code 0 means nothing was deleted. Only the asking browser says why.
    if (parsed.return_code() == 0) {
        if (isActiveView()) {
            reportRefusal(
                IsForeignKeyViolation(parsed.sql_diag_rec()) ? "CannotDeleteReferencedMessage" : CHANGE_REFUSED);
        }
        return;
    }
    // An editor that takes a recipient off a message deletes that recipient's row: only the logged-on user's own
    // copy is the one listed here.
    if (echoed.message_user_user_id() == LoggedOnUserId()) {
        removeDeletedMessage(echoed.message_user_message_id());
    }
}

void MessageBrowserView::removeDeletedMessage(int messageId)
{
    const utils::WaitCursor waitCursor;
    // After a row is removed, the mode is recomputed from whatever is selected now.
    if (m_mainPane->findMessageItem(messageId) != nullptr) {
        m_mainPane->removeMessageItem(messageId);
        followSelection();
    }
}

void MessageBrowserView::closeEvent(QCloseEvent* event)
{
    // Edited permissions are offered for saving before the base class handles the close.
    saveAllMessages();
    AbstractBrowserView::closeEvent(event);
}
