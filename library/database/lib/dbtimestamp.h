#pragma once

#include <boost/date_time/local_time/local_time_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <string>

// One UTC instant with microsecond resolution, as the records carry it in their date texts. A timestamp is
// valid from 1400-01-01 00:00:00 up to, not including, 10000-01-01; one read from unreadable text holds
// not-a-date-time, is invalid, and writes every text form as "".
class DbTimestamp
{
public:
    // The open ends of a range; the maximum also stands for a date that never comes.
    static inline const std::string m_MinTimestamp { "1400-01-01 00:00:00" };
    static inline const std::string m_MaxTimestamp { "9999-12-31 00:00:00" };

    explicit DbTimestamp(const boost::posix_time::ptime& utc);
    explicit DbTimestamp(const std::string& text);

    bool isValid() const;
    bool isMinTimestamp() const;
    bool isMaxTimestamp() const;

    // The UTC time when valid, otherwise not-a-date-time.
    boost::posix_time::ptime toPosixTime() const;
    // The time on the machine's own wall clock (not-a-date-time when invalid). Throws std::out_of_range for a
    // time before 1970, which the C library cannot convert.
    boost::posix_time::ptime toLocalPosixTime() const;
    // This instant in the given zone, which must not be null.
    boost::local_time::local_date_time toLocalDateTime(const boost::local_time::time_zone_ptr& zone) const;

    // Text forms in UTC; "" when invalid.
    std::string toDbString() const;
    std::string toDisplayString() const;
    std::string toRfcString() const;
    std::string toIsoString() const;
    std::string toIsoExtendedString() const;
    std::string toSimpleString() const;

    // Text forms of the local time in a zone, or on the machine's own clock when the zone is null; "" when
    // invalid or when the local time falls outside the calendar (the first day west of UTC, the last day east of
    // it). With a null zone a time before 1970 throws std::out_of_range.
    std::string toLocalDbString(const boost::local_time::time_zone_ptr& zone) const;
    std::string toLocalDisplayString(const boost::local_time::time_zone_ptr& zone) const;
    std::string toLocalRfcString(const boost::local_time::time_zone_ptr& zone) const;
    // "" for the two range ends (by their UTC date), which are never converted.
    std::string toLocalRfcStringExcMinMax(const boost::local_time::time_zone_ptr& zone) const;
    std::string toLocalIsoString(const boost::local_time::time_zone_ptr& zone) const;
    std::string toLocalIsoExtendedString(const boost::local_time::time_zone_ptr& zone) const;
    std::string toLocalSimpleString(const boost::local_time::time_zone_ptr& zone) const;

    friend bool operator==(const DbTimestamp& left, const DbTimestamp& right);
    friend bool operator!=(const DbTimestamp& left, const DbTimestamp& right);
    friend bool operator<(const DbTimestamp& left, const DbTimestamp& right);
    friend bool operator<=(const DbTimestamp& left, const DbTimestamp& right);
    friend bool operator>(const DbTimestamp& left, const DbTimestamp& right);
    friend bool operator>=(const DbTimestamp& left, const DbTimestamp& right);

private:
    // The stored microsecond count as a signed 64-bit number: not-a-date-time sorts above every time.
    std::int64_t ticks() const;
    boost::posix_time::ptime toLocal(const boost::local_time::time_zone_ptr& zone) const;

    boost::posix_time::ptime m_time;
};

bool operator==(const DbTimestamp& left, const DbTimestamp& right);
bool operator!=(const DbTimestamp& left, const DbTimestamp& right);
bool operator<(const DbTimestamp& left, const DbTimestamp& right);
bool operator<=(const DbTimestamp& left, const DbTimestamp& right);
bool operator>(const DbTimestamp& left, const DbTimestamp& right);
bool operator>=(const DbTimestamp& left, const DbTimestamp& right);
