/*
 * Builds a header stamped with the current UTC date and time to the second. Its setters set a
 * major opcode or error code together with a fixed minor one.
 */
#include "library/network/messageheader.h"

#include "library/database/lib/clock.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <stdexcept>

MessageHeader::MessageHeader()
{
    const boost::posix_time::ptime now = Clock::universalTime();
    // A special value such as not-a-date-time has no date fields to read, so construction throws
    // instead of stamping meaningless fields.
    if (now.is_special()) {
        throw std::runtime_error("could not convert calendar time to UTC time");
    }
    const auto date = now.date();
    const auto time = now.time_of_day();
    setTimeStamp(static_cast<std::int32_t>(date.year()), static_cast<std::int32_t>(date.month()),
        static_cast<std::int32_t>(date.day()), static_cast<std::int32_t>(time.hours()),
        static_cast<std::int32_t>(time.minutes()), static_cast<std::int32_t>(time.seconds()));
}

MessageHeader::~MessageHeader() = default;

void MessageHeader::setOpcode(int opcode)
{
    m_majorOpcode = opcode;
    // Example: setOpcode(5) leaves the opcodes (5, 1).
    m_minorOpcode = 1;
}

void MessageHeader::setErcode(int ercode)
{
    m_majorErcode = ercode;
    // Example: setErcode(0) leaves the error codes (0, 0).
    m_minorErcode = 0;
}

void MessageHeader::setTimeStamp(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
    std::int32_t minute, std::int32_t second)
{
    m_year = year;
    m_month = month;
    m_day = day;
    m_hour = hour;
    m_minute = minute;
    m_second = second;
}
