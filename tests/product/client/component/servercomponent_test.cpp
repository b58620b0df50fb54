#include "library/network/messagedispatcher.h"
#include "product/client/component/servercomponent.h"
#include "schema/updatemessagerequest3.pb.h"
#include "tests/product/client/component/recordingcomponent.h"
#include "tests/support/fakeserver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/temporarysettings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

const FakeServer::Key ZERO_KEY {};

// The session id that the fake server writes into every reply header.
constexpr int HEADER_SESSION_ID = 17;

class ServerComponentTest : public testing::Test
{
protected:
    ServerComponentTest()
    {
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        MessageDispatcher::setSessionId(0);
        server.setSessionId(HEADER_SESSION_ID);
        QObject::connect(&component, &Component::deliverReply, &above, &Component::receiveReply);
        QObject::connect(&component, &Component::deliverEvent, &above, &Component::receiveEvent);
        QObject::connect(&component, &Component::deliverRequest, &above, &Component::receiveRequest);
    }
    testsupport::TemporarySettings settings;
    FakeServer server;
    std::vector<std::string> log;
    bustest::RecordingComponent above { "above", log };
    ServerComponent component { nullptr };
};

TEST_F(ServerComponentTest, PassesEachExchangeUpAsExactlyOneReplyUnderTheRequestsCodes)
{
    const struct
    {
        const char* name;
        FakeFault fault;
        FakeReply answer;
        std::string expected;
    } cases[] = {
        { "success", FakeFault {}, { 0, 0, "reply" }, "above reply 41 -35 request 0 0 reply" },
        { "header codes of 1 read as 0", FakeFault {}, { 1, 1, "reply" }, "above reply 41 -35 request 0 0 reply" },
        { "server error codes", FakeFault {}, { 63, 5, "reply" }, "above reply 41 -35 request 63 5 reply" },
        { "closed before answering", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "closed inside the header", FakeFault::closeInsideHeader(79), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "closed inside a part after the header", FakeFault::closeInsidePart(1), { 63, 5, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "a reply that does not open", FakeFault::of(FakeFault::Kind::WrongTag), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        log.clear();
        server.setFault(item.fault);
        server.handle(41, -35, [&](const FakeRequest&) { return item.answer; });
        component.receiveRequest(41, -35, "request");
        EXPECT_THAT(log, ElementsAre(item.expected));
    }
}

TEST_F(ServerComponentTest, AnswersWithAFailedExchangeWhenTheServerIsDown)
{
    MessageDispatcher::setServerPort(FakeServer().port()); // a port nobody listens on any more
    component.receiveRequest(44, 1, "request");
    EXPECT_THAT(log, ElementsAre("above reply 44 1 request -1 1 "));
}

TEST_F(ServerComponentTest, ExchangesExactlyTheServerOperationsOfTheBus)
{
    std::set<common::Opcode> answered;
    for (const auto& [first, last] : std::initializer_list<std::pair<int, int>> {
             { 4, 10 }, { 13, 18 }, { 20, 25 }, { 28, 33 }, { 39, 41 }, { 43, 46 }, { 49, 60 }, { 64, 68 } }) {
        for (int major = first; major <= last; ++major) {
            answered.insert(major);
        }
    }
    server.setDefaultHandler(FakeServer::echo());
    for (common::Opcode major = -60; major <= 80; ++major) {
        SCOPED_TRACE(major);
        log.clear();
        server.clearRequests();
        // A payload that every record parses, so that the message update is sent too.
        component.receiveRequest(major, -9, "");
        if (answered.count(major) != 0) {
            ASSERT_EQ(server.requestCount(), 1u);
            EXPECT_EQ(server.requests().front().header.majorOpcode, major);
            EXPECT_EQ(server.requests().front().header.minorOpcode, -9);
            EXPECT_EQ(log.size(), 1u);
        } else {
            EXPECT_EQ(server.requestCount(), 0u);
            EXPECT_THAT(log, IsEmpty());
        }
    }
}

TEST_F(ServerComponentTest, StampsAMessageUpdateWithTheCurrentUtcTimeAndEchoesTheStampedRequest)
{
    const testsupport::PinnedClock clock("2026-12-12 18:42:07.250000");
    brv::data::UpdateMessageRequest update;
    update.mutable_message()->set_message_id(9);
    update.mutable_message()->set_message_subject("Subject");
    update.mutable_message()->set_message_modification_date("2001-01-01 00:00:00");
    std::string sent;
    ASSERT_TRUE(update.SerializeToString(&sent));
    server.handle(65, -4, FakeServer::echo());

    std::vector<std::string> echoed;
    QObject::connect(&component, &Component::deliverReply,
        [&](common::Opcode, common::Opcode, const std::string& request) { echoed.push_back(request); });
    component.receiveRequest(65, -4, sent);

    ASSERT_EQ(server.requestCount(), 1u);
    brv::data::UpdateMessageRequest received;
    ASSERT_TRUE(received.ParseFromString(server.requests().front().payload));
    EXPECT_EQ(received.message().message_modification_date(), "2026-12-12 18:42:07.250000");
    EXPECT_EQ(received.message().message_id(), 9);
    EXPECT_EQ(received.message().message_subject(), "Subject");
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(echoed.front(), server.requests().front().payload);
}

TEST_F(ServerComponentTest, StampsAMessageUpdateWithoutAMessage)
{
    const testsupport::PinnedClock clock("2026-12-12 18:42:07");
    server.handle(65, 1, FakeServer::echo());
    component.receiveRequest(65, 1, "");
    ASSERT_EQ(server.requestCount(), 1u);
    brv::data::UpdateMessageRequest received;
    ASSERT_TRUE(received.ParseFromString(server.requests().front().payload));
    EXPECT_EQ(received.message().message_modification_date(), "2026-12-12 18:42:07");
}

TEST_F(ServerComponentTest, AnswersAMessageUpdateThatDoesNotParseWithoutSendingIt)
{
    server.handle(65, 1, FakeServer::echo());
    const std::string garbage("\xff\xff\xff", 3);
    component.receiveRequest(65, 1, garbage);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_THAT(log, ElementsAre("above reply 65 1 " + garbage + " -1 1 "));
}

} // namespace
