#pragma once

#include "library/core/proxy/messageproxy.h"
#include "schema/message3.pb.h"

#include <string>
class MessageReader;

// The writing view of a message. Building one fills every absent field with its default, so every message a
// writer has touched is complete; fields that are present keep their values. It holds only a pointer: the caller
// keeps the message alive.
class MessageWriter : public MessageProxy
{
public:
    explicit MessageWriter(brv::data::Message& message);
    // Also makes the sender the message's sender (his id, names and message folder only) and, when the message
    // has no sender id yet, takes his id.
    MessageWriter(brv::data::Message& message, const brv::data::User& sender);
    ~MessageWriter() override;

    // Replaces the whole message with a copy of the reader's message.
    MessageWriter& operator=(const MessageReader& reader);

    void setId(int id);
    void setUserId(int id);
    // The logged-on user's folder of the message: his message folder when he received it, else the sender's.
    void setFolderId(int id);
    void setParentId(int id);
    void setParentRelation(brv::data::Message_rfield relation);
    void setSubject(const std::string& subject);
    void setDescription(const std::string& description);
    void setCreationDate(const std::string& date);
    void setModificationDate(const std::string& date);
    void setBody(const std::string& body);
    void setProperties(int properties);
    void setBodyFormat(TextFormat format);

    void setAudits(int audits);
    void setPermissions(int permissions);
    void setSessionDuration(int seconds);
    void setExpirationAction(int action);
    void setActiveRegion(const std::string& region);
    void setActiveFrom(const std::string& time);
    void setActiveTo(const std::string& time);
    void setPassword(const std::string& password);
    void setExpirationDate(const std::string& date);
    // Bit 0 of the active word: the message is switched on.
    void setActive(bool on);
    void setPermission(Permission permission, bool on);

private:
    void initialize();

    brv::data::Message* m_message;
};
