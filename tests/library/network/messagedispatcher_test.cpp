/*
 * Runs MessageDispatcher exchanges end to end against a FakeServer on loopback. Each test sets the
 * dispatcher's process-wide settings: server name and port, session id, the key in the
 * cryptographer singleton and the stall time-out. It then has the server answer or misbehave,
 * calls dispatch() on the test's own thread and checks the reply, the error codes, the session id
 * and the ACE log. Raw sockets stand in for servers that refuse, never accept or never answer.
 * Reading a thread's state from /proc lets a test cancel or signal only once the dispatching
 * thread sleeps in its wait.
 */
#include "library/network/messagedispatcher.h"

#include "library/network/messagechannel.h"
#include "library/security/cryptographer.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/fakeserver.h"
#include "tests/support/threadwaiter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

namespace {

// The smallest int serves as the null session: SetUp sets it, and the session tests send and
// expect it as a real header value.
constexpr int NULL_SESSION = std::numeric_limits<int>::min();
// A session that the client is in.
constexpr int SESSION = 4711;
using Rule = MessageDispatcher::SessionRule;
// The same pair appears in the warning checked by the opcode test, "(41, -35)", so the log text
// depends on these two values.
constexpr int OPCODE = 41;
// A negative minor opcode checks that the header keeps the sign: the wire test reads it back
// through an int32_t cast.
constexpr int MINOR_OPCODE = -35;
// With this threshold, the empty and one-byte cases skip the sealed-differs check, while the
// 4-byte binary case and the 64 KiB case are compared with what went out.
constexpr std::size_t MIN_SIZE_NEVER_SEALED_TO_ITSELF = 4;

// Every exchange starts before logon (null session, all-zero key) against a fake server on loopback.
class ExchangeTest : public testing::Test
{
protected:
    // The dispatcher's server, port and session and the cryptographer's key are static, so a
    // previous test's values would leak in without this reset. Clearing the cryptographer puts the
    // client back on the key the fake server starts with.
    void SetUp() override
    {
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        MessageDispatcher::setSessionId(NULL_SESSION);
    }
    // Clears the key again and restores the default stall time-out, which some tests shorten, so
    // later tests, including those without this fixture, see the defaults.
    void TearDown() override
    {
        CryptographerSingleton::instance()->clear();
        MessageChannel::setStallTimeout(MessageChannel::STALL_TIMEOUT);
    }

    // Constructed fresh for each test; its port() is what SetUp hands to the dispatcher.
    FakeServer server;
};

// A short stall time-out, so that a stalled exchange ends within a test.
constexpr std::chrono::milliseconds SHORT_STALL_TIMEOUT(200);
// Far beyond the short time-out, yet far below both the default time-out and the two minutes after which the
// system itself gives up a connect that gets no answer: an exchange that outlasts it was not ended by the time-out.
constexpr std::chrono::seconds STALL_ENDED_WITHIN(20);

// A listener on loopback that never accepts: the system completes connections into its queue, where nothing
// reads them. With its queue full, the system drops the next handshake and a connect gets no answer at all.
class SilentListener
{
public:
    // Open leaves room in the accept queue, so a connect completes and then nothing reads. Full
    // makes the next connect go unanswered.
    enum class Queue
    {
        Open,
        Full
    };

