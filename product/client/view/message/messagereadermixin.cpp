/*
 * Supplies the filter and attachment pieces that viewer windows build on. The constructor makes
 * the label and check boxes without a parent. newFilterRow and newDocumentsColumn place them in
 * the window's layout, and the box states drive both displayFilteredMessageChain and applyFilters.
 * fillDocumentsList asks the server for a message's attachments and stores each document on its
 * list item, where getDocument reads it back. auditRequest turns a copy, paste, export or print of
 * message text into a serialized log request, which the window then sends.
 */
#include "product/client/view/message/messagereadermixin.h"

#include "library/gui/itemtype.h"
#include "library/gui/linguist.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"
#include "product/client/component/buscodes.h"
#include "schema/logeventcopymessagetoclipboardrequest3.pb.h"
#include "schema/logeventexportmessagetopdffilerequest3.pb.h"
#include "schema/logeventexportmessagetotextfilerequest3.pb.h"
#include "schema/logeventpastemessagefromclipboardrequest3.pb.h"
#include "schema/logeventprintmessagerequest3.pb.h"
#include "schema/selectmessagedocumentreply3.pb.h"
#include "schema/selectmessagedocumentrequest3.pb.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <cstdint>

namespace {

// The major code that fillDocumentsList passes to serverexchange::Exchange.
constexpr int SELECT_MESSAGE_DOCUMENT = 48;

const QIcon& AttachmentIcon()
{
    // A function-local static is built on the first call and shared by every attachment item after
    // that.
    static const QIcon icon(QStringLiteral(":icons/32x32/document_attachment.png"));
    return icon;
}

// The log request types used here each have a message field and a size field. A record that fails
// to serialize yields nullopt, so the caller sends nothing.
template <typename Request>
std::optional<std::pair<common::Opcode, std::string>> Serialized(
    common::Opcode majorOpcode, const brv::data::Message& message, uint size)
{
    Request request;
    *request.mutable_message() = message;
    // Only sizes up to 2147483647 keep their value through the cast to the 32-bit field.
    request.set_size(static_cast<std::int32_t>(size));
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return std::nullopt;
    }
    return std::pair(majorOpcode, bytes);
}

} // namespace

// Base classes are built first, so m_messageTextReader from MessageViewer already exists when the
// body runs.
MessageReaderMixin::MessageReaderMixin()
    : m_filterLabel(new QLabel(Linguist::tr("FilterContentsLabel")))
    , m_copyCheckBox(new QCheckBox(Linguist::tr("FilterContentsCopiedToClipboard")))
    , m_textCheckBox(new QCheckBox(Linguist::tr("FilterContentsExportedToTextFile")))
    , m_pdfCheckBox(new QCheckBox(Linguist::tr("FilterContentsExportedToPdfFile")))
    , m_printCheckBox(new QCheckBox(Linguist::tr("FilterContentsPrinted")))
    , m_attachmentsNotReadLabel(new QLabel(MessageViewerText("AttachmentsNotRead")))
{
    // Word wrap lets a long translated message fit the width of the attachment column. The label
    // stays hidden until a read of the attachments fails.
    m_attachmentsNotReadLabel->setWordWrap(true);
    m_attachmentsNotReadLabel->hide();
    // The reader owns its document: it goes with the reader.
    m_messageTextReader->setDocument(new TextDocument(m_messageTextReader));
    m_messageTextReader->setReadOnly(true);
    // Text cannot be selected until applyFilters sees the copy box ticked.
    m_messageTextReader->setTextInteractionFlags(Qt::NoTextInteraction);
}

MessageReaderMixin::~MessageReaderMixin() = default;

brv::data::Document MessageReaderMixin::getDocument(const QListWidgetItem* item)
{
    // A null item gives a default Document with no id. A caller that reads the id through
    // has_document_id then gets 0.
    return item == nullptr ? brv::data::Document() : item->data(DocumentRecordRole).value<brv::data::Document>();
}

std::vector<QCheckBox*> MessageReaderMixin::filterCheckBoxes() const
{
    // Both newFilterRow and setFilterWidgetsEnabled walk this list, so the row shows the boxes in
    // this order.
    return { m_copyCheckBox, m_textCheckBox, m_pdfCheckBox, m_printCheckBox };
}

void MessageReaderMixin::displayFilteredMessageChain(const brv::data::Message& message)
{
    displayMessageChain(message, m_copyCheckBox->isChecked(), m_textCheckBox->isChecked(), m_pdfCheckBox->isChecked(),
        m_printCheckBox->isChecked());
}

