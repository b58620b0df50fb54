/*
 * Turns each accepted date text into a UTC ptime by rewriting the regex captures as a compact ISO
 * string for Boost, and writes it back through facet formats or Boost's own ISO and simple forms.
 * Validity is a range check on the stored ptime that every writer makes first, so special or
 * out-of-range times write "". The local forms share toLocal, which uses the given zone or, with
 * none, the C library's. All comparisons go through ticks, so even invalid values are ordered.
 */
#include "library/database/lib/dbtimestamp.h"

#include <ace/Log_Msg.h>

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/regex.hpp>

#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

// Every shape of date text the server and older records write: an optional quote at either end, the date with
// or without dashes, an optional separator, and an optional time with an optional fraction and zone letter.
// The bracket expressions also admit '|', as they always have.
const boost::regex& TimestampFormat()
{
    // Groups 1 to 3 take year, month and day, 4 to 6 the time, and 7 the fraction; regex_match
    // needs the whole text to fit, so trailing characters fail.
    static const boost::regex format(
        R"('?(\d{4})-?(\d{2})-?(\d{2})(?:[T|t|\-| ])?(?:(\d{2})[:|\.]?(\d{2})[:|\.]?(\d{2})(?:\.(\d{1,12}))?[Z|z]?)?'?)");
    return format;
}

// The stored resolution is microseconds, so at most six fraction digits go on to Boost.
constexpr std::size_t FRACTION_DIGITS = 6;

// %F adds a dot and the fraction only when the fraction is not zero, so whole seconds end at "SS".
const char* const DB_FORMAT = "%Y-%m-%d %H:%M:%S%F";
const char* const DISPLAY_FORMAT = "%Y-%m-%d %H:%M:%S%F%Q";
// Without %F the RFC form always stops at whole seconds.
const char* const RFC_FORMAT = "%Y-%m-%d %H:%M:%S";

const ptime& MinTime()
{
    static const ptime time(date(1400, 1, 1));
    return time;
}

const ptime& MaxTime()
{
    // Midnight that starts the last valid day; isMaxTimestamp accepts any time on that day.
    static const ptime time(date(9999, 12, 31));
    return time;
}

// One past the last valid microsecond.
const ptime& EndTime()
{
    // That is 10000-01-01 00:00:00, the exclusive upper bound for isValid, isMaxTimestamp and
    // toLocal.
    static const ptime time(MaxTime() + boost::posix_time::hours(24));
    return time;
}

ptime ReadTimestamp(const std::string& text)
{
    boost::smatch match;
    if (!boost::regex_match(text, match, TimestampFormat())) {
        return ptime(boost::posix_time::not_a_date_time);
    }
    // Example: "9999-12-31 23:59:59.1234567Z" captures 9999, 12, 31, 23, 59, 59 and 1234567 and
    // becomes "99991231T235959.123456".
    std::string iso = match[1].str() + match[2].str() + match[3].str() + "T";
    if (match[4].matched) {
        iso += match[4].str() + match[5].str() + match[6].str();
        if (match[7].matched) {
            // Further digits are dropped, not rounded.
            iso += "." + match[7].str().substr(0, FRACTION_DIGITS);
        }
    } else {
        // A date alone becomes midnight, so "1400-01-01" reads as the minimum.
        iso += "000000";
    }
    try {
        return boost::posix_time::from_iso_string(iso);
    } catch (const std::exception& error) {
        // Out of the calendar's range or not a real date (30 February, month 13, year 1399, ...).
        ACE_DEBUG((LM_WARNING, ACE_TEXT("PosixTimeDefaultValue: %s\n"), error.what()));
        return ptime(boost::posix_time::not_a_date_time);
    }
}

std::string Format(const ptime& time, const char* format)
{
    std::ostringstream stream;
    // The locale owns and deletes the facet; the classic base keeps the digits independent of the
    // user's locale.
    stream.imbue(std::locale(std::locale::classic(), new boost::posix_time::time_facet(format)));
    stream << time;
    return stream.str();
}

// A local time in the form that `write` gives, or "" when there is none.
template <typename Write> std::string WriteLocal(const ptime& local, Write write)
{
    // toLocal marks each failure with not-a-date-time, which is special.
    return local.is_special() ? std::string() : write(local);
}

} // namespace

DbTimestamp::DbTimestamp(const boost::posix_time::ptime& utc)
    : m_time(utc)
{ }

DbTimestamp::DbTimestamp(const std::string& text)
    : m_time(ReadTimestamp(text))
{ }

bool DbTimestamp::isValid() const
{
    // Example: 1399-12-31 23:59:59 fails and 9999-12-31 23:59:59.999999 passes.
    return !m_time.is_special() && m_time >= MinTime() && m_time < EndTime();
}

bool DbTimestamp::isMinTimestamp() const
{
    // Any time on the first valid day counts, such as 1400-01-01 12:00:00, not only its midnight.
    return !m_time.is_special() && m_time >= MinTime() && m_time < MinTime() + boost::posix_time::hours(24);
}

bool DbTimestamp::isMaxTimestamp() const
{
    return !m_time.is_special() && m_time >= MaxTime() && m_time < EndTime();
}

boost::posix_time::ptime DbTimestamp::toPosixTime() const
{
    return isValid() ? m_time : ptime(boost::posix_time::not_a_date_time);
}

boost::posix_time::ptime DbTimestamp::toLocalPosixTime() const
{
    if (!isValid()) {
        return ptime(boost::posix_time::not_a_date_time);
    }
    return boost::date_time::c_local_adjustor<ptime>::utc_to_local(m_time);
}