    // Binds to port 0 on loopback and then asks getsockname for the port the system chose. In Full
    // mode the backlog is 0, and m_queued's own connect takes the one slot, so the connect under
    // test finds the queue full.
    explicit SilentListener(Queue queue)
        : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        , m_queued(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, queue == Queue::Full ? 0 : OPEN_BACKLOG);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        if (queue == Queue::Full) {
            ::connect(m_queued, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    // Closes the queued client before the listener. m_queued is created in Open mode too, and
    // there it is closed without ever having connected.
    ~SilentListener()
    {
        ::close(m_queued);
        ::close(m_listener);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return m_port; }

private:
    // Room for a few completed connections, so the test's connect in Open mode is not dropped.
    static constexpr int OPEN_BACKLOG = 8;
    // Kept open for the object's lifetime so the port stays bound and listening.
    int m_listener;
    // The connection that fills the queue in Full mode; unused in Open mode.
    int m_queued;
    int m_port = 0;
};

// Counts the signals that arrive while it is installed, without SA_RESTART, so that a blocked call returns EINTR.
class InterruptingSignal
{
public:
    static constexpr int SIGNAL = SIGUSR1;

    // Resets the shared counter, because the counter is static and a previous instance may have
    // left a count. The previous action is saved so the destructor can restore it.
    InterruptingSignal()
    {
        m_count = 0;
        struct sigaction action
        {
        };
        // A lambda with no captures converts to the plain function pointer that sa_handler needs,
        // which is why the counter is static rather than a member.
        action.sa_handler = [](int) { ++m_count; };
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a system call that the signal interrupts returns EINTR instead of
        // resuming, which is the case the signal test needs.
        action.sa_flags = 0;
        ::sigaction(SIGNAL, &action, &m_previous);
    }
    // Puts back whatever handler was installed before, so the signal's handling outlives no test.
    ~InterruptingSignal() { ::sigaction(SIGNAL, &m_previous, nullptr); }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;

    static int count() { return m_count; }

private:
    // Atomic because the handler increments it on the client thread while the server's thread
    // polls count().
    static inline std::atomic<int> m_count = 0;
    struct sigaction m_previous
    {
    };
};

// The scheduling state of one thread of this process ('S': asleep in a blocking call), or 0 when unreadable.
char ThreadState(pid_t thread)
{
    // The stat file of one thread of this process. When it cannot be opened, the string read below
    // is empty.
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The thread name sits in parentheses and may itself contain ')' or spaces, so the last ')'
    // marks its end. In "1234 (worker) S 1 ...", the state is two characters after that ')'.
    const auto nameEnd = line.rfind(')');
    // Returns 0 for an empty or truncated line instead of reading past the end.
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() ? line[nameEnd + 2] : 0;
}

// Waits, with a deadline, until the condition holds.
bool WaitUntil(const std::function<bool()>& condition)
{
    // A fixed ten-second deadline, polled every millisecond. A condition that already holds
    // returns true without sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        // Checked only after a failed condition, so a condition that turns true just at the
        // deadline still counts.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A port on loopback that refuses connections: bound, but nobody listens on it.
class RefusingPort
{
public:
    // Bound to a system-chosen loopback port but never listening, so a connect to that port is
    // refused rather than left unanswered. Keeping the socket open holds the port for the object's
    // lifetime.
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

// Assembles four bytes from the highest offset down, so bytes 78 56 34 12 give 0x12345678. at()
// throws if the wire is shorter than offset + 4.
std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    }
    return value;
}

} // namespace

// Before dispatch() the dispatcher reports (1, 1), noEr() false and an empty reply. These are the
// same values a failed exchange leaves behind.
TEST_F(ExchangeTest, BeforeAnExchangeTheCodesAreOneOneAndTheReplyEmpty)
{
    const std::string request = "x";
    MessageDispatcher dispatcher(OPCODE, MINOR_OPCODE, request);
    EXPECT_EQ(dispatcher.getMajorErcode(), 1);
    EXPECT_EQ(dispatcher.getMinorErcode(), 1);
    EXPECT_FALSE(dispatcher.noEr());
    EXPECT_EQ(dispatcher.getReply(), "");
}

// Decodes the request as the fake server received it: an 80-byte header, 16 bytes of ivec, a
// 16-byte tag and the sealed payload.
TEST_F(ExchangeTest, RequestGoesOutAsHeaderIvecTagAndSealedPayload)
{
    server.handle(OPCODE, MINOR_OPCODE, FakeServer::echo());
    // Client and server use the same session id, so the reply names the request's session and is
    // accepted.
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
        // Empties the server's record, so front() below is this case's request only.
        server.clearRequests();
        MessageDispatcher dispatcher(OPCODE, MINOR_OPCODE, c.payload);
        ASSERT_TRUE(dispatcher.dispatch());
        EXPECT_EQ(dispatcher.getReply(), c.payload);

        ASSERT_EQ(server.requestCount(), 1u);
        const FakeRequest request = server.requests().front();
        const std::string& wire = request.wire;
        // For the one-byte case: 80 + 16 + 16 + 1 = 113 bytes on the wire; for the 64 KiB case,
        // 112 + 65536.
        ASSERT_EQ(wire.size(), 80 + 16 + 16 + c.payload.size());
        EXPECT_EQ(wire.substr(0, 4), std::string("\1\0\0\0", 4));
        // The id goes out little-endian, so bytes 78 56 34 12 follow the first four header bytes.
        EXPECT_EQ(LittleEndianAt(wire, 4), 0x12345678u) << "the session id follows the byte order";
        EXPECT_EQ(LittleEndianAt(wire, 8), 0u) << "message id";
        EXPECT_EQ(LittleEndianAt(wire, 12), 1u) << "major protocol";
        EXPECT_EQ(LittleEndianAt(wire, 16), 0u) << "minor protocol";
        EXPECT_EQ(std::int32_t(LittleEndianAt(wire, 20)), OPCODE);
        EXPECT_EQ(std::int32_t(LittleEndianAt(wire, 24)), MINOR_OPCODE);
        // An outgoing request carries the same (1, 1) codes that a dispatcher reports before any
        // exchange.
        EXPECT_EQ(LittleEndianAt(wire, 28), 1u) << "major error code";
        EXPECT_EQ(LittleEndianAt(wire, 32), 1u) << "minor error code";
        EXPECT_EQ(LittleEndianAt(wire, 60), 0u) << "hmac length";
        EXPECT_EQ(LittleEndianAt(wire, 64), 16u) << "ivec length";
        EXPECT_EQ(LittleEndianAt(wire, 68), 16u) << "atag length";
        // The code length equals the plain payload length, so sealing adds no bytes to the code
        // part; the ivec and the tag travel separately.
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
    // A key of bytes 0xA0, 0xA1, … that differs from the server's starting key.
    FakeServer::Key key;
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<unsigned char>(0xA0 + i);
    }
    // Writes straight into the singleton's key buffer. The dispatches below then seal with this
    // key, which shows the dispatcher takes its key from the singleton at exchange time.
    std::memcpy(CryptographerSingleton::instance()->getEkey(), key.data(), key.size());
    const std::string payload = "sealed under the session key";

