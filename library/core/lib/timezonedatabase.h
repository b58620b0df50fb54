#pragma once

#include <boost/date_time/local_time/local_time_types.hpp>
#include <boost/date_time/local_time/tz_database.hpp>

#include <string>

// The process's table of time-zone regions, loaded once at start-up from the client's time-zone table, and the
// default region the user chose at logon. One per process: ACE_Singleton<TimeZoneDatabase, ACE_Null_Mutex>,
// used from the GUI thread only.
class TimeZoneDatabase
{
public:
    TimeZoneDatabase();
    virtual ~TimeZoneDatabase();
    TimeZoneDatabase(const TimeZoneDatabase&) = delete;
    TimeZoneDatabase& operator=(const TimeZoneDatabase&) = delete;

    // Loads the table from a file in the zone-spec CSV form. An empty path (the resource could not be copied)
    // loads nothing. A file that cannot be opened throws boost::local_time::data_not_accessible; a line without
    // eleven fields throws boost::local_time::bad_field_count.
    void loadFromFile(const std::string& path);

    boost::local_time::tz_database& getTimeZoneDatabase();

    // Stores the name as the default region and looks it up; returns whether the table has it.
    bool setDefaultTimeZone(const std::string& region);
    std::string getDefaultTimeZoneRegion();
    // The default region's description; null when it is not set or not in the table.
    boost::local_time::time_zone_ptr getDefaultTimeZonePtr();

    // The process-wide table.
    static TimeZoneDatabase& instance();

private:
    boost::local_time::tz_database m_database;
    std::string m_defaultRegion;
    boost::local_time::time_zone_ptr m_defaultZone;
};
