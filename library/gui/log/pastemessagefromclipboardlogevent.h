#pragma once

#include "library/gui/log/requestlogevent.h"

// The audit event of a paste from the clipboard into a message.
class PasteMessageFromClipboardLogEvent : public RequestLogEvent
{
    Q_OBJECT

public:
    PasteMessageFromClipboardLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);

    bool handleEvent() override;
    int getCnt() const;

private:
    static int m_Cnt;
};