    // The server still on the all-zero key cannot open the request and does not answer.
    MessageDispatcher refused(OPCODE, MINOR_OPCODE, payload);
    EXPECT_FALSE(refused.dispatch());
    // The request did reach the server: the exchange failed because the server could not open it,
    // not because it was never sent.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(server.requests().front().opened);

    // With both sides on the same key, the same payload now goes through and the echo comes back.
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
    // Case by case, (1, 1) reads as (0, 0) with noEr() true; (1, 5) reads as (0, 5); (2, 1) reads
    // as (2, 0); (0, 0) stays (0, 0) and also counts as no error; (-1, -7) passes through
    // unchanged. Each field is mapped on its own.
    const Case cases[] = { { 1, 1, 0, 0, true }, { 1, 5, 0, 5, false }, { 2, 1, 2, 0, false }, { 1, 2, 0, 2, false },
        { 0, 0, 0, 0, true }, { -1, -7, -1, -7, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reply header (" << c.major << ", " << c.minor << ")");
        // Replaces the handler for each case. Capturing c by reference works because dispatch()
        // returns before the loop moves on.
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

// The reply header's session id lies outside the sealed part: only a reply that starts or ends the session may
// name another one than its request.
TEST_F(ExchangeTest, AReplyMovesTheSessionOnlyWhenItStartsOrEndsIt)
{
    const struct
    {
        const char* name;
        Rule rule;
        int requestSession;
        int replySession;
        FakeFault fault;
        bool accepted;
    } cases[] = {
        { "the request's session", Rule::Same, SESSION, SESSION, {}, true },
        { "another session", Rule::Same, SESSION, SESSION + 1, {}, false },
        { "one bit flipped on the way", Rule::Same, SESSION, SESSION, FakeFault::of(FakeFault::Kind::FlipSessionIdBit),
            false },
        { "the null session inside a session", Rule::Same, SESSION, NULL_SESSION, {}, false },
        { "a session before there is one", Rule::Same, NULL_SESSION, 12, {}, false },
        { "the log-on's new session", Rule::Starts, NULL_SESSION, 12, {}, true },
        { "a new session from the second log-on step", Rule::Starts, SESSION, SESSION + 1, {}, true },
        { "the end of the session under the null session", Rule::Ends, SESSION, NULL_SESSION, {}, true },
        { "the end of the session under its own id", Rule::Ends, SESSION, SESSION, {}, true },
        { "the end of the session under another one", Rule::Ends, SESSION, 99, {}, false },
    };
    server.handle(OPCODE, 1, [](const FakeRequest&) { return FakeReply { 0, 0, "reply" }; });
    const std::string request = "r";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client's global session before each case. The next line makes the server put its own
        // choice into the reply header.
        MessageDispatcher::setSessionId(c.requestSession);
        server.setSessionId(c.replySession);
        server.setFault(c.fault);
        server.clearRequests();
        MessageDispatcher dispatcher(OPCODE, 1, request);
        // The rule decides which reply session ids are acceptable. In the cases above, Same
        // accepts only the request's id, Starts accepts a new one, and Ends accepts the null
        // session or the request's own id.
        dispatcher.setSessionRule(c.rule);

        EXPECT_EQ(dispatcher.dispatch(), c.accepted);
        ASSERT_EQ(server.requestCount(), 1u);
        // Whatever the reply says, the request always goes out under the client's session at the
        // time of dispatch.
        EXPECT_EQ(server.requests().front().header.sessionId, c.requestSession);
        if (c.accepted) {
            EXPECT_TRUE(dispatcher.noEr());
            EXPECT_EQ(dispatcher.getReply(), "reply");
            EXPECT_EQ(dispatcher.getReplySessionId(), c.replySession);
            // An accepted Starts reply leaves the global session at the request's value until
            // takeUpSession(). With Ends, the null-session reply is already the global session
            // right after dispatch(), with no take-up call.
            if (c.rule == Rule::Starts) {
                // The caller, which may still refuse the session, takes it up.
                EXPECT_EQ(MessageDispatcher::getSessionId(), c.requestSession);
                dispatcher.takeUpSession();
            }
            EXPECT_EQ(MessageDispatcher::getSessionId(), c.replySession);
        } else {
            EXPECT_EQ(dispatcher.getMajorErcode(), 1);
            EXPECT_EQ(dispatcher.getMinorErcode(), 1);
            EXPECT_EQ(dispatcher.getReply(), "");
            // A refused reply reports no reply session at all, not the id its header carried.
            EXPECT_FALSE(dispatcher.getReplySessionId());
            // takeUpSession() after a refused reply changes nothing: the session stays the
            // request's.
            dispatcher.takeUpSession();
            EXPECT_EQ(MessageDispatcher::getSessionId(), c.requestSession);
        }
    }
}

// The reply header's opcodes lie outside the sealed part too: a reply under other opcodes answers no request of
// this client, whatever session it names.
TEST_F(ExchangeTest, AReplyUnderOtherOpcodesThanItsRequestsIsAFailedExchange)
{
    const struct
    {
        const char* name;
        FakeFault fault;
        Rule rule;
        int replySession;
        bool accepted;
    } cases[] = {
        { "the request's opcodes", {}, Rule::Same, SESSION, true },
        { "another major opcode", FakeFault::of(FakeFault::Kind::OtherMajorOpcode), Rule::Same, SESSION, false },
        { "another minor opcode", FakeFault::of(FakeFault::Kind::OtherMinorOpcode), Rule::Same, SESSION, false },
        { "another major opcode on a reply that starts a session", FakeFault::of(FakeFault::Kind::OtherMajorOpcode),
            Rule::Starts, 12, false },
        { "another minor opcode on the end of the session", FakeFault::of(FakeFault::Kind::OtherMinorOpcode),
            Rule::Ends, NULL_SESSION, false },
    };
    server.handle(OPCODE, MINOR_OPCODE, [](const FakeRequest&) { return FakeReply { 0, 0, "reply" }; });
    const std::string request = "r";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts inside SESSION. The Starts and Ends cases would move the session if
        // their opcodes matched.
        MessageDispatcher::setSessionId(SESSION);
        server.setSessionId(c.replySession);
        server.setFault(c.fault);
        // A capture for each case, created before the dispatcher so it sees that dispatch's
        // warning.
        testsupport::AceLogCapture log;
        MessageDispatcher dispatcher(OPCODE, MINOR_OPCODE, request);
        dispatcher.setSessionRule(c.rule);

        EXPECT_EQ(dispatcher.dispatch(), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(dispatcher.noEr());
            EXPECT_EQ(dispatcher.getReply(), "reply");
        } else {
            EXPECT_EQ(dispatcher.getMajorErcode(), 1);
            EXPECT_EQ(dispatcher.getMinorErcode(), 1);
            EXPECT_EQ(dispatcher.getReply(), "");
            dispatcher.takeUpSession();
            EXPECT_EQ(MessageDispatcher::getSessionId(), SESSION);
            // The warning names the request's opcodes, which print as (41, -35) from OPCODE and
            // MINOR_OPCODE.
            EXPECT_TRUE(log.contains(LM_WARNING, "MessageDispatcher: the reply to (41, -35) comes under"));
        }
    }
}

TEST_F(ExchangeTest, EmptyReplyPayloadSucceedsAndStillGivesTheSessionId)
{
    // Reply codes (1, 1) read as no error, as in the error-code cases, and the payload is empty.
    server.handle(OPCODE, 1, [](const FakeRequest&) { return FakeReply { 1, 1, "" }; });
    server.setSessionId(31);
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    // Starts, so the reply's session 31 is accepted even though the client is still on the null
    // session.
    dispatcher.setSessionRule(MessageDispatcher::SessionRule::Starts);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getReply(), "");
    EXPECT_TRUE(dispatcher.noEr());
    // An empty payload still lets the new session be taken up.
    dispatcher.takeUpSession();
    EXPECT_EQ(MessageDispatcher::getSessionId(), 31);
}

TEST_F(ExchangeTest, BigEndianReplyHeaderIsReadByteSwapped)
{
    // By the error-code rule, major 1 reads as 0; the minor value passes through, so it must come
    // out unchanged after the header is read byte-swapped.
    server.handle(OPCODE, MINOR_OPCODE, [](const FakeRequest&) { return FakeReply { 1, 0x0A0B0C0D, "big" }; });
    // Both sides share the session id, so the swapped id has to read back as the same value for
    // the reply to pass the Same rule.
    server.setSessionId(0x01020304);
    MessageDispatcher::setSessionId(0x01020304);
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
    // The client's session before each case. It differs from the server's 999, so adopting the
    // reply's session would show.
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
    // 256 MiB + 1 = 268435457, the length that the two "over the bound" log lines print.
    constexpr std::uint32_t OVER_BOUND = 256u * 1024u * 1024u + 1u;
    // Cases fail at each stage: connect, send, the header, then each length field and the sealed
    // parts. Only cases that name a log line also check the log.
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
    // A reply that gets through the header names session 999 and codes (2, 3), none of which may
    // reach the dispatcher's results.
    server.setSessionId(999);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setFault(c.fault);
        // Host and port are set for each case, because the refused-connection and empty-name cases
        // point them away from the fake server.
        MessageDispatcher::setServerName(c.host);
        MessageDispatcher::setServerPort(c.port != 0 ? c.port : server.port());
        MessageDispatcher::setSessionId(KEPT_SESSION);
        // A capture for each case, so a log line from an earlier case cannot satisfy the check.
        testsupport::AceLogCapture log;

        MessageDispatcher dispatcher(OPCODE, 1, c.payload);
        EXPECT_FALSE(dispatcher.dispatch());
        EXPECT_EQ(dispatcher.getMajorErcode(), 1);
        EXPECT_EQ(dispatcher.getMinorErcode(), 1);
        EXPECT_FALSE(dispatcher.noEr());
        EXPECT_EQ(dispatcher.getReply(), "");
        EXPECT_EQ(MessageDispatcher::getSessionId(), KEPT_SESSION);
        // Cases with an empty logged line check only the outcome, not the log.
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.priority, c.logged));
        }
    }
}

