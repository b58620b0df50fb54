#pragma once

#include "library/gui/log/requestlogevent.h"

// The audit event of a copy (or cut) of a message's text to the clipboard.
class CopyMessageToClipboardLogEvent : public RequestLogEvent
{
    Q_OBJECT

public:
    CopyMessageToClipboardLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);

    bool handleEvent() override;
    int getCnt() const;

private:
    static int m_Cnt;
};
