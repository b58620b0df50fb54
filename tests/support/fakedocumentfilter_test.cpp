/*
 * Checks MatchesLike against a table of texts and patterns, and checks how MatchesNameFilters
 * combines its filters as the logical operator changes.
 */
#include "tests/support/fakedocumentfilter.h"

#include <gtest/gtest.h>

TEST(FakeDocumentFilter, MatchesLikePatternsAsSqlDoes)
{
    const struct
    {
        const char* text;
        const char* pattern;
        bool matches;
    } rows[] = {
        { "Quarterly Report Q1", "Quarterly%", true },
        { "Quarterly Report Q1", "%Q_", true },
        { "Quarterly Report Q1", "%Q", false },
        { "Quarterly Report Q1", "quarterly%", false },
        { "Welcome", "Welcome", true },
        { "Welcome", "W_lcome%", true },
        { "", "%", true },
        { "", "_", false },
        { "Café", "Caf_", true }, // _ takes the whole two-byte character
        { "Café", "Caf__", false },
        { "a%b", "a%b", true },
    };
    // In the last row, the pattern's % takes the text's literal % as a run of one character, so
    // the row matches.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " LIKE " + row.pattern);
        EXPECT_EQ(testsupport::MatchesLike(row.text, row.pattern), row.matches);
    }
}

TEST(FakeDocumentFilter, CombinesNameFiltersByTheLogicalOperator)
{
    brv::data::Document document;
    document.set_document_name("Quarterly Report Q2");
    brv::data::SelectDocumentRequest request;
    EXPECT_TRUE(testsupport::MatchesNameFilters(request, document)) << "no filter passes everything";
    request.add_document_name_like("Quarterly%");
    request.add_document_name_equal("Welcome");
    // The like filter passes but equal "Welcome" fails, so the default all-of combination fails.
    EXPECT_FALSE(testsupport::MatchesNameFilters(request, document));
    request.set_logical_operator(brv::data::SelectDocumentRequest::LOGICAL_OR);
    // Under OR, the like filter alone is enough.
    EXPECT_TRUE(testsupport::MatchesNameFilters(request, document));
    request.clear_document_name_like();
    request.add_document_name_not_like("%Q2");
    // Now equal fails and not-like %Q2 fails too, so even OR fails.
    EXPECT_FALSE(testsupport::MatchesNameFilters(request, document));
}
