/*
 * Shows one message read-only in its own window. The constructor runs the initialize steps in
 * order and then restores the saved geometry, which the destructor saves again. The filter boxes
 * redisplay the chain and switch the matching actions. A copy, export or print is done by the
 * TextReader, which sends back a byte count that report() turns into an audit request. Reply,
 * Reply All and Forward build an InsertMessageRequest and send it through m_own, whose outcome
 * depends on receiveReply passing every reply to m_own.take. When the new message's id comes back,
 * the message opens in the editor and this reader closes.
 */
#include "product/client/view/message/messagereaderview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/proxy/documentkeyopener.h"
#include "library/core/proxy/messagereader.h"
#include "library/core/proxy/messagewriter.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/exchangewaiter.h"
#include "library/gui/linguist.h"
#include "library/gui/serverexchange.h"
#include "library/gui/textreader.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/buscodes.h"
#include "schema/insertmessagereply3.pb.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

// The major codes of the insert request in sendResponse and of the key lookup in
// documentItemDoubleClicked.
constexpr common::Opcode INSERT_MESSAGE = 30;
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
// The permission bits that a reply or forward takes over from the message it answers.
constexpr unsigned LAST_COPIED_PERMISSION = MessageProxy::PermissionForward;

// Passed as the defaults to restoreWidgetGeometrySettings in the constructor.
const QSize DEFAULT_SIZE(640, 480);
const QPoint DEFAULT_POSITION(64, 48);

using registry::LoggedOnUserId;

// The To and then the Cc recipients of the message, without the logged-on user; blind copies are never read.
// Nothing when either list cannot be read.
std::optional<std::vector<brv::data::User>> OtherAddressees(const brv::data::Message& message)
{
    // The logged-on user's id is read once and compared against each recipient below.
    const int me = LoggedOnUserId();
    std::vector<brv::data::User> users;
    // To is read before Cc, so the result keeps the To users ahead of the Cc users.
    for (const brv::data::Message_ufield field : { brv::data::Message_ufield_TO, brv::data::Message_ufield_CC }) {
        const std::optional<brv::data::Users> recipients = SelectMessageUsers(message, field, ExcludeSessionUser);
        if (!recipients) {
            return std::nullopt;
        }
        for (const brv::data::User& user : recipients->user()) {
            // A user without an id compares as 0, so it is kept unless the logged-on id is also 0.
            if ((user.has_user_id() ? user.user_id() : 0) != me) {
                users.push_back(user);
            }
        }
    }
    return users;
}

// One recipient row of a new message: who gets it, in which field and into which of his folders.
void AddRecipientRow(brv::data::InsertMessageRequest& request, int userId, int folderId,
    brv::data::Message_ufield field, const std::string& now)
{
    brv::data::Message* row = request.add_message_user();
    row->set_message_user_user_id(userId);
    row->set_message_user_field(field);
    // Every new row starts with no properties and carries the caller's single timestamp.
    row->set_message_user_properties(0);
    row->set_message_user_creation_date(now);
    row->set_message_user_message_folder_id(folderId);
}

} // namespace

