/*
 * Audit event for exporting a document to a PDF file, with class id 19 and severity 7. Each
 * construction passes one static counter, shared by all instances, to count(). Parsing is left to
 * handleDocumentRequest.
 */
#include "library/gui/log/exportdocumenttopdffilelogevent.h"

#include "schema/logeventexportdocumenttopdffilerequest3.pb.h"

namespace {

constexpr int CLASS_ID = 19;
constexpr int SEVERITY = 7;

} // namespace

int ExportDocumentToPdfFileLogEvent::m_Cnt = 0;

ExportDocumentToPdfFileLogEvent::ExportDocumentToPdfFileLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool ExportDocumentToPdfFileLogEvent::handleEvent()
{
    // TextRequired here, whereas the clipboard copies pass TextOptional.
    return handleDocumentRequest<brv::data::LogEventExportDocumentToPdfFileRequest>(TextRequired, Outgoing);
}

int ExportDocumentToPdfFileLogEvent::getCnt() const
{
    return m_Cnt;
}
