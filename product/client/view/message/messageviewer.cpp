/*
 * Builds the read-only HTML of a message and of the chain it answers, using blocking server reads.
 * getMessageChain checks each message with canDisplayMessage and turns each allowed one into a
 * heading block with FormatMessageReplyContent. That function reads the To and Cc recipients
 * through FormatMessageUsers, SelectMessageUsers and FormatUserNames. displayMessageChain puts the
 * full text into the text reader that the viewer owns. The joined result is decoded once more by
 * the character set its HTML declares.
 */
#include "product/client/view/message/messageviewer.h"

#include "library/core/lib/utils.h"
#include "library/core/lib/waitcursor.h"
#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/messagereader.h"
#include "library/core/proxy/userreader.h"
#include "library/gui/serverexchange.h"
#include "library/gui/textreader.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Opcodes handed to serverexchange::Exchange for the chain read and for the recipient read.
constexpr int SELECT_MESSAGE = 50;
constexpr int SELECT_MESSAGE_USER = 51;
const QString SEPARATOR = QStringLiteral("<hr>");
// The heading of a chain block, with and without a Cc line. They are part of the message text that is handed to
// the reader and editor windows, so they stay the same whatever the user's language.
const QString CONTENT_WITH_CC = QStringLiteral("<b>From</b>: %1<br><b>Created</b>: %2<br><b>Modified</b>: %3<br>"
                                               "<b>Subject</b>: %4<br><b>To</b>: %5<br><b>Cc</b>: %6<br>%7");
const QString CONTENT_WITHOUT_CC = QStringLiteral(
    "<b>From</b>: %1<br><b>Created</b>: %2<br><b>Modified</b>: %3<br><b>Subject</b>: %4<br><b>To</b>: %5<br>%6");
const QString REPLY_SUBJECT = QStringLiteral("RE: %1");

// The text decoded again with the character set that the HTML itself declares, UTF-8 when it declares none; the
// text as it was when it does not fit that set.
QString DecodeAsDeclared(const QString& html)
{
    // The text is turned back into UTF-8 bytes so that DecodeHtml can decode it by its own
    // declaration, and the flag tells whether those bytes fit that set.
    bool invalid = false;
    const QString decoded = utils::DecodeHtml(html.toUtf8(), &invalid);
    return invalid ? html : decoded;
}

} // namespace

MessageViewer::MessageViewer()
    : m_messageTextReader(new TextReader(nullptr))
{ }

MessageViewer::~MessageViewer() = default;

bool MessageViewer::canDisplayMessage(const brv::data::Message& message, bool copy, bool text, bool pdf, bool print)
{
    // Viewing is always required, even when every flag is false; each true flag adds one more
    // permission. For example, copy=false and text=true need only viewing and export to a text
    // file.
    const MessageReader reader(message);
    return reader.permission(MessageProxy::PermissionViewMessageContents)
        && (!copy || reader.permission(MessageProxy::PermissionCopyMessageContentsToClipboard))
        && (!text || reader.permission(MessageProxy::PermissionExportMessageContentsToTextFile))
        && (!pdf || reader.permission(MessageProxy::PermissionExportMessageContentsToPdfFile))
        && (!print || reader.permission(MessageProxy::PermissionPrintMessageContents));
}

std::pair<QString, QString> MessageViewer::getMessageChain(
    const brv::data::Message& message, bool copy, bool text, bool pdf, bool print)
{
    // A message that may not be shown gives an empty own block, so the full text is the chain
    // alone.
    const QString own
        = canDisplayMessage(message, copy, text, pdf, print) ? FormatMessageReplyContent(message) : QString();
    brv::data::SelectMessageRequest request;
    // A message without a parent still asks for chain 0, and a failed read of it adds no line.
    request.set_message_chain_id(message.has_message_parent_id() ? message.message_parent_id() : 0);
    brv::data::SelectMessageReply reply;
    QStringList blocks;
    if (serverexchange::Exchange(SELECT_MESSAGE, request, reply)) {
        for (const brv::data::Message& earlier : reply.message()) {
            if (canDisplayMessage(earlier, copy, text, pdf, print)) {
                blocks << FormatMessageReplyContent(earlier);
            }
        }
    } else if (message.has_message_parent_id() && message.message_parent_id() != 0) {
        // A chain that could not be read is not shown as a message without one.
        blocks << MessageViewerText("MessageChainNotRead").toHtmlEscaped();
    }
    // Joining: own "A" with chain "B<hr>C" gives "A<hr>B<hr>C". An empty own block gives the chain
    // alone, an empty chain gives the own block alone, and both empty give an empty text.
    const QString chain = blocks.join(SEPARATOR);
    QString full = own;
    if (full.isEmpty()) {
        full = chain;
    } else if (!chain.isEmpty()) {
        full += SEPARATOR + chain;
    }
    // Both halves are decoded separately, so a caller that takes only the chain gets it decoded
    // too.
    return { DecodeAsDeclared(full), DecodeAsDeclared(chain) };
}