// The actions are added to their menus in initializer order, which sets their order within each
// menu. The toolbar widgets are parented to m_addresseeToolBar, so the toolbar owns them.
MessageReaderView::MessageReaderView(const brv::data::Message& message, QWidget* parent)
    : AbstractViewWindow(parent)
    , m_message(message)
    , m_closeAction(addAction(this, m_fileMenu, Linguist::tr("Close"), QString()))
    , m_exportToTextFileAction(addAction(this, m_fileMenu, tr("ExportToTextFile"), QString()))
    , m_exportToPdfFileAction(addAction(this, m_fileMenu, tr("ExportToPdfFile"), QString()))
    , m_printAction(addAction(
          this, m_fileMenu, QIcon(QStringLiteral(":icons/32x32/printer.png")), Linguist::tr("Print"), QString()))
    , m_printPreviewAction(addAction(this, m_fileMenu, Linguist::tr("PrintPreview"), QString()))
    , m_copyAction(
          addAction(this, m_editMenu, QIcon(QStringLiteral(":icons/32x32/copy.png")), Linguist::tr("Copy"), QString()))
    , m_selectAllAction(addAction(this, m_editMenu, Linguist::tr("SelectAll"), QString()))
    , m_findAction(addAction(this, m_editMenu, QIcon(QStringLiteral(":icons/32x32/magnifying_glass.png")),
          Linguist::tr("Find"), QString()))
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
    , m_addresseeToolBar(new QToolBar(this))
    , m_replyButton(new QPushButton(tr("ReplyTo"), m_addresseeToolBar))
    , m_senderLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_replyToAllButton(new QPushButton(tr("ReplyToAll"), m_addresseeToolBar))
    , m_addresseesLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_forwardButton(new QPushButton(tr("ForwardTo"), m_addresseeToolBar))
    , m_subjectLabel(new QLabel(tr("Subject"), m_addresseeToolBar))
    , m_subjectLineEdit(new QLineEdit(m_addresseeToolBar))
    , m_documentsListWidget(new QListWidget(m_addresseeToolBar))
{
    // The signals are connected last, so none of the setup above triggers the slots. The message
    // text is shown before the attachment list is filled.
    initializeWindow();
    initializeMenus();
    initializeAddresseeToolBar();
    initializeMessageText();
    initializeDocumentsList();
    connectSignals();
    // Geometry is restored only after the layout exists, so the saved size applies to the finished
    // window.
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DEFAULT_SIZE, DEFAULT_POSITION);
}

MessageReaderView::~MessageReaderView()
{
    // Geometry is saved under the same class-name key that the constructor restores from.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

void MessageReaderView::initializeWindow()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_messageTextReader);
    layout->addLayout(newFilterRow());
    setCentralWidget(central);

    setWindowCaption(QString::fromStdString(m_message.message_subject()),
        QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/mail.png")));

    // Each response button is enabled only when the message grants the matching permission.
    const MessageReader reader(m_message);
    m_replyButton->setEnabled(reader.permission(MessageProxy::PermissionReply));
    m_replyToAllButton->setEnabled(reader.permission(MessageProxy::PermissionReplyAll));
    m_forwardButton->setEnabled(reader.permission(MessageProxy::PermissionForward));

    m_senderLineEdit->setText(QString::fromStdString(reader.senderDisplayNameAlphabetical()));
    m_senderLineEdit->setReadOnly(true);

    // The sender comes first, even when he is the logged-on user; blind copies are never shown.
    brv::data::Users addressees;
    *addressees.add_user() = reader.sender();
    // When the recipients cannot be read, the line shows only the sender, followed by the note
    // below.
    const std::optional<std::vector<brv::data::User>> others = OtherAddressees(m_message);
    for (const brv::data::User& user : others.value_or(std::vector<brv::data::User>())) {
        *addressees.add_user() = user;
    }
    QString addresseeNames = FormatUserNames(addressees);
    if (!others) {
        addresseeNames += QStringLiteral("; ") + MessageViewerText("RecipientsNotRead");
    }
    m_addresseesLineEdit->setText(addresseeNames);
    m_addresseesLineEdit->setReadOnly(true);

    m_subjectLabel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_subjectLineEdit->setText(QString::fromStdString(m_message.message_subject()));
    m_subjectLineEdit->setReadOnly(true);
}

