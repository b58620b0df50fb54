#pragma once

#include "library/gui/log/requestlogevent.h"

// The audit event of an export of a document to a PDF file.
class ExportDocumentToPdfFileLogEvent : public RequestLogEvent
{
    Q_OBJECT

public:
    ExportDocumentToPdfFileLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);

    bool handleEvent() override;
    int getCnt() const;

private:
    static int m_Cnt;
};
