#pragma once

#include <string>

namespace i18n {

// The locale name under which every time text of the program is written: "C".
std::string GetLocale();

// The abbreviation in force now in the default time-zone region; "" when that region is not in the table.
std::string GetTimeZoneAbbrev();

} // namespace i18n
