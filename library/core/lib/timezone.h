#pragma once

#include <boost/date_time/local_time/local_time_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

// A time-zone region of the process's TimeZoneDatabase with its rules. A region the table does not have keeps
// its name and has no description; copies share the description.
class TimeZone
{
public:
    // A region chosen by role (any int is a valid value).
    enum Region : int
    {
        Universal = 0, // Atlantic/Reykjavik: UTC all year, no daylight-saving time
        Default = 1, // the default region of the TimeZoneDatabase; any other value acts as this one
    };

    explicit TimeZone(TimeZone::Region region);
    explicit TimeZone(const std::string& region);

    std::string getRegion() const;
    boost::local_time::time_zone_ptr getTimeZone() const;

    // The table's abbreviations; "" for a region without a description.
    std::string getTimeZoneStandardAbbrev() const;
    std::string getTimeZoneDaylightSavingTimeAbbrev() const;
    bool hasDaylightSavingTime() const;
    // The abbreviation in force now.
    std::string getTimeZoneAbbrev() const;

    // This year's daylight-saving period as "%m/%d/%y - %m/%d/%y"; "" without daylight-saving time. Where the
    // period spans the new year (the southern hemisphere) it runs from its start this year to its end next year.
    std::string getDaylightSavingTimePeriod() const;
    // Whether a wall-clock time of the region lies in daylight-saving time: from the local start (included) to
    // the local end (excluded) of the period that holds it, which may have begun the year before.
    bool daylightSavingTimeContains(const boost::posix_time::ptime& wallClock) const;

    static const char* const UNIVERSAL_REGION;

private:
    std::string m_region;
    boost::local_time::time_zone_ptr m_zone;
};
