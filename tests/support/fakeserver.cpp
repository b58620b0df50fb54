/*
 * Runs a loopback TCP server for tests that speaks the client's envelope and seals payloads with
 * AES-128-GCM through OpenSSL. One background thread accepts connections one at a time; serve
 * reads a request, picks a key from the session table, opens the code, records the request, calls
 * the handler registered for its opcode pair and seals the reply. Tests change handlers, keys,
 * sessions, faults and the observer from other threads under m_mutex, and serve copies what it
 * needs under that lock. A FakeFault bends the reply to play a broken server, and a wake pipe lets
 * the destructor end any wait.
 */
#include "tests/support/fakeserver.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>

namespace testsupport {

namespace {

// The envelope on the wire: an 80-byte header of twenty 32-bit integers in the byte order its first field
// declares (1: little-endian), then the hmac, ivec, atag, code and body bytes as long as the header announces.
constexpr std::size_t HEADER_LENGTH = 80;
// Twenty fields of four bytes make the HEADER_LENGTH of 80; Fields and DecodeHeader list them in
// the same order.
constexpr std::size_t HEADER_FIELDS = 20;
constexpr std::size_t TAG_LENGTH = 16;
// Each sealed reply sends 16 ivec bytes, of which the cipher uses the first NONCE_LENGTH.
constexpr std::size_t IVEC_LENGTH = 16;
constexpr int NONCE_LENGTH = 12;
// The fake refuses requests beyond this, so that a faulty client cannot make it allocate without end.
constexpr std::uint32_t MAX_REQUEST_PART = 300u * 1024u * 1024u;
constexpr int LISTEN_BACKLOG = 16;
// Single bits XORed into the reply header by the FlipSessionIdBit and FlipMajorErcodeBit faults;
// flipping 0x100 turns session 5 into 261.
constexpr std::int32_t SESSION_ID_FLIPPED_BIT = 0x100;
constexpr std::int32_t ERCODE_FLIPPED_BIT = 0x4;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Reads four bytes lowest first: bytes 01 00 00 00 give 1.
std::uint32_t ReadLittle(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Reads four bytes highest first: the same bytes 01 00 00 00 give 0x01000000.
std::uint32_t ReadBig(const unsigned char* p)
{
    return std::uint32_t(p[3]) | std::uint32_t(p[2]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[0]) << 24;
}

// Writes the lowest byte first, the inverse of ReadLittle.
void WriteLittle(unsigned char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// Writes the highest byte first, the inverse of ReadBig.
void WriteBig(unsigned char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        p[3 - i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// Lists the header fields in wire order for EncodeHeader; signed fields travel as their
// two's-complement bits, so -1 goes out as 0xFFFFFFFF and DecodeHeader turns it back into -1.
std::array<std::uint32_t, HEADER_FIELDS> Fields(const FakeEnvelopeHeader& h)
{
    return { std::uint32_t(h.byteOrder), std::uint32_t(h.sessionId), std::uint32_t(h.messageId),
        std::uint32_t(h.majorProtocol), std::uint32_t(h.minorProtocol), std::uint32_t(h.majorOpcode),
        std::uint32_t(h.minorOpcode), std::uint32_t(h.majorErcode), std::uint32_t(h.minorErcode), std::uint32_t(h.year),
        std::uint32_t(h.month), std::uint32_t(h.day), std::uint32_t(h.hour), std::uint32_t(h.minute),
        std::uint32_t(h.second), h.hmacLength, h.ivecLength, h.atagLength, h.codeLength, h.bodyLength };
}

// Decodes a header of HEADER_LENGTH bytes. Its first four bytes read little-endian decide the
// order: a value of 1 means little-endian, and any other value makes every field read big-endian.
FakeEnvelopeHeader DecodeHeader(const unsigned char* bytes)
{
    const bool little = ReadLittle(bytes) == 1;
    std::array<std::uint32_t, HEADER_FIELDS> f {};
    for (std::size_t i = 0; i < HEADER_FIELDS; ++i) {
        f[i] = little ? ReadLittle(bytes + 4 * i) : ReadBig(bytes + 4 * i);
    }
    FakeEnvelopeHeader h;
    // byteOrder keeps the little-endian reading of the raw bytes, not the decoded field, so a
    // big-endian header whose first field is 1 records 0x01000000 here.
    h.byteOrder = std::int32_t(ReadLittle(bytes));
    h.sessionId = std::int32_t(f[1]);
    h.messageId = std::int32_t(f[2]);
    h.majorProtocol = std::int32_t(f[3]);
    h.minorProtocol = std::int32_t(f[4]);
    h.majorOpcode = std::int32_t(f[5]);
    h.minorOpcode = std::int32_t(f[6]);
    h.majorErcode = std::int32_t(f[7]);
    h.minorErcode = std::int32_t(f[8]);
    h.year = std::int32_t(f[9]);
    h.month = std::int32_t(f[10]);
    h.day = std::int32_t(f[11]);
    h.hour = std::int32_t(f[12]);
    h.minute = std::int32_t(f[13]);
    h.second = std::int32_t(f[14]);
    h.hmacLength = f[15];
    h.ivecLength = f[16];
    h.atagLength = f[17];
    h.codeLength = f[18];
    h.bodyLength = f[19];
    return h;
}

// The byte order comes from bigEndian, not from header.byteOrder; serve sets both from the same
// fault so they agree.
std::string EncodeHeader(const FakeEnvelopeHeader& header, bool bigEndian)
{
    std::string bytes(HEADER_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto fields = Fields(header);
    for (std::size_t i = 0; i < HEADER_FIELDS; ++i) {
        if (bigEndian) {
            WriteBig(out + 4 * i, fields[i]);
        } else {
            WriteLittle(out + 4 * i, fields[i]);
        }
    }
    return bytes;
}

const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// AES-128-GCM with the first 12 ivec bytes as the nonce and no additional data.
std::optional<std::string> Open(
    const std::string& code, const std::string& ivec, const std::string& atag, const FakeServer::Key& key)
{
    // Short nonces and wrong tag sizes are refused before any cipher call, so the cipher never
    // reads past the ivec string.
    if (ivec.size() < std::size_t(NONCE_LENGTH) || atag.size() != TAG_LENGTH) {
        return std::nullopt;
    }
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string plain(code.size(), '\0');
    int length = 0;
    int final = 0;
    // A copy, because the tag control call takes a writable pointer.
    std::string tag = atag;
    // Any failing step, a tag that does not match at the final call included, drops the output, so
    // plaintext is returned only when the tag checks; GCM adds no padding, so the output is as
    // long as code.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, key.data(), Bytes(ivec)) != 1
        || EVP_DecryptUpdate(
               ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, Bytes(code), int(code.size()))
            != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(TAG_LENGTH), tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &final) != 1) {
        return std::nullopt;
    }
    return plain;
}

// Seals under a fresh random ivec on each call, sizing every output in advance since GCM output is
// as long as its input. Failure throws, and run treats a throw from serve as a connection closed
// without an answer.
void Seal(const std::string& plain, const FakeServer::Key& key, std::string& ivec, std::string& atag, std::string& code)
{
    ivec.assign(IVEC_LENGTH, '\0');
    atag.assign(TAG_LENGTH, '\0');
    code.assign(plain.size(), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(ivec.data()), int(IVEC_LENGTH)) != 1) {
        throw std::runtime_error("fake server: RAND_bytes failed");
    }
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    int final = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, key.data(), Bytes(ivec)) != 1
        || EVP_EncryptUpdate(
               ctx.get(), reinterpret_cast<unsigned char*>(code.data()), &length, Bytes(plain), int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(code.data()) + length, &final) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(TAG_LENGTH), atag.data()) != 1) {
        throw std::runtime_error("fake server: sealing failed");
    }
}

// Stamps the reply with the current UTC time; tm counts years from 1900 and months from 0, so both
// are shifted to calendar values.
void StampNow(FakeEnvelopeHeader& header)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&now, &utc);
    header.year = utc.tm_year + 1900;
    header.month = utc.tm_mon + 1;
    header.day = utc.tm_mday;
    header.hour = utc.tm_hour;
    header.minute = utc.tm_min;
    header.second = utc.tm_sec;
}

