/*
 * Runs the editor window of one message: the body in a rich-text editor, the chain of messages it
 * answers in a read-only reader under it with filter check boxes, an addressee bar with To, Cc,
 * Bcc and Subject lines beside Send and Discard, and a list of attached documents. Each change to
 * the server goes down the bus through deliverChange, and m_own, fed by receiveReply, turns its
 * reply into made, refused or unconfirmed, which decides what the window shows. Which pane has
 * focus decides where the shared menu actions and relay signals lead. Replies about other windows'
 * changes arrive through processReply and are merged there.
 */
#include "product/client/view/message/messageeditorview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/lib/utils.h"
#include "library/core/lib/waitcursor.h"
#include "library/core/proxy/messagewriter.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbid.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/linguist.h"
#include "library/gui/selectdocumentsdialog.h"
#include "library/gui/selectusersdialog.h"
#include "library/gui/selectuserswidget.h"
#include "library/gui/serverexchange.h"
#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/buscodes.h"
#include "product/client/view/shared/changeverdict.h"
#include "product/client/wizard/createdocumentkeywizard.h"
#include "product/client/wizard/selectdocumentkeyuserwizardpage.h"
#include "schema/deletemessagedocumentreply3.pb.h"
#include "schema/deletemessagedocumentrequest3.pb.h"
#include "schema/deletemessagereply3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserreply3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/insertdocumentkeyreply3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/insertmessagedocumentreply3.pb.h"
#include "schema/insertmessagedocumentrequest3.pb.h"
#include "schema/insertmessageuserreply3.pb.h"
#include "schema/insertmessageuserrequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"
#include "schema/updatemessagereply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

// Bus opcodes used only here; UPDATE_MESSAGE comes from common::opcode instead.
constexpr common::Opcode DELETE_MESSAGE_DOCUMENT = 13;
constexpr common::Opcode DELETE_MESSAGE = 15;
constexpr common::Opcode DELETE_MESSAGE_USER = 16;
constexpr common::Opcode INSERT_DOCUMENT_KEY = 21;
constexpr common::Opcode INSERT_MESSAGE_DOCUMENT = 28;
constexpr common::Opcode INSERT_MESSAGE_USER = 31;
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
constexpr common::Opcode SELECT_DOCUMENT = 41;
constexpr common::Opcode SELECT_MESSAGE = 50;
constexpr common::Opcode SELECT_MESSAGE_USER = 51;
// The document editor manager opens the document of this reply.
constexpr common::Opcode OPEN_DOCUMENT_MINOR = -35;
// What a save says when the server refused it, and when its answer was lost.
constexpr char SAVE_REFUSED[] = "MessageNotSaved";
constexpr char SAVE_UNCONFIRMED[] = "MessageSaveUnconfirmed";
// The SQLSTATE of a message that another message of its chain still answers.
const std::string MESSAGE_IN_CHAIN_SQLSTATE = "23504";

// The geometry used when no saved one is found; the window stores its own again when destroyed.
const QSize DEFAULT_SIZE(640, 480);
const QPoint DEFAULT_POSITION(64, 48);

// An absent user id reads as 0, so every request field and map key gets a number.
int IdOf(const brv::data::User& user)
{
    return user.has_user_id() ? user.user_id() : 0;
}

// The same rule for messages: one without an id counts as id 0.
int MessageIdOf(const brv::data::Message& message)
{
    return message.has_message_id() ? message.message_id() : 0;
}

// The creation date written into each new recipient and attachment row: the current universal time
// as a database string.
std::string Now()
{
    return DbTimestamp(Clock::universalTime()).toDbString();
}

// Copies the users and orders them by id, because std::set_intersection and std::set_difference in
// addUsers need sorted input. The stable sort keeps the given order among users that compare
// equal, such as two without an id.
std::vector<brv::data::User> Sorted(const brv::data::Users& users)
{
    std::vector<brv::data::User> sorted(users.user().begin(), users.user().end());
    std::stable_sort(sorted.begin(), sorted.end(), messageeditorview::UserLessOperatorClass());
    return sorted;
}

// The users of `from` that are not in `without`, both sorted by id.
std::vector<brv::data::User> Difference(
    const std::vector<brv::data::User>& from, const std::vector<brv::data::User>& without)
{
    // Example: from ids {3, 5, 8} without {5} gives {3, 8}, each kept as its record from `from`.
    std::vector<brv::data::User> result;
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(result),
        messageeditorview::UserLessOperatorClass());
    return result;
}

} // namespace

namespace messageeditorview {

// A strict weak order on user ids: a user without an id sorts before any user with one, and two
// users without ids are equivalent. Example: (none, 5) is true, (5, none) false, (none, none)
// false, (4, 9) true.
bool UserLessOperatorClass::operator()(const brv::data::User& left, const brv::data::User& right) const
{
    if (!left.has_user_id() || !right.has_user_id()) {
        return !left.has_user_id() && right.has_user_id();
    }
    return left.user_id() < right.user_id();
}

// Reads the message's recipient rows, collects the user ids of the document's keys, and keeps each
// recipient whose id is not among them. Example: recipients 3, 7 and 9 with a single key held by 7
// give 3 and 9.
brv::data::Users GetMessageUsersWithoutDocumentKeyForDocument(int messageId, int documentId)
{
    brv::data::SelectMessageUserRequest recipientsRequest;
    recipientsRequest.set_message_user_message_id(messageId);
    brv::data::SelectMessageUserReply recipientsReply;
    // When the recipients cannot be read, the result is empty.
    if (!serverexchange::Exchange(SELECT_MESSAGE_USER, recipientsRequest, recipientsReply)) {
        return {};
    }
    brv::data::SelectDocumentKeyRequest keysRequest;
    keysRequest.set_document_key_document_id(documentId);
    brv::data::SelectDocumentKeyReply keysReply;
    std::set<int> holders;
    // If the keys cannot be read, no holder is known and every recipient is returned as lacking
    // one.
    if (serverexchange::Exchange(SELECT_DOCUMENT_KEY, keysRequest, keysReply)) {
        for (const brv::data::DocumentKey& key : keysReply.document_key()) {
            holders.insert(IdOf(key.document_key_user()));
        }
    }
    brv::data::Users lacking;
    // The result keeps the order of the recipient rows in the reply.
    for (const brv::data::Message& row : recipientsReply.message()) {
        if (!holders.contains(IdOf(row.message_recipient()))) {
            *lacking.add_user() = row.message_recipient();
        }
    }
    return lacking;
}

} // namespace messageeditorview

// The window whose discard awaits its reply. It is set by discard and cleared after each processed
// reply and in the destructor, so that isActiveView tells handleDeleteMessage and processError
// whether a delete is this window's own.
MessageEditorView* MessageEditorView::m_activeView = nullptr;

