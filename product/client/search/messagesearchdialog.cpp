/*
 * Searches a message folder for one user with two server selects and lists the combined messages.
 * Both requests carry the same folder, user and criteria filters, each under its own field names.
 * search empties the table and hides the failure line, asks for the own messages and then the
 * received ones, and fills rows from both answers in that order. If either exchange fails, the
 * table stays empty and the failure line is shown instead of a message box. Each row keeps its
 * message on the From cell, which selectedMessages and openSelected read back; reset also hides
 * the failure line.
 */
#include "product/client/search/messagesearchdialog.h"

#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/messagereader.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"

#include <QLabel>

#include <array>
#include <vector>

using searchpredicates::SubjectKind;

namespace {

constexpr int SELECT_MESSAGE = 50;
constexpr int SELECT_MESSAGE_USER = 51;
// The subjects of MessageSearchEditor, in its order, with the lengths the server stores.
constexpr std::size_t MESSAGE_FROM_MAX_BYTES = 64;
constexpr std::size_t MESSAGE_SUBJECT_MAX_BYTES = 256;
constexpr std::size_t MESSAGE_BODY_MAX_BYTES = 2000;
// Indexed by the subject number the message editor reports. From and Subject are both name-kind
// subjects, so they take the same predicates but have different byte limits.
constexpr std::array<searchcriteria::Subject, 5> MESSAGE_SUBJECTS = { {
    { SubjectKind::Name, "message_from", MESSAGE_FROM_MAX_BYTES },
    { SubjectKind::Name, "message_subject", MESSAGE_SUBJECT_MAX_BYTES },
    { SubjectKind::Content, "message_body", MESSAGE_BODY_MAX_BYTES },
    { SubjectKind::Date, "message_creation_date", 0 },
    { SubjectKind::Date, "message_modification_date", 0 },
} };

} // namespace

MessageSearchDialog::MessageSearchDialog(int folderId, int userId, QWidget* parent)
    : AbstractSearchDialog<MessageSearchTableView>(parent)
    , m_folderId(folderId)
    , m_userId(userId)
    , m_failureLabel(new QLabel(tr("SearchNotCompleted"), this))
{
    setWindowTitle(tr("WindowTitle"));
    m_resultTableWidget->setColumnCount(ColumnCount);
    m_resultTableWidget->setHorizontalHeaderLabels(
        { tr("MessageFrom"), tr("MessageSubject"), Linguist::tr("CreationDate"), Linguist::tr("ModificationDate") });
    m_resultTableWidget->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    connect(m_resultTableWidget, &QTableWidget::itemSelectionChanged, this, &MessageSearchDialog::itemSelectionChanged);
    connect(resetButton(), &QPushButton::clicked, this, &MessageSearchDialog::reset);
    connect(searchButton(), &QPushButton::clicked, this, &MessageSearchDialog::search);
    m_failureLabel->setTextFormat(Qt::PlainText);
    m_failureLabel->setWordWrap(true);
    // Hidden until a search fails; search and reset both hide it again.
    m_failureLabel->hide();
    // Right under the results, which it speaks of.
    if (auto* frame = qobject_cast<QBoxLayout*>(layout())) {
        // Placed just after the table's position in the box layout. If the table is not a direct
        // item of that layout, indexOf gives -1 and the label goes first. With any other kind of
        // layout the label is not inserted at all.
        frame->insertWidget(frame->indexOf(m_resultTableWidget) + 1, m_failureLabel);
    }
}

brv::data::SelectMessageRequest MessageSearchDialog::getSelectMessageRequest() const
{
    brv::data::SelectMessageRequest request;
    request.set_message_folder_id(m_folderId);
    request.set_message_user_id(m_userId);
    appendFilters(MESSAGE_SUBJECTS, request);
    return request;
}

brv::data::SelectMessageUserRequest MessageSearchDialog::getSelectMessageUserRequest() const
{
    brv::data::SelectMessageUserRequest request;
    request.set_message_user_message_folder_id(m_folderId);
    request.set_message_user_user_id(m_userId);
    appendFilters(MESSAGE_SUBJECTS, request);
    return request;
}

brv::data::Messages MessageSearchDialog::selectedMessages() const
{
    brv::data::Messages messages;
    for (const QTableWidgetItem* item : m_resultTableWidget->selectedItems()) {
        const QVariant record = item->data(MessageRecordRole);
        if (record.metaType() == QMetaType::fromType<brv::data::Message>()) {
            *messages.add_message() = record.value<brv::data::Message>();
        }
    }
    return messages;
}

void MessageSearchDialog::search()
{
    m_resultTableWidget->setFocus();
    m_resultTableWidget->setRowCount(0);
    m_failureLabel->hide();
    // The own messages first, then the received copies. A server that did not answer the first is not asked the
    // second.
    std::vector<brv::data::Message> found;
    brv::data::SelectMessageReply own;
    brv::data::SelectMessageUserReply received;
    // The table was already emptied above, so when either exchange fails, no partial result from
    // the first answer is ever listed.
    if (!serverexchange::Exchange(SELECT_MESSAGE, getSelectMessageRequest(), own)
        || !serverexchange::Exchange(SELECT_MESSAGE_USER, getSelectMessageUserRequest(), received)) {
        m_failureLabel->show();
        return;
    }
    // Copied into one vector so that a single row index covers both answers. With 2 own and 3
    // received messages, rows 0 and 1 are own and rows 2 to 4 are received.
    found.insert(found.end(), own.message().begin(), own.message().end());
    found.insert(found.end(), received.message().begin(), received.message().end());
    refillResults(static_cast<int>(found.size()), [this, &found](int row) {
        const brv::data::Message& message = found[static_cast<std::size_t>(row)];
        auto* from
            = new QTableWidgetItem(QString::fromStdString(MessageReader(message).senderDisplayNameAlphabetical()));
        // Only the From cell carries the message, so selectedMessages finds one record per row
        // however many cells of it are selected.
        from->setData(MessageRecordRole, QVariant::fromValue(message));
        m_resultTableWidget->setItem(row, FromColumn, from);
        m_resultTableWidget->setItem(
            row, SubjectColumn, new QTableWidgetItem(QString::fromStdString(message.message_subject())));
        m_resultTableWidget->setItem(row, CreationDateColumn,
            new QTableWidgetItem(
                QString::fromStdString(GetLocalTimestampDisplay(message.message_creation_date(), false))));
        m_resultTableWidget->setItem(row, ModificationDateColumn,
            new QTableWidgetItem(
                QString::fromStdString(GetLocalTimestampDisplay(message.message_modification_date(), false))));
    });
}

void MessageSearchDialog::itemSelectionChanged()
{
    AbstractSearchDialog<MessageSearchTableView>::itemSelectionChanged();
}

void MessageSearchDialog::reset()
{
    AbstractSearchDialog<MessageSearchTableView>::reset();
    m_failureLabel->hide();
}

void MessageSearchDialog::openSelected()
{
    const brv::data::Messages messages = selectedMessages();
    for (const brv::data::Message& message : messages.message()) {
        emit openMessage(message);
    }
}
