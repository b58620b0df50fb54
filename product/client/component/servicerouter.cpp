/*
 * Audits the bus's traffic as it passes. A reply of an audited server operation raises an audit
 * event, whose line that operation's log-event class writes, and then goes on up unchanged. A user
 * action reported by a window becomes an audit event only and goes no further down. Two tables
 * pick the log-event class by major opcode, while the schema's operation table supplies each
 * event's minor, so an operation is audited only when both know it.
 */
#include "product/client/component/servicerouter.h"

#include "library/gui/log/authenticateuserlogevent.h"
#include "library/gui/log/copydocumenttoclipboardlogevent.h"
#include "library/gui/log/copymessagetoclipboardlogevent.h"
#include "library/gui/log/deletedocumentlogevent.h"
#include "library/gui/log/deletefolderlogevent.h"
#include "library/gui/log/deletemessagedocumentlogevent.h"
#include "library/gui/log/deletemessagelogevent.h"
#include "library/gui/log/deletemessageuserlogevent.h"
#include "library/gui/log/exportdocumenttopdffilelogevent.h"
#include "library/gui/log/exportdocumenttotextfilelogevent.h"
#include "library/gui/log/exportmessagetopdffilelogevent.h"
#include "library/gui/log/exportmessagetotextfilelogevent.h"
#include "library/gui/log/insertdocumentkeylogevent.h"
#include "library/gui/log/insertdocumentlogevent.h"
#include "library/gui/log/insertfolderkeylogevent.h"
#include "library/gui/log/insertfolderlogevent.h"
#include "library/gui/log/insertmessagedocumentlogevent.h"
#include "library/gui/log/insertmessagelogevent.h"
#include "library/gui/log/insertmessageuserlogevent.h"
#include "library/gui/log/pastedocumentfromclipboardlogevent.h"
#include "library/gui/log/pastemessagefromclipboardlogevent.h"
#include "library/gui/log/printdocumentlogevent.h"
#include "library/gui/log/printmessagelogevent.h"
#include "library/gui/log/selectdocumentlogevent.h"
#include "library/gui/log/selectfolderlogevent.h"
#include "library/gui/log/selectmessagelogevent.h"
#include "library/gui/log/selectuserlogevent.h"
#include "library/gui/log/terminateusersessionlogevent.h"
#include "library/gui/log/updatedocumentlogevent.h"
#include "library/gui/log/updatefolderlogevent.h"
#include "library/gui/log/updatemessagelogevent.h"
#include "product/client/component/buscodes.h"
#include "schema/opcodetable.h"

#include <array>