// Returns a reference so the AnnounceLength fault can overwrite the chosen length in place; Body,
// and any value outside the listed cases, select bodyLength.
std::uint32_t& LengthField(FakeEnvelopeHeader& header, FakeFault::Length field)
{
    switch (field) {
    case FakeFault::Length::Hmac:
        return header.hmacLength;
    case FakeFault::Length::Ivec:
        return header.ivecLength;
    case FakeFault::Length::Atag:
        return header.atagLength;
    case FakeFault::Length::Code:
        return header.codeLength;
    case FakeFault::Length::Body:
        break;
    }
    return header.bodyLength;
}

} // namespace

// Binds only to loopback; port 0 lets the system choose, and getsockname reads back the port
// actually bound into m_port. The thread starts last, once the listener and wake pipe exist,
// because run uses both at once.
FakeServer::FakeServer(std::uint16_t port)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0) {
        throw std::runtime_error(std::string("fake server: socket: ") + std::strerror(errno));
    }
    // SO_REUSEADDR lets a fixed port be bound again while an earlier socket on it lingers in
    // TIME_WAIT.
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // never anything but loopback
    socklen_t size = sizeof address;
    int pipeEnds[2] = { -1, -1 };
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, LISTEN_BACKLOG) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0
        || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        // errno is saved before close, which may change it.
        const std::string error = std::strerror(errno);
        ::close(m_listener);
        throw std::runtime_error("fake server: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + error);
    }
    m_port = ntohs(address.sin_port);
    // A byte written to m_wakeWrite makes any poll on m_wakeRead return, which is how the
    // destructor breaks the thread's waits.
    m_wakeRead = pipeEnds[0];
    m_wakeWrite = pipeEnds[1];
    m_thread = std::thread([this] { run(); });
}

