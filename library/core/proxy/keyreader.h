#pragma once

#include <string>

// The short texts that the readers show for stored values. They are the same in every language, so none is a
// translation key, and each is the empty string when its input is missing or cannot be read.

// A time of day "hh:mm:ss" on the 12-hour clock, "hh:mm AM" or "hh:mm PM"; hours, minutes and seconds past their
// range carry into the next day and a leading "-" reaches back into the day before. The empty string when a field
// is missing or is not a decimal number.
std::string GetFormattedTime(const std::string& time);

// "first middle last", or "first last" without a middle name; empty when the last or the first name is empty.
std::string GetUserDisplayName(const std::string& last, const std::string& first, const std::string& middle);

// "last, first middle", or "last, first" without a middle name; empty when the last or the first name is empty.
std::string GetUserDisplayNameAlphabetical(
    const std::string& last, const std::string& first, const std::string& middle);

// "start - end" on the 12-hour clock; empty when either end is empty or unreadable, or both are equal (the
// unrestricted "00:00:00" to "00:00:00").
std::string GetActiveHoursDisplay(const std::string& from, const std::string& to);

// Whole hours as "N hour(s)", anything else as whole minutes "N minute(s)"; empty for 0 or a negative duration.
std::string GetSessionDurationDisplay(int seconds);

// A record timestamp text shown in the machine's local zone, "YYYY-MM-DD hh:mm:ss" with ".ffffff" when
// `withFraction` and the fraction is not zero; empty when the text is empty, not a timestamp, or a time that the
// machine's zone cannot convert.
std::string GetLocalTimestampDisplay(const std::string& text, bool withFraction);

// A record timestamp text shown unconverted in UTC, "YYYY-MM-DD hh:mm:ss" with ".ffffff" when the fraction is not
// zero; empty when the text is not a timestamp.
std::string GetTimestampDisplay(const std::string& text);

// A record timestamp text in the ISO basic form "YYYYMMDDThhmmss[.ffffff]Z"; empty when it is not a timestamp.
std::string GetTimestampIso(const std::string& text);

// As GetLocalTimestampDisplay, for a date that the record should always hold in a readable form: a text that is
// not empty yet not a valid timestamp also leaves a warning naming `caller` in the Qt log.
std::string GetCheckedLocalTimestampDisplay(const std::string& text, bool withFraction, const char* caller);

// A record id read from its field: the null id when the field is absent.
int RecordId(bool present, int value);

// The current UTC time with microseconds in the record form of a timestamp, as writers stamp new records.
std::string GetCurrentTimestamp();
