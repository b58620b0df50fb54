#include "product/client/view/shared/changeverdict.h"

#include "schema/insertdocumentreply3.pb.h"
#include "schema/sqlstate.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr common::Opcode CHANGE = 22;
constexpr common::Opcode MINOR = 1;

// A reply of a change that holds a return code and a SQL diagnosis.
std::string Reply(std::int64_t returnCode, std::int32_t sqlc)
{
    brv::data::InsertDocumentReply reply;
    reply.set_return_code(returnCode);
    reply.mutable_sql_diag_rec()->set_sqlc(sqlc);
    return reply.SerializeAsString();
}

const std::string UNREADABLE("\xff\xff\xff", 3);

// The error codes and payload under which the change's reply came back; none when no reply came.
struct Heard
{
    common::Ercode majorErcode;
    common::Ercode minorErcode;
    std::string reply;
};

OwnRequests::Outcome OutcomeOf(const std::optional<Heard>& heard)
{
    OwnRequests own;
    return own.send(CHANGE, MINOR, [&] {
        if (heard) {
            own.take(CHANGE, MINOR, "change", heard->majorErcode, heard->minorErcode, heard->reply);
        }
    });
}

// Made, refused (with the SQL state where the reply gives one) or not confirmed, for a reply that is read and for
// one whose error codes alone tell.
TEST(ChangeVerdict, TellsAMadeChangeFromARefusedOneAndFromOneWhoseAnswerDidNotCome)
{
    constexpr std::int32_t TAKEN = brv::data::SQLC_UNIQUE_VIOLATION;
    constexpr std::int32_t GONE = brv::data::SQLC_FOREIGN_KEY_VIOLATION;
    constexpr std::int32_t NONE = brv::data::SQLC_SUCCESS;
    const struct
    {
        const char* name;
        bool pairOnly; // the reply is not read: the error codes alone tell
        std::optional<Heard> heard;
        bool made;
        bool refused;
        std::int32_t sqlc;
    } rows[] = {
        { "made: a return code other than 0", false, Heard { 0, 0, Reply(1, NONE) }, true, false, NONE },
        { "refused: a return code of 0 with a SQL state", false, Heard { 0, 0, Reply(0, TAKEN) }, false, true, TAKEN },
        { "refused: a return code of 0 and no reason", false, Heard { 0, 0, {} }, false, true, NONE },
        { "refused under an error pair, the reply giving its SQL state", false, Heard { 2, 0, Reply(0, GONE) }, false,
            true, GONE },
        { "refused under an error pair with an unreadable reply", false, Heard { 2, 0, UNREADABLE }, false, true,
            NONE },
        { "not confirmed: an unreadable reply under (0, 0)", false, Heard { 0, 0, UNREADABLE }, false, false, NONE },
        { "not confirmed: the pair of a failed exchange", false, Heard { -1, 1, {} }, false, false, NONE },
        { "not confirmed: no reply", false, std::nullopt, false, false, NONE },
        { "error codes alone: made", true, Heard { 0, 0, UNREADABLE }, true, false, NONE },
        { "error codes alone: refused", true, Heard { 2, 0, {} }, false, true, NONE },
        { "error codes alone: the pair of a failed exchange", true, Heard { -1, 1, {} }, false, false, NONE },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const OwnRequests::Outcome outcome = OutcomeOf(row.heard);
        const ChangeVerdict verdict = row.pairOnly ? ChangeVerdict::of<ChangeVerdict::PairOnly>(outcome)
                                                   : ChangeVerdict::of<brv::data::InsertDocumentReply>(outcome);
        EXPECT_EQ(verdict.made, row.made);
        EXPECT_EQ(verdict.refused, row.refused);
        EXPECT_EQ(verdict.unconfirmed(), !row.made && !row.refused);
        EXPECT_EQ(verdict.sqlc, row.sqlc);
    }
}

} // namespace
