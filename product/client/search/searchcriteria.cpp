/*
 * Converts the rows of a criteria model into repeated string filters on any protobuf select
 * request, using reflection. Each row supplies a subject index, a predicate index and a text or
 * date. The subject picks the column name and the kind, and the kind with the predicate picks a
 * suffix. The value is either a UTF-8 prefix cut to the subject's byte limit or the local day's
 * start in UTC. Fields are looked up by name: a missing filter list is skipped with a warning, and
 * a request without an enum operator field is left without one.
 */
#include "product/client/search/searchcriteria.h"

#include "library/core/lib/utils.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/searchtableview.h"

#include <QDate>
#include <QDateTime>
#include <QStandardItemModel>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <array>

using searchpredicates::SubjectKind;

namespace {

// The suffixes of the filter fields, by predicate index of each kind.
constexpr std::array<const char*, 4> NAME_SUFFIXES = { "_equal", "_not_equal", "_like", "_not_like" };
constexpr std::array<const char*, 1> CONTENT_SUFFIXES = { "_contains" };
constexpr std::array<const char*, 6> DATE_SUFFIXES
    = { "_equal", "_not_equal", "_less_than", "_greater_than", "_less_than_or_equal", "_greater_than_or_equal" };

constexpr char LOGICAL_OPERATOR_FIELD[] = "logical_operator";
// The values of the requests' `operator` enum.
constexpr int LOGICAL_AND = 0;
constexpr int LOGICAL_OR = 1;
// The record timestamp text, whole seconds.
constexpr char TIMESTAMP_FORMAT[] = "yyyy-MM-dd HH:mm:ss";

// The suffix of a predicate of the kind, or null when the kind does not offer it.
const char* Suffix(SubjectKind kind, int predicate)
{
    const auto pick = [predicate](const auto& suffixes) -> const char* {
        // The unsigned cast turns a negative predicate into a huge value, so -1 fails the bound
        // and yields null. Predicate 2, for example, picks "_like" for a name but null for
        // content, which has a single suffix.
        return static_cast<unsigned>(predicate) < suffixes.size() ? suffixes[predicate] : nullptr;
    };
    switch (kind) {
    case SubjectKind::Name:
        return pick(NAME_SUFFIXES);
    case SubjectKind::Content:
        return pick(CONTENT_SUFFIXES);
    case SubjectKind::Date:
        return pick(DATE_SUFFIXES);
    }
    return nullptr;
}

// The value one criterion row sends, or "" when the row is not usable.
std::string Value(const searchcriteria::Subject& subject, const QModelIndex& row)
{
    if (subject.kind == SubjectKind::Date) {
        return searchcriteria::LocalDayStartUtc(row.data(SearchTableView::DATE_ROLE).toDate());
    }
    return searchcriteria::Utf8Prefix(row.data(SearchTableView::TEXT_ROLE).toString(), subject.maxBytes);
}

void Append(google::protobuf::Message& request, const std::string& fieldName, const std::string& value)
{
    const google::protobuf::FieldDescriptor* field = request.GetDescriptor()->FindFieldByName(fieldName);
    // The field must exist as a repeated string. Any other shape is logged and the value dropped,
    // leaving the request unchanged.
    if (field == nullptr || !field->is_repeated() || field->type() != google::protobuf::FieldDescriptor::TYPE_STRING) {
        qWarning("searchcriteria: the request %s has no filter list %s", request.GetDescriptor()->name().c_str(),
            fieldName.c_str());
        return;
    }
    request.GetReflection()->AddString(&request, field, value);
}

} // namespace

namespace searchcriteria {

std::string Utf8Prefix(const QString& text, std::size_t maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    std::size_t size = static_cast<std::size_t>(bytes.size());
    if (size > maxBytes) {
        size = maxBytes;
        // A continuation byte (10xxxxxx) at the cut belongs to a character that began before it.
        while (size > 0 && (static_cast<unsigned char>(bytes[static_cast<qsizetype>(size)]) & 0xC0) == 0x80) {
            --size;
        }
    }
    return std::string(bytes.constData(), size);
}

std::string LocalDayStartUtc(const QDate& date)
{
    if (!date.isValid()) {
        return {};
    }
    const QDateTime start = utils::DateToDurationUTC(date).first;
    if (!start.isValid()) {
        return {};
    }
    // The text is parsed back through DbTimestamp, so only a value it accepts is sent, and it is
    // sent in DbTimestamp's own stored form.
    const DbTimestamp timestamp(start.toString(QString::fromLatin1(TIMESTAMP_FORMAT)).toStdString());
    return timestamp.isValid() ? timestamp.toDbString() : std::string();
}

void AppendFilters(const QStandardItemModel& criteria, std::span<const Subject> subjects, bool anyOf,
    google::protobuf::Message& request)
{
    const google::protobuf::FieldDescriptor* logicalOperator
        = request.GetDescriptor()->FindFieldByName(LOGICAL_OPERATOR_FIELD);
    if (logicalOperator != nullptr && logicalOperator->type() == google::protobuf::FieldDescriptor::TYPE_ENUM) {
        request.GetReflection()->SetEnumValue(&request, logicalOperator, anyOf ? LOGICAL_OR : LOGICAL_AND);
    }
    // The count is read again for each row.
    for (int row = 0; row < criteria.rowCount(); ++row) {
        const QModelIndex index = criteria.index(row, 0);
        // A row without subject or predicate data reads as 0, which means the first subject and
        // the first predicate.
        const int subjectIndex = index.data(SearchTableView::SUBJECT_ROLE).toInt();
        if (static_cast<unsigned>(subjectIndex) >= subjects.size()) {
            continue;
        }
        const Subject& subject = subjects[static_cast<std::size_t>(subjectIndex)];
        const char* suffix = Suffix(subject.kind, index.data(SearchTableView::PREDICATE_ROLE).toInt());
        const std::string value = Value(subject, index);
        if (suffix == nullptr || value.empty()) {
            continue;
        }
        // Example: subject 0 of the document table with predicate 2 and the text "rep" appends
        // "rep" to document_name_like.
        Append(request, std::string(subject.column) + suffix, value);
    }
}

} // namespace searchcriteria
