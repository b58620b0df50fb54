/*
 * Audit event for copying a document to the clipboard, with class id 4 and severity 7. Each
 * construction passes one static counter, shared by all instances, to count(). Parsing is left to
 * handleDocumentRequest.
 */
#include "library/gui/log/copydocumenttoclipboardlogevent.h"

#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"

namespace {

constexpr int CLASS_ID = 4;
constexpr int SEVERITY = 7;

} // namespace

int CopyDocumentToClipboardLogEvent::m_Cnt = 0;

CopyDocumentToClipboardLogEvent::CopyDocumentToClipboardLogEvent(
    int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : RequestLogEvent(majorOpcode, minorOpcode, request, parent)
{
    setHeader(CLASS_ID, tr("Name"), SEVERITY);
    count(m_Cnt);
}

bool CopyDocumentToClipboardLogEvent::handleEvent()
{
    // TextOptional here, whereas the exports to PDF and text files pass TextRequired.
    return handleDocumentRequest<brv::data::LogEventCopyDocumentToClipboardRequest>(TextOptional, Outgoing);
}

int CopyDocumentToClipboardLogEvent::getCnt() const
{
    return m_Cnt;
}
