#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The atag part of an envelope: the 16-byte authentication tag of the sealed code part.
class MessageAtag
{
public:
    static constexpr std::size_t ATAG_SIZE = 16;

    MessageAtag();
    virtual ~MessageAtag();

    // The buffer itself, written in place by sealing and by receiving.
    unsigned char* getAtag() { return m_atag.data(); }
    const unsigned char* getAtag() const { return m_atag.data(); }
    std::uint32_t getAtagLength() const { return m_atagLength; }

protected:
    std::uint32_t m_atagLength = ATAG_SIZE;
    std::array<unsigned char, ATAG_SIZE> m_atag {};
};