TEST_F(ExchangeTest, EmptyServerNameNeverConnects)
{
    // The getter returns the empty name as stored, and dispatch() then fails without a connection
    // reaching the server.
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
    // Needs the resolver to try every address it returns. The test passes only if the name ends up
    // at 127.0.0.1.
    MessageDispatcher::setServerName("localhost");
    const std::string request = "by name";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getReply(), request);
}

// A server that stops answering ends the exchange within the stall time-out, exactly like a dropped connection; so
// does a cancel wherever the exchange waits, long before the time-out.
TEST_F(ExchangeTest, AStalledServerFailsTheExchangeLikeADroppedConnection)
{
    constexpr int KEPT_SESSION = 4242;
    // Accepts into its queue but never reads, so the 32 MiB request fills the buffers and sending
    // blocks.
    const SilentListener unread(SilentListener::Queue::Open);
    // Full queue: the connect itself gets no answer, so the exchange waits before any byte is
    // sent.
    const SilentListener full(SilentListener::Queue::Full);
    // More than the system buffers between the two ends of a loopback connection.
    const std::string longRequest(32 * 1024 * 1024, 'r');
    const struct
    {
        const char* name;
        FakeFault fault;
        int port; // 0: the fake server's
        std::string request;
        // The never-connected case expects no stall line, because it stalls before the exchange
        // has a connection whose progress is logged.
        bool logsTheStall;
    } cases[] = {
        { "accepts, reads the request and never answers", FakeFault::of(FakeFault::Kind::StallBeforeAnswer), 0,
            "anyone there?", true },
        { "never reads a long request", FakeFault(), unread.port(), longRequest, true },
        { "never completes the connection", FakeFault(), full.port(), "anyone there?", false },
    };
    enum class Ending
    {
        StallTimeout,
        WaitersCancel,
        DispatchersCancel, // MessageDispatcher::cancelWaiting, as the end on a signal calls it
    };
    const struct
    {
        const char* name;
        Ending ending;
    } endings[] = {
        { "the short stall time-out", Ending::StallTimeout },
        { "the waiter's cancel", Ending::WaitersCancel },
        { "the dispatcher's cancel", Ending::DispatchersCancel },
    };
    server.handle(OPCODE, 1, FakeServer::echo());
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        // Only the time-out ending gets the short time-out. The cancel endings keep the default,
        // so only the cancel can end them within STALL_ENDED_WITHIN.
        MessageChannel::setStallTimeout(
            e.ending == Ending::StallTimeout ? SHORT_STALL_TIMEOUT : MessageChannel::STALL_TIMEOUT);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            server.setFault(c.fault);
            MessageDispatcher::setServerPort(c.port != 0 ? c.port : server.port());
            MessageDispatcher::setSessionId(KEPT_SESSION);
            testsupport::AceLogCapture log;
            // Starts true for the time-out ending, which has no waiter to record isWaiting(); the
            // cancel endings overwrite it from their callback.
            bool waiting = e.ending == Ending::StallTimeout;
            std::optional<testsupport::ThreadWaiter> waiter;
            if (e.ending != Ending::StallTimeout) {
                // The callback records whether the dispatcher reports a wait. It cancels only once
                // the thread passed in is asleep, so the cancel lands inside the wait.
                waiter.emplace([&](pid_t worker, const std::function<void()>& cancel) {
                    waiting = MessageDispatcher::isWaiting();
                    // Asleep in its wait on the connection.
                    ASSERT_TRUE(WaitUntil([&] { return ThreadState(worker) == 'S'; }));
                    if (e.ending == Ending::DispatchersCancel) {
                        // The static cancel on the dispatcher, as opposed to the cancel handed to
                        // the callback.
                        MessageDispatcher::cancelWaiting();
                    } else {
                        cancel();
                    }
                });
            }
            MessageDispatcher dispatcher(OPCODE, 1, c.request);

            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(dispatcher.dispatch());
            // Under 20 s shows the exchange was ended by the time-out or by a cancel, not by the
            // system giving up on a connect.
            EXPECT_LT(std::chrono::steady_clock::now() - start, STALL_ENDED_WITHIN);
            EXPECT_TRUE(waiting);
            // The waiting flag is cleared again once dispatch() returns, on every path.
            EXPECT_FALSE(MessageDispatcher::isWaiting());
            EXPECT_EQ(dispatcher.getMajorErcode(), 1);
            EXPECT_EQ(dispatcher.getMinorErcode(), 1);
            EXPECT_EQ(dispatcher.getReply(), "");
            EXPECT_EQ(MessageDispatcher::getSessionId(), KEPT_SESSION);
            if (c.logsTheStall && e.ending == Ending::StallTimeout) {
                // The logged figure is SHORT_STALL_TIMEOUT's 200 ms.
                EXPECT_TRUE(log.contains(LM_NOTICE, "MessageChannel: no progress for 200 ms"));
            }
        }
    }
}

