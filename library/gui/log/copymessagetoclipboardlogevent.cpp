/*
 * Audit event for copying a message's text to the clipboard, with class id 5 and severity 7. Each
 * construction passes one static counter, shared by all instances, to count(). Parsing is left to
 * handleMessageRequest.
 */
#include "library/gui/log/copymessagetoclipboardlogevent.h"

#include "schema/logeventcopymessagetoclipboardrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 5;
constexpr int SEVERITY = 7;

} // namespace

int CopyMessageToClipboardLogEvent::m_Cnt = 0;

CopyMessageToClipboardLogEvent::CopyMessageToClipboardLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool CopyMessageToClipboardLogEvent::handleEvent()
{
    // TextOptional here, whereas the message exports to files pass TextRequired.
    return handleMessageRequest<brv::data::LogEventCopyMessageToClipboardRequest>(TextOptional, Outgoing);
}

int CopyMessageToClipboardLogEvent::getCnt() const
{
    return m_Cnt;
}
