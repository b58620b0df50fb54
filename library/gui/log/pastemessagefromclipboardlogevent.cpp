/*
 * Builds the audit line for a paste from the clipboard into a message; because it is a
 * request-only event, it is logged without an outcome.
 */
#include "library/gui/log/pastemessagefromclipboardlogevent.h"

#include "schema/logeventpastemessagefromclipboardrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 37;
// Severity 2 is audited under bit 2, its details under bit 12, and it is logged at LM_WARNING.
constexpr int SEVERITY = 2;

} // namespace

int PasteMessageFromClipboardLogEvent::m_Cnt = 0;

PasteMessageFromClipboardLogEvent::PasteMessageFromClipboardLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool PasteMessageFromClipboardLogEvent::handleEvent()
{
    return handleMessageRequest<brv::data::LogEventPasteMessageFromClipboardRequest>(TextRequired, Incoming);
}

int PasteMessageFromClipboardLogEvent::getCnt() const
{
    return m_Cnt;
}
