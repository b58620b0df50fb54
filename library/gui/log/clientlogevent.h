#pragma once

#include "library/gui/log/logevent.h"

// An audit event of this client: the header names the application, and the extension the server it talks to
// (dst, dpt) and the session (externalId). Its translation context holds the labels of the events' fields.
class ClientLogEvent : public LogEvent
{
    Q_OBJECT

public:
    explicit ClientLogEvent(QObject* parent);
    ~ClientLogEvent() override;

protected:
    // Adds the label key with the translation of `label` in this class's context.
    void addLabel(const std::string& key, const char* label);
    // Adds `key` + "Label" with the label and `key` with the text, both only when the text is not empty.
    void addText(const std::string& key, const char* label, const std::string& text);
    // Sets the class id, the name (the translation of "Name" in the concrete class's context) and the severity.
    void setHeader(int classId, const QString& name, int severity);
};
