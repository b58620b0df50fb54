/*
 * Shared formatting helpers for the key and record readers: times of day in twelve-hour form, user
 * names, active hours, session durations, timestamps in ISO, display and local forms, record ids
 * and the current time in record form. Most of them return empty text for empty or unreadable
 * input, so a bad field shows as blank.
 */
#include "library/core/proxy/keyreader.h"

#include "library/database/lib/clock.h"
#include "library/database/lib/dbid.h"
#include "library/database/lib/dbtimestamp.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/format.hpp>

#include <QtGlobal>

#include <exception>

namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int HOURS_PER_HALF_DAY = 12;
// Any fixed day serves: only the time of day is printed.
const boost::gregorian::date FORMAT_DATE(2001, 1, 1);

std::string Format(const char* pattern, const std::string& a, const std::string& b)
{
    return (boost::format(pattern) % a % b).str();
}

std::string Format(const char* pattern, const std::string& a, const std::string& b, const std::string& c)
{
    return (boost::format(pattern) % a % b % c).str();
}

} // namespace

std::string GetFormattedTime(const std::string& time)
{
    if (time.empty()) {
        return {};
    }
    boost::posix_time::ptime point;
    try {
        // duration_from_string throws on text it cannot parse; adding the duration to a fixed day
        // folds anything past 24 hours into the next day, so 25:30 prints as 01:30 AM.
        point = boost::posix_time::ptime(FORMAT_DATE, boost::posix_time::duration_from_string(time));
    } catch (const std::exception&) {
        return {};
    }
    if (point.is_special()) {
        return {};
    }
    const auto hours = static_cast<int>(point.time_of_day().hours());
    const auto minutes = static_cast<int>(point.time_of_day().minutes());
    // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
    const int clockHour = hours % HOURS_PER_HALF_DAY == 0 ? HOURS_PER_HALF_DAY : hours % HOURS_PER_HALF_DAY;
    return (boost::format("%02d:%02d %s") % clockHour % minutes % (hours < HOURS_PER_HALF_DAY ? "AM" : "PM")).str();
}

std::string GetUserDisplayName(const std::string& last, const std::string& first, const std::string& middle)
{
    if (last.empty() || first.empty()) {
        return {};
    }
    // For example, last L, first F and no middle give F L, and middle M gives F M L.
    return middle.empty() ? Format("%1% %2%", first, last) : Format("%1% %2% %3%", first, middle, last);
}

std::string GetUserDisplayNameAlphabetical(const std::string& last, const std::string& first, const std::string& middle)
{
    if (last.empty() || first.empty()) {
        return {};
    }
    // The same parts give L, F and L, F M.
    return middle.empty() ? Format("%1%, %2%", last, first) : Format("%1%, %2% %3%", last, first, middle);
}

std::string GetActiveHoursDisplay(const std::string& from, const std::string& to)
{
    // Equal bounds give no range; for example, 08:00 and 17:30 give 08:00 AM - 05:30 PM.
    if (from.empty() || to.empty() || from == to) {
        return {};
    }
    const std::string start = GetFormattedTime(from);
    const std::string end = GetFormattedTime(to);
    if (start.empty() || end.empty()) {
        return {};
    }
    return Format("%1% - %2%", start, end);
}

std::string GetSessionDurationDisplay(int seconds)
{
    if (seconds <= 0) {
        return {};
    }
    // Whole hours print as hours, anything else as whole minutes rounded down: 7200 gives 2 hours,
    // 5400 gives 90 minutes.
    if (seconds % SECONDS_PER_HOUR == 0) {
        const int hours = seconds / SECONDS_PER_HOUR;
        return (boost::format(hours == 1 ? "%1% hour" : "%1% hours") % hours).str();
    }
    const int minutes = seconds / SECONDS_PER_MINUTE;
    return (boost::format(minutes == 1 ? "%1% minute" : "%1% minutes") % minutes).str();
}

std::string GetLocalTimestampDisplay(const std::string& text, bool withFraction)
{
    if (text.empty()) {
        return {};
    }
    try {
        const DbTimestamp timestamp(text);
        if (!timestamp.isValid()) {
            return {};
        }
        // withFraction picks the local display form; otherwise the local RFC form is returned.
        return withFraction ? timestamp.toLocalDisplayString(nullptr) : timestamp.toLocalRfcString(nullptr);
    } catch (const std::exception&) {
        // A time the C library cannot convert to the local zone shows nothing rather than ending the view.
        return {};
    }
}

std::string GetTimestampDisplay(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    const DbTimestamp timestamp(text);
    return timestamp.isValid() ? timestamp.toDisplayString() : std::string();
}

std::string GetTimestampIso(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    const DbTimestamp timestamp(text);
    return timestamp.isValid() ? timestamp.toIsoString() : std::string();
}

std::string GetCheckedLocalTimestampDisplay(const std::string& text, bool withFraction, const char* caller)
{
    // The test here only adds a warning naming the caller; empty text skips it and gets empty text
    // from GetLocalTimestampDisplay.
    if (!text.empty() && !DbTimestamp(text).isValid()) {
        qWarning("%s: unreadable timestamp", caller);
        return {};
    }
    return GetLocalTimestampDisplay(text, withFraction);
}

int RecordId(bool present, int value)
{
    return present ? value : DbId::m_NullId;
}

std::string GetCurrentTimestamp()
{
    // The current universal time in the text form records store.
    return DbTimestamp(Clock::universalTime()).toDbString();
}