void MessageReaderView::initializeMenus()
{
    // The separators split the File menu into Close, the two exports, and the two print actions.
    m_fileMenu->insertSeparator(m_exportToTextFileAction);
    m_fileMenu->insertSeparator(m_printAction);
    // Every export and print action starts disabled; applyFilters enables them as their boxes are
    // ticked.
    for (QAction* action : { m_exportToTextFileAction, m_exportToPdfFileAction, m_printAction, m_printPreviewAction }) {
        action->setEnabled(false);
    }
    m_editMenu->insertSeparator(m_selectAllAction);
    m_editMenu->insertSeparator(m_findAction);
    // Copy and Select All also start disabled until the copy box is ticked.
    m_copyAction->setEnabled(false);
    m_selectAllAction->setEnabled(false);
    m_viewMenuAction->setVisible(false);
    m_toolsMenuAction->setVisible(false);
}

void MessageReaderView::initializeAddresseeToolBar()
{
    // The list may grow in height to fill the toolbar, and height-for-width lets its height follow
    // its width.
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    m_documentsListWidget->setSizePolicy(policy);

    // Row 2 holds only the Forward button, since a forward has no fixed addressee to show.
    auto* grid = new QGridLayout;
    grid->addWidget(m_replyButton, 0, 0);
    grid->addWidget(m_senderLineEdit, 0, 1);
    grid->addWidget(m_replyToAllButton, 1, 0);
    grid->addWidget(m_addresseesLineEdit, 1, 1);
    grid->addWidget(m_forwardButton, 2, 0);
    grid->addWidget(m_subjectLabel, 3, 0);
    grid->addWidget(m_subjectLineEdit, 3, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(grid);
    row->addLayout(newDocumentsColumn(m_documentsListWidget));
    // A toolbar takes widgets, not layouts, so the grid and the documents column are wrapped in a
    // widget.
    auto* widget = new QWidget(m_addresseeToolBar);
    widget->setLayout(row);

    m_addresseeToolBar->setWindowTitle(tr("AddresseeToolbar"));
    m_addresseeToolBar->setMovable(false);
    m_addresseeToolBar->setFloatable(false);
    m_addresseeToolBar->addWidget(widget);
    addToolBar(Qt::TopToolBarArea, m_addresseeToolBar);
}

void MessageReaderView::initializeMessageText()
{
    if (m_message.has_message_chain_cache()) {
        // The browser that opened the message has built its text already; every later display fetches it anew.
        m_messageTextReader->clear();
        // The cached HTML replaces the reader's content exactly as the browser built it.
        m_messageTextReader->setHtml(QString::fromStdString(m_message.message_chain_cache()));
        m_message.clear_message_chain_cache();
        return;
    }
    displayFilteredMessageChain(m_message);
}

void MessageReaderView::initializeDocumentsList()
{
    // A message without an id asks for the attachments of id 0.
    fillDocumentsList(m_documentsListWidget, m_message.has_message_id() ? m_message.message_id() : 0);
}

void MessageReaderView::connectSignals()
{
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this, &AbstractViewWindow::helpAbout);
    connect(m_exportToTextFileAction, &QAction::triggered, this, &MessageReaderView::exportMessageToTextFile);
    connect(m_exportToPdfFileAction, &QAction::triggered, this, &MessageReaderView::exportMessageToPdfFile);
    connect(m_printAction, &QAction::triggered, this, &MessageReaderView::printMessage);
    connect(m_printPreviewAction, &QAction::triggered, this, &MessageReaderView::printPreviewMessage);
    connect(m_copyAction, &QAction::triggered, this, &MessageReaderView::copyMessageToClipboard);
    // Select All acts directly on the reader and sends no audit request, because nothing leaves
    // the window.
    connect(m_selectAllAction, &QAction::triggered, m_messageTextReader, &QTextEdit::selectAll);
    connect(m_findAction, &QAction::triggered, m_messageTextReader, &TextReader::findText);

    // Each of these signals passes the subject to the reader, which does the work and answers with
    // the byte count that reaches report().
    connect(this, &MessageReaderView::exportToTextFile, m_messageTextReader, &TextReader::exportToTextFile);
    connect(this, &MessageReaderView::exportToPdfFile, m_messageTextReader, &TextReader::exportToPdfFile);
    connect(this, &MessageReaderView::print, m_messageTextReader, &TextReader::print);
    connect(this, &MessageReaderView::printPreview, m_messageTextReader, &TextReader::printPreview);
    connect(this, &MessageReaderView::copyToClipboard, m_messageTextReader, &TextReader::copyToClipboard);
    connect(m_messageTextReader, &TextReader::exportBytesToTextFile, this, &MessageReaderView::exportBytesToTextFile);
    connect(m_messageTextReader, &TextReader::exportBytesToPdfFile, this, &MessageReaderView::exportBytesToPdfFile);
    connect(m_messageTextReader, &TextReader::printBytes, this, &MessageReaderView::printBytes);
    connect(m_messageTextReader, &TextReader::copyBytesToClipboard, this, &MessageReaderView::copyBytesToClipboard);
    connect(m_messageTextReader, &QWidget::customContextMenuRequested, this,
        &MessageReaderView::messageReaderContextMenuEvent);

    connect(m_replyButton, &QPushButton::clicked, this, &MessageReaderView::replyTo);
    connect(m_replyToAllButton, &QPushButton::clicked, this, &MessageReaderView::replyToAll);
    connect(m_forwardButton, &QPushButton::clicked, this, &MessageReaderView::forwardTo);

    // Every box shows the chain again first, then switches its own actions.
    for (QCheckBox* box : filterCheckBoxes()) {
        connect(box, &QCheckBox::stateChanged, this, &MessageReaderView::filterStateChanged);
    }
    connect(m_copyCheckBox, &QCheckBox::stateChanged, this, &MessageReaderView::filterEditCopyStateChanged);
    connect(m_textCheckBox, &QCheckBox::stateChanged, this, &MessageReaderView::filterExportToTextFileStateChanged);
    connect(m_pdfCheckBox, &QCheckBox::stateChanged, this, &MessageReaderView::filterExportToPdfFileStateChanged);
    connect(m_printCheckBox, &QCheckBox::stateChanged, this, &MessageReaderView::filterPrintStateChanged);

    connect(
        m_documentsListWidget, &QListWidget::itemDoubleClicked, this, &MessageReaderView::documentItemDoubleClicked);
}

