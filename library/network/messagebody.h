#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The body part of an envelope: the payload in the clear before sealing and after opening. It is empty on the
// wire: a sealed envelope carries its payload in the code part only.
class MessageBody
{
public:
    // A reply that announces more body bytes than this is refused before anything is allocated.
    static constexpr std::uint32_t MAX_BODY_LENGTH = 256u * 1024u * 1024u;

    MessageBody();
    virtual ~MessageBody();

    void setBody(const std::string& body);
    void setBody(std::string&& body);
    // Hands the body over without copying it; the body is empty afterwards.
    std::string takeBody();
    const std::string& getBody() const { return m_body; }
    std::uint32_t getBodyLength() const { return m_bodyLength; }

protected:
    std::uint32_t m_bodyLength = 0;
    std::string m_body;
};
