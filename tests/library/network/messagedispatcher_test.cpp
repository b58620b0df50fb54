#include "library/network/messagedispatcher.h"

#include "library/security/cryptographer.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/fakeserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

namespace {

constexpr int NULL_SESSION = std::numeric_limits<int>::min();
constexpr int OPCODE = 41;
constexpr int MINOR_OPCODE = -35;
constexpr std::size_t MIN_SIZE_NEVER_SEALED_TO_ITSELF = 4;

// Every exchange starts before logon (null session, all-zero key) against a fake server on loopback.
class ExchangeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        MessageDispatcher::setSessionId(NULL_SESSION);
    }
    void TearDown() override { CryptographerSingleton::instance()->clear(); }

    FakeServer server;
};

// A port on loopback that refuses connections: bound, but nobody listens on it.
class RefusingPort
{
public:
    RefusingPort()
        : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(m_socket); }
    int port() const { return m_port; }

private:
    int m_socket;
    int m_port = 0;
};

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    }
    return value;
}

} // namespace

TEST_F(ExchangeTest, BeforeAnExchangeTheCodesAreOneOneAndTheReplyEmpty)
{
    const std::string request = "x";
    MessageDispatcher dispatcher(OPCODE, MINOR_OPCODE, request);
    EXPECT_EQ(dispatcher.getMajorErcode(), 1);
    EXPECT_EQ(dispatcher.getMinorErcode(), 1);
    EXPECT_FALSE(dispatcher.noEr());
    EXPECT_EQ(dispatcher.getReply(), "");
}

TEST_F(ExchangeTest, RequestGoesOutAsHeaderIvecTagAndSealedPayload)
{
    server.handle(OPCODE, MINOR_OPCODE, FakeServer::echo());
    server.setSessionId(0x12345678);
    MessageDispatcher::setSessionId(0x12345678);
    struct Case
    {
        const char* name;
        std::string payload;
    };
    const Case cases[] = { { "empty", "" }, { "one byte", "a" },
        { "binary with zero bytes", std::string("\0\1\2\0", 4) }, { "64 KiB", std::string(64 * 1024, 'q') } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        MessageDispatcher dispatcher(OPCODE, MINOR_OPCODE, c.payload);
        ASSERT_TRUE(dispatcher.dispatch());
        EXPECT_EQ(dispatcher.getReply(), c.payload);

        ASSERT_EQ(server.requestCount(), 1u);
        const FakeRequest request = server.requests().front();
        const std::string& wire = request.wire;
        ASSERT_EQ(wire.size(), 80 + 16 + 16 + c.payload.size());
        EXPECT_EQ(wire.substr(0, 4), std::string("\1\0\0\0", 4));
        EXPECT_EQ(LittleEndianAt(wire, 4), 0x12345678u) << "the session id follows the byte order";
        EXPECT_EQ(LittleEndianAt(wire, 8), 0u) << "message id";
        EXPECT_EQ(LittleEndianAt(wire, 12), 1u) << "major protocol";
        EXPECT_EQ(LittleEndianAt(wire, 16), 0u) << "minor protocol";
        EXPECT_EQ(std::int32_t(LittleEndianAt(wire, 20)), OPCODE);
        EXPECT_EQ(std::int32_t(LittleEndianAt(wire, 24)), MINOR_OPCODE);
        EXPECT_EQ(LittleEndianAt(wire, 28), 1u) << "major error code";
        EXPECT_EQ(LittleEndianAt(wire, 32), 1u) << "minor error code";
        EXPECT_EQ(LittleEndianAt(wire, 60), 0u) << "hmac length";
        EXPECT_EQ(LittleEndianAt(wire, 64), 16u) << "ivec length";
        EXPECT_EQ(LittleEndianAt(wire, 68), 16u) << "atag length";
        EXPECT_EQ(LittleEndianAt(wire, 72), c.payload.size()) << "code length";
        EXPECT_EQ(LittleEndianAt(wire, 76), 0u) << "body length";
        EXPECT_TRUE(request.body.empty());
        EXPECT_TRUE(request.opened);
        EXPECT_EQ(request.payload, c.payload);
        // The opened payload shows that it travelled sealed; a sealed single byte equals its plain byte for one
        // nonce in 256, so only longer payloads are also compared with what went out.
        if (c.payload.size() >= MIN_SIZE_NEVER_SEALED_TO_ITSELF) {
            EXPECT_NE(request.code, c.payload) << "the payload travels sealed";
        }
    }
}

TEST_F(ExchangeTest, RequestsAndRepliesAreSealedUnderTheSessionKeyOnceItIsSet)
{
    server.handle(OPCODE, MINOR_OPCODE, FakeServer::echo());
    FakeServer::Key key;
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<unsigned char>(0xA0 + i);
    }
    std::memcpy(CryptographerSingleton::instance()->getEkey(), key.data(), key.size());
    const std::string payload = "sealed under the session key";

    // The server still on the all-zero key cannot open the request and does not answer.
    MessageDispatcher refused(OPCODE, MINOR_OPCODE, payload);
    EXPECT_FALSE(refused.dispatch());
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(server.requests().front().opened);

    server.setKey(key);
    MessageDispatcher accepted(OPCODE, MINOR_OPCODE, payload);
    ASSERT_TRUE(accepted.dispatch());
    EXPECT_EQ(accepted.getReply(), payload);
}

