/*
 * Audit event for exporting a message to a PDF file, with class id 21 and severity 7. Each
 * construction passes one static counter, shared by all instances, to count(). Parsing is left to
 * handleMessageRequest.
 */
#include "library/gui/log/exportmessagetopdffilelogevent.h"

#include "schema/logeventexportmessagetopdffilerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 21;
constexpr int SEVERITY = 7;

} // namespace

int ExportMessageToPdfFileLogEvent::m_Cnt = 0;

ExportMessageToPdfFileLogEvent::ExportMessageToPdfFileLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool ExportMessageToPdfFileLogEvent::handleEvent()
{
    // TextRequired here, whereas copying a message to the clipboard passes TextOptional.
    return handleMessageRequest<brv::data::LogEventExportMessageToPdfFileRequest>(TextRequired, Outgoing);
}

int ExportMessageToPdfFileLogEvent::getCnt() const
{
    return m_Cnt;
}