namespace {

using ReplyAudit = std::string (*)(
    common::Opcode, common::Opcode, const std::string&, common::Ercode, common::Ercode, const std::string&);
using RequestAudit = std::string (*)(common::Opcode, common::Opcode, const std::string&);

// Each event lives on the stack for one line.
template <typename Event>
std::string ReplyLine(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request,
    common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply)
{
    // The event gets all six values of the exchange, the outcome codes among them, and its call
    // operator writes the line.
    Event event(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply, nullptr);
    return event();
}

// The twin of ReplyLine for reported user actions, which have no reply: only the three request
// values reach the event.
template <typename Event>
std::string RequestLine(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request)
{
    Event event(majorOpcode, minorOpcode, request, nullptr);
    return event();
}

// The event class of each audited server operation; the audit code of its event is the operation table's.
constexpr std::array<std::pair<common::Opcode, ReplyAudit>, 21> REPLY_AUDITS { {
    { 3, ReplyLine<AuthenticateUserLogEvent> },
    { 4, ReplyLine<TerminateUserSessionLogEvent> },
    { 7, ReplyLine<DeleteDocumentLogEvent> },
    { 10, ReplyLine<DeleteFolderLogEvent> },
    { 13, ReplyLine<DeleteMessageDocumentLogEvent> },
    { 15, ReplyLine<DeleteMessageLogEvent> },
    { 16, ReplyLine<DeleteMessageUserLogEvent> },
    { 21, ReplyLine<InsertDocumentKeyLogEvent> },
    { 22, ReplyLine<InsertDocumentLogEvent> },
    { 24, ReplyLine<InsertFolderKeyLogEvent> },
    { 25, ReplyLine<InsertFolderLogEvent> },
    { 28, ReplyLine<InsertMessageDocumentLogEvent> },
    { 30, ReplyLine<InsertMessageLogEvent> },
    { 31, ReplyLine<InsertMessageUserLogEvent> },
    { 41, ReplyLine<SelectDocumentLogEvent> },
    { 44, ReplyLine<SelectFolderLogEvent> },
    { 50, ReplyLine<SelectMessageLogEvent> },
    { 54, ReplyLine<SelectUserLogEvent> },
    { 57, ReplyLine<UpdateDocumentLogEvent> },
    { 60, ReplyLine<UpdateFolderLogEvent> },
    { 65, ReplyLine<UpdateMessageLogEvent> },
} };

// The event class of each reported user action.
constexpr std::array<std::pair<common::Opcode, RequestAudit>, 10> REQUEST_AUDITS { {
    { common::opcode::COPY_DOCUMENT_TO_CLIPBOARD, RequestLine<CopyDocumentToClipboardLogEvent> },
    { common::opcode::COPY_MESSAGE_TO_CLIPBOARD, RequestLine<CopyMessageToClipboardLogEvent> },
    { common::opcode::EXPORT_DOCUMENT_TO_PDF_FILE, RequestLine<ExportDocumentToPdfFileLogEvent> },
    { common::opcode::EXPORT_DOCUMENT_TO_TEXT_FILE, RequestLine<ExportDocumentToTextFileLogEvent> },
    { common::opcode::EXPORT_MESSAGE_TO_PDF_FILE, RequestLine<ExportMessageToPdfFileLogEvent> },
    { common::opcode::EXPORT_MESSAGE_TO_TEXT_FILE, RequestLine<ExportMessageToTextFileLogEvent> },
    { common::opcode::PASTE_DOCUMENT_FROM_CLIPBOARD, RequestLine<PasteDocumentFromClipboardLogEvent> },
    { common::opcode::PASTE_MESSAGE_FROM_CLIPBOARD, RequestLine<PasteMessageFromClipboardLogEvent> },
    { common::opcode::PRINT_DOCUMENT, RequestLine<PrintDocumentLogEvent> },
    { common::opcode::PRINT_MESSAGE, RequestLine<PrintMessageLogEvent> },
} };

// Scans the pairs in order and returns the function of the first whose major matches, or nullptr
// when none does; for example, major 65 in REPLY_AUDITS gives ReplyLine<UpdateMessageLogEvent>,
// and major 5 gives nullptr.
template <typename Audit, std::size_t N>
Audit Find(const std::array<std::pair<common::Opcode, Audit>, N>& table, common::Opcode majorOpcode)
{
    for (const auto& [major, audit] : table) {
        if (major == majorOpcode) {
            return audit;
        }
    }
    return nullptr;
}

// The audit code that the operation table gives a user action, whatever minor its sender chose.
common::Evcode ClientAuditCode(common::Opcode majorOpcode)
{
    // Only the major is compared, and an entry whose audit code is 0 is passed over while the scan
    // goes on, so the first entry with that major and a nonzero code decides.
    for (const brv::data::ClientOperation& operation : brv::data::ClientOperations()) {
        if (operation.major == majorOpcode && operation.audit != 0) {
            return operation.audit;
        }
    }
    // 0 means the action is not audited, and receiveRequest then passes the request down
    // unchanged.
    return 0;
}

} // namespace

ServiceRouter::ServiceRouter(QObject* parent)
    : AbstractServiceRouter(parent)
{ }

// Every reply goes up through here, audited or not; auditing only adds an event and never alters
// the reply.
void ServiceRouter::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // Failed operations, a failed exchange among them, are audited too: the event tells the outcome.
    const brv::data::ServerOperation* operation = brv::data::FindServerOperation(majorOpcode);
    const ReplyAudit audit = Find(REPLY_AUDITS, majorOpcode);
    // Both lookups must agree: a major that only one table knows, or whose audit code is 0, raises
    // no event.
    if (operation != nullptr && operation->audit != 0 && audit != nullptr) {
        // The line is built from the codes as received, so a log-on that ends as a failed exchange
        // (-1, 1) with an empty reply is still written.
        const std::string line = audit(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
        // The major is the shared audit major and the minor is the operation's own audit code, so
        // a listener tells operations apart by the minor.
        emit deliverEvent(brv::data::AUDIT_EVENT_MAJOR, operation->audit, line);
    }
    // Emitted after the audit event, so a receiver connected to both signals sees the event first.
    emit deliverReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

void ServiceRouter::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request)
{
    // Keyed by major alone: PRINT_DOCUMENT (-20) gets the same code whatever minor its sender
    // chose.
    const common::Evcode auditCode = ClientAuditCode(majorOpcode);
    const RequestAudit audit = Find(REQUEST_AUDITS, majorOpcode);
    // A request that either lookup misses is an ordinary one and goes down untouched;
    // OPEN_DOCUMENT_BROWSER (-26), for example, is in neither table.
    if (auditCode == 0 || audit == nullptr) {
        emit deliverRequest(majorOpcode, minorOpcode, request);
        return;
    }
    // A reported action ends here: it is no request to anything below.
    emit deliverEvent(brv::data::AUDIT_EVENT_MAJOR, auditCode, audit(majorOpcode, minorOpcode, request));
}