// Sets m_stopping, then wakes the thread through the pipe so any poll it sits in returns; the
// descriptors close only after join, so the thread never polls a closed one.
FakeServer::~FakeServer()
{
    m_stopping = true;
    const char wake = 'x';
    // The byte is never read back, so once written every later waitFor and every pause in
    // writePieces ends at once.
    [[maybe_unused]] const auto written = ::write(m_wakeWrite, &wake, 1);
    m_thread.join();
    ::close(m_listener);
    ::close(m_wakeRead);
    ::close(m_wakeWrite);
}

// Registers the handler for one opcode pair, replacing any it had; serve looks the handler up per
// request, so a change applies from the next request.
void FakeServer::handle(std::int32_t majorOpcode, std::int32_t minorOpcode, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handlers[{ majorOpcode, minorOpcode }] = std::move(handler);
}

// Used for any opcode pair without its own handler; while it is empty, such requests are recorded
// but get no answer.
void FakeServer::setDefaultHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_defaultHandler = std::move(handler);
}

// Answers with the request payload unchanged and both ercodes zero; serve seals it again under the
// reply key.
FakeServer::Handler FakeServer::echo()
{
    return [](const FakeRequest& request) { return FakeReply { 0, 0, request.payload }; };
}

// The default key: used for log-on requests, for NULL_SESSION_ID, and for any session id while no
// session is held.
void FakeServer::setKey(const Key& key)
{
    std::lock_guard lock(m_mutex);
    m_key = key;
}

FakeServer::Key FakeServer::key() const
{
    std::lock_guard lock(m_mutex);
    return m_key;
}

// The session id a reply carries when neither a session opened by the handler nor the request's
// own session applies (see endHandling).
void FakeServer::setSessionId(std::int32_t sessionId)
{
    std::lock_guard lock(m_mutex);
    m_sessionId = sessionId;
}

std::int32_t FakeServer::sessionId() const
{
    std::lock_guard lock(m_mutex);
    return m_sessionId;
}

// Stores the session's key. Called from inside a handler, while m_handledSessionId is set, it also
// marks the session so the reply to that request carries it; called from outside a handler it only
// adds the key.
void FakeServer::openSession(std::int32_t sessionId, const Key& key)
{
    std::lock_guard lock(m_mutex);
    m_sessionKeys[sessionId] = key;
    if (m_handledSessionId) {
        m_openedSessionId = sessionId;
    }
}

// Later requests naming this id lose their key unless no session is left: with the table empty,
// keyFor falls back to the default key, so a request naming the closed id is opened with m_key.
void FakeServer::closeSession(std::int32_t sessionId)
{
    std::lock_guard lock(m_mutex);
    m_sessionKeys.erase(sessionId);
}

std::optional<FakeServer::Key> FakeServer::sessionKey(std::int32_t sessionId) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_sessionKeys.find(sessionId);
    return found != m_sessionKeys.end() ? std::optional<Key>(found->second) : std::nullopt;
}

// Set only while a handler runs, so a handler can tell which session the current request named;
// empty between requests.
std::optional<std::int32_t> FakeServer::handledSessionId() const
{
    std::lock_guard lock(m_mutex);
    return m_handledSessionId;
}