// Each initializer uses only what exists before it: the tool menu comes from the base, the attach
// menu precedes its action, and the buttons, lines, note and list are children of the addressee
// bar. The three tool buttons have no parent until their layout is set on the bar's widget.
MessageEditorView::MessageEditorView(const brv::data::Message& message, QWidget* parent)
    : TextEditorView<MessageEditor>(parent)
    , m_message(message)
    , m_textDocument(nullptr)
    , m_attachMenu(new QMenu(tr("Attach"), this))
    , m_attachDocumentAction(
          m_attachMenu->addAction(QIcon(QStringLiteral(":icons/32x32/document_empty_add.png")), tr("AttachDocument")))
    , m_verifyDocumentKeysAction(m_toolsMenu->addAction(
          QIcon(QStringLiteral(":icons/32x32/document_empty_keys_ok.png")), tr("VerifyDocumentKeys")))
    , m_addresseeToolBar(new QToolBar(this))
    , m_sendButton(new QPushButton(tr("Send"), m_addresseeToolBar))
    , m_discardButton(new QPushButton(tr("Discard"), m_addresseeToolBar))
    , m_toButton(new QPushButton(tr("To"), m_addresseeToolBar))
    , m_ccButton(new QPushButton(tr("Cc"), m_addresseeToolBar))
    , m_bccButton(new QPushButton(tr("Bcc"), m_addresseeToolBar))
    , m_subjectButton(new QPushButton(tr("Subject"), m_addresseeToolBar))
    , m_toLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_ccLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_bccLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_subjectLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_recipientsNotReadLabel(new QLabel(tr("RecipientsNotReadSendWaits"), m_addresseeToolBar))
    , m_documentsListWidget(new QListWidget(m_addresseeToolBar))
    , m_attachToolButton(new QToolButton)
    , m_removeToolButton(new QToolButton)
    , m_verifyToolButton(new QToolButton)
{
    // The attach submenu joins the file menu here; initializeFileMenu later places it before Save.
    m_fileMenu->addMenu(m_attachMenu);
    // Wiring comes first, so the text that initializeWindow puts into the address lines already
    // passes through addressLineEditTextChanged.
    connectSignals();
    initializeWindow();
    initializeFileMenu();
    initializeEditMenu();
    initializeViewMenu();
    initializeTableMenu();
    initializeInsertMenu();
    initializeFormatMenu();
    initializeToolsMenu();
    initializeStandardToolBar();
    initializeFormattingToolBar();
    initializeIconToolBar();
    initializeAddresseeToolBar();
    // The editor gets its document only here; m_textDocument stays null until this call.
    initializeMessageEditor();
    initializeDocumentsListWidget();
    initializeMessageReader();
    // Restores the saved size and place, or 640 by 480 at (64, 48) when none is stored.
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DEFAULT_SIZE, DEFAULT_POSITION);
}

