#pragma once

#include "library/gui/log/requestlogevent.h"

// The audit event of an export of a message to a PDF file.
class ExportMessageToPdfFileLogEvent : public RequestLogEvent
{
    Q_OBJECT

public:
    ExportMessageToPdfFileLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);

    bool handleEvent() override;
    int getCnt() const;

private:
    static int m_Cnt;
};