TEST_F(ExchangeTest, ReplyErrorCodeOneReadsAsZeroMajorAndMinorApart)
{
    struct Case
    {
        std::int32_t major;
        std::int32_t minor;
        int expectedMajor;
        int expectedMinor;
        bool noEr;
    };
    const Case cases[] = { { 1, 1, 0, 0, true }, { 1, 5, 0, 5, false }, { 2, 1, 2, 0, false }, { 1, 2, 0, 2, false },
        { 0, 0, 0, 0, true }, { -1, -7, -1, -7, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reply header (" << c.major << ", " << c.minor << ")");
        server.handle(OPCODE, 1, [&](const FakeRequest&) { return FakeReply { c.major, c.minor, "payload" }; });
        const std::string request = "request";
        MessageDispatcher dispatcher(OPCODE, 1, request);
        ASSERT_TRUE(dispatcher.dispatch());
        EXPECT_EQ(dispatcher.getMajorErcode(), c.expectedMajor);
        EXPECT_EQ(dispatcher.getMinorErcode(), c.expectedMinor);
        EXPECT_EQ(dispatcher.noEr(), c.noEr);
        EXPECT_EQ(dispatcher.getReply(), "payload");
    }
}

TEST_F(ExchangeTest, EverySuccessfulReplyGivesItsSessionId)
{
    server.handle(OPCODE, 1, FakeServer::echo());
    const std::string request = "r";
    for (const std::int32_t session : { 4711, 0x01020304, NULL_SESSION, 12 }) {
        SCOPED_TRACE(session);
        server.setSessionId(session);
        MessageDispatcher dispatcher(OPCODE, 1, request);
        ASSERT_TRUE(dispatcher.dispatch());
        EXPECT_EQ(MessageDispatcher::getSessionId(), session);
    }
    // The next request carries the adopted session id.
    server.clearRequests();
    MessageDispatcher next(OPCODE, 1, request);
    ASSERT_TRUE(next.dispatch());
    EXPECT_EQ(server.requests().front().header.sessionId, 12);
}

TEST_F(ExchangeTest, EmptyReplyPayloadSucceedsAndStillGivesTheSessionId)
{
    server.handle(OPCODE, 1, [](const FakeRequest&) { return FakeReply { 1, 1, "" }; });
    server.setSessionId(31);
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getReply(), "");
    EXPECT_TRUE(dispatcher.noEr());
    EXPECT_EQ(MessageDispatcher::getSessionId(), 31);
}

TEST_F(ExchangeTest, BigEndianReplyHeaderIsReadByteSwapped)
{
    server.handle(OPCODE, MINOR_OPCODE, [](const FakeRequest&) { return FakeReply { 1, 0x0A0B0C0D, "big" }; });
    server.setSessionId(0x01020304);
    server.setFault(FakeFault::of(FakeFault::Kind::BigEndianHeader));
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, MINOR_OPCODE, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getMajorErcode(), 0);
    EXPECT_EQ(dispatcher.getMinorErcode(), 0x0A0B0C0D);
    EXPECT_EQ(dispatcher.getReply(), "big");
    EXPECT_EQ(MessageDispatcher::getSessionId(), 0x01020304);
}

