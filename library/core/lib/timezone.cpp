/*
 * Resolves a region name, or a role mapped to one, to a description in the process-wide table, and
 * answers abbreviation and daylight-saving questions from it. A region the table lacks leaves a
 * null description, for which every abbreviation and daylight-saving query answers empty or false.
 * Daylight-saving questions go through PeriodStartingIn, which turns one year's local start and
 * end into a period that may run into the next year.
 */
#include "library/core/lib/timezone.h"

#include "library/core/lib/timezonedatabase.h"
#include "library/database/lib/clock.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <locale>
#include <sstream>

namespace {

using boost::posix_time::ptime;

// Month, day and two-digit year, so 2024-03-10 prints as 03/10/24.
const char* const PERIOD_DATE_FORMAT = "%m/%d/%y";
const char* const PERIOD_SEPARATOR = " - ";
// The calendar's last year; a period that would end after it ends with it.
const int LAST_YEAR = 9999;
// Boost's Gregorian calendar starts in this year, so daylightSavingTimeContains skips earlier
// start years.
const int FIRST_YEAR = 1400;

struct Period
{
    ptime start;
    ptime end;
};

// The daylight-saving period that begins in a year, in local wall-clock times. When the end falls before the
// start within one calendar year, daylight-saving time spans the new year and the period ends the year after.
Period PeriodStartingIn(const boost::local_time::time_zone_ptr& zone, int year)
{
    Period period { zone->dst_local_start_time(year), zone->dst_local_end_time(year) };
    if (period.end <= period.start) {
        // LAST_YEAR has no next year to look in, so there the period ends at the midnight that
        // closes 31 December.
        period.end = year < LAST_YEAR ? zone->dst_local_end_time(year + 1)
                                      : ptime(boost::gregorian::date(LAST_YEAR, 12, 31), boost::posix_time::hours(24));
    }
    return period;
}

std::string FormatDate(const boost::gregorian::date& date)
{
    std::ostringstream stream;
    stream.imbue(std::locale(std::locale::classic(), new boost::gregorian::date_facet(PERIOD_DATE_FORMAT)));
    stream << date;
    return stream.str();
}

std::string RegionName(TimeZone::Region region)
{
    if (region == TimeZone::Universal) {
        return TimeZone::UNIVERSAL_REGION;
    }
    return TimeZoneDatabase::instance().getDefaultTimeZoneRegion();
}

} // namespace

// The name the Universal role maps to; when the loaded table lacks it, a Universal TimeZone has a
// null description.
const char* const TimeZone::UNIVERSAL_REGION = "Atlantic/Reykjavik";

TimeZone::TimeZone(TimeZone::Region region)
    : TimeZone(RegionName(region))
{ }

TimeZone::TimeZone(const std::string& region)
    : m_region(region)
    , m_zone(TimeZoneDatabase::instance().getTimeZoneDatabase().time_zone_from_region(region))
{ }

std::string TimeZone::getRegion() const
{
    return m_region;
}

boost::local_time::time_zone_ptr TimeZone::getTimeZone() const
{
    return m_zone;
}

std::string TimeZone::getTimeZoneStandardAbbrev() const
{
    return m_zone ? m_zone->std_zone_abbrev() : std::string();
}

std::string TimeZone::getTimeZoneDaylightSavingTimeAbbrev() const
{
    return m_zone ? m_zone->dst_zone_abbrev() : std::string();
}

bool TimeZone::hasDaylightSavingTime() const
{
    return m_zone && m_zone->has_dst();
}

std::string TimeZone::getTimeZoneAbbrev() const
{
    if (!m_zone) {
        return std::string();
    }
    // The current instant placed on the region's own wall clock, to the second.
    const ptime now = Clock::universalTime();
    // Drops the fractional seconds of the clock reading.
    const ptime second(now.date(), boost::posix_time::seconds(now.time_of_day().total_seconds()));
    // The ptime is taken as UTC, and is_dst then follows the zone's rules at that instant.
    const boost::local_time::local_date_time local(second, m_zone);
    return local.is_dst() ? m_zone->dst_zone_abbrev() : m_zone->std_zone_abbrev();
}

std::string TimeZone::getDaylightSavingTimePeriod() const
{
    if (!hasDaylightSavingTime()) {
        return std::string();
    }
    const Period period = PeriodStartingIn(m_zone, Clock::localDay().year());
    return FormatDate(period.start.date()) + PERIOD_SEPARATOR + FormatDate(period.end.date());
}

bool TimeZone::daylightSavingTimeContains(const boost::posix_time::ptime& wallClock) const
{
    if (!hasDaylightSavingTime() || wallClock.is_special()) {
        return false;
    }
    const int year = wallClock.date().year();
    // Example: daylight-saving time runs from October 2023 to April 2024 and the wall clock falls
    // in January 2024. The period that starts in 2024 begins in October and misses it, while the
    // period that starts in 2023 holds it.
    for (const int startYear : { year, year - 1 }) {
        if (startYear < FIRST_YEAR) {
            continue;
        }
        const Period period = PeriodStartingIn(m_zone, startYear);
        if (wallClock >= period.start && wallClock < period.end) {
            return true;
        }
    }
    return false;
}