MessageEditorView::~MessageEditorView()
{
    // The static mark is cleared first, so that a reply arriving later is never taken for this
    // window's discard; then the geometry is stored for the next window.
    setActiveView(false);
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

// Marking replaces whichever window held the mark. Unmarking clears it only when this window holds
// it, so one window never removes the mark of another's pending discard.
void MessageEditorView::setActiveView(bool active)
{
    if (active) {
        m_activeView = this;
    } else if (m_activeView == this) {
        m_activeView = nullptr;
    }
}

bool MessageEditorView::isActiveView() const
{
    return m_activeView == this;
}

void MessageEditorView::connectSignals()
{
    // Each address line reports its text so that Send follows it; the lines are read-only, so only
    // the code changes them.
    for (QLineEdit* line : { m_toLineEdit, m_ccLineEdit, m_bccLineEdit }) {
        connect(line, &QLineEdit::textChanged, this, &MessageEditorView::addressLineEditTextChanged);
    }
    // A double click on an attachment asks for that document to be opened.
    connect(m_documentsListWidget, &QListWidget::itemDoubleClicked, this, &MessageEditorView::openDocument);
    connect(m_messageTextReader, &QWidget::customContextMenuRequested, this,
        &MessageEditorView::messageReaderContextMenuEvent);
    // An absent parent id is taken as 0. The chain filters and focus switching are wired only when
    // the result differs from DbId::m_NullId; otherwise the relays keep the editor connection that
    // initializeWindow makes.
    const int parentId = m_message.has_message_parent_id() ? m_message.message_parent_id() : 0;
    if (parentId != DbId::m_NullId) {
        // Every box shows the chain again first, then switches its own actions.
        for (QCheckBox* box : filterCheckBoxes()) {
            connect(box, &QCheckBox::stateChanged, this, &MessageEditorView::filterStateChanged);
        }
        connect(m_copyCheckBox, &QCheckBox::stateChanged, this, &MessageEditorView::filterEditCopyStateChanged);
        connect(m_textCheckBox, &QCheckBox::stateChanged, this, &MessageEditorView::filterExportToTextFileStateChanged);
        connect(m_pdfCheckBox, &QCheckBox::stateChanged, this, &MessageEditorView::filterExportToPdfFileStateChanged);
        connect(m_printCheckBox, &QCheckBox::stateChanged, this, &MessageEditorView::filterPrintStateChanged);
        connect(m_editor, &MessageEditor::focusIn, this, &MessageEditorView::focusInTextEditor);
        connect(m_messageTextReader, &TextReader::focusIn, this, &MessageEditorView::focusInMessageReader);
    }
    // These menu actions emit this window's relay signals. Their receiver, the editor or the
    // reader, is switched on each focus change by connectTextEditor and connectMessageReader.
    connect(m_saveAction, &QAction::triggered, this, &MessageEditorView::saveMessage);
    connect(m_exportToTextFileAction, &QAction::triggered, this, &MessageEditorView::exportMessageToTextFile);
    connect(m_exportToPdfFileAction, &QAction::triggered, this, &MessageEditorView::exportMessageToPdfFile);
    connect(m_printAction, &QAction::triggered, this, &MessageEditorView::printMessage);
    connect(m_printPreviewAction, &QAction::triggered, this, &MessageEditorView::printPreviewMessage);
    connect(m_cutAction, &QAction::triggered, this, &MessageEditorView::cutMessageToClipboard);
    connect(m_copyAction, &QAction::triggered, this, &MessageEditorView::copyMessageToClipboard);
    connect(m_pasteAction, &QAction::triggered, this, &MessageEditorView::pasteMessageFromClipboard);

    // Both panes report how many bytes left through export or print, and report turns each count
    // into an audit request.
    for (AbstractTextReader* reader : std::initializer_list<AbstractTextReader*> { m_editor, m_messageTextReader }) {
        connect(reader, &AbstractTextReader::exportBytesToTextFile, this, &MessageEditorView::exportBytesToTextFile);
        connect(reader, &AbstractTextReader::exportBytesToPdfFile, this, &MessageEditorView::exportBytesToPdfFile);
        connect(reader, &AbstractTextReader::printBytes, this, &MessageEditorView::printBytes);
    }
    // Cut and paste come only from the editor; the reader can only copy.
    connect(m_editor, &MessageEditor::cutBytesToClipboard, this, &MessageEditorView::cutBytesToClipboard);
    connect(m_editor, &MessageEditor::copyBytesToClipboard, this, &MessageEditorView::copyBytesToClipboard);
    connect(m_editor, &MessageEditor::pasteBytesFromClipboard, this, &MessageEditorView::pasteBytesFromClipboard);
    connect(m_messageTextReader, &TextReader::copyBytesToClipboard, this, &MessageEditorView::copyBytesToClipboard);

    // Send saves the message and closes the window; Discard asks the server to delete the message.
    connect(m_sendButton, &QPushButton::clicked, this, &MessageEditorView::send);
    connect(m_discardButton, &QPushButton::clicked, this, &MessageEditorView::discard);
    connect(m_toButton, &QPushButton::clicked, this, &MessageEditorView::addUsersTo);
    connect(m_ccButton, &QPushButton::clicked, this, &MessageEditorView::addUsersCc);
    connect(m_bccButton, &QPushButton::clicked, this, &MessageEditorView::addUsersBcc);
    connect(m_subjectButton, &QPushButton::clicked, this, &MessageEditorView::editSubject);
    connect(m_attachToolButton, &QToolButton::clicked, this, &MessageEditorView::attachDocument);
    connect(m_removeToolButton, &QToolButton::clicked, this, &MessageEditorView::detachDocument);
    // The lambdas call verifyDocumentKeys with no argument, so the check runs with its default
    // confirmation instead of receiving the signal's checked flag.
    connect(m_verifyToolButton, &QToolButton::clicked, this, [this] { verifyDocumentKeys(); });
    connect(m_attachDocumentAction, &QAction::triggered, this, &MessageEditorView::attachDocument);
    connect(m_verifyDocumentKeysAction, &QAction::triggered, this, [this] { verifyDocumentKeys(); });
}

void MessageEditorView::initializeWindow()
{
    // The caption starts without the unsaved mark.
    modificationChanged(false);
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/mail_edit.png")));

    // The editor is on top, the chain reader under it and the filter check boxes last.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_editor);
    layout->addWidget(m_messageTextReader);
    layout->addLayout(newFilterRow());
    setCentralWidget(central);

    // Addresses change only through the To, Cc and Bcc dialogs, never by typing.
    for (QLineEdit* line : { m_toLineEdit, m_ccLineEdit, m_bccLineEdit }) {
        line->setReadOnly(true);
    }
    m_recipientsNotReadLabel->setWordWrap(true);
    // If any of the three recipient lists cannot be read, showRecipients gets null: the lines stay
    // empty, the note appears and Send stays disabled.
    std::map<brv::data::Message_ufield, brv::data::Users> recipients;
    showRecipients(readRecipients(m_message, recipients) ? &recipients : nullptr);
    m_subjectLineEdit->setReadOnly(true);
    m_subjectLineEdit->setText(QString::fromStdString(m_message.message_subject()));
    // The window starts with the editor's actions on and the relays leading to the editor.
    focusInTextEditor();
}

// After the base builds the file menu, the attach submenu is placed before Save with a separator
// between them.
void MessageEditorView::initializeFileMenu()
{
    AbstractTextEditorView::initializeFileMenu();
    m_fileMenu->insertAction(m_saveAction, m_attachMenu->menuAction());
    m_fileMenu->insertSeparator(m_saveAction);
}

void MessageEditorView::initializeEditMenu()
{
    TextEditorView<MessageEditor>::initializeEditMenu();
}

// The view menu is not offered in this window.
void MessageEditorView::initializeViewMenu()
{
    m_viewMenuAction->setVisible(false);
}

// A separator sets Verify document keys apart from the tools the base adds.
void MessageEditorView::initializeToolsMenu()
{
    AbstractTextEditorView::initializeToolsMenu();
    m_toolsMenu->insertSeparator(m_verifyDocumentKeysAction);
}

void MessageEditorView::initializeAddresseeToolBar()
{
    // Send and the attachment list stretch to the height of the bar.
    m_sendButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    QSizePolicy listPolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    listPolicy.setHeightForWidth(true);
    m_documentsListWidget->setSizePolicy(listPolicy);
    // Only one attachment can be selected at a time, which detachDocument relies on, and the list
    // keeps itself sorted.
    m_documentsListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_documentsListWidget->setSortingEnabled(true);

    // The icon and tip of each of the three tool buttons beside the list.
    const struct
    {
        QToolButton* button;
        const char* icon;
        QString toolTip;
    } toolButtons[] = {
        { m_attachToolButton, ":icons/32x32/document_attachment_add.png", tr("AddDocument") },
        { m_removeToolButton, ":icons/32x32/document_attachment_delete.png", tr("RemoveDocument") },
        { m_verifyToolButton, ":icons/32x32/document_empty_keys_ok.png", tr("VerifyDocuments") },
    };
    for (const auto& entry : toolButtons) {
        entry.button->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        entry.button->setToolTip(entry.toolTip);
    }

    auto* sendColumn = new QVBoxLayout;
    sendColumn->addWidget(m_sendButton);
    sendColumn->addWidget(m_discardButton);
    auto* grid = new QGridLayout;
    // Each button sits in column 1 with its line in column 2. After the loop `row` is 4, the row
    // under Subject.
    const std::pair<QPushButton*, QLineEdit*> rows[] = {
        { m_toButton, m_toLineEdit },
        { m_ccButton, m_ccLineEdit },
        { m_bccButton, m_bccLineEdit },
        { m_subjectButton, m_subjectLineEdit },
    };
    int row = 0;
    for (const auto& [button, line] : rows) {
        grid->addWidget(button, row, 1);
        grid->addWidget(line, row, 2);
        ++row;
    }
    // Under the lines, as the attachment list has its note under it.
    grid->addWidget(m_recipientsNotReadLabel, row, 1, 1, 2);
    // The two stretches between Remove and Verify set the verify button further apart than the
    // other gaps.
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch();
    buttonColumn->addWidget(m_attachToolButton);
    buttonColumn->addStretch();
    buttonColumn->addWidget(m_removeToolButton);
    buttonColumn->addStretch();
    buttonColumn->addStretch();
    buttonColumn->addWidget(m_verifyToolButton);
    buttonColumn->addStretch();
    // Left to right: Send and Discard, the address grid, the attachment column and the tool
    // buttons.
    auto* layout = new QHBoxLayout;
    layout->addLayout(sendColumn);
    layout->addLayout(grid);
    layout->addLayout(newDocumentsColumn(m_documentsListWidget));
    layout->addLayout(buttonColumn);
    auto* widget = new QWidget(m_addresseeToolBar);
    widget->setLayout(layout);

    // The bar is fixed in place: it can neither be moved nor float.
    m_addresseeToolBar->setWindowTitle(tr("AddresseeToolbar"));
    m_addresseeToolBar->setMovable(false);
    m_addresseeToolBar->setFloatable(false);
    m_addresseeToolBar->addWidget(widget);
    // A row of its own above the other tool bars.
    insertToolBar(m_standardToolBar, m_addresseeToolBar);
    // The break before the standard bar starts the other bars on the next row.
    insertToolBarBreak(m_standardToolBar);
}

void MessageEditorView::initializeMessageEditor()
{
    m_textDocument = new TextDocument(this);
    m_editor->setDocument(m_textDocument);
    // The body is stored as encoded HTML and decoded before it is shown.
    m_textDocument->setHtml(utils::DecodeHtml(QByteArray::fromStdString(m_message.message_body())));
    // The document is marked unmodified after the text is set, and its modification signal reaches
    // the caption only after that, so opening a message never shows it as changed.
    m_textDocument->setModified(false);
    m_editor->setFocus(Qt::OtherFocusReason);
    connect(m_textDocument, &QTextDocument::modificationChanged, this, &MessageEditorView::modificationChanged);
    modificationChanged(false);
}

// Records each listed document id with its item. attachDocument leaves these ids out of its
// dialog, and handleDeleteMessageDocument finds the item to delete by its id.
void MessageEditorView::initializeDocumentsListWidget()
{
    for (QListWidgetItem* item : fillDocumentsList(m_documentsListWidget, MessageIdOf(m_message))) {
        m_documentItems[getDocument(item).document_id()] = item;
    }
}

void MessageEditorView::initializeMessageReader()
{
    if (m_message.has_message_parent_chain_cache()) {
        // The browser that opened the message has built the chain already; later requests do not carry it.
        m_messageTextReader->clear();
        m_messageTextReader->setHtml(QString::fromStdString(m_message.message_parent_chain_cache()));
        m_message.clear_message_parent_chain_cache();
        return;
    }
    // Without a cached chain, the chain is read from the server.
    displayMessageParentChain();
}

// The chain is shown only when the message has a parent id and a parent relation other than none;
// otherwise the reader stays as it is.
void MessageEditorView::displayMessageParentChain()
{
    if (!m_message.has_message_parent_id() || !m_message.has_message_parent_relation()
        || m_message.message_parent_relation() == brv::data::Message_rfield_PARENT_RELATION_NONE) {
        return;
    }
    brv::data::SelectMessageRequest request;
    request.set_message_id(m_message.message_parent_id());
    brv::data::SelectMessageReply reply;
    if (!serverexchange::Exchange(SELECT_MESSAGE, request, reply)) {
        // The answered message could not be read: the pane says so instead of staying empty.
        m_messageTextReader->clear();
        m_messageTextReader->setPlainText(MessageViewerText("MessageChainNotRead"));
    } else if (reply.message_size() == 1) {
        displayFilteredMessageChain(reply.message(0));
    }
}

// With the editor focused, its actions are enabled, the filter widgets are off and the relays lead
// to the editor.
void MessageEditorView::focusInTextEditor(QFocusEvent*)
{
    setActionsEnabled(true);
    enableMessageReaderWidgets(false);
    connectTextEditor(true);
}

// Every action goes off first, then filterMessageReader enables only those the filters allow for
// the chain; Find is enabled in any case.
void MessageEditorView::focusInMessageReader(QFocusEvent*)
{
    setActionsEnabled(false);
    enableMessageReaderWidgets(true);
    connectMessageReader(true);
    filterMessageReader();
}

// connectMessageReader(false) first removes every receiver, so each relay and action has exactly
// one receiver after a focus change. Without it, repeated focus changes would stack connections,
// and one action would reach both panes or run twice.
void MessageEditorView::connectTextEditor(bool connectSignals)
{
    connectMessageReader(false);
    if (!connectSignals) {
        return;
    }
    connect(this, &MessageEditorView::exportToTextFile, m_editor, &MessageEditor::exportToTextFile);
    connect(this, &MessageEditorView::exportToPdfFile, m_editor, &MessageEditor::exportToPdfFile);
    connect(this, &MessageEditorView::print, m_editor, &MessageEditor::print);
    connect(this, &MessageEditorView::printPreview, m_editor, &MessageEditor::printPreview);
    connect(this, &MessageEditorView::cutToClipboard, m_editor, &MessageEditor::cutToClipboard);
    connect(this, &MessageEditorView::copyToClipboard, m_editor, &MessageEditor::copyToClipboard);
    connect(this, &MessageEditorView::pasteFromClipboard, m_editor, &MessageEditor::pasteFromClipboard);
    connect(m_selectAllAction, &QAction::triggered, m_editor, &QTextEdit::selectAll);
    connect(m_findAction, &QAction::triggered, m_editor, &MessageEditor::findText);
    connect(m_replaceAction, &QAction::triggered, m_editor, &MessageEditor::replaceText);
}

void MessageEditorView::connectMessageReader(bool connectSignals)
{
    // Both focus states start from no receiver at all of the relays and of the three shared actions.
    for (const auto signal : { &MessageEditorView::exportToTextFile, &MessageEditorView::exportToPdfFile,
             &MessageEditorView::print, &MessageEditorView::printPreview }) {
        // A disconnect with a null receiver and slot drops every connection of that signal,
        // whichever object made it.
        disconnect(this, signal, nullptr, nullptr);
    }
    for (const auto signal : { &MessageEditorView::cutToClipboard, &MessageEditorView::copyToClipboard,
             &MessageEditorView::pasteFromClipboard }) {
        disconnect(this, signal, nullptr, nullptr);
    }
    for (QAction* action : { m_selectAllAction, m_findAction, m_replaceAction }) {
        // Select All, Find and Replace lose all their triggered connections in the same way.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
    }
    if (!connectSignals) {
        return;
    }
    // The reader is read-only: cut, paste and Replace get no receiver while it has focus.
    connect(this, &MessageEditorView::exportToTextFile, m_messageTextReader, &TextReader::exportToTextFile);
    connect(this, &MessageEditorView::exportToPdfFile, m_messageTextReader, &TextReader::exportToPdfFile);
    connect(this, &MessageEditorView::print, m_messageTextReader, &TextReader::print);
    connect(this, &MessageEditorView::printPreview, m_messageTextReader, &TextReader::printPreview);
    connect(this, &MessageEditorView::copyToClipboard, m_messageTextReader, &TextReader::copyToClipboard);
    connect(m_selectAllAction, &QAction::triggered, m_messageTextReader, &QTextEdit::selectAll);
    connect(m_findAction, &QAction::triggered, m_messageTextReader, &TextReader::findText);
}

// Disabling turns off only the filter widgets; Find keeps the state that the editor's actions gave
// it.
void MessageEditorView::enableMessageReaderWidgets(bool enable)
{
    setFilterWidgetsEnabled(enable);
    if (enable) {
        m_findAction->setEnabled(true);
    }
}

// The filter boxes decide which of these six actions stay enabled for the chain.
void MessageEditorView::filterMessageReader()
{
    applyFilters({ m_copyAction, m_selectAllAction, m_exportToTextFileAction, m_exportToPdfFileAction, m_printAction,
        m_printPreviewAction });
}

// Any filter change reads the answered message again and shows it through the new filters,
// replacing a chain taken from the cache.
void MessageEditorView::filterStateChanged(int)
{
    displayMessageParentChain();
}

// Re-applies all the filters to the actions, not only this box's.
void MessageEditorView::filterEditCopyStateChanged(int)
{
    filterMessageReader();
}

void MessageEditorView::filterExportToTextFileStateChanged(int)
{
    filterMessageReader();
}

void MessageEditorView::filterExportToPdfFileStateChanged(int)
{
    filterMessageReader();
}

void MessageEditorView::filterPrintStateChanged(int)
{
    filterMessageReader();
}

void MessageEditorView::messageReaderContextMenuEvent(const QPoint& point)
{
    showReaderContextMenu(this, point, m_copyAction, m_selectAllAction, m_findAction);
}

// The subject goes to whichever pane the relays lead to, here and in the three slots below alike.
void MessageEditorView::exportMessageToTextFile()
{
    emit exportToTextFile(QString::fromStdString(m_message.message_subject()));
}

void MessageEditorView::exportMessageToPdfFile()
{
    emit exportToPdfFile(QString::fromStdString(m_message.message_subject()));
}

void MessageEditorView::printMessage()
{
    emit print(QString::fromStdString(m_message.message_subject()));
}

void MessageEditorView::printPreviewMessage()
{
    emit printPreview(QString::fromStdString(m_message.message_subject()));
}

// With the reader focused, this signal has no receiver and nothing happens.
void MessageEditorView::cutMessageToClipboard()
{
    emit cutToClipboard();
}

void MessageEditorView::copyMessageToClipboard()
{
    emit copyToClipboard();
}

// As with cut, paste does nothing while the reader has focus.
void MessageEditorView::pasteMessageFromClipboard()
{
    emit pasteFromClipboard();
}

// auditRequest builds the request with its opcode for the transfer and byte count; when it returns
// nothing, nothing is sent. The request is emitted directly, not through m_own, so no verdict is
// read.
void MessageEditorView::report(TextTransfer transfer, uint bytes)
{
    if (const auto request = auditRequest(transfer, m_message, bytes)) {
        emit deliverRequest(request->first, common::opcode::DEFAULT_MINOR, request->second);
    }
}

// Each slot below maps a pane's byte count to its kind of transfer.
void MessageEditorView::exportBytesToTextFile(uint bytesOut)
{
    report(TextTransfer::ExportToTextFile, bytesOut);
}

void MessageEditorView::exportBytesToPdfFile(uint bytesOut)
{
    report(TextTransfer::ExportToPdfFile, bytesOut);
}

void MessageEditorView::printBytes(uint bytesOut)
{
    report(TextTransfer::Print, bytesOut);
}

void MessageEditorView::cutBytesToClipboard(uint bytesOut)
{
    // A cut leaves the text on the clipboard like a copy, and is reported as one.
    report(TextTransfer::CopyToClipboard, bytesOut);
}

void MessageEditorView::copyBytesToClipboard(uint bytesOut)
{
    report(TextTransfer::CopyToClipboard, bytesOut);
}

void MessageEditorView::pasteBytesFromClipboard(uint bytesIn)
{
    report(TextTransfer::PasteFromClipboard, bytesIn);
}

// Send needs recipients read from the server and at least one non-empty line. Example: To and Bcc
// empty and Cc holding one name gives enabled; the same lines with the recipients unread give
// disabled.
void MessageEditorView::addressLineEditTextChanged(const QString&)
{
    // Nothing goes to recipients that the user has not seen.
    m_sendButton->setEnabled(m_recipientsRead
        && !(m_toLineEdit->text().isEmpty() && m_ccLineEdit->text().isEmpty() && m_bccLineEdit->text().isEmpty()));
}

// Reads To, Cc and Bcc in turn and stops at the first that fails, returning false with the map
// only partly filled; callers then treat all three as unread.
bool MessageEditorView::readRecipients(
    const brv::data::Message& message, std::map<brv::data::Message_ufield, brv::data::Users>& recipients)
{
    for (const brv::data::Message_ufield field :
        { brv::data::Message_ufield_TO, brv::data::Message_ufield_CC, brv::data::Message_ufield_BCC }) {
        std::optional<brv::data::Users> users = SelectMessageUsers(message, field);
        if (!users) {
            return false;
        }
        recipients[field] = std::move(*users);
    }
    return true;
}

void MessageEditorView::showRecipients(const std::map<brv::data::Message_ufield, brv::data::Users>* recipients)
{
    // A null map means the recipients are unknown, so Send is held back and the note is shown.
    m_recipientsRead = recipients != nullptr;
    // Lines that could not be filled stay empty: the note beside them says why, not a text in a recipient's place.
    for (const brv::data::Message_ufield field :
        { brv::data::Message_ufield_TO, brv::data::Message_ufield_CC, brv::data::Message_ufield_BCC }) {
        QString names;
        if (recipients != nullptr) {
            if (const auto found = recipients->find(field); found != recipients->end()) {
                names = FormatUserNames(found->second);
            }
        }
        lineEdit(field)->setText(names);
    }
    m_recipientsNotReadLabel->setVisible(!m_recipientsRead);
    // Called directly because m_recipientsRead may have changed while the texts did not, and an
    // unchanged text emits no textChanged.
    addressLineEditTextChanged();
}

// Appends * to the subject while the document holds unsaved changes; the caption also names the
// server.
void MessageEditorView::modificationChanged(bool changed)
{
    const QString subject = QString::fromStdString(m_message.message_subject());
    setWindowCaption(changed ? subject + QStringLiteral("*") : subject,
        QString::fromStdString(MessageDispatcher::getServerName()), QString());
}

// Returns the body as UTF-8 HTML, or nothing after telling the user how far it exceeds
// MAXIMUM_BODY_BYTES. Example: a size of MAXIMUM_BODY_BYTES + 120 makes the box report 120.
std::optional<std::string> MessageEditorView::bodyBytes() const
{
    const QByteArray html = m_textDocument->toHtml().toUtf8();
    // The size is counted in bytes of the UTF-8 text, not in characters.
    const auto size = static_cast<std::size_t>(html.size());
    if (size > MAXIMUM_BODY_BYTES) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
            tr("MessageContainsExcessCharacters").arg(static_cast<qulonglong>(size - MAXIMUM_BODY_BYTES)),
            QMessageBox::Ok);
        box.exec();
        return std::nullopt;
    }
    return html.toStdString();
}

