#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/local_time/local_time_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

class TimeZone;

// A time of day in a region, placed on the machine's local date of the day it is built. A wall-clock time that
// does not exist on that date in the region (skipped when daylight-saving time begins) or exists twice (when it
// ends) is not-a-date-time. The zone is held by reference and must outlive the Time.
class Time
{
public:
    // A negative part makes the whole duration negative, its parts taken as magnitudes.
    Time(int hours, int minutes, int seconds, const TimeZone& zone);
    // "hh:mm[:ss[.fff]]" with an optional leading minus; unreadable text gives a not-a-date-time time of day.
    Time(const std::string& text, const TimeZone& zone);

    boost::posix_time::time_duration getTimeDuration() const;
    const TimeZone& getTimeZone() const;

    // Compare the times of day only.
    bool operator==(const Time& other) const;
    bool operator!=(const Time& other) const;

    // The span between the two times of day as "%H:%M", without sign; seconds are dropped.
    std::string operator-(const Time& other) const;

    // The UTC instant as "%H:%M:%S".
    std::string getUniversalTime() const;
    // The instant in the given zone as "%I:%M %p"; in UTC when that zone has no description.
    std::string getLocalTime(const TimeZone& zone) const;
    // The instant in its own zone as "%I:%M %p".
    std::string getLocalTime() const;

private:
    void place();

    boost::posix_time::time_duration m_time;
    const TimeZone& m_zone;
    boost::gregorian::date m_date;
    boost::posix_time::ptime m_dateTime;
    boost::local_time::local_date_time m_localDateTime;
};
