#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The code part of an envelope: the sealed payload.
class MessageCode
{
public:
    // Far above the largest reply the client asks for (a revision history of many 1 MiB documents); a reply that
    // announces more is refused before anything is allocated.
    static constexpr std::uint32_t MAX_CODE_LENGTH = 256u * 1024u * 1024u;

    MessageCode();
    virtual ~MessageCode();

    void setCode(const std::string& code);
    const std::string& getCode() const { return m_code; }
    std::uint32_t getCodeLength() const { return m_codeLength; }
    // Pads the code bytes with zero bytes or cuts them to `length`.
    void resizeCode(std::size_t length);

protected:
    std::uint32_t m_codeLength = 0;
    std::string m_code;
};
