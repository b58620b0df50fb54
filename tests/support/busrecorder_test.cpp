/*
 * Tests BusRecorder against a second BusRecorder that plays the window. That participant has the
 * same signals and slots and records what reaches it, so each test can check both sides of the
 * wiring.
 */
#include "tests/support/busrecorder.h"

#include <gmock/gmock.h>

namespace {

// A minimal participant with the window's bus vocabulary.
class Participant : public testsupport::BusRecorder
{
public:
    using BusRecorder::BusRecorder;
};

TEST(BusRecorder, AnswersARequestBeforeTheEmittingCallReturns)
{
    testsupport::BusRecorder bus;
    Participant window;
    // Both objects live on this thread, so each connection runs during the emit, and the
    // assertions can follow straight after it.
    bus.wire(&window);
    bus.answer(41, { 0, 1, "reply" });

    emit window.deliverRequest(41, -35, "request");
    // This request takes the signal's default minor opcode 1 and has no fixed answer, so it is
    // recorded but never answered.
    emit window.deliverRequest(42);

    ASSERT_EQ(bus.requests().size(), 2u);
    EXPECT_EQ(bus.requests()[0].minorOpcode, -35);
    EXPECT_EQ(bus.requests()[0].request, "request");
    EXPECT_EQ(bus.requests()[1].minorOpcode, 1);
    // Only request 41 was answered; the window saw the reply under the request's own opcodes.
    ASSERT_EQ(window.replies().size(), 1u);
    const auto& reply = window.replies()[0];
    EXPECT_EQ(reply.majorOpcode, 41);
    EXPECT_EQ(reply.minorOpcode, -35);
    EXPECT_EQ(reply.request, "request");
    EXPECT_EQ(reply.majorErcode, 0);
    EXPECT_EQ(reply.minorErcode, 1);
    EXPECT_EQ(reply.reply, "reply");
}

TEST(BusRecorder, AsksTheResponderBeforeTheFixedAnswers)
{
    testsupport::BusRecorder bus;
    Participant window;
    bus.wire(&window);
    bus.answer(41, { 0, 0, "fixed" });
    bus.setResponder(
        [](const testsupport::BusRecorder::Request& request) -> std::optional<testsupport::BusRecorder::Answer> {
            if (request.minorOpcode == -7) {
                // Only minor opcode -7 gets this answer. Request -8 makes the responder return
                // nothing, so it falls back to the fixed "fixed" reply for 41.
                return testsupport::BusRecorder::Answer { -1, 1, "" };
            }
            return std::nullopt;
        });

    emit window.deliverRequest(41, -7);
    emit window.deliverRequest(41, -8);

    ASSERT_EQ(window.replies().size(), 2u);
    EXPECT_EQ(window.replies()[0].majorErcode, -1);
    EXPECT_EQ(window.replies()[1].reply, "fixed");
}

TEST(BusRecorder, RecordsEventsAndRepliesThatTheWindowEmits)
{
    testsupport::BusRecorder bus;
    Participant window;
    bus.wire(&window);

    emit window.deliverEvent(-32, -37, "line");
    // A reply that the window emits is only recorded by the bus, never answered. It takes the
    // default minor opcode 1.
    emit window.deliverReply(3);
    // This reaches the window's receiveEvent through wire. It carries the default minor evcode 1,
    // which the later check on the window's events relies on.
    emit bus.deliverEvent(-3);

    ASSERT_EQ(bus.events().size(), 1u);
    EXPECT_EQ(bus.events()[0].event, "line");
    ASSERT_EQ(bus.replies().size(), 1u);
    EXPECT_EQ(bus.replies()[0].minorOpcode, 1);
    ASSERT_EQ(window.events().size(), 1u);
    EXPECT_EQ(window.events()[0].minorEvcode, 1);
    // clear empties only the recorded requests, replies and events. Fixed answers and the
    // responder stay set.
    bus.clear();
    EXPECT_TRUE(bus.events().empty());
    EXPECT_TRUE(bus.replies().empty());
}

} // namespace