// Callers hold m_mutex. A held session gives its own key; NULL_SESSION_ID, or any id while no
// session is held, gives the default key; an unknown id while other sessions are held gives none,
// and serve refuses the request.
std::optional<FakeServer::Key> FakeServer::keyFor(std::int32_t sessionId) const
{
    const auto found = m_sessionKeys.find(sessionId);
    if (found != m_sessionKeys.end()) {
        return found->second;
    }
    if (sessionId == NULL_SESSION_ID || m_sessionKeys.empty()) {
        return m_key;
    }
    return std::nullopt;
}

// Picks the reply's session id: a session opened during the handler wins; otherwise the request's
// own session, if it was held before the handler and still is; otherwise m_sessionId. Example: a
// request in session 7 whose handler closes 7 gets m_sessionId back.
std::int32_t FakeServer::endHandling(std::int32_t requestSessionId, bool inSession)
{
    // After the handler, which may have started or ended a session.
    std::lock_guard lock(m_mutex);
    std::int32_t replySessionId = m_sessionId;
    if (m_openedSessionId) {
        replySessionId = *m_openedSessionId;
    } else if (inSession && m_sessionKeys.contains(requestSessionId)) {
        replySessionId = requestSessionId;
    }
    // Cleared so a later openSession from outside a handler is not taken for this request.
    m_handledSessionId.reset();
    m_openedSessionId.reset();
    return replySessionId;
}

// serve copies the fault when a connection starts, so a change applies from the next connection
// on.
void FakeServer::setFault(const FakeFault& fault)
{
    std::lock_guard lock(m_mutex);
    m_fault = fault;
}

// Called after each fully read request that serve answers or refuses, with the reply only when
// every byte meant for the client was written, and nullptr otherwise.
void FakeServer::setObserver(Observer observer)
{
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

// When off, serve stops adding requests to m_requests; requests already kept stay.
void FakeServer::setRecording(bool recording)
{
    std::lock_guard lock(m_mutex);
    m_recording = recording;
}

std::vector<FakeRequest> FakeServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t FakeServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

// Counts every accepted connection, those a fault closes at once and those that never send a full
// request included.
std::size_t FakeServer::connectionCount() const
{
    std::lock_guard lock(m_mutex);
    return m_connections;
}

void FakeServer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Serves one connection at a time on the background thread until stopped, so a client that holds
// its connection open delays every later one.
void FakeServer::run()
{
    while (!m_stopping) {
        // False when the server stops or poll fails, and the thread ends.
        if (!waitFor(m_listener, POLLIN)) {
            return;
        }
        // Accepted connections are non-blocking so every read and write goes through waitFor and
        // can be woken by the destructor.
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            continue;
        }
        // A throw from Seal, or a handler's throw that serve rethrows after ending its handling,
        // lands here.
        try {
            serve(connection);
        } catch (const std::exception&) {
            // A reply that could not be sealed ends like a server that closes without answering.
        }
        ::close(connection);
    }
}

