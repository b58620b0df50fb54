#pragma once

#include <cstddef>
#include <cstdint>

// The fixed part of an envelope: sixteen 32-bit fields. On the wire it takes 80 bytes: the byte order, the session
// id, the message id, the two protocol numbers, the opcodes, the error codes, the six date and time fields of the
// moment the header was built (UTC, to the second), and the five part lengths, which the parts keep themselves.
// The user id lives only in memory and never travels.
class MessageHeader
{
public:
    static constexpr std::size_t m_HeaderLength = 80;

    // Stamps the header with the current UTC time; throws std::runtime_error when the clock cannot be read as UTC.
    MessageHeader();
    virtual ~MessageHeader();

    std::int32_t getByteOrder() const { return m_byteOrder; }
    void setByteOrder(std::int32_t byteOrder) { m_byteOrder = byteOrder; }
    std::int32_t getMessageId() const { return m_messageId; }
    void setMessageId(std::int32_t messageId) { m_messageId = messageId; }
    std::int32_t getMajorProtocol() const { return m_majorProtocol; }
    void setMajorProtocol(std::int32_t protocol) { m_majorProtocol = protocol; }
    std::int32_t getMinorProtocol() const { return m_minorProtocol; }
    void setMinorProtocol(std::int32_t protocol) { m_minorProtocol = protocol; }
    std::int32_t getMajorOpcode() const { return m_majorOpcode; }
    void setMajorOpcode(std::int32_t opcode) { m_majorOpcode = opcode; }
    std::int32_t getMinorOpcode() const { return m_minorOpcode; }
    void setMinorOpcode(std::int32_t opcode) { m_minorOpcode = opcode; }
    std::int32_t getMajorErcode() const { return m_majorErcode; }
    void setMajorErcode(std::int32_t ercode) { m_majorErcode = ercode; }
    std::int32_t getMinorErcode() const { return m_minorErcode; }
    void setMinorErcode(std::int32_t ercode) { m_minorErcode = ercode; }
    std::int32_t getYear() const { return m_year; }
    std::int32_t getMonth() const { return m_month; }
    std::int32_t getDay() const { return m_day; }
    std::int32_t getHour() const { return m_hour; }
    std::int32_t getMinute() const { return m_minute; }
    std::int32_t getSecond() const { return m_second; }
    std::int32_t getSessionId() const { return m_sessionId; }
    void setSessionId(std::int32_t sessionId) { m_sessionId = sessionId; }
    std::int32_t getUserId() const { return m_userId; }
    void setUserId(std::int32_t userId) { m_userId = userId; }

    // The major opcode, with the minor opcode set to 1.
    void setOpcode(int opcode);
    int getOpcode() const { return m_majorOpcode; }
    // The major error code, with the minor error code set to 0.
    void setErcode(int ercode);
    int getErcode() const { return m_majorErcode; }

protected:
    // The date and time fields as read from a reply header.
    void setTimeStamp(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
        std::int32_t second);

private:
    static constexpr std::int32_t NULL_ID = -2147483647 - 1;

    std::int32_t m_byteOrder = 1;
    std::int32_t m_messageId = 0;
    std::int32_t m_majorProtocol = 1;
    std::int32_t m_minorProtocol = 0;
    std::int32_t m_majorOpcode = 2;
    std::int32_t m_minorOpcode = 2;
    std::int32_t m_majorErcode = 1;
    std::int32_t m_minorErcode = 1;
    std::int32_t m_year = 0;
    std::int32_t m_month = 0;
    std::int32_t m_day = 0;
    std::int32_t m_hour = 0;
    std::int32_t m_minute = 0;
    std::int32_t m_second = 0;
    std::int32_t m_sessionId = NULL_ID;
    std::int32_t m_userId = NULL_ID;
};