void MessageReaderView::applyFilters()
{
    // The actions must follow the field order of FilterActions: copy, selectAll, text, PDF, print,
    // printPreview.
    MessageReaderMixin::applyFilters({ m_copyAction, m_selectAllAction, m_exportToTextFileAction,
        m_exportToPdfFileAction, m_printAction, m_printPreviewAction });
}

void MessageReaderView::messageReaderContextMenuEvent(const QPoint& point)
{
    showReaderContextMenu(this, point, m_copyAction, m_selectAllAction, m_findAction);
}

void MessageReaderView::exportMessageToTextFile()
{
    emit exportToTextFile(QString::fromStdString(m_message.message_subject()));
}

void MessageReaderView::exportMessageToPdfFile()
{
    emit exportToPdfFile(QString::fromStdString(m_message.message_subject()));
}

void MessageReaderView::printMessage()
{
    emit print(QString::fromStdString(m_message.message_subject()));
}

void MessageReaderView::printPreviewMessage()
{
    emit printPreview(QString::fromStdString(m_message.message_subject()));
}

void MessageReaderView::copyMessageToClipboard()
{
    emit copyToClipboard();
}

void MessageReaderView::report(TextTransfer transfer, uint bytes)
{
    // When the record does not serialize, nothing is sent and the transfer goes unreported.
    if (const auto request = auditRequest(transfer, m_message, bytes)) {
        emit deliverRequest(request->first, common::opcode::DEFAULT_MINOR, request->second);
    }
}

void MessageReaderView::exportBytesToTextFile(uint bytesOut)
{
    report(TextTransfer::ExportToTextFile, bytesOut);
}

void MessageReaderView::exportBytesToPdfFile(uint bytesOut)
{
    report(TextTransfer::ExportToPdfFile, bytesOut);
}

