#pragma once

#include <boost/date_time/local_time/tz_database.hpp>

#include <array>
#include <cstdint>
#include <string>

// The conditions a key can fail at this moment, one bit each; a word of 0 means the key may be used now.
enum KeyCondition : std::uint64_t
{
    NotActive = 0x01, // the key is switched off
    NotActiveMonth = 0x02, // not during the current month
    NotActiveDay = 0x04, // not on the current weekday
    NotActiveNow = 0x08, // outside the key's daily hours
    HasExpiredDate = 0x20, // the key has expired, or its conditions cannot be read
    ViewPermissionDenied = 0x40 // the key does not grant viewing
};

// What the check needs of a key, the same for document and folder keys.
struct KeySchedule
{
    static constexpr std::size_t MONTHS = 12;
    static constexpr std::size_t WEEKDAYS = 7;

    bool switchedOn = false;
    std::array<bool, MONTHS> months {}; // January first
    std::array<bool, WEEKDAYS> weekdays {}; // Sunday first
    std::string activeFrom;
    std::string activeTo;
    std::string activeRegion;
    std::string expirationDate;
};

// The unmet conditions of a schedule at the clock's current instant: month and weekday on the machine's local
// clock, the daily hours on the wall clock of the key's region, the expiration on the UTC date.
std::uint64_t CheckKeySchedule(const KeySchedule& schedule, const boost::local_time::tz_database& database);

// Decides, once and in its constructor, which conditions of a key are unmet at this moment. R is the key's reader
// (DocumentKeyReader or FolderKeyReader).
template <typename R> class KeyValidator
{
public:
    KeyValidator(const R& reader, const boost::local_time::tz_database& database)
        : m_database(&database)
        , m_conditions(CheckKeySchedule(Schedule(reader), database))
    { }
    virtual ~KeyValidator() = default;

    std::uint64_t conditions() const { return m_conditions; }

protected:
    void addConditions(std::uint64_t conditions) { m_conditions |= conditions; }

private:
    static KeySchedule Schedule(const R& reader)
    {
        KeySchedule schedule;
        schedule.switchedOn = reader.active(R::ActiveStatus);
        schedule.months = { reader.activeDuringJanuary(), reader.activeDuringFebruary(), reader.activeDuringMarch(),
            reader.activeDuringApril(), reader.activeDuringMay(), reader.activeDuringJune(), reader.activeDuringJuly(),
            reader.activeDuringAugust(), reader.activeDuringSeptember(), reader.activeDuringOctober(),
            reader.activeDuringNovember(), reader.activeDuringDecember() };
        schedule.weekdays = { reader.activeOnSunday(), reader.activeOnMonday(), reader.activeOnTuesday(),
            reader.activeOnWednesday(), reader.activeOnThursday(), reader.activeOnFriday(), reader.activeOnSaturday() };
        schedule.activeFrom = reader.activeFrom();
        schedule.activeTo = reader.activeTo();
        schedule.activeRegion = reader.activeRegion();
        schedule.expirationDate = reader.expirationDate();
        return schedule;
    }

    const boost::local_time::tz_database* m_database;
    std::uint64_t m_conditions;
};
