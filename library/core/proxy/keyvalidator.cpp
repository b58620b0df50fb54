#include "library/core/proxy/keyvalidator.h"

#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <QtGlobal>

#include <exception>
#include <optional>

namespace {

using boost::local_time::local_date_time;
using boost::local_time::time_zone_ptr;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

// The last time of day a key's hours can name: the end of the day.
const time_duration END_OF_DAY = boost::posix_time::hours(24);

// A time of day "hh:mm:ss" as a duration, or nothing when it cannot be read or lies outside the day (a duration
// of thousands of years cannot be laid on any date).
std::optional<time_duration> ReadTimeOfDay(const std::string& text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const time_duration duration = boost::posix_time::duration_from_string(text);
        if (duration.is_special() || duration.is_negative() || duration > END_OF_DAY) {
            return std::nullopt;
        }
        return duration;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The UTC instant at which the wall clock of `zone` (UTC when there is none) shows `timeOfDay` on `day`. A time
// that the zone skips when daylight saving starts counts as the first time after the gap, the moment of the
// change; a time that it repeats when daylight saving ends counts as its first occurrence. So a transition
// neither closes a key for the whole day nor keeps it open past its end.
ptime UniversalInstant(const boost::gregorian::date& day, const time_duration& timeOfDay, const time_zone_ptr& zone)
{
    const ptime wall(day, timeOfDay);
    if (!zone) {
        return wall;
    }
    const time_duration standardOffset = zone->base_utc_offset();
    switch (local_date_time::check_dst(wall.date(), wall.time_of_day(), zone)) {
    case boost::date_time::is_not_in_dst:
        return wall - standardOffset;
    case boost::date_time::is_in_dst:
    case boost::date_time::ambiguous:
        return wall - standardOffset - zone->dst_offset();
    case boost::date_time::invalid_time_label:
        return zone->dst_local_start_time(wall.date().year()) - standardOffset;
    }
    return wall - standardOffset;
}

} // namespace

std::uint64_t CheckKeySchedule(const KeySchedule& schedule, const boost::local_time::tz_database& database)
{
    std::uint64_t conditions = 0;
    if (!schedule.switchedOn) {
        conditions |= NotActive;
    }

    // Month and weekday follow the machine's own clock.
    const boost::gregorian::date localDay = Clock::localTime().date();
    if (!schedule.months.at(localDay.month() - 1)) {
        conditions |= NotActiveMonth;
    }
    if (!schedule.weekdays.at(localDay.day_of_week().as_number())) {
        conditions |= NotActiveDay;
    }

    // Equal ends (the unrestricted "00:00:00" to "00:00:00") and a key without a region restrict no hours.
    if (schedule.activeFrom != schedule.activeTo && !schedule.activeRegion.empty()) {
        const auto from = ReadTimeOfDay(schedule.activeFrom);
        const auto to = ReadTimeOfDay(schedule.activeTo);
        if (!from || !to) {
            qWarning("KeyValidator: the active hours of a key cannot be read; the key is treated as expired");
            conditions |= HasExpiredDate;
        } else {
            // A region the database does not hold is read as UTC. The clock is read in whole seconds.
            const time_zone_ptr zone = database.time_zone_from_region(schedule.activeRegion);
            const ptime utcNow = Clock::universalTime();
            const ptime now(utcNow.date(), boost::posix_time::seconds(utcNow.time_of_day().total_seconds()));
            // The hours are laid on the date that the region's own wall clock shows now.
            const boost::gregorian::date regionDay = zone ? local_date_time(now, zone).local_time().date() : now.date();
            const ptime start = UniversalInstant(regionDay, *from, zone);
            const ptime end = UniversalInstant(regionDay, *to, zone);
            // Both ends belong to the window; a window that ends before it starts is never open.
            if (now < start || end < now) {
                conditions |= NotActiveNow;
            }
        }
    }

    // A key is expired during the whole of its expiration date, from 00:00 UTC on. The date is read as the records
    // write their dates, which takes nothing but digits for a number.
    const DbTimestamp expiration(schedule.expirationDate);
    if (!expiration.isValid()) {
        qWarning("KeyValidator: the expiration date of a key cannot be read; the key is treated as expired");
        conditions |= HasExpiredDate;
    } else if (expiration.toPosixTime().date() <= Clock::universalDay()) {
        conditions |= HasExpiredDate;
    }
    return conditions;
}
