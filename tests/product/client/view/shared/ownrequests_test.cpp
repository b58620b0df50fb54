#include "product/client/view/shared/ownrequests.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

constexpr common::Opcode SAVE = 57;
constexpr common::Opcode LIST = 41;
constexpr common::Opcode MINOR = 1;

// A reply as the bus hands it to every window: its codes, the echoed request, its error codes and its payload.
struct Reply
{
    common::Opcode majorOpcode;
    common::Opcode minorOpcode;
    std::string request;
    common::Ercode majorErcode;
    common::Ercode minorErcode;
    std::string reply;
};

bool Hear(OwnRequests& own, const Reply& reply)
{
    return own.take(
        reply.majorOpcode, reply.minorOpcode, reply.request, reply.majorErcode, reply.minorErcode, reply.reply);
}

TEST(OwnRequests, TheFirstReplyUnderTheRequestsCodesWhileItIsOnTheBusIsItsOutcome)
{
    const struct
    {
        const char* name;
        std::vector<Reply> replies; // heard while the request is on the bus, in this order
        bool answered;
        bool accepted;
        bool refused; // the server said no: the change was not made
        bool unconfirmed; // the answer was lost: the change may or may not have been made
        std::string reply;
    } cases[] = {
        { "accepted", { { SAVE, MINOR, "mine", 0, 0, "done" } }, true, true, false, false, "done" },
        { "refused", { { SAVE, MINOR, "mine", 23, 505, "taken" } }, true, false, true, false, "taken" },
        { "refused with one code only", { { SAVE, MINOR, "mine", 0, 7, "" } }, true, false, true, false, "" },
        { "the pair of a failed exchange", { { SAVE, MINOR, "mine", -1, 1, "" } }, true, false, false, true, "" },
        { "no reply at all", {}, false, false, false, true, "" },
        { "another request's codes only", { { LIST, MINOR, "x", 0, 0, "list" }, { SAVE, 2, "x", 0, 0, "other" } },
            false, false, false, true, "" },
        { "a second reply under the same codes is not taken",
            { { SAVE, MINOR, "mine", -1, 1, "" }, { SAVE, MINOR, "late", 0, 0, "late" } }, true, false, false, true,
            "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OwnRequests own;
        EXPECT_FALSE(own.isAsking());
        const OwnRequests::Outcome outcome = own.send(SAVE, MINOR, [&] {
            EXPECT_TRUE(own.isAsking());
            for (const Reply& reply : row.replies) {
                Hear(own, reply);
            }
        });
        EXPECT_FALSE(own.isAsking());
        EXPECT_EQ(outcome.answered(), row.answered);
        EXPECT_EQ(outcome.accepted(), row.accepted);
        EXPECT_EQ(outcome.refused(), row.refused);
        EXPECT_EQ(outcome.unconfirmed(), row.unconfirmed);
        EXPECT_EQ(outcome.reply(), row.reply);
        // Once the request has left the bus, nothing is this window's own any more.
        EXPECT_FALSE(Hear(own, { SAVE, MINOR, "mine", 0, 0, "after" }));
    }
}

TEST(OwnRequests, AnEchoedRequestIsAnsweredOnlyByTheReplyThatEchoesItAndIsKnownAsOwnMeanwhile)
{
    OwnRequests own;
    bool ownEchoSeen = false;
    const OwnRequests::Outcome outcome = own.sendEchoed(SAVE, MINOR, "my bytes", [&] {
        EXPECT_FALSE(Hear(own, { SAVE, MINOR, "another window's bytes", 0, 0, "theirs" }));
        EXPECT_FALSE(own.isOwnEcho(SAVE, "my bytes"));
        EXPECT_TRUE(Hear(own, { SAVE, MINOR, "my bytes", 0, 0, "mine" }));
        ownEchoSeen = own.isOwnEcho(SAVE, "my bytes");
        EXPECT_FALSE(own.isOwnEcho(LIST, "my bytes"));
        EXPECT_FALSE(own.isOwnEcho(SAVE, "another window's bytes"));
    });
    EXPECT_TRUE(ownEchoSeen);
    EXPECT_TRUE(outcome.accepted());
    EXPECT_EQ(outcome.request(), "my bytes");
    EXPECT_EQ(outcome.reply(), "mine");
    EXPECT_FALSE(own.isOwnEcho(SAVE, "my bytes"));
}

TEST(OwnRequests, NestedRequestsEachTakeTheirOwnReplyAndAskingLastsAsLongAsTheOutermost)
{
    OwnRequests own;
    OwnRequests::Outcome inner;
    own.ask([&] {
        EXPECT_TRUE(own.isAsking());
        const OwnRequests::Outcome outer = own.send(LIST, MINOR, [&] {
            inner = own.send(SAVE, MINOR, [&] {
                EXPECT_TRUE(Hear(own, { LIST, MINOR, "list", 0, 0, "listed" }));
                EXPECT_TRUE(Hear(own, { SAVE, MINOR, "save", 0, 0, "saved" }));
            });
        });
        EXPECT_EQ(outer.reply(), "listed");
        EXPECT_TRUE(own.isAsking());
    });
    EXPECT_EQ(inner.reply(), "saved");
    EXPECT_FALSE(own.isAsking());
}

TEST(OwnRequests, NestedRequestsUnderTheSameCodesTakeTheirRepliesInnermostFirst)
{
    // A window whose change re-lists through itself sends a second request under the same codes before the first
    // has its answer: the reply that arrives meanwhile answers the request that is waiting for it now.
    OwnRequests own;
    OwnRequests::Outcome inner;
    const OwnRequests::Outcome outer = own.send(SAVE, MINOR, [&] {
        inner = own.send(SAVE, MINOR, [&] { EXPECT_TRUE(Hear(own, { SAVE, MINOR, "inner", 0, 0, "first" })); });
        EXPECT_TRUE(Hear(own, { SAVE, MINOR, "outer", -1, 1, "" }));
    });
    EXPECT_TRUE(inner.accepted());
    EXPECT_EQ(inner.request(), "inner");
    EXPECT_EQ(inner.reply(), "first");
    EXPECT_TRUE(outer.answered());
    EXPECT_TRUE(outer.unconfirmed());
    EXPECT_EQ(outer.request(), "outer");
}

} // namespace
