#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// The twenty header fields of an envelope as they were on the wire (the five lengths as announced).
struct FakeEnvelopeHeader
{
    std::int32_t byteOrder = 0;
    std::int32_t sessionId = 0;
    std::int32_t messageId = 0;
    std::int32_t majorProtocol = 0;
    std::int32_t minorProtocol = 0;
    std::int32_t majorOpcode = 0;
    std::int32_t minorOpcode = 0;
    std::int32_t majorErcode = 0;
    std::int32_t minorErcode = 0;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::uint32_t hmacLength = 0;
    std::uint32_t ivecLength = 0;
    std::uint32_t atagLength = 0;
    std::uint32_t codeLength = 0;
    std::uint32_t bodyLength = 0;
};

// One request as the fake server received it.
struct FakeRequest
{
    FakeEnvelopeHeader header;
    std::string wire; // every byte the client sent, header included
    std::string hmac;
    std::string ivec;
    std::string atag;
    std::string code;
    std::string body;
    bool opened = false; // the code part opened under the server's key (an empty code part opens to nothing)
    std::string payload; // the opened request record
};

// What a handler answers; the fake server seals the payload under the request's key and writes the codes and
// its own session id into the reply header.
struct FakeReply
{
    std::int32_t majorErcode = 0;
    std::int32_t minorErcode = 0;
    std::string payload;
};

// A way for the fake server to misbehave on every connection until it is told otherwise.
struct FakeFault
{
    enum class Kind
    {
        None,
        CloseOnAccept, // closes the connection at once without reading anything
        CloseBeforeAnswer, // reads the request, then closes without answering
        StallBeforeAnswer, // reads the request, then sends nothing until the client closes or the server stops
        WriteInPieces, // writes the reply `bytes` bytes at a time, waiting `pause` before each next piece
        CloseInsideHeader, // writes only the first `bytes` header bytes of the reply, then closes
        CloseInsidePart, // writes the header and all but the last `bytes` bytes of the parts, then closes
        AnnounceLength, // announces `length` for the length field `field` but writes the parts as they are
        WrongTag, // flips one bit of the reply's tag
        WrongKey, // seals the reply under a key other than the request's
        NonEmptyBody, // also writes the payload into the body part
        BigEndianHeader, // writes the reply header big-endian, with a byte order field of 0
        FlipSessionIdBit, // flips one bit of the session id in the reply header, which lies outside the sealed part
        FlipMajorErcodeBit, // flips one bit of the major error code in the reply header, outside the sealed part too
        OtherMajorOpcode, // answers under the request's major opcode plus one
        OtherMinorOpcode, // answers under the request's minor opcode plus one
    };
    // The five length fields of the header, in wire order.
    enum class Length
    {
        Hmac,
        Ivec,
        Atag,
        Code,
        Body
    };

    Kind kind = Kind::None;
    std::size_t bytes = 0;
    Length field = Length::Code;
    std::uint32_t length = 0;
    std::chrono::milliseconds pause {};

    static FakeFault closeInsideHeader(std::size_t headerBytes) { return { Kind::CloseInsideHeader, headerBytes }; }
    static FakeFault closeInsidePart(std::size_t missingBytes) { return { Kind::CloseInsidePart, missingBytes }; }
    static FakeFault announce(Length field, std::uint32_t length) { return { Kind::AnnounceLength, 0, field, length }; }
    static FakeFault inPieces(std::size_t pieceBytes, std::chrono::milliseconds pause)
    {
        return { Kind::WriteInPieces, pieceBytes, Length::Code, 0, pause };
    }
    static FakeFault of(Kind kind) { return { kind }; }
};

