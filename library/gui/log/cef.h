#pragma once

#include <cstdint>
#include <string>

// The pieces of an audit line in the ArcSight Common Event Format: a header of seven fields separated by "|",
// followed by key=value pairs separated by one blank.
namespace cef {

// How bad an event is; the audited events use 1 to 10, and the same number picks the user's audit bits.
enum Severity : std::int32_t
{
    NullSeverity = 0,
};

// The class id of an event that has not said which event it is.
inline constexpr std::int32_t NullClassId = 0;

// What a judged event ended in; NullOutcome adds no outcome key (user actions are not judged).
enum Outcome : std::int32_t
{
    FailureOutcome = 0,
    SuccessOutcome = 1,
    NullOutcome = 2,
};

// The maker's name: the vendor of every audit line, and the organisation name the program gives itself at
// start-up (which also places its settings store). One constant, so that the two never drift apart.
inline constexpr char ORGANIZATION_NAME[] = "Brolvane";

// An extension value as it goes into the line. A backslash and "=" are escaped with a backslash, and a carriage
// return and a line feed are written as \r and \n, so that a name written by another user can neither start a
// pair of its own nor a line of its own. A NUL byte, which would end the line, is dropped.
std::string extension(const std::string& value);

// A header field as it goes into the line: a backslash and "|" are escaped with a backslash, so that a field
// cannot end early. A NUL byte is dropped.
std::string headerField(const std::string& value);

} // namespace cef
