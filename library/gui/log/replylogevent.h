#pragma once

#include "library/gui/log/clientlogevent.h"

#include <string>
#include <vector>

// The audit event of the reply to an audited server operation. The reply's major error code decides the outcome;
// a failed reply adds its code as reason and, with details, its text as msg. A failed reply is judged like a
// successful one: the event reads the same fields.
class ReplyLogEvent : public ClientLogEvent
{
    Q_OBJECT

public:
    ReplyLogEvent(int majorOpcode, int minorOpcode, const std::string& request, int majorErcode, int minorErcode,
        const std::string& reply, QObject* parent);
    ~ReplyLogEvent() override;

    // The finished line, or "" when the event is not audited or cannot be built.
    virtual std::string operator()();
    virtual std::string handleSuccess();
    virtual std::string handleFailure();

    // The translation key (context ReplyLogEvent) of the text of a major error code; every code that the server
    // does not name gives "UnknownErMsg".
    static const char* errorTextKey(int majorErcode);

protected:
    // Counts this event in the concrete class's counter of its outcome and adds the new count as cnt.
    void countOutcome(int& successCount, int& failureCount);
    bool failed() const { return m_majorErcode != 0; }
    // Adds the ids of the records of a select reply, in the reply's order, joined by ", ", under cs1; nothing for
    // a reply without records.
    void addIdList(const std::vector<int>& ids, const char* label);

    int m_majorOpcode;
    int m_minorOpcode;
    std::string m_request;
    int m_majorErcode;
    int m_minorErcode;
    std::string m_reply;
};