void MessageReaderView::printBytes(uint bytesOut)
{
    report(TextTransfer::Print, bytesOut);
}

void MessageReaderView::copyBytesToClipboard(uint bytesOut)
{
    report(TextTransfer::CopyToClipboard, bytesOut);
}

void MessageReaderView::filterStateChanged(int)
{
    // The state argument is ignored, because displayFilteredMessageChain reads all four boxes
    // itself.
    displayFilteredMessageChain(m_message);
}

void MessageReaderView::filterEditCopyStateChanged(int)
{
    applyFilters();
}

void MessageReaderView::filterExportToTextFileStateChanged(int)
{
    applyFilters();
}

void MessageReaderView::filterExportToPdfFileStateChanged(int)
{
    applyFilters();
}

void MessageReaderView::filterPrintStateChanged(int)
{
    applyFilters();
}

void MessageReaderView::replyTo()
{
    sendResponse(brv::data::Message_rfield_PARENT_RELATION_REPLY);
}

void MessageReaderView::replyToAll()
{
    sendResponse(brv::data::Message_rfield_PARENT_RELATION_REPLY_ALL);
}

void MessageReaderView::forwardTo()
{
    sendResponse(brv::data::Message_rfield_PARENT_RELATION_FORWARD);
}

void MessageReaderView::sendResponse(brv::data::Message_rfield relation)
{
    const MessageReader shown(m_message);
    brv::data::InsertMessageRequest request;
    brv::data::Message* message = request.mutable_message();
    MessageWriter writer(*message, RegistrySingleton::instance()->getUser());
    // The logged-on user is the author of the new message.
    message->set_message_user_id(LoggedOnUserId());
    writer.setParentId(m_message.has_message_id() ? m_message.message_id() : 0);
    writer.setParentRelation(relation);
    writer.setSubject(FormatMessageReplySubject(m_message).toStdString());
    writer.setFolderId(shown.folderId());
    // Every enum value from PermissionViewMessageContents through LAST_COPIED_PERMISSION is copied
    // in turn, so the permissions in that range must have consecutive values.
    for (unsigned bit = MessageProxy::PermissionViewMessageContents; bit <= LAST_COPIED_PERMISSION; ++bit) {
        const auto permission = static_cast<MessageProxy::Permission>(bit);
        writer.setPermission(permission, shown.permission(permission));
    }

    // One timestamp, taken in universal time, is shared by every recipient row of the request.
    const std::string now = DbTimestamp(Clock::universalTime()).toDbString();
    if (relation == brv::data::Message_rfield_PARENT_RELATION_REPLY) {
        // A plain reply has a single To row, built from the shown message's userId() and
        // senderMessageFolderId().
        AddRecipientRow(request, shown.userId(), shown.senderMessageFolderId(), brv::data::Message_ufield_TO, now);
    } else if (relation == brv::data::Message_rfield_PARENT_RELATION_REPLY_ALL) {
        // Without the list of the other addressees the answer would reach fewer people than the user asked for.
        const std::optional<std::vector<brv::data::User>> others = OtherAddressees(m_message);
        // The user is warned, and no request is sent.
        if (!others) {
            QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                MessageViewerText("RecipientsNotRead"), QMessageBox::Ok, this);
            box.exec();
            return;
        }
        const brv::data::User sender = shown.sender();
        // The sender goes in as To and every other addressee as Cc. A missing id or folder is sent
        // as 0.
        AddRecipientRow(request, sender.has_user_id() ? sender.user_id() : 0,
            sender.has_user_message_folder_id() ? sender.user_message_folder_id() : 0, brv::data::Message_ufield_TO,
            now);
        for (const brv::data::User& user : *others) {
            AddRecipientRow(request, user.has_user_id() ? user.user_id() : 0,
                user.has_user_message_folder_id() ? user.user_message_folder_id() : 0, brv::data::Message_ufield_CC,
                now);
        }
    }

    std::string bytes;
    // A request that fails to serialize is dropped without any message to the user.
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    // send runs the lambda to emit the request. The outcome it returns is filled from the replies
    // that receiveReply passes to m_own.take.
    const OwnRequests::Outcome outcome = m_own.send(INSERT_MESSAGE, common::opcode::DEFAULT_MINOR,
        [&] { emit deliverRequest(INSERT_MESSAGE, common::opcode::DEFAULT_MINOR, bytes); });
    brv::data::InsertMessageRequest insert;
    brv::data::InsertMessageReply reply;
    // A reply that cannot be read is an answer lost; one without the new message's id says that none was made.
    const bool unconfirmed = outcome.unconfirmed()
        || (outcome.accepted()
            && (!insert.ParseFromString(outcome.request()) || !reply.ParseFromString(outcome.reply())));
    // For example, an accepted reply with message id 0 is not unconfirmed, so it falls through to
    // the ResponseNotCreated warning.
    if (outcome.accepted() && !unconfirmed && reply.has_message_id() && reply.message_id() != 0) {
        openCreatedMessage(insert.message(), reply.message_id());
        return;
    }
    // The message the user answers stays on the screen, so that he can try again, or look first whether the new
    // one is there after all.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
        tr(unconfirmed ? "ResponseUnconfirmed" : "ResponseNotCreated"), QMessageBox::Ok, this);
    box.exec();
}