// Wherever the exchange stops, dispatch is false, the codes are (1, 1), the reply is empty and the session id
// stays, even when the reply header that arrived carried other codes and another session id.
TEST_F(ExchangeTest, FailedExchangeReadsOneOneWithNoReplyAndKeepsTheSessionId)
{
    constexpr int KEPT_SESSION = 4242;
    RefusingPort refusing;
    const std::string HEADER_SHORT = "Message::receiveHeader(): headerCount != m_HeaderLength";
    struct Case
    {
        const char* name;
        FakeFault fault = {};
        std::string logged = {}; // a line the envelope writes to the ACE log
        ACE_Log_Priority priority = LM_NOTICE;
        std::string payload = "request";
        int port = 0; // 0: the fake server's
        std::string host = "127.0.0.1";
    };
    constexpr std::uint32_t OVER_BOUND = 256u * 1024u * 1024u + 1u;
    const Case cases[] = {
        { .name = "refused connection", .port = refusing.port() },
        { .name = "empty server name", .host = "" },
        { .name = "server closes before reading (sending fails)",
            .fault = FakeFault::of(FakeFault::Kind::CloseOnAccept),
            .logged = "Message::send()",
            .priority = LM_ERROR,
            .payload = std::string(32 * 1024 * 1024, 's') },
        { .name = "server closes without answering",
            .fault = FakeFault::of(FakeFault::Kind::CloseBeforeAnswer),
            .logged = HEADER_SHORT },
        { .name = "close after 79 header bytes", .fault = FakeFault::closeInsideHeader(79), .logged = HEADER_SHORT },
        { .name = "reply cut short inside the code part", .fault = FakeFault::closeInsidePart(1) },
        { .name = "reply cut short inside the tag", .fault = FakeFault::closeInsidePart(7 + 16) },
        { .name = "reply announcing 0xFFFFFFF0 code bytes",
            .fault = FakeFault::announce(FakeFault::Length::Code, 0xFFFFFFF0u),
            .logged = "Message::receiveCode(): announced length 4294967280 is over the bound" },
        { .name = "reply announcing a code part over the bound",
            .fault = FakeFault::announce(FakeFault::Length::Code, OVER_BOUND),
            .logged = "Message::receiveCode(): announced length 268435457 is over the bound" },
        { .name = "reply announcing a body part over the bound",
            .fault = FakeFault::announce(FakeFault::Length::Body, OVER_BOUND),
            .logged = "Message::receiveBody(): announced length 268435457 is over the bound" },
        { .name = "reply announcing a long hmac",
            .fault = FakeFault::announce(FakeFault::Length::Hmac, 4097u),
            .logged = "Message::receiveHmac(): announced length 4097 is over the bound" },
        { .name = "reply announcing 17 ivec bytes",
            .fault = FakeFault::announce(FakeFault::Length::Ivec, 17u),
            .logged = "Message::receiveIvec(): announced length 17 is not 16" },
        { .name = "reply announcing 15 tag bytes",
            .fault = FakeFault::announce(FakeFault::Length::Atag, 15u),
            .logged = "Message::receiveAtag(): announced length 15 is not 16" },
        { .name = "reply announcing no tag bytes",
            .fault = FakeFault::announce(FakeFault::Length::Atag, 0u),
            .logged = "Message::receiveAtag(): announced length 0 is not 16" },
        { .name = "reply with a body part", .fault = FakeFault::of(FakeFault::Kind::NonEmptyBody) },
        { .name = "reply with a wrong tag", .fault = FakeFault::of(FakeFault::Kind::WrongTag) },
        { .name = "reply sealed under another key", .fault = FakeFault::of(FakeFault::Kind::WrongKey) },
    };
    // The reply header, when one arrives, says (2, 3) and another session.
    server.handle(OPCODE, 1, [](const FakeRequest& request) {
        return FakeReply { 2, 3, "reply to " + request.payload };
    });
    server.setSessionId(999);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setFault(c.fault);
        MessageDispatcher::setServerName(c.host);
        MessageDispatcher::setServerPort(c.port != 0 ? c.port : server.port());
        MessageDispatcher::setSessionId(KEPT_SESSION);
        testsupport::AceLogCapture log;

        MessageDispatcher dispatcher(OPCODE, 1, c.payload);
        EXPECT_FALSE(dispatcher.dispatch());
        EXPECT_EQ(dispatcher.getMajorErcode(), 1);
        EXPECT_EQ(dispatcher.getMinorErcode(), 1);
        EXPECT_FALSE(dispatcher.noEr());
        EXPECT_EQ(dispatcher.getReply(), "");
        EXPECT_EQ(MessageDispatcher::getSessionId(), KEPT_SESSION);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.priority, c.logged));
        }
    }
}

TEST_F(ExchangeTest, EmptyServerNameNeverConnects)
{
    MessageDispatcher::setServerName("");
    EXPECT_EQ(MessageDispatcher::getServerName(), "");
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    EXPECT_FALSE(dispatcher.dispatch());
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(ExchangeTest, HostNameResolvesForEitherAddressFamily)
{
    // localhost may resolve to ::1 first; the fake server listens on 127.0.0.1 only.
    server.handle(OPCODE, 1, FakeServer::echo());
    MessageDispatcher::setServerName("localhost");
    const std::string request = "by name";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getReply(), request);
}

TEST(MessageDispatcher, ServerPortOutsideTheAcceptedRangeKeepsTheStoredPort)
{
    struct Case
    {
        int port;
        int stored;
    };
    MessageDispatcher::setServerPort(5000);
    const Case cases[] = { { 1023, 5000 }, { 65536, 5000 }, { 0, 5000 }, { -1, 5000 }, { 1024, 1024 }, { 65535, 65535 },
        { 70000, 65535 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        MessageDispatcher::setServerPort(c.port);
        EXPECT_EQ(MessageDispatcher::getServerPort(), c.stored);
    }
}

TEST(MessageDispatcher, KeepsTheSessionCreationDateAndServerName)
{
    MessageDispatcher::setSessionCreationDate("2025-01-02 03:04:05");
    EXPECT_EQ(MessageDispatcher::getSessionCreationDate(), "2025-01-02 03:04:05");
    MessageDispatcher::setServerName("server.example");
    EXPECT_EQ(MessageDispatcher::getServerName(), "server.example");
}
