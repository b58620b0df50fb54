/*
 * Builds a Time from a duration of hours, minutes and seconds, places it on today's local date and
 * in its region through place(), and formats the resulting instant in UTC, in another zone, or as
 * the span between two times. Both constructors call place() last, once every member it reads is
 * set. A special or out-of-range value becomes not-a-date-time at each step, and the formatters
 * then write the literal "not-a-date-time" instead of throwing.
 */
#include "library/core/lib/time.h"

#include "library/core/lib/timezone.h"
#include "library/database/lib/clock.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <cstdlib>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_duration;

const char* const UNIVERSAL_FORMAT = "%H:%M:%S";
const char* const LOCAL_FORMAT = "%I:%M %p";
// Written where a time is not-a-date-time, as the date library writes it.
const char* const NOT_A_DATE_TIME = "not-a-date-time";

std::string Format(const ptime& time, const char* format)
{
    std::ostringstream stream;
    // The classic locale keeps the output independent of the user's locale; the locale takes
    // ownership of the facet it is given.
    stream.imbue(std::locale(std::locale::classic(), new boost::posix_time::time_facet(format)));
    stream << time;
    return stream.str();
}

// The instant that `convert` gives, in the format; "not-a-date-time" when it falls outside the calendar.
template <typename Convert> std::string FormatConverted(Convert convert, const char* format)
{
    try {
        return Format(convert(), format);
    } catch (const std::out_of_range&) {
        return NOT_A_DATE_TIME;
    }
}

time_duration ReadDuration(const std::string& text)
{
    try {
        // duration_from_string throws on text it cannot read; any such exception becomes a
        // not-a-date-time duration, which place() passes on.
        return boost::posix_time::duration_from_string(text);
    } catch (const std::exception&) {
        return time_duration(boost::posix_time::not_a_date_time);
    }
}

} // namespace

Time::Time(int hours, int minutes, int seconds, const TimeZone& zone)
    : m_time(hours, minutes, seconds)
    , m_zone(zone)
    , m_date(Clock::localDay())
    , m_localDateTime(boost::posix_time::not_a_date_time)
{
    place();
}

Time::Time(const std::string& text, const TimeZone& zone)
    : m_time(ReadDuration(text))
    , m_zone(zone)
    , m_date(Clock::localDay())
    , m_localDateTime(boost::posix_time::not_a_date_time)
{
    place();
}

void Time::place()
{
    if (m_time.is_special()) {
        // m_localDateTime keeps its not-a-date-time value from the constructor, so every formatter
        // sees a special instant.
        m_dateTime = ptime(boost::posix_time::not_a_date_time);
        return;
    }
    try {
        m_dateTime = ptime(m_date, m_time);
        // The date library checks the wall-clock time against the day it is placed on, so a time of day beyond
        // 24 hours or below zero is taken on the day it falls on.
        m_localDateTime = boost::local_time::local_date_time(m_dateTime.date(), m_dateTime.time_of_day(),
            m_zone.getTimeZone(), boost::local_time::local_date_time::NOT_DATE_TIME_ON_ERROR);
    } catch (const std::out_of_range&) {
        // A duration of thousands of years falls outside the calendar: no instant at all.
        m_dateTime = ptime(boost::posix_time::not_a_date_time);
        m_localDateTime = boost::local_time::local_date_time(boost::posix_time::not_a_date_time);
    }
}

boost::posix_time::time_duration Time::getTimeDuration() const
{
    return m_time;
}

const TimeZone& Time::getTimeZone() const
{
    return m_zone;
}

bool Time::operator==(const Time& other) const
{
    // Only the durations are compared, so equal times of day in different zones or built on
    // different days compare equal.
    return m_time == other.m_time;
}

bool Time::operator!=(const Time& other) const
{
    return m_time != other.m_time;
}

std::string Time::operator-(const Time& other) const
{
    if (m_time.is_special() || other.m_time.is_special()) {
        return NOT_A_DATE_TIME;
    }
    // Example: 10:15:40 minus 08:00:00 is 8140 s, 135 whole minutes, written "02:15"; the reverse
    // order gives the same text.
    const long long minutes = std::llabs((m_time - other.m_time).total_seconds()) / 60;
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.fill('0');
    // The width applies to the next output only, so it is set again before the minutes; spans of
    // 100 hours or more print every hour digit.
    stream.width(2);
    stream << minutes / 60 << ':';
    stream.width(2);
    stream << minutes % 60;
    return stream.str();
}

std::string Time::getUniversalTime() const
{
    if (m_localDateTime.is_special()) {
        return NOT_A_DATE_TIME;
    }
    // The UTC instant can lie outside the calendar; FormatConverted turns that case into
    // not-a-date-time.
    return FormatConverted([this] { return m_localDateTime.utc_time(); }, UNIVERSAL_FORMAT);
}

std::string Time::getLocalTime(const TimeZone& zone) const
{
    if (m_localDateTime.is_special()) {
        return NOT_A_DATE_TIME;
    }
    const boost::local_time::time_zone_ptr description = zone.getTimeZone();
    if (!description) {
        // With no description the UTC instant is written, but in the local "%I:%M %p" format.
        return FormatConverted([this] { return m_localDateTime.utc_time(); }, LOCAL_FORMAT);
    }
    // The same UTC instant is shifted to the other zone's offset before formatting; e.g. 14:00 UTC
    // in a zone at UTC+2 writes "04:00 PM".
    return FormatConverted([&] { return m_localDateTime.local_time_in(description).local_time(); }, LOCAL_FORMAT);
}

std::string Time::getLocalTime() const
{
    return getLocalTime(m_zone);
}
