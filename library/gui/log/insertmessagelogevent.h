#pragma once

#include "library/gui/log/replylogevent.h"

// The audit event of the reply to the sending of a message.
class InsertMessageLogEvent : public ReplyLogEvent
{
    Q_OBJECT

public:
    InsertMessageLogEvent(int majorOpcode, int minorOpcode, const std::string& request, int majorErcode,
        int minorErcode, const std::string& reply, QObject* parent);

    bool handleEvent() override;
    int getSuccessOutcomeCnt() const;
    int getFailureOutcomeCnt() const;

private:
    static int m_SuccessOutcomeCnt;
    static int m_FailureOutcomeCnt;
};