void MessageReaderView::openCreatedMessage(const brv::data::Message& message, int messageId)
{
    brv::data::OpenMessageRequest open;
    *open.mutable_message() = message;
    // The id from the insert reply turns the echoed message into the stored one for the editor.
    open.mutable_message()->set_message_id(messageId);
    std::string bytes;
    if (!open.SerializeToString(&bytes)) {
        return;
    }
    // The editor opens once every window has handled the insert, and only while this reader is still there;
    // then the reader has done its work.
    ExchangeWaiter::later(this, [this, bytes] {
        // The bytes are captured by value, because the local string is gone by the time the
        // deferred call runs.
        emit deliverRequest(common::opcode::OPEN_MESSAGE_EDITOR, common::opcode::DEFAULT_MINOR, bytes);
        close();
    });
}

void MessageReaderView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // m_own sees the reply before the base class handles it, so a waiting send can claim its
    // answer.
    m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    AbstractViewWindow::receiveReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

void MessageReaderView::documentItemDoubleClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    const brv::data::Document document = getDocument(item);
    brv::data::SelectDocumentKeyRequest request;
    // A document without an id asks for the keys of id 0.
    request.set_document_key_document_id(document.has_document_id() ? document.document_id() : 0);
    request.set_document_key_user_id(LoggedOnUserId());
    brv::data::SelectDocumentKeyReply reply;
    if (!serverexchange::Exchange(SELECT_DOCUMENT_KEY, request, reply)) {
        // Without the keys nothing can be said about access: the user learns that the attachment did not open.
        QMessageBox box(
            QMessageBox::Warning, QCoreApplication::applicationName(), tr("DocumentNotOpened"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Only exactly one key opens the document. For example, zero keys or two keys both fall
    // through to the box below.
    if (reply.document_key_size() == 1) {
        DocumentKeyOpener(reply.document_key(0)).open(this);
        return;
    }
    const QString name = QString::fromStdString(document.document_name());
    // The document's name as it was typed, markup and all.
    QMessageBox box(this);
    box.setTextFormat(Qt::PlainText);
    box.setText(tr("HandleSelectDocumentKeyFailureText").arg(name));
    // The informative text is escaped separately through Qt::convertFromPlainText, because the
    // plain text format set above is applied through setTextFormat, not to this text.
    box.setInformativeText(
        Qt::convertFromPlainText(tr("HandleSelectDocumentKeyFailureInformativeText").arg(name), Qt::WhiteSpaceNormal));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}
