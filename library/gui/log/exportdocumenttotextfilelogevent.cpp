/*
 * Audit event for exporting a document to a text file, with class id 20 and severity 7. Each
 * construction passes one static counter, shared by all instances, to count(). Parsing is left to
 * handleDocumentRequest.
 */
#include "library/gui/log/exportdocumenttotextfilelogevent.h"

#include "schema/logeventexportdocumenttotextfilerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 20;
constexpr int SEVERITY = 7;

} // namespace

int ExportDocumentToTextFileLogEvent::m_Cnt = 0;

ExportDocumentToTextFileLogEvent::ExportDocumentToTextFileLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool ExportDocumentToTextFileLogEvent::handleEvent()
{
    // TextRequired here, as for the PDF export, whereas the clipboard copies pass TextOptional.
    return handleDocumentRequest<brv::data::LogEventExportDocumentToTextFileRequest>(TextRequired, Outgoing);
}

int ExportDocumentToTextFileLogEvent::getCnt() const
{
    return m_Cnt;
}