// A server for tests that speaks the envelope over TCP on 127.0.0.1 at a free port, on a thread of its own, so
// that the client can block the thread that calls dispatch. It reads one request envelope per connection, opens
// it under its key (16 zero bytes until told otherwise), hands it to the handler registered for its
// (major, minor) opcode pair, and seals the handler's reply back under the same key. A request that does not
// open, or that no handler takes, is recorded and its connection closed without an answer. The envelope code is
// its own (POSIX sockets and OpenSSL), written from the wire format, so that a fault in the client's envelope is
// not mirrored here. The server stops when the object is destroyed.
//
//     testsupport::FakeServer server;
//     MessageDispatcher::setServerName("127.0.0.1");
//     MessageDispatcher::setServerPort(server.port());
//     server.handle(41, 1, [](const testsupport::FakeRequest& request) {
//         brv::data::SelectDocumentRequest select;
//         select.ParseFromString(request.payload);
//         brv::data::SelectDocumentReply reply; // filled as the test needs
//         return testsupport::FakeReply{0, 0, reply.SerializeAsString()};
//     });
//     ... the code under test dispatches; then server.requests() holds what it sent ...
//
// A log-on handler captures the server and opens a session (openSession), or, for a test that pins one key for
// everything, calls setKey and setSessionId: either way its own reply still goes out under the key its request came
// under, with the new session id.
//
// Sessions: while at least one is open, a request is opened under the key of the session id in its header, and its
// reply sealed under that key with that session id; a request with the null session id (a log-on, an account
// recovery) goes under the logged-off key of setKey, and a request under any other session id is refused: recorded
// as not opened and closed without an answer, as a server does that holds no key for it. While no session is open
// the server has the one key of setKey for every request, whatever its header says. A log-on (major opcode 3) is
// made before there is a session key, so it always goes under the logged-off key, whatever session id its header
// names, and its reply names the session it opened, else the server's session id.
class FakeServer
{
public:
    using Key = std::array<unsigned char, 16>;
    using Handler = std::function<FakeReply(const FakeRequest&)>;
    using Observer = std::function<void(const FakeRequest&, const FakeReply*)>;

    static constexpr std::int32_t NULL_SESSION_ID = -2147483647 - 1;
    static constexpr std::int32_t LOG_ON_MAJOR_OPCODE = 3;

    // Listens on 127.0.0.1 at `port`, or at a free port when it is 0; throws std::runtime_error when it cannot.
    explicit FakeServer(std::uint16_t port = 0);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    std::uint16_t port() const { return m_port; }

    // Handlers run on the server's thread, one request at a time.
    void handle(std::int32_t majorOpcode, std::int32_t minorOpcode, Handler handler);
    void setDefaultHandler(Handler handler);
    // A handler that answers (0, 0) with the request's own payload.
    static Handler echo();

    // The key requests are opened and replies sealed under outside the sessions (the logged-off key); a handler
    // may change it for the requests after its own (a log-on reply is sealed under the key its request came under).
    void setKey(const Key& key);
    Key key() const;
    // The session id written into the header of every reply outside the sessions; a handler may change it for its
    // own reply.
    void setSessionId(std::int32_t sessionId);
    std::int32_t sessionId() const;

    // Called by a handler (the log-on): from the next request on, requests under `sessionId` are opened under
    // `key`; the handler's own reply carries `sessionId` under the key its request came under.
    void openSession(std::int32_t sessionId, const Key& key);
    // Called by a handler (the log-off): its own reply still goes out under the session's key; later requests
    // under `sessionId` are refused.
    void closeSession(std::int32_t sessionId);
    // The key of a session the server holds; nothing for another. A handler may hand a session on to a new id
    // with openSession under this key.
    std::optional<Key> sessionKey(std::int32_t sessionId) const;
    // The session id in the header of the request whose handler runs now, for the handlers and what they call;
    // nothing while no handler runs.
    std::optional<std::int32_t> handledSessionId() const;

    void setFault(const FakeFault& fault);

    // Called on the server's thread after each request, with the reply that was sent or null when none was.
    void setObserver(Observer observer);
    // A long-running server turns recording off so that it does not keep every request.
    void setRecording(bool recording);

    std::vector<FakeRequest> requests() const;
    std::size_t requestCount() const;
    std::size_t connectionCount() const;
    void clearRequests();

private:
    void run();
    void serve(int connection);
    // The key a request under `sessionId` opens under; nothing for a session the server does not hold. With the
    // mutex held.
    std::optional<Key> keyFor(std::int32_t sessionId) const;
    // Ends a handler's run and gives the session id of its reply: the session it opened, else the request's own
    // session while it lasts, else the server's.
    std::int32_t endHandling(std::int32_t requestSessionId, bool inSession);
    bool readExactly(int connection, char* data, std::size_t size);
    bool writeAll(int connection, const char* data, std::size_t size);
    bool waitFor(int connection, short events);
    bool writePieces(int connection, const char* data, std::size_t size, const FakeFault& fault);

    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;

    mutable std::mutex m_mutex;
    std::map<std::pair<std::int32_t, std::int32_t>, Handler> m_handlers;
    Handler m_defaultHandler;
    Observer m_observer;
    Key m_key {};
    std::int32_t m_sessionId = NULL_SESSION_ID;
    std::map<std::int32_t, Key> m_sessionKeys;
    std::optional<std::int32_t> m_handledSessionId;
    std::optional<std::int32_t> m_openedSessionId; // by the handler that runs now
    FakeFault m_fault;
    bool m_recording = true;
    std::vector<FakeRequest> m_requests;
    std::size_t m_connections = 0;

    std::thread m_thread;
};

} // namespace testsupport