// ChangeVerdict::of<Reply> reads the outcome that m_own.send returns after running the lambda that
// emits the request. Made wins over everything else; otherwise the outcome is refused when the
// verdict says so, and unconfirmed in all other cases.
template <typename Reply>
MessageEditorView::Change MessageEditorView::deliverChange(common::Opcode majorOpcode, const std::string& request)
{
    const ChangeVerdict verdict = ChangeVerdict::of<Reply>(m_own.send(majorOpcode, common::opcode::DEFAULT_MINOR,
        [&] { emit deliverRequest(majorOpcode, common::opcode::DEFAULT_MINOR, request); }));
    if (verdict.made) {
        return Change::Made;
    }
    return verdict.refused ? Change::Refused : Change::Unconfirmed;
}

// Sends the whole of m_message as an update. On success the subject line, the modified flag and
// the caption follow it. On failure m_message is left as the caller set it, and restoring it is up
// to the caller.
bool MessageEditorView::storeMessage(const char* refused, const char* unconfirmed)
{
    brv::data::UpdateMessageRequest request;
    *request.mutable_message() = m_message;
    std::string bytes;
    // A request that cannot be serialized is shown as a refusal.
    if (!request.SerializeToString(&bytes)) {
        showRefused(tr(refused));
        return false;
    }
    const Change change = deliverChange<brv::data::UpdateMessageReply>(common::opcode::UPDATE_MESSAGE, bytes);
    if (change != Change::Made) {
        // The user is told before anything else happens: a refusal, or an answer lost, after which the server may
        // hold the message as sent.
        showRefused(tr(change == Change::Refused ? refused : unconfirmed));
        return false;
    }
    m_subjectLineEdit->setText(QString::fromStdString(m_message.message_subject()));
    m_textDocument->setModified(false);
    modificationChanged(false);
    return true;
}