boost::local_time::local_date_time DbTimestamp::toLocalDateTime(const boost::local_time::time_zone_ptr& zone) const
{
    // Unlike the other conversions, this one does not check isValid first.
    return boost::local_time::local_date_time(m_time, zone);
}

std::string DbTimestamp::toDbString() const
{
    return isValid() ? Format(m_time, DB_FORMAT) : std::string();
}

std::string DbTimestamp::toDisplayString() const
{
    return isValid() ? Format(m_time, DISPLAY_FORMAT) : std::string();
}

std::string DbTimestamp::toRfcString() const
{
    return isValid() ? Format(m_time, RFC_FORMAT) : std::string();
}

std::string DbTimestamp::toIsoString() const
{
    // to_iso_string adds no zone mark, so "Z" marks the time as UTC: the maximum gives
    // "99991231T000000Z".
    return isValid() ? boost::posix_time::to_iso_string(m_time) + "Z" : std::string();
}

std::string DbTimestamp::toIsoExtendedString() const
{
    return isValid() ? boost::posix_time::to_iso_extended_string(m_time) + "Z" : std::string();
}

std::string DbTimestamp::toSimpleString() const
{
    return isValid() ? boost::posix_time::to_simple_string(m_time) : std::string();
}

boost::posix_time::ptime DbTimestamp::toLocal(const boost::local_time::time_zone_ptr& zone) const
{
    if (!isValid()) {
        return ptime(boost::posix_time::not_a_date_time);
    }
    if (!zone) {
        return boost::date_time::c_local_adjustor<ptime>::utc_to_local(m_time);
    }
    // The first day west of UTC, or the last day east of it, falls outside the calendar: the zone's rules for the
    // year before or after cannot be had, or the local time lies beyond the last day.
    try {
        const ptime local = boost::local_time::local_date_time(m_time, zone).local_time();
        // Example: 9999-12-31 20:00 UTC in a zone five hours east of UTC lies past EndTime, so the
        // result is not-a-date-time either way.
        if (local >= MinTime() && local < EndTime()) {
            return local;
        }
    } catch (const std::out_of_range&) { }
    return ptime(boost::posix_time::not_a_date_time);
}

std::string DbTimestamp::toLocalDbString(const boost::local_time::time_zone_ptr& zone) const
{
    return WriteLocal(toLocal(zone), [](const ptime& local) { return Format(local, DB_FORMAT); });
}

std::string DbTimestamp::toLocalDisplayString(const boost::local_time::time_zone_ptr& zone) const
{
    // The local display form is the same text as the local database form.
    return toLocalDbString(zone);
}

std::string DbTimestamp::toLocalRfcString(const boost::local_time::time_zone_ptr& zone) const
{
    return WriteLocal(toLocal(zone), [](const ptime& local) { return Format(local, RFC_FORMAT); });
}

std::string DbTimestamp::toLocalRfcStringExcMinMax(const boost::local_time::time_zone_ptr& zone) const
{
    // The ends are tested by UTC date before any conversion, so a stored range end never appears
    // shifted into a neighbouring local day.
    if (isMinTimestamp() || isMaxTimestamp()) {
        return std::string();
    }
    return toLocalRfcString(zone);
}

std::string DbTimestamp::toLocalIsoString(const boost::local_time::time_zone_ptr& zone) const
{
    return WriteLocal(toLocal(zone), [](const ptime& local) { return boost::posix_time::to_iso_string(local); });
}

std::string DbTimestamp::toLocalIsoExtendedString(const boost::local_time::time_zone_ptr& zone) const
{
    return WriteLocal(
        toLocal(zone), [](const ptime& local) { return boost::posix_time::to_iso_extended_string(local); });
}

std::string DbTimestamp::toLocalSimpleString(const boost::local_time::time_zone_ptr& zone) const
{
    return WriteLocal(toLocal(zone), [](const ptime& local) { return boost::posix_time::to_simple_string(local); });
}

std::int64_t DbTimestamp::ticks() const
{
    // Boost keeps the special values at the ends of the 64-bit range, not-a-date-time one below the top.
    if (m_time.is_not_a_date_time()) {
        return std::numeric_limits<std::int64_t>::max() - 1;
    }
    if (m_time.is_pos_infinity()) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (m_time.is_neg_infinity()) {
        return std::numeric_limits<std::int64_t>::min();
    }
    static const ptime epoch(date(1970, 1, 1));
    // Microseconds since 1970-01-01 UTC, negative before it; valid times stay far from the ends
    // used for the special values.
    return (m_time - epoch).ticks();
}

bool operator==(const DbTimestamp& left, const DbTimestamp& right)
{
    // Two timestamps from unreadable text compare equal, and each compares greater than every
    // valid one.
    return left.ticks() == right.ticks();
}

bool operator!=(const DbTimestamp& left, const DbTimestamp& right)
{
    return left.ticks() != right.ticks();
}

bool operator<(const DbTimestamp& left, const DbTimestamp& right)
{
    return left.ticks() < right.ticks();
}

bool operator<=(const DbTimestamp& left, const DbTimestamp& right)
{
    return left.ticks() <= right.ticks();
}

bool operator>(const DbTimestamp& left, const DbTimestamp& right)
{
    return left.ticks() > right.ticks();
}

bool operator>=(const DbTimestamp& left, const DbTimestamp& right)
{
    return left.ticks() >= right.ticks();
}
