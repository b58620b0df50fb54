#pragma once

#include <QStringList>

// What the document and message criterion editors share: the kinds of subject and the predicates each kind
// offers. The search dialogs build their server requests from the predicate's index, so the orders below are
// fixed.
namespace searchpredicates {

enum class SubjectKind
{
    Name, // compared as a text: Equal, NotEqual, Like, NotLike
    Content, // searched in the body: Contains
    Date, // compared as a day: Equal, NotEqual, LessThan, GreaterThan, LessThanOrEqual, GreaterThanOrEqual
};

// The translated predicate texts of a kind, in index order.
QStringList PredicateTexts(SubjectKind kind);
// Whether `predicate` is an index of the kind's predicate list.
bool IsValidPredicate(SubjectKind kind, int predicate);

} // namespace searchpredicates
