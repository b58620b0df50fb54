/*
 * Gives the program's fixed "C" locale and the default region's current time-zone abbreviation.
 */
#include "library/core/lib/i18n.h"

#include "library/core/lib/timezone.h"

namespace i18n {

namespace {

const char* const LOCALE = "C";

} // namespace

std::string GetLocale()
{
    return LOCALE;
}

std::string GetTimeZoneAbbrev()
{
    return TimeZone(TimeZone::Default).getTimeZoneAbbrev();
}

} // namespace i18n
