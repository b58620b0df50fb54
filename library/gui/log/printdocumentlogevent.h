#pragma once

#include "library/gui/log/requestlogevent.h"

// The audit event of a print of a document.
class PrintDocumentLogEvent : public RequestLogEvent
{
    Q_OBJECT

public:
    PrintDocumentLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);

    bool handleEvent() override;
    int getCnt() const;

private:
    static int m_Cnt;
};
