#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <string>
#include <utility>

class QRegularExpression;
class QTemporaryFile;

namespace utils {

// "Last, First Middle" (or "Last, First"); a null string when the first or the last name is empty. UTF-8 in.
QString GetAlphabeticalName(const std::string& first, const std::string& middle, const std::string& last);

// "First Middle Last" (or "First Last"); a null string when the first or the last name is empty. UTF-8 in.
QString GetFullName(const std::string& first, const std::string& middle, const std::string& last);

// The date and time of a record's timestamp text ("2024-03-05 14:07:09[.ffffff]"), read in the shared date-time
// format with any fraction dropped, as a wall-clock time of the given spec. Null for an empty text, invalid for
// a text that does not fit the format.
QDateTime GetDateTimeFromStringDateTime(const std::string& text, Qt::TimeSpec spec);

// The first and the last millisecond of a calendar day of the machine's local time, in UTC.
std::pair<QDateTime, QDateTime> DateToDurationUTC(const QDate& date);

// The value as text when it is valid and converts to a string, otherwise a null string.
QString GetStringFromVariant(const QVariant& value);

// Copies a text resource into the caller's temporary file, for libraries that read files by path, and returns the
// file's path with native separators; a null string when the resource path is empty, either file cannot be opened
// or the copy cannot be written. Line ends are written as LF (CR LF pairs and lone CRs give up their CR), a last
// line without a line end gets one, a leading UTF-8 byte-order mark is dropped, and every other byte is copied as
// it is. The file stays open and is removed when the caller destroys it.
QString CopyResourceToTempororyFile(const QString& resource, QTemporaryFile& file);

// The text without its ASCII white space (blank, tab, line feed, vertical tab, form feed, carriage return)
// wherever it stands; every other byte stays, whatever the locale. Mailed codes are often typed or pasted in
// groups, and the blanks between the groups are no part of the code.
std::string WithoutWhiteSpace(std::string text);

// What an e-mail address must match, whole: lower case only, as the server keeps addresses as typed and one
// mailbox must not show up under two spellings.
const QRegularExpression& EmailAddressExpression();

// HTML bytes decoded in the character set that the HTML declares, UTF-8 when it declares none. A byte sequence
// that does not fit that set becomes U+FFFD; `invalid`, when given, tells whether there was any.
QString DecodeHtml(const QByteArray& html, bool* invalid = nullptr);

} // namespace utils
