/*
 * Holds the clear payload and keeps m_bodyLength equal to its size after every set and take.
 */
#include "library/network/messagebody.h"

#include <utility>

MessageBody::MessageBody() = default;

MessageBody::~MessageBody() = default;

void MessageBody::setBody(const std::string& body)
{
    m_body = body;
    m_bodyLength = static_cast<std::uint32_t>(m_body.size());
}

void MessageBody::setBody(std::string&& body)
{
    m_body = std::move(body);
    m_bodyLength = static_cast<std::uint32_t>(m_body.size());
}

std::string MessageBody::takeBody()
{
    std::string body = std::move(m_body);
    // A moved-from string is unspecified; clear() makes it certainly empty.
    m_body.clear();
    m_bodyLength = 0;
    return body;
}
