/*
 * Audit event for exporting a message to a text file, with class id 22 and severity 7. Each
 * construction passes one static counter, shared by all instances, to count(). Parsing is left to
 * handleMessageRequest.
 */
#include "library/gui/log/exportmessagetotextfilelogevent.h"

#include "schema/logeventexportmessagetotextfilerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 22;
constexpr int SEVERITY = 7;

} // namespace

int ExportMessageToTextFileLogEvent::m_Cnt = 0;

ExportMessageToTextFileLogEvent::ExportMessageToTextFileLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool ExportMessageToTextFileLogEvent::handleEvent()
{
    // TextRequired here, whereas copying a message to the clipboard passes TextOptional.
    return handleMessageRequest<brv::data::LogEventExportMessageToTextFileRequest>(TextRequired, Outgoing);
}

int ExportMessageToTextFileLogEvent::getCnt() const
{
    return m_Cnt;
}