void MessageViewer::displayMessageChain(const brv::data::Message& message, bool copy, bool text, bool pdf, bool print)
{
    // Keeps the busy cursor up through the blocking exchanges of the chain and of every block's
    // recipients.
    const utils::WaitCursor waitCursor;
    const QString html = getMessageChain(message, copy, text, pdf, print).first;
    m_messageTextReader->clear();
    m_messageTextReader->setHtml(html);
}

QString MessageViewerText(const char* key)
{
    return QCoreApplication::translate("MessageViewer", key);
}

QString FormatMessageReplyContent(const brv::data::Message& message)
{
    const MessageReader reader(message);
    // Each block makes two recipient exchanges, one for To and one for Cc.
    const QString sender = QString::fromStdString(reader.senderDisplayNameAlphabetical()).toHtmlEscaped();
    const QString to = FormatMessageUsers(message, brv::data::Message_ufield_TO).toHtmlEscaped();
    const QString cc = FormatMessageUsers(message, brv::data::Message_ufield_CC).toHtmlEscaped();
    const QString created = QString::fromStdString(GetLocalTimestampDisplay(message.message_creation_date(), true));
    const QString modified
        = QString::fromStdString(GetLocalTimestampDisplay(message.message_modification_date(), true));
    const QString subject = QString::fromStdString(message.message_subject()).toHtmlEscaped();
    const QString body = QString::fromStdString(message.message_body());
    // One pass of arg() over all places, so that a "%1" in a value is never taken for a place.
    return cc.isEmpty() ? CONTENT_WITHOUT_CC.arg(sender, created, modified, subject, to, body)
                        : CONTENT_WITH_CC.arg(sender, created, modified, subject, to, cc, body);
}

QString FormatMessageReplySubject(const brv::data::Message& message)
{
    // The subject goes in unescaped here, and "RE: " is added again even if the subject already
    // starts with it.
    return REPLY_SUBJECT.arg(QString::fromStdString(message.message_subject()));
}

QString FormatUserNames(const brv::data::Users& users)
{
    QStringList names;
    for (const brv::data::User& user : users.user()) {
        names << QString::fromStdString(UserReader(user).displayNameAlphabetical());
    }
    // An empty list gives an empty string, which is what leaves the Cc line out of a heading
    // block.
    return names.join(QStringLiteral("; "));
}

std::optional<brv::data::Users> SelectMessageUsers(
    const brv::data::Message& message, brv::data::Message_ufield field, ExcludeUserOption)
{
    brv::data::SelectMessageUserRequest request;
    // A message without an id asks for the recipients of id 0.
    request.set_message_user_message_id(message.has_message_id() ? message.message_id() : 0);
    request.set_message_user_field(field);
    brv::data::SelectMessageUserReply reply;
    if (!serverexchange::Exchange(SELECT_MESSAGE_USER, request, reply)) {
        return std::nullopt;
    }
    brv::data::Users users;
    // Each reply row holds one recipient, and the rows are kept in the order the server sent them.
    for (const brv::data::Message& row : reply.message()) {
        *users.add_user() = row.message_recipient();
    }
    return users;
}

QString FormatMessageUsers(const brv::data::Message& message, brv::data::Message_ufield field)
{
    const std::optional<brv::data::Users> users = SelectMessageUsers(message, field);
    // Keeps a failed read apart from an empty list: only the failure gives the "RecipientsNotRead"
    // line.
    return users ? FormatUserNames(*users) : MessageViewerText("RecipientsNotRead");
}
