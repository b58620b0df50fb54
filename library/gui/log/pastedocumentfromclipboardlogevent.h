#pragma once

#include "library/gui/log/requestlogevent.h"

// The audit event of a paste from the clipboard into a document.
class PasteDocumentFromClipboardLogEvent : public RequestLogEvent
{
    Q_OBJECT

public:
    PasteDocumentFromClipboardLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);

    bool handleEvent() override;
    int getCnt() const;

private:
    static int m_Cnt;
};
