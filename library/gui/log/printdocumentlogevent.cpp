/*
 * Builds the audit line for the print of a document; the document's name is required and the
 * direction is Outgoing.
 */
#include "library/gui/log/printdocumentlogevent.h"

#include "schema/logeventprintdocumentrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 38;
// Severity 7 is recorded under bit 7 of the audits word, its details under bit 17, and it is
// logged at LM_WARNING.
constexpr int SEVERITY = 7;

} // namespace

int PrintDocumentLogEvent::m_Cnt = 0;

PrintDocumentLogEvent::PrintDocumentLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool PrintDocumentLogEvent::handleEvent()
{
    return handleDocumentRequest<brv::data::LogEventPrintDocumentRequest>(TextRequired, Outgoing);
}

int PrintDocumentLogEvent::getCnt() const
{
    return m_Cnt;
}