// The time-out bounds each wait for the next bytes, not the whole reply: a reply that arrives in pieces over
// longer than the time-out, each piece well within it, is read whole.
TEST_F(ExchangeTest, AReplyThatKeepsArrivingIsNeverCut)
{
    constexpr std::chrono::milliseconds TIMEOUT(2000);
    constexpr std::chrono::milliseconds PAUSE(250);
    constexpr std::size_t PIECES = 13; // twelve pauses: 3 s in all, each pause an eighth of the time-out
    const std::string payload(64, 'p');
    // 80 + 16 + 16 + 64 = 176 bytes in the whole reply.
    const std::size_t replyBytes = 80 + 16 + 16 + payload.size();
    server.handle(OPCODE, 1, FakeServer::echo());
    // Pieces of (176 + 12) / 13 = 14 bytes, so 12 full pieces and a last one of 8. The twelve
    // pauses of 250 ms add up to 3 s, beyond the 2 s time-out.
    server.setFault(FakeFault::inPieces((replyBytes + PIECES - 1) / PIECES, PAUSE));
    // No wait for the next piece comes near 2 s, so the reply is read whole.
    MessageChannel::setStallTimeout(TIMEOUT);

    MessageDispatcher dispatcher(OPCODE, 1, payload);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_TRUE(dispatcher.noEr());
    EXPECT_EQ(dispatcher.getReply(), payload);
}