void MessageEditorView::saveMessage()
{
    saveEdits(SAVE_REFUSED, SAVE_UNCONFIRMED);
}

// The body is replaced only when the text was changed; bodyBytes refusing an oversized text stops
// the save before anything is sent.
bool MessageEditorView::saveEdits(const char* refused, const char* unconfirmed)
{
    const brv::data::Message held = m_message;
    if (m_textDocument->isModified()) {
        const std::optional<std::string> body = bodyBytes();
        if (!body) {
            return false;
        }
        m_message.set_message_body(*body);
    }
    if (!storeMessage(refused, unconfirmed)) {
        // The window keeps the message as the server holds it; the text stays marked for the next save.
        m_message = held;
        return false;
    }
    return true;
}

// The new subject is trimmed; a cancelled dialog or a blank subject changes nothing.
void MessageEditorView::editSubject()
{
    bool accepted = false;
    const QString text = QInputDialog::getText(this, tr("EditMessageInputDialog"), tr("MessageSubject:"),
        QLineEdit::Normal, m_subjectLineEdit->text(), &accepted);
    const QString subject = text.trimmed();
    if (!accepted || subject.isEmpty()) {
        return;
    }
    // The body goes with the subject even when it is unchanged. A stored message clears the
    // modified mark, so without the body, unsaved edits would lose their mark without being
    // stored.
    const std::optional<std::string> body = bodyBytes();
    if (!body) {
        return;
    }
    const brv::data::Message held = m_message;
    m_message.set_message_subject(subject.toStdString());
    m_message.set_message_body(*body);
    if (!storeMessage(SAVE_REFUSED, SAVE_UNCONFIRMED)) {
        // On failure the window keeps the subject and message that the server holds.
        m_message = held;
    }
}

