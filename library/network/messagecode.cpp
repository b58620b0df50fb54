/*
 * Keeps the code bytes and their length together: each setter stores the bytes, then recounts the
 * length from them.
 */
#include "library/network/messagecode.h"

MessageCode::MessageCode() = default;

MessageCode::~MessageCode() = default;

void MessageCode::setCode(const std::string& code)
{
    m_code = code;
    m_codeLength = static_cast<std::uint32_t>(m_code.size());
}

void MessageCode::resizeCode(std::size_t length)
{
    m_code.resize(length, '\0');
    m_codeLength = static_cast<std::uint32_t>(m_code.size());
}