// Handles one request and its reply. The fault, observer and recording flag are copied under the
// lock at the start, so changes made meanwhile apply to the next connection.
void FakeServer::serve(int connection)
{
    FakeFault fault;
    Observer observer;
    bool recording = true;
    {
        std::lock_guard lock(m_mutex);
        ++m_connections;
        fault = m_fault;
        observer = m_observer;
        recording = m_recording;
    }
    // The connection is counted, then closed by run without anything being read.
    if (fault.kind == FakeFault::Kind::CloseOnAccept) {
        return;
    }

    FakeRequest request;
    unsigned char header[HEADER_LENGTH];
    // A client that closes or fails inside the header, or a stopping server, ends the connection
    // without an observer call.
    if (!readExactly(connection, reinterpret_cast<char*>(header), HEADER_LENGTH)) {
        return;
    }
    request.header = DecodeHeader(header);
    request.wire.assign(reinterpret_cast<const char*>(header), HEADER_LENGTH);
    // The five parts follow the header in this order; wire collects the header and parts exactly
    // as received, so tests can check the raw bytes.
    const std::pair<std::uint32_t, std::string*> parts[] = { { request.header.hmacLength, &request.hmac },
        { request.header.ivecLength, &request.ivec }, { request.header.atagLength, &request.atag },
        { request.header.codeLength, &request.code }, { request.header.bodyLength, &request.body } };
    for (const auto& [length, bytes] : parts) {
        // Checked before allocating, so an oversized announced length ends the connection; the
        // limit also keeps each length below INT_MAX for the int casts in Open.
        if (length > MAX_REQUEST_PART) {
            return;
        }
        bytes->assign(length, '\0');
        if (!readExactly(connection, bytes->data(), length)) {
            return;
        }
        request.wire += *bytes;
    }
    std::optional<Key> key;
    bool inSession = false;
    {
        // The key of the session the request names, as it stands now that the request is in; a log-on has none
        // yet, whatever session id a client still names.
        std::lock_guard lock(m_mutex);
        // A log-on always uses the default key and never counts as in session.
        if (request.header.majorOpcode == LOG_ON_MAJOR_OPCODE) {
            key = m_key;
        } else {
            key = keyFor(request.header.sessionId);
            inSession = m_sessionKeys.contains(request.header.sessionId);
        }
    }
    if (!key) {
        request.opened = false; // a session the server does not hold: refused, even when empty
    } else if (request.code.empty()) {
        request.opened = request.body.empty();
    } else if (auto plain = Open(request.code, request.ivec, request.atag, *key)) {
        request.opened = true;
        request.payload = std::move(*plain);
    }

    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        // Recorded before any refusal or fault, so tests also see requests that got no answer.
        if (recording) {
            m_requests.push_back(request);
        }
        const auto found = m_handlers.find({ request.header.majorOpcode, request.header.minorOpcode });
        // The exact opcode pair first, then the default handler, which may be empty.
        handler = found != m_handlers.end() ? found->second : m_defaultHandler;
    }
    if (fault.kind == FakeFault::Kind::StallBeforeAnswer) {
        // Readable again only when the client gives up and closes, or the server stops.
        waitFor(connection, POLLIN);
    }
    // Refused and unhandled requests, and the two faults that withhold an answer, end without
    // writing anything, and the observer gets no reply.
    if (!request.opened || !handler || fault.kind == FakeFault::Kind::CloseBeforeAnswer
        || fault.kind == FakeFault::Kind::StallBeforeAnswer) {
        if (observer) {
            observer(request, nullptr);
        }
        return;
    }

    {
        std::lock_guard lock(m_mutex);
        // Marks the request's session so an openSession made by the handler is noticed, and clears
        // any opened session left over.
        m_handledSessionId = request.header.sessionId;
        m_openedSessionId.reset();
    }
    FakeReply reply;
    try {
        reply = handler(request);
    } catch (...) {
        // A throwing handler still clears the markers, so they do not carry into the next request.
        endHandling(request.header.sessionId, inSession);
        throw;
    }

    FakeEnvelopeHeader out;
    // A big-endian header carries 0 in its first field, which a little-endian reading never takes
    // for 1.
    out.byteOrder = fault.kind == FakeFault::Kind::BigEndianHeader ? 0 : 1;
    out.sessionId = endHandling(request.header.sessionId, inSession);
    out.messageId = 0;
    out.majorProtocol = 1;
    out.minorProtocol = 0;
    out.majorOpcode = request.header.majorOpcode;
    out.minorOpcode = request.header.minorOpcode;
    out.majorErcode = reply.majorErcode;
    out.minorErcode = reply.minorErcode;
    StampNow(out);

    // The reply is sealed with the key the request was opened with; the WrongKey fault complements
    // each byte so that key no longer opens it.
    Key sealKey = *key;
    if (fault.kind == FakeFault::Kind::WrongKey) {
        for (auto& byte : sealKey) {
            byte = static_cast<unsigned char>(~byte);
        }
    }
    std::string ivec(IVEC_LENGTH, '\0');
    std::string atag(TAG_LENGTH, '\0');
    std::string code;
    // An empty payload is not sealed: the reply still announces 16 ivec and tag bytes, all zero,
    // and no code.
    if (!reply.payload.empty()) {
        Seal(reply.payload, sealKey, ivec, atag, code);
    }
    if (fault.kind == FakeFault::Kind::WrongTag) {
        // Flips the lowest bit of the first tag byte, so the tag no longer matches the code.
        atag[0] = static_cast<char>(atag[0] ^ 0x01);
    }
    // Only the NonEmptyBody fault fills the body, with the unsealed payload.
    const std::string body = fault.kind == FakeFault::Kind::NonEmptyBody ? reply.payload : std::string();
    out.hmacLength = 0;
    out.ivecLength = IVEC_LENGTH;
    out.atagLength = TAG_LENGTH;
    out.codeLength = std::uint32_t(code.size());
    out.bodyLength = std::uint32_t(body.size());
    // Only the announced length changes; the bytes sent stay as sealed, so the header and the
    // stream disagree.
    if (fault.kind == FakeFault::Kind::AnnounceLength) {
        LengthField(out, fault.field) = fault.length;
    }
    if (fault.kind == FakeFault::Kind::FlipSessionIdBit) {
        out.sessionId ^= SESSION_ID_FLIPPED_BIT;
    } else if (fault.kind == FakeFault::Kind::FlipMajorErcodeBit) {
        out.majorErcode ^= ERCODE_FLIPPED_BIT;
    } else if (fault.kind == FakeFault::Kind::OtherMajorOpcode) {
        ++out.majorOpcode;
    } else if (fault.kind == FakeFault::Kind::OtherMinorOpcode) {
        ++out.minorOpcode;
    }

    std::string bytes = EncodeHeader(out, fault.kind == FakeFault::Kind::BigEndianHeader);
    bytes += ivec;
    bytes += atag;
    bytes += code;
    bytes += body;
    std::size_t count = bytes.size();
    // CloseInsideHeader sends the first fault.bytes header bytes, at most the whole header;
    // CloseInsidePart withholds the last fault.bytes bytes but never cuts into the header.
    // Example: a 132-byte reply with fault.bytes 10 sends 122 bytes; with fault.bytes 100 it sends
    // only the 80 header bytes.
    if (fault.kind == FakeFault::Kind::CloseInsideHeader) {
        count = std::min(fault.bytes, HEADER_LENGTH);
    } else if (fault.kind == FakeFault::Kind::CloseInsidePart) {
        count = HEADER_LENGTH + (bytes.size() - HEADER_LENGTH) - std::min(fault.bytes, bytes.size() - HEADER_LENGTH);
    }
    // sent measures only the count chosen above, so a cut reply written in full still counts as
    // sent. Shutting the write side afterwards marks the end of the reply for the client, and run
    // closes the socket.
    const bool sent = fault.kind == FakeFault::Kind::WriteInPieces ? writePieces(connection, bytes.data(), count, fault)
                                                                   : writeAll(connection, bytes.data(), count);
    ::shutdown(connection, SHUT_WR);
    if (observer) {
        observer(request, sent ? &reply : nullptr);
    }
}

