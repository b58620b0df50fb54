#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The hmac part of an envelope: carried and stored, never checked by the client.
class MessageHmac
{
public:
    // A reply that announces more hmac bytes than this is refused before anything is read.
    static constexpr std::uint32_t MAX_HMAC_LENGTH = 4 * 1024;

    MessageHmac();
    virtual ~MessageHmac();

    void setHmac(const std::string& hmac);
    const std::string& getHmac() const { return m_hmac; }
    std::uint32_t getHmacLength() const { return m_hmacLength; }

protected:
    std::uint32_t m_hmacLength = 0;
    std::string m_hmac;
};