// A signal whose handler does not ask for restarted calls interrupts the wait for the reply; the read goes on.
TEST_F(ExchangeTest, ASignalDuringTheReplyReadDoesNotFailTheExchange)
{
    constexpr int SIGNALS = 3;
    const InterruptingSignal signal;
    // The test thread is the one that runs dispatch(), so the server signals this thread.
    const pthread_t client = ::pthread_self();
    // The kernel thread id, needed to find this thread's stat file under /proc.
    const pid_t clientThread = static_cast<pid_t>(::syscall(SYS_gettid));
    // Turns false on the first wait or send that fails, which stops the loop and fails the check
    // below.
    bool delivered = true;
    // The server has read the whole request, so the client's next sleep is its wait for the reply: each signal
    // is sent only once the client sleeps there again.
    server.handle(OPCODE, 1, [&](const FakeRequest& request) {
        // Each round waits until the client sleeps again, sends one signal and waits until the
        // handler has counted it, so all three land in the wait for the reply.
        for (int sent = 1; sent <= SIGNALS && delivered; ++sent) {
            delivered = WaitUntil([&] { return ThreadState(clientThread) == 'S'; })
                && ::pthread_kill(client, InterruptingSignal::SIGNAL) == 0
                && WaitUntil([&] { return InterruptingSignal::count() == sent; });
        }
        return FakeReply { 0, 0, "answered after " + request.payload };
    });
    const std::string request = "signals";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_TRUE(delivered);
    // Exactly three: the constructor reset the count, and only the server's signals raise it.
    EXPECT_EQ(InterruptingSignal::count(), SIGNALS);
    EXPECT_EQ(dispatcher.getReply(), "answered after signals");
}