void MessageEditorView::send()
{
    // Nothing is sent to recipients that the user has not seen; the window closes only once the server holds
    // the message.
    if (m_recipientsRead && saveEdits("MessageSendRefused", "MessageSendUnconfirmed")) {
        // Closing runs closeEvent, which checks the attachments' document keys with confirmation
        // 1.
        close();
    }
}

void MessageEditorView::discard()
{
    // An empty text is discarded without asking; otherwise the box shows the subject and Cancel is
    // the default.
    if (!m_textDocument->isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("DeleteMessageDialogTitle"), tr("DeleteMessageDialogText"),
            QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setWindowIcon(QIcon(QStringLiteral(":icons/32x32/mail_delete.png")));
        box.setInformativeText(
            Qt::convertFromPlainText(QString::fromStdString(m_message.message_subject()), Qt::WhiteSpaceNormal));
        box.setDefaultButton(QMessageBox::Cancel);
        // Anything but Ok, including closing the box, keeps the message.
        if (box.exec() != QMessageBox::Ok) {
            return;
        }
    }
    // The request names the message by its id, its message_user_id (0 when absent) and its
    // subject.
    brv::data::DeleteMessageRequest request;
    request.set_message_id(MessageIdOf(m_message));
    request.set_message_user_id(m_message.has_message_user_id() ? m_message.message_user_id() : 0);
    request.set_message_subject(m_message.message_subject());
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    // The mark goes only when the server has deleted the message (handleDeleteMessage), so that a refused
    // delete still asks before the changes are lost.
    setActiveView(true);
    // The reply comes back through processReply or processError, not through m_own, so no verdict
    // is read here.
    emit deliverRequest(DELETE_MESSAGE, common::opcode::DEFAULT_MINOR, bytes);
}

void MessageEditorView::closeEvent(QCloseEvent* event)
{
    // Unless the server deleted the message, the attachments' keys are checked with confirmation
    // 1. This asks about each document that lacks keys but skips the all-verified box.
    if (!m_deleted) {
        verifyDocumentKeys(1);
    }
    // An unchanged text closes at once.
    if (!m_textDocument->isModified()) {
        event->accept();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
        QStringLiteral("%1 %2%3").arg(tr("DoYouWantToSaveChangesYouMadeTo"),
            QString::fromStdString(m_message.message_subject()), Linguist::tr("QuestionMark")),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // The subject is the user's text: shown as typed, whatever markup it holds.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) {
        // A refused, unconfirmed or oversized save leaves the text modified, and the window then
        // stays open.
        saveMessage();
        if (m_textDocument->isModified()) {
            event->ignore();
        } else {
            event->accept();
        }
    } else if (answer == QMessageBox::Discard) {
        event->accept();
    } else {
        // Cancel, or closing the box, keeps the window open.
        event->ignore();
    }
}

// m_own sees every reply first, so a change sent through deliverChange gets its verdict; the base
// class then handles the reply as it does for any window.
void MessageEditorView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    TextEditorView<MessageEditor>::receiveReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

void MessageEditorView::processReply(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request, const std::string&)
{
    // The request, not the reply, says which attachment, message or update the reply is about.
    if (majorOpcode == DELETE_MESSAGE_DOCUMENT) {
        handleDeleteMessageDocument(request);
    } else if (majorOpcode == common::opcode::UPDATE_MESSAGE) {
        handleUpdateMessage(request);
    } else if (majorOpcode == DELETE_MESSAGE) {
        handleDeleteMessage(request);
    }
    // The mark is cleared after any reply is handled, whatever its opcode; handleDeleteMessage
    // reads it before this line.
    setActiveView(false);
}

void MessageEditorView::processError(const common::Opcode majorOpcode, const common::Opcode, const std::string&,
    const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply)
{
    // A failed delete is reported only in the window that asked for it.
    if (majorOpcode == DELETE_MESSAGE && isActiveView()) {
        handleDeleteMessageError(majorErcode, minorErcode, reply);
    }
}

void MessageEditorView::handleUpdateMessage(const std::string& request)
{
    // This window's own save has its outcome read where it was sent.
    if (m_own.isOwnEcho(common::opcode::UPDATE_MESSAGE, request)) {
        return;
    }
    brv::data::UpdateMessageRequest update;
    // Requests that fail to parse or that name another message are ignored.
    if (!update.ParseFromString(request) || MessageIdOf(update.message()) != MessageIdOf(m_message)) {
        return;
    }
    mergeUpdatedMessage(update.message());
}

void MessageEditorView::mergeUpdatedMessage(const brv::data::Message& updated)
{
    // Another window (a browser) moved the message or stored its permissions; the body and the subject are this
    // window's, and its unsaved text stays marked.
    if (updated.has_message_security_descriptor()) {
        *m_message.mutable_message_security_descriptor() = updated.message_security_descriptor();
    }
    // A field absent from the update leaves the window's value as it was.
    if (updated.has_message_folder_id()) {
        m_message.set_message_folder_id(updated.message_folder_id());
    }
}

void MessageEditorView::handleDeleteMessage(const std::string& request)
{
    brv::data::DeleteMessageRequest deleted;
    // Only this window's own discard, and only for this message, counts.
    if (!isActiveView() || !deleted.ParseFromString(request)
        || (deleted.has_message_id() ? deleted.message_id() : 0) != MessageIdOf(m_message)) {
        return;
    }
    // The message is gone: the managers close this window next, and there is nothing left to save.
    m_deleted = true;
    // m_deleted stops closeEvent from checking document keys, and the cleared flag lets the window
    // close without the save question.
    m_textDocument->setModified(false);
}

