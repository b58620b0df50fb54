/*
 * Builds the audit line for the print of a message; the subject is required and the direction is
 * Outgoing.
 */
#include "library/gui/log/printmessagelogevent.h"

#include "schema/logeventprintmessagerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 39;
// Severity 7 is audited under bit 7, its details under bit 17, and it is logged at LM_WARNING.
constexpr int SEVERITY = 7;

} // namespace

int PrintMessageLogEvent::m_Cnt = 0;

PrintMessageLogEvent::PrintMessageLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool PrintMessageLogEvent::handleEvent()
{
    return handleMessageRequest<brv::data::LogEventPrintMessageRequest>(TextRequired, Outgoing);
}

int PrintMessageLogEvent::getCnt() const
{
    return m_Cnt;
}