// Work that comes due while an exchange waits runs from the event loop after the exchange has returned, in order;
// with none waiting it runs at once.
TEST_F(ExchangeTest, JobsThatComeDueDuringAWaitRunAfterTheExchangeReturned)
{
    server.handle(OPCODE, 1, FakeServer::echo());
    std::vector<std::string> ran;
    // No exchange is waiting, so the job runs before runWhenIdle() returns.
    MessageDispatcher::runWhenIdle([&] { ran.push_back("before"); });
    EXPECT_EQ(ran, std::vector<std::string> { "before" });
    ran.clear();

    // The waiter's arguments go unused; it only queues two jobs while the exchange waits.
    const testsupport::ThreadWaiter waiter([&](pid_t, const std::function<void()>&) {
        MessageDispatcher::runWhenIdle([&] { ran.push_back("first"); });
        MessageDispatcher::runWhenIdle([&] { ran.push_back("second"); });
    });
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    // Jobs queued during the wait have not run when dispatch() returns.
    EXPECT_TRUE(ran.empty()) << "the caller that waited goes on first";
    // Pumps the Qt event loop until both queued jobs have run, with WaitUntil's ten-second
    // deadline.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return ran.size() == 2;
    }));
    // The jobs run in the order they were queued.
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "second" }));
}

