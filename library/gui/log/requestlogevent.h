#pragma once

#include "library/gui/log/clientlogevent.h"

#include <string>

namespace brv::data {
class Document;
class Message;
} // namespace brv::data

// The audit event of a user action that a window reports as a client-side request: a copy, paste, export or
// print of a document or message. Its payload holds the document or message and the number of characters
// moved. Its line carries no outcome.
class RequestLogEvent : public ClientLogEvent
{
    Q_OBJECT

public:
    RequestLogEvent(int majorOpcode, int minorOpcode, const std::string& request, QObject* parent);
    ~RequestLogEvent() override;

    // The finished line, or "" when the event is not audited or cannot be built.
    virtual std::string operator()();

protected:
    // Which way the content moved, as CEF counts it.
    enum Direction
    {
        Incoming = 0,
        Outgoing = 1,
    };
    // Whether the record must carry the document's name or the message's subject (it may be empty).
    enum TextRule
    {
        TextOptional,
        TextRequired,
    };

    // Counts this event in the concrete class's counter and adds the new count as cnt.
    void count(int& counter);

    // Parses the request as `Record`, a document action, and adds its keys.
    template <typename Record> bool handleDocumentRequest(TextRule rule, Direction direction)
    {
        Record record;
        if (!record.ParseFromString(m_request)) {
            return warn(PARSE_FAILED);
        }
        if (!record.has_document()) {
            return warn("Bad document!");
        }
        return addDocument(record.document(), record.size(), rule, direction);
    }
    // Parses the request as `Record`, a message action, and adds its keys.
    template <typename Record> bool handleMessageRequest(TextRule rule, Direction direction)
    {
        Record record;
        if (!record.ParseFromString(m_request)) {
            return warn(PARSE_FAILED);
        }
        if (!record.has_message()) {
            return warn("Bad message!");
        }
        return addMessage(record.message(), record.size(), rule, direction);
    }

    int m_majorOpcode;
    int m_minorOpcode;
    std::string m_request;

private:
    bool addDocument(const brv::data::Document& document, int size, TextRule rule, Direction direction);
    bool addMessage(const brv::data::Message& message, int size, TextRule rule, Direction direction);
    // The keys after the id: with details, the direction, the count under in or out, and the text.
    void addDetails(int size, Direction direction, const std::string& text, const char* textLabel);
};
