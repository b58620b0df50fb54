#pragma once

#include "library/core/proxy/messageproxy.h"

#include <string>

namespace brv::data {
class Message;
class User;
} // namespace brv::data

// The read-only view of a message: the message, its sender and one recipient, what the recipients may do with it
// and where it lies for the logged-on user. It holds only a pointer: the caller keeps the message alive.
class MessageReader : public MessageProxy
{
public:
    explicit MessageReader(const brv::data::Message& message);
    ~MessageReader() override;

    operator const brv::data::Message&() const { return *m_message; }

    int id() const;
    int userId() const;
    int parentId() const;
    // A value of the message's parent relation, -1 when absent.
    int parentRelation() const;
    // The logged-on user's folder of the message: his message folder when he received it, else the sender's.
    int folderId() const;
    std::string subject() const;
    std::string description() const;
    std::string body() const;
    unsigned properties() const;
    int bodyFormat() const;
    // In the ISO basic form; empty when absent or not a timestamp.
    std::string creationDate() const;
    std::string modificationDate() const;
    // In UTC as "YYYY-MM-DD hh:mm:ss[.ffffff]"; empty when absent or not a timestamp.
    std::string creationDateDisplay() const;
    std::string modificationDateDisplay() const;
    unsigned permissions() const;
    bool permission(Permission permission) const;
    bool messageUserIsRecipient() const;
    bool messageUserIsSender() const;

    brv::data::User sender() const;
    brv::data::User recipient() const;
    std::string senderLastName() const;
    std::string senderFirstName() const;
    std::string senderMiddleName() const;
    std::string recipientLastName() const;
    std::string recipientFirstName() const;
    std::string recipientMiddleName() const;
    int senderFolderId() const;
    int recipientFolderId() const;
    int senderMessageFolderId() const;
    int recipientMessageFolderId() const;
    std::string senderDisplayName() const;
    std::string recipientDisplayName() const;
    std::string senderDisplayNameAlphabetical() const;
    std::string recipientDisplayNameAlphabetical() const;

    // False when the id, the parent or the sender's id is the null id; an absent one counts as valid.
    bool isValid() const;

private:
    const brv::data::Message* m_message;
};
