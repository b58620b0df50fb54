/*
 * Builds the audit line for a paste from the clipboard into a document; the event has no reply, so
 * its line carries no outcome.
 */
#include "library/gui/log/pastedocumentfromclipboardlogevent.h"

#include "schema/logeventpastedocumentfromclipboardrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 36;
// Severity 2 is recorded under bit 2 of the audits word, adds details under bit 12 and goes to the
// ACE log at LM_WARNING.
constexpr int SEVERITY = 2;

} // namespace

int PasteDocumentFromClipboardLogEvent::m_Cnt = 0;

PasteDocumentFromClipboardLogEvent::PasteDocumentFromClipboardLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool PasteDocumentFromClipboardLogEvent::handleEvent()
{
    return handleDocumentRequest<brv::data::LogEventPasteDocumentFromClipboardRequest>(TextRequired, Incoming);
}

int PasteDocumentFromClipboardLogEvent::getCnt() const
{
    return m_Cnt;
}