// Waits without a timeout until the connection reports one of events or an error, and returns
// false once the wake pipe is readable or the server stops; a stop wins even when both are ready.
bool FakeServer::waitFor(int connection, short events)
{
    pollfd fds[2] = { { connection, events, 0 }, { m_wakeRead, POLLIN, 0 } };
    for (;;) {
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0 || (fds[1].revents & POLLIN) || m_stopping) {
            return false;
        }
        // Any revents counts, POLLHUP and POLLERR included, so the caller meets the error in its
        // next recv or send.
        if (fds[0].revents != 0) {
            return true;
        }
    }
}

// Writes size bytes in pieces of fault.bytes, at least 1, pausing fault.pause between them, whose
// count goes to poll as milliseconds. Example: 132 bytes in pieces of 50 go out as 50, 50 and 32
// with two pauses.
bool FakeServer::writePieces(int connection, const char* data, std::size_t size, const FakeFault& fault)
{
    const std::size_t piece = std::max<std::size_t>(fault.bytes, 1);
    for (std::size_t done = 0; done < size; done += piece) {
        if (done > 0) {
            // The pause ends early only when the server stops.
            pollfd wake { m_wakeRead, POLLIN, 0 };
            // poll returns above zero only when the wake pipe is readable, so a stop during a
            // pause leaves the reply unfinished.
            if (::poll(&wake, 1, static_cast<int>(fault.pause.count())) > 0 || m_stopping) {
                return false;
            }
        }
        if (!writeAll(connection, data + done, std::min(piece, size - done))) {
            return false;
        }
    }
    return true;
}

// Reads exactly size bytes from the non-blocking connection: a close before that, an error or a
// stopping server gives false; EINTR retries; a size of 0 succeeds without reading.
bool FakeServer::readExactly(int connection, char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::recv(connection, data + done, size - done, MSG_DONTWAIT);
        if (count > 0) {
            done += std::size_t(count);
        } else if (count == 0) {
            return false;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(connection, POLLIN)) {
                return false;
            }
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Writes every byte, waiting for POLLOUT when the socket is full; MSG_NOSIGNAL turns a write to a
// closed peer into an error instead of SIGPIPE, and any error or zero-byte send gives false.
bool FakeServer::writeAll(int connection, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::send(connection, data + done, size - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
            done += std::size_t(count);
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(connection, POLLOUT)) {
                return false;
            }
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace testsupport