TEST_F(ExchangeTest, ATimeLimitBoundsTheWholeExchange)
{
    server.handle(OPCODE, 1, FakeServer::echo());
    // The server never answers, and the stall time-out keeps its default, so only the time limit
    // can end this exchange quickly.
    server.setFault(FakeFault::of(FakeFault::Kind::StallBeforeAnswer));
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    // 200 ms for the whole exchange, not for each wait.
    dispatcher.setTimeLimit(SHORT_STALL_TIMEOUT);
    testsupport::AceLogCapture log;

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(dispatcher.dispatch());
    EXPECT_LT(std::chrono::steady_clock::now() - start, STALL_ENDED_WITHIN);
    EXPECT_EQ(dispatcher.getMajorErcode(), 1);
    EXPECT_TRUE(log.contains(LM_NOTICE, "MessageChannel: the exchange ran out of its time limit"));
}

// Runs without the fixture, so it sets its own starting port of 5000.
TEST(MessageDispatcher, ServerPortOutsideTheAcceptedRangeKeepsTheStoredPort)
{
    struct Case
    {
        int port;
        int stored;
    };
    MessageDispatcher::setServerPort(5000);
    // Only 1024 to 65535 are stored. 1023, 65536, 0 and -1 leave 5000. 70000 leaves 65535, because
    // the case before it stored that.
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
    // Both setters store their value as given, and the getters return it unchanged.
    MessageDispatcher::setSessionCreationDate("2025-01-02 03:04:05");
    EXPECT_EQ(MessageDispatcher::getSessionCreationDate(), "2025-01-02 03:04:05");
    MessageDispatcher::setServerName("server.example");
    EXPECT_EQ(MessageDispatcher::getServerName(), "server.example");
}
