#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

namespace testsupport {

// Stops the program's Clock at a chosen UTC instant for the lifetime of the object and lets it run again after.
class PinnedClock
{
public:
    explicit PinnedClock(const boost::posix_time::ptime& universalTime);
    // The instant as "YYYY-MM-DD HH:MM:SS[.ffffff]" in UTC.
    explicit PinnedClock(const std::string& universalTime);
    ~PinnedClock();
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

    void set(const boost::posix_time::ptime& universalTime);
    void advance(const boost::posix_time::time_duration& step);
};

} // namespace testsupport
