#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The ivec part of an envelope: 16 bytes, of which the cipher uses the first 12 as its nonce.
class MessageIvec
{
public:
    static constexpr std::size_t IVEC_SIZE = 16;

    MessageIvec();
    virtual ~MessageIvec();

    // The buffer itself, written in place by sealing and by receiving.
    unsigned char* getIvec() { return m_ivec.data(); }
    const unsigned char* getIvec() const { return m_ivec.data(); }
    std::uint32_t getIvecLength() const { return m_ivecLength; }

protected:
    std::uint32_t m_ivecLength = IVEC_SIZE;
    std::array<unsigned char, IVEC_SIZE> m_ivec {};
};
