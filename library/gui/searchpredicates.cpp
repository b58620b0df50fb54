/*
 * Maps each subject kind to its translated predicate texts and checks a predicate index against
 * that list. The list is rebuilt on every call, and its order in each case is the index order that
 * a stored predicate refers to.
 */
#include "library/gui/searchpredicates.h"

#include "library/gui/linguist.h"

namespace searchpredicates {

QStringList PredicateTexts(SubjectKind kind)
{
    switch (kind) {
    case SubjectKind::Name:
        return { Linguist::tr("Equal"), Linguist::tr("NotEqual"), Linguist::tr("Like"), Linguist::tr("NotLike") };
    case SubjectKind::Content:
        return { Linguist::tr("Contains") };
    case SubjectKind::Date:
        return { Linguist::tr("Equal"), Linguist::tr("NotEqual"), Linguist::tr("LessThan"), Linguist::tr("GreaterThan"),
            Linguist::tr("LessThanOrEqual"), Linguist::tr("GreaterThanOrEqual") };
    }
    // Reached only for a value outside the three enumerators; the empty list makes every index
    // invalid for it.
    return {};
}

bool IsValidPredicate(SubjectKind kind, int predicate)
{
    // Compared as unsigned, so that a negative index is out of range too.
    return static_cast<unsigned>(predicate) < static_cast<unsigned>(PredicateTexts(kind).size());
}

} // namespace searchpredicates