void MessageEditorView::handleDeleteMessageError(
    common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply)
{
    // A lost answer may hide a delete that was made, so the user is told that it is unconfirmed.
    if (common::ercode::IsExchangeFailed(majorErcode, minorErcode)) {
        showRefused(tr("MessageDeleteUnconfirmed"));
        return;
    }
    brv::data::DeleteMessageReply deleted;
    // SQLSTATE 23504 means another message of the chain still answers this one; a reply that fails
    // to parse gets the general text.
    const bool inChain = deleted.ParseFromString(reply) && deleted.sql_diag_rec().sqls() == MESSAGE_IN_CHAIN_SQLSTATE;
    showRefused(tr(inChain ? "DeleteMessageWarning" : "MessageNotDeleted"));
}

void MessageEditorView::showRefused(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    // The text names documents and users as they were typed, markup and all.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Any field other than Cc and Bcc maps to the To line.
QLineEdit* MessageEditorView::lineEdit(brv::data::Message_ufield field) const
{
    switch (field) {
    case brv::data::Message_ufield_CC:
        return m_ccLineEdit;
    case brv::data::Message_ufield_BCC:
        return m_bccLineEdit;
    default:
        return m_toLineEdit;
    }
}

// The line changes only when addUsers succeeded; after a failed change, addUsers has already shown
// what the server holds.
void MessageEditorView::chooseRecipients(brv::data::Message_ufield field)
{
    QString names;
    if (addUsers(m_message, names, field)) {
        lineEdit(field)->setText(names);
    }
}

void MessageEditorView::addUsersTo()
{
    chooseRecipients(brv::data::Message_ufield_TO);
}

void MessageEditorView::addUsersCc()
{
    chooseRecipients(brv::data::Message_ufield_CC);
}

void MessageEditorView::addUsersBcc()
{
    chooseRecipients(brv::data::Message_ufield_BCC);
}

bool MessageEditorView::addUsers(const brv::data::Message& message, QString& names, brv::data::Message_ufield field)
{
    const brv::data::Message_ufield fields[]
        = { brv::data::Message_ufield_TO, brv::data::Message_ufield_CC, brv::data::Message_ufield_BCC };
    std::map<brv::data::Message_ufield, brv::data::Users> current;
    if (!readRecipients(message, current)) {
        // Without the present recipients a choice would add them again or keep a user in two fields.
        showRefused(MessageViewerText("RecipientsNotRead"));
        return false;
    }
    if (!m_recipientsRead) {
        // Read at last: the lines show them, and Send may go to them.
        showRecipients(&current);
    }

    SelectUsersDialog dialog(this);
    // The dialog starts with the field's present users.
    for (const brv::data::User& user : current[field].user()) {
        dialog.addUser(user);
    }
    // A user is a recipient in one field only.
    for (const brv::data::Message_ufield other : fields) {
        if (other == field) {
            continue;
        }
        for (const brv::data::User& user : current[other].user()) {
            dialog.addExcludedUser(IdOf(user));
        }
    }
    dialog.init();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }

    // Example: present {2, 5} and chosen {5, 8} give common {5}, so 8 is inserted, 2 is deleted
    // and 5 is left alone.
    const brv::data::Users chosen = dialog.selectedUsers();
    const std::vector<brv::data::User> chosenSorted = Sorted(chosen);
    const std::vector<brv::data::User> oldSorted = Sorted(current[field]);
    std::vector<brv::data::User> common;
    std::set_intersection(chosenSorted.begin(), chosenSorted.end(), oldSorted.begin(), oldSorted.end(),
        std::back_inserter(common), messageeditorview::UserLessOperatorClass());
    // Inserts first, so that the message never has fewer recipients than the user left it with.
    const Change inserted = insertUsers(message, Difference(chosenSorted, common), field);
    const Change deleted = deleteUsers(message, Difference(oldSorted, common));
    // std::max keeps the outcome that the Change enum ranks highest. Anything but Made shows one
    // box and reloads the lines.
    if (const Change worst = std::max(inserted, deleted); worst != Change::Made) {
        showRefused(tr(worst == Change::Refused ? "RecipientsNotChanged" : "RecipientsChangeUnconfirmed"));
        // The lines show the recipients that the server holds now, or say that they could not be read.
        std::map<brv::data::Message_ufield, brv::data::Users> now;
        showRecipients(readRecipients(message, now) ? &now : nullptr);
        return false;
    }
    // The line lists the chosen users in the dialog's order, as alphabetical names joined by
    // semicolons.
    QStringList entries;
    for (const brv::data::User& user : chosen.user()) {
        entries << utils::GetAlphabeticalName(user.user_first_name(), user.user_middle_name(), user.user_last_name());
    }
    names = entries.join(QStringLiteral("; "));
    return true;
}

// Inserts one recipient row per user and goes on after a failure, returning the worst outcome; an
// empty list gives Made.
MessageEditorView::Change MessageEditorView::insertUsers(
    const brv::data::Message& message, const std::vector<brv::data::User>& users, brv::data::Message_ufield field)
{
    Change worst = Change::Made;
    for (const brv::data::User& user : users) {
        brv::data::InsertMessageUserRequest request;
        brv::data::Message* row = request.mutable_message();
        *row = message;
        // The sender is named by his id, names and message folder only.
        const MessageWriter writer(*row, RegistrySingleton::instance()->getUser());
        *row->mutable_message_recipient() = user;
        row->set_message_user_message_id(MessageIdOf(message));
        row->set_message_user_user_id(IdOf(user));
        // The recipient's row goes into the user's own message folder, or folder 0 when the user
        // record names none.
        row->set_message_user_message_folder_id(user.has_user_message_folder_id() ? user.user_message_folder_id() : 0);
        row->set_message_user_field(field);
        row->set_message_user_properties(0);
        row->set_message_user_creation_date(Now());
        std::string bytes;
        // A request that cannot be serialized counts as refused.
        worst = std::max(worst,
            request.SerializeToString(&bytes)
                ? deliverChange<brv::data::InsertMessageUserReply>(INSERT_MESSAGE_USER, bytes)
                : Change::Refused);
    }
    return worst;
}

// Deletes each user's recipient row by message id and user id, combining the outcomes as
// insertUsers does.
MessageEditorView::Change MessageEditorView::deleteUsers(
    const brv::data::Message& message, const std::vector<brv::data::User>& users)
{
    Change worst = Change::Made;
    for (const brv::data::User& user : users) {
        brv::data::DeleteMessageUserRequest request;
        request.set_message_user_message_id(MessageIdOf(message));
        request.set_message_user_user_id(IdOf(user));
        std::string bytes;
        // A recipient row counts as gone only when the server says that it removed one.
        worst = std::max(worst,
            request.SerializeToString(&bytes)
                ? deliverChange<brv::data::DeleteMessageUserReply>(DELETE_MESSAGE_USER, bytes)
                : Change::Refused);
    }
    return worst;
}