void MessageReaderMixin::applyFilters(const FilterActions& actions) const
{
    const bool copy = m_copyCheckBox->isChecked();
    // For example, with copy ticked and print unticked, Copy, Select All and mouse and keyboard
    // selection are on, while Print and Print Preview are off.
    actions.copy->setEnabled(copy);
    actions.selectAll->setEnabled(copy);
    m_messageTextReader->setTextInteractionFlags(
        copy ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::NoTextInteraction);
    actions.exportToTextFile->setEnabled(m_textCheckBox->isChecked());
    actions.exportToPdfFile->setEnabled(m_pdfCheckBox->isChecked());
    actions.print->setEnabled(m_printCheckBox->isChecked());
    actions.printPreview->setEnabled(m_printCheckBox->isChecked());
}

void MessageReaderMixin::setFilterWidgetsEnabled(bool enabled) const
{
    m_filterLabel->setEnabled(enabled);
    for (QCheckBox* box : filterCheckBoxes()) {
        box->setEnabled(enabled);
    }
}

QListWidgetItem* MessageReaderMixin::addDocumentItem(QListWidget* list, const brv::data::Document& document)
{
    // Passing the list to the constructor adds the item to it, and the list then owns the item.
    auto* item = new QListWidgetItem(
        AttachmentIcon(), QString::fromStdString(document.document_name()), list, DocumentItemType);
    // The whole Document is kept on the item, so opening an attachment later needs no second
    // lookup.
    item->setData(DocumentRecordRole, QVariant::fromValue(document));
    return item;
}

std::vector<QListWidgetItem*> MessageReaderMixin::fillDocumentsList(QListWidget* list, int messageId) const
{
    brv::data::SelectMessageDocumentRequest request;
    request.set_message_document_message_id(messageId);
    brv::data::SelectMessageDocumentReply reply;
    // The exchange is synchronous, and the reply is used only when it reports success.
    const bool read = serverexchange::Exchange(SELECT_MESSAGE_DOCUMENT, request, reply);
    // An empty list would say that nothing is attached.
    m_attachmentsNotReadLabel->setVisible(!read);
    std::vector<QListWidgetItem*> items;
    // New items are appended to whatever the list already holds; nothing is removed first.
    if (read) {
        for (const brv::data::MessageDocument& row : reply.message_document()) {
            items.push_back(addDocumentItem(list, row.message_document_document()));
        }
    }
    return items;
}

QVBoxLayout* MessageReaderMixin::newDocumentsColumn(QListWidget* list) const
{
    auto* column = new QVBoxLayout;
    column->addWidget(list);
    // There is a single label, so only one documents column can hold it at a time.
    column->addWidget(m_attachmentsNotReadLabel);
    return column;
}

std::optional<std::pair<common::Opcode, std::string>> MessageReaderMixin::auditRequest(
    TextTransfer transfer, const brv::data::Message& message, uint size)
{
    using namespace common::opcode;
    // Every enumerator returns inside the switch. The nullopt below is reached only by a value
    // outside the enum.
    switch (transfer) {
    case TextTransfer::CopyToClipboard:
        return Serialized<brv::data::LogEventCopyMessageToClipboardRequest>(COPY_MESSAGE_TO_CLIPBOARD, message, size);
    case TextTransfer::PasteFromClipboard:
        return Serialized<brv::data::LogEventPasteMessageFromClipboardRequest>(
            PASTE_MESSAGE_FROM_CLIPBOARD, message, size);
    case TextTransfer::ExportToTextFile:
        return Serialized<brv::data::LogEventExportMessageToTextFileRequest>(
            EXPORT_MESSAGE_TO_TEXT_FILE, message, size);
    case TextTransfer::ExportToPdfFile:
        return Serialized<brv::data::LogEventExportMessageToPdfFileRequest>(EXPORT_MESSAGE_TO_PDF_FILE, message, size);
    case TextTransfer::Print:
        return Serialized<brv::data::LogEventPrintMessageRequest>(PRINT_MESSAGE, message, size);
    }
    return std::nullopt;
}

QHBoxLayout* MessageReaderMixin::newFilterRow() const
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_filterLabel);
    for (QCheckBox* box : filterCheckBoxes()) {
        row->addWidget(box);
    }
    // The stretch keeps the label and boxes packed to the left of the row.
    row->addStretch();
    return row;
}

void MessageReaderMixin::showReaderContextMenu(
    QWidget* parent, const QPoint& point, QAction* copy, QAction* selectAll, QAction* find) const
{
    // The menu lives on the stack and exec blocks until it closes. The actions are only added to
    // it, so they outlive it.
    QMenu menu(parent);
    menu.addAction(copy);
    menu.addSeparator();
    menu.addAction(selectAll);
    menu.addSeparator();
    menu.addAction(find);
    // The point arrives in the reader's own coordinates and is mapped to the screen before the
    // menu is placed.
    menu.exec(m_messageTextReader->mapToGlobal(point));
}
