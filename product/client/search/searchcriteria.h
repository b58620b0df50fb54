#pragma once

#include "library/gui/searchpredicates.h"

#include <QString>

#include <cstddef>
#include <span>
#include <string>

class QDate;
class QStandardItemModel;

namespace google::protobuf {
class Message;
}

// How the rows of a search dialog's criteria table become the filter lists of a select request. The document and
// the message searches share this rule; each names its subjects in a table, by the subject index its criterion
// editor reports.
namespace searchcriteria {

struct Subject
{
    searchpredicates::SubjectKind kind;
    // The request's filter fields are this column followed by a predicate's suffix, e.g. "document_name_like".
    const char* column;
    // The longest value in bytes of its UTF-8 form that the server stores for a text or content subject.
    std::size_t maxBytes;
};

// The longest start of the text's UTF-8 form that has at most `maxBytes` bytes and ends on a character boundary:
// a character that would not fit whole is left out, never sent as part of a sequence.
std::string Utf8Prefix(const QString& text, std::size_t maxBytes);

// The start of the day (00:00:00 on the machine's local clock) as a record timestamp text in UTC, or "" when the
// date is null or the instant lies outside the range a record timestamp can hold.
std::string LocalDayStartUtc(const QDate& date);

// Sets the request's `logical_operator` (any of the criteria when `anyOf`, else all of them) and appends one
// value per usable criterion row, in row order, to the repeated text field its subject and predicate name. A row
// with empty text or a null date, a predicate its subject does not offer or a subject outside the table is
// skipped.
void AppendFilters(const QStandardItemModel& criteria, std::span<const Subject> subjects, bool anyOf,
    google::protobuf::Message& request);

} // namespace searchcriteria
