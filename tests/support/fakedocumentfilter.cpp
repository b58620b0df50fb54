/*
 * Implements SQL LIKE matching and the combining of name filters used by the fake document and
 * document-key searches. MatchesLike starts a recursive match at the start of both the text and
 * the pattern. Matches tests each equal, not-equal, like and not-like filter against the document
 * name and folds the results with AND or OR. Both request types go through this one template, so
 * they must share those field names.
 */
#include "tests/support/fakedocumentfilter.h"

#include <cstddef>
#include <vector>

namespace testsupport {

namespace {

// The bytes of one UTF-8 character that starts at `at`.
std::size_t CharacterLength(const std::string& text, std::size_t at)
{
    // Counts the lead byte and each following byte of the form 10xxxxxx, stopping at the end of
    // the text; in "Café", starting at byte 3, it returns 2.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// Matches the text from byte t against the pattern from byte p. A % tries every character boundary
// from t up to and including the end of the text, recursing on the rest of the pattern; for
// "Quarterly Report Q1" and "%Q_", the try that leaves "Q1" succeeds. A _ takes one whole
// character, and any other character must equal the text's character byte for byte.
bool MatchesLikeFrom(const std::string& text, std::size_t t, const std::string& pattern, std::size_t p)
{
    while (p < pattern.size()) {
        if (pattern[p] == '%') {
            for (std::size_t rest = t;; rest += CharacterLength(text, rest)) {
                if (MatchesLikeFrom(text, rest, pattern, p + 1)) {
                    return true;
                }
                if (rest >= text.size()) {
                    return false;
                }
            }
        }
        if (t >= text.size()) {
            return false;
        }
        const std::size_t length = CharacterLength(text, t);
        if (pattern[p] == '_') {
            ++p;
        } else {
            const std::size_t patternLength = CharacterLength(pattern, p);
            if (text.compare(t, length, pattern, p, patternLength) != 0) {
                return false;
            }
            p += patternLength;
        }
        t += length;
    }
    // The pattern is used up, so the match holds only if the text is used up too.
    return t == text.size();
}

template <typename Request> bool Matches(const Request& request, const brv::data::Document& document)
{
    const std::string& name = document.document_name();
    std::vector<bool> results;
    for (const std::string& value : request.document_name_equal()) {
        results.push_back(name == value);
    }
    for (const std::string& value : request.document_name_not_equal()) {
        results.push_back(name != value);
    }
    for (const std::string& value : request.document_name_like()) {
        results.push_back(MatchesLike(name, value));
    }
    for (const std::string& value : request.document_name_not_like()) {
        results.push_back(!MatchesLike(name, value));
    }
    if (results.empty()) {
        return true;
    }
    // Any operator other than LOGICAL_OR acts as AND. Starting from false for OR and from true for
    // AND makes the fold give any-of and all-of.
    const bool anyOf = request.logical_operator() == Request::LOGICAL_OR;
    bool matches = !anyOf;
    for (const bool result : results) {
        matches = anyOf ? (matches || result) : (matches && result);
    }
    return matches;
}

} // namespace

bool MatchesLike(const std::string& text, const std::string& pattern)
{
    return MatchesLikeFrom(text, 0, pattern, 0);
}

bool MatchesNameFilters(const brv::data::SelectDocumentRequest& request, const brv::data::Document& document)
{
    return Matches(request, document);
}

bool MatchesNameFilters(const brv::data::SelectDocumentKeyRequest& request, const brv::data::Document& document)
{
    return Matches(request, document);
}

} // namespace testsupport