void MessageEditorView::attachDocument()
{
    SelectDocumentsDialog dialog(this);
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    dialog.setUserId(IdOf(user));
    // Documents already attached are left out of the dialog.
    for (const auto& [documentId, item] : m_documentItems) {
        dialog.addExcludedDocument(documentId);
    }
    dialog.init();
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const brv::data::Documents selected = dialog.selectedDocuments();
    QStringList refused;
    QStringList unconfirmed;
    {
        // The wait cursor covers only the sending; it is gone before the boxes appear.
        const utils::WaitCursor waitCursor(true);
        // Each document is attached by its own request. On Made its item joins the list and the
        // map at once; otherwise its name is kept for a box.
        for (const brv::data::Document& document : selected.document()) {
            brv::data::InsertMessageDocumentRequest request;
            brv::data::MessageDocument* row = request.mutable_message_document();
            row->set_message_document_message_id(MessageIdOf(m_message));
            row->set_message_document_document_id(document.has_document_id() ? document.document_id() : 0);
            row->set_message_document_properties(0);
            row->set_message_document_creation_date(Now());
            std::string bytes;
            if (!request.SerializeToString(&bytes)) {
                continue;
            }
            const Change change = deliverChange<brv::data::InsertMessageDocumentReply>(INSERT_MESSAGE_DOCUMENT, bytes);
            if (change == Change::Made) {
                m_documentItems[document.document_id()] = addDocumentItem(m_documentsListWidget, document);
            } else {
                (change == Change::Refused ? refused : unconfirmed) << QString::fromStdString(document.document_name());
            }
        }
    }
    // One box lists all refused documents and another all unconfirmed ones, with the names joined
    // by commas.
    if (!refused.isEmpty()) {
        showRefused(tr("DocumentsNotAttached").arg(refused.join(QStringLiteral(", "))));
    }
    if (!unconfirmed.isEmpty()) {
        showRefused(tr("DocumentsAttachUnconfirmed").arg(unconfirmed.join(QStringLiteral(", "))));
    }
}

void MessageEditorView::detachDocument()
{
    // Only the first selected item is detached, and the list allows only one selection.
    const QList<QListWidgetItem*> selected = m_documentsListWidget->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const brv::data::Document document = getDocument(selected.first());
    brv::data::DeleteMessageDocumentRequest request;
    request.set_message_document_message_id(MessageIdOf(m_message));
    request.set_message_document_document_id(document.has_document_id() ? document.document_id() : 0);
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    // The item goes when the server's answer comes back (handleDeleteMessageDocument).
    const Change change = deliverChange<brv::data::DeleteMessageDocumentReply>(DELETE_MESSAGE_DOCUMENT, bytes);
    // A refusal or a lost answer names the document, and the item stays in the list.
    if (change != Change::Made) {
        showRefused(tr(change == Change::Refused ? "DocumentNotRemoved" : "DocumentRemoveUnconfirmed")
                        .arg(QString::fromStdString(document.document_name())));
    }
}

// Removes the item only when the request names this message and a listed document; it does not
// check which window sent the request. Deleting the item takes it out of the list widget, and the
// map entry then goes.
void MessageEditorView::handleDeleteMessageDocument(const std::string& request)
{
    brv::data::DeleteMessageDocumentRequest removed;
    if (!removed.ParseFromString(request)
        || (removed.has_message_document_message_id() ? removed.message_document_message_id() : 0)
            != MessageIdOf(m_message)) {
        return;
    }
    const auto found
        = m_documentItems.find(removed.has_message_document_document_id() ? removed.message_document_document_id() : 0);
    if (found == m_documentItems.end()) {
        return;
    }
    delete found->second;
    m_documentItems.erase(found);
}

// Only the request is sent here; this window does not handle the reply.
void MessageEditorView::openDocument(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    const brv::data::Document document = getDocument(item);
    brv::data::SelectDocumentRequest request;
    request.set_document_id(document.has_document_id() ? document.document_id() : 0);
    std::string bytes;
    if (request.SerializeToString(&bytes)) {
        emit deliverRequest(SELECT_DOCUMENT, OPEN_DOCUMENT_MINOR, bytes);
    }
}

// Checks each attached document for recipients without a key, and for each document that has any,
// asks whether to create them, with No as the default. Confirmation 0 adds a box when every
// recipient holds every key; any other value, as from closeEvent, stays silent then.
void MessageEditorView::verifyDocumentKeys(int confirmation)
{
    // With no attachments, nothing is checked and no box appears.
    if (m_documentsListWidget->count() == 0) {
        return;
    }
    bool complete = true;
    for (int row = 0; row < m_documentsListWidget->count(); ++row) {
        const brv::data::Document document = getDocument(m_documentsListWidget->item(row));
        const brv::data::Users lacking = messageeditorview::GetMessageUsersWithoutDocumentKeyForDocument(
            MessageIdOf(m_message), document.has_document_id() ? document.document_id() : 0);
        if (lacking.user_size() == 0) {
            continue;
        }
        // A document counts as incomplete even if keys are then created for it.
        complete = false;
        QMessageBox box(QMessageBox::Question, tr("CreateDocumentKeysForMessageUsersConfirmationWindowTitle"),
            tr("CreateDocumentKeysForMessageUsersConfirmation"), QMessageBox::Yes | QMessageBox::No, this);
        box.setWindowIcon(QIcon(QStringLiteral(":icons/32x32/document_empty_keys_ok.png")));
        box.setInformativeText(
            Qt::convertFromPlainText(QString::fromStdString(document.document_name()), Qt::WhiteSpaceNormal));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() == QMessageBox::Yes) {
            createDocumentKeys(document, lacking);
        }
    }
    if (confirmation == 0 && complete) {
        QMessageBox box(QMessageBox::Information, tr("AllDocumentKeysVerifiedWindowTitle"),
            tr("AllDocumentKeysVerified"), QMessageBox::Ok, this);
        box.exec();
    }
}

// The wizard starts with the lacking users. Each key it returns is inserted by its own request,
// and failures are gathered by the holder's alphabetical name into one refused box and one
// unconfirmed box.
void MessageEditorView::createDocumentKeys(const brv::data::Document& document, const brv::data::Users& users)
{
    CreateDocumentKeyWizard wizard(document.has_document_id() ? document.document_id() : 0,
        QString::fromStdString(document.document_name()), this);
    SelectUsersWidget* picker = wizard.getSelectDocumentKeyUserWizardPage()->m_selectUsersWidget;
    for (const brv::data::User& user : users.user()) {
        picker->addUser(user);
    }
    if (wizard.exec() != QDialog::Accepted) {
        return;
    }
    QStringList refused;
    QStringList unconfirmed;
    for (const brv::data::DocumentKey& key : wizard.documentKeys()) {
        brv::data::InsertDocumentKeyRequest request;
        *request.mutable_document_key() = key;
        std::string bytes;
        // A key that cannot be serialized counts as refused.
        const Change change = request.SerializeToString(&bytes)
            ? deliverChange<brv::data::InsertDocumentKeyReply>(INSERT_DOCUMENT_KEY, bytes)
            : Change::Refused;
        if (change != Change::Made) {
            const brv::data::User& holder = key.document_key_user();
            (change == Change::Refused ? refused : unconfirmed) << utils::GetAlphabeticalName(
                holder.user_first_name(), holder.user_middle_name(), holder.user_last_name());
        }
    }
    if (!refused.isEmpty()) {
        showRefused(tr("DocumentKeysNotCreated").arg(refused.join(QStringLiteral("; "))));
    }
    if (!unconfirmed.isEmpty()) {
        showRefused(tr("DocumentKeysUnconfirmed").arg(unconfirmed.join(QStringLiteral("; "))));
    }
}
