/*
 * Shared base of the audit events of requests that have no reply. operator() checks auditEvent,
 * lets the concrete handleEvent parse the request and logs with NullOutcome, so the line has no
 * outcome key. addDocument and addMessage vet a record and add its id as cn1. addDetails adds the
 * direction, the size and the record's text only when the user's audits word asks for details.
 */
#include "library/gui/log/requestlogevent.h"

#include "schema/document3.pb.h"
#include "schema/message3.pb.h"

RequestLogEvent::RequestLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent)
    : ClientLogEvent(parent)
    , m_majorOpcode(majorOpcode)
    , m_minorOpcode(minorOpcode)
    , m_request(request)
{ }

RequestLogEvent::~RequestLogEvent() = default;

std::string RequestLogEvent::operator()()
{
    if (!auditEvent() || !handleEvent()) {
        return std::string();
    }
    return logEvent(cef::NullOutcome);
}

void RequestLogEvent::count(int& counter)
{
    // The counter is raised at construction whether or not the event is later logged; cnt holds
    // the new value, e.g. 1 for the first event.
    ++counter;
    addKeyValuePair("cnt", static_cast<unsigned int>(counter));
}

bool RequestLogEvent::addDocument(const brv::data::Document& document, int size, TextRule rule, Direction direction)
{
    if (!document.has_document_id()) {
        return warn("Bad document id!");
    }
    // Under any rule other than TextRequired, a missing name is not refused, and the field's
    // default value goes on to addDetails.
    if (rule == TextRequired && !document.has_document_name()) {
        return warn("Bad document name!");
    }
    if (isNullId(document.document_id())) {
        return warn("Invalid document id!");
    }
    addLabel("cn1Label", "documentId");
    addKeyValuePair("cn1", document.document_id());
    addDetails(size, direction, document.document_name(), "documentName");
    return true;
}

bool RequestLogEvent::addMessage(const brv::data::Message& message, int size, TextRule rule, Direction direction)
{
    if (!message.has_message_id()) {
        return warn("Bad message id!");
    }
    if (rule == TextRequired && !message.has_message_subject()) {
        return warn("Bad message subject!");
    }
    if (isNullId(message.message_id())) {
        return warn("Invalid message id!");
    }
    addLabel("cn1Label", "messageId");
    addKeyValuePair("cn1", message.message_id());
    addDetails(size, direction, message.message_subject(), "messageSubject");
    return true;
}

void RequestLogEvent::addDetails(int size, Direction direction, const std::string& text, const char* textLabel)
{
    if (!addEventDetails()) {
        return;
    }
    // For example, an Outgoing record of 2048 bytes adds out=2048 and the numeric value of
    // Outgoing as deviceDirection.
    addKeyValuePair("deviceDirection", static_cast<int>(direction));
    addKeyValuePair(direction == Incoming ? "in" : "out", size);
    addText("cs1", textLabel, text);
}
