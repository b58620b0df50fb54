/*
 * Holds the process-wide region table and the default region. loadFromFile must fill the table
 * before setDefaultTimeZone runs, because the lookup happens only when the default is set.
 */
#include "library/core/lib/timezonedatabase.h"

#include <ace/Null_Mutex.h>
#include <ace/Singleton.h>

TimeZoneDatabase::TimeZoneDatabase() = default;

TimeZoneDatabase::~TimeZoneDatabase() = default;

void TimeZoneDatabase::loadFromFile(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    m_database.load_from_file(path);
}

boost::local_time::tz_database& TimeZoneDatabase::getTimeZoneDatabase()
{
    return m_database;
}

bool TimeZoneDatabase::setDefaultTimeZone(const std::string& region)
{
    m_defaultRegion = region;
    // The name is stored even when the lookup fails, so it survives with a null description.
    m_defaultZone = m_database.time_zone_from_region(region);
    return static_cast<bool>(m_defaultZone);
}

std::string TimeZoneDatabase::getDefaultTimeZoneRegion()
{
    return m_defaultRegion;
}

boost::local_time::time_zone_ptr TimeZoneDatabase::getDefaultTimeZonePtr()
{
    return m_defaultZone;
}

TimeZoneDatabase& TimeZoneDatabase::instance()
{
    return *ACE_Singleton<TimeZoneDatabase, ACE_Null_Mutex>::instance();
}
