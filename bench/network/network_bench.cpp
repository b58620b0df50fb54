// Times one whole exchange on loopback (connect, seal, send, receive, open, close) beside its floor, so that the
// cost of the envelope reads as a ratio of the two:
// - BM_EnvelopeExchange goes through the client's dispatcher to a minimal envelope server written here, which
//   reads a request's header and parts and writes the same bytes back (they open under the same key as they were
//   sealed), so that the server's side costs what a raw echo costs;
// - BM_WaitedEnvelopeExchange is that exchange waited for by the client's exchange waiter, installed as the client
//   installs it (after the application object), which carries the exchange off the calling thread;
// - BM_ExchangeFloor is the raw loopback TCP round trip of the same payload (connect, write, echo, close) plus
//   the two AES-GCM passes that the client must make, on the same bytes;
// - BM_RawTcpRoundTrip is that round trip alone;
// - BM_DispatchRoundTrip goes to the test fake server, whose own copies and cipher passes are part of the time;
// - BM_Seal and BM_Open time sealing and opening alone.
// Run it pinned to one core (see the read-me): unpinned loopback timings jump between two levels.

#include "bench/support/floorreporter.h"
#include "library/gui/exchangewaiter.h"
#include "library/network/message.h"
#include "library/network/messagedispatcher.h"
#include "library/network/messageheader.h"
#include "library/security/cryptographer.h"
#include "tests/support/fakeserver.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int SMALL_PAYLOAD = 100;
constexpr int LARGE_PAYLOAD = 1024 * 1024;
constexpr int KIBIBYTE = 1024;
// Any opcode will do: both servers echo what they are sent.
constexpr int ECHO_OPCODE = 41;

sockaddr_in Loopback(std::uint16_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool ReadExactly(int socket, char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::recv(socket, bytes + done, size - done, 0);
        if (count <= 0) {
            return false;
        }
        done += std::size_t(count);
    }
    return true;
}

bool WriteAll(int socket, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::send(socket, bytes + done, size - done, MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        done += std::size_t(count);
    }
    return true;
}

// A loopback listener whose thread answers each connection with `answer` and closes it.
class LoopbackServer
{
public:
    using Answer = std::function<void(int connection)>;

    explicit LoopbackServer(Answer answer)
        : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        , m_answer(std::move(answer))
    {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 16) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("loopback server: cannot listen");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stopping) {
                const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0) {
                    continue;
                }
                if (!m_stopping) {
                    m_answer(connection);
                }
                ::close(connection);
            }
        });
    }
    ~LoopbackServer()
    {
        m_stopping = true;
        // Wake the accept with a connection of our own.
        const int wake = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Loopback(m_port);
        ::connect(wake, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::close(wake);
        m_thread.join();
        ::close(m_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return m_port; }

private:
    int m_listener;
    Answer m_answer;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

// Reads a request of a known size and writes it back.
LoopbackServer::Answer RawEcho(std::size_t size)
{
    return [buffer = std::make_shared<std::vector<char>>(size)](int connection) {
        if (ReadExactly(connection, buffer->data(), buffer->size())) {
            WriteAll(connection, buffer->data(), buffer->size());
        }
    };
}

// Reads an envelope (the 80-byte header, then as many part bytes as its five lengths announce) and writes the
// same bytes back: the reply carries the request's sealed payload, which opens under the key it was sealed with.
LoopbackServer::Answer EnvelopeEcho()
{
    constexpr std::size_t FIRST_LENGTH_FIELD = 15;
    constexpr std::size_t LENGTH_FIELDS = 5;
    return [buffer = std::make_shared<std::vector<char>>()](int connection) {
        buffer->resize(MessageHeader::m_HeaderLength);
        if (!ReadExactly(connection, buffer->data(), MessageHeader::m_HeaderLength)) {
            return;
        }
        std::size_t parts = 0;
        for (std::size_t field = FIRST_LENGTH_FIELD; field < FIRST_LENGTH_FIELD + LENGTH_FIELDS; ++field) {
            const auto* at = reinterpret_cast<const unsigned char*>(buffer->data()) + 4 * field;
            parts += std::size_t(at[0]) | std::size_t(at[1]) << 8 | std::size_t(at[2]) << 16 | std::size_t(at[3]) << 24;
        }
        buffer->resize(MessageHeader::m_HeaderLength + parts);
        if (ReadExactly(connection, buffer->data() + MessageHeader::m_HeaderLength, parts)) {
            WriteAll(connection, buffer->data(), buffer->size());
        }
    };
}

// Connect, write the request, read as many bytes back, close.
bool RawRoundTrip(std::uint16_t port, const std::string& request, std::string& reply)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(port);
    const bool ok = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && WriteAll(socket, request.data(), request.size()) && ReadExactly(socket, reply.data(), reply.size());
    ::close(socket);
    return ok;
}

// Exchanges the payload of the state's size with the server on the port through the client's dispatcher, under the
// all-zero key, each round a whole exchange.
void TimeExchanges(benchmark::State& state, std::uint16_t port)
{
    CryptographerSingleton::instance()->clear();
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(port);
    const std::string request(std::size_t(state.range(0)), 'r');
    for (auto _ : state) {
        MessageDispatcher dispatcher(ECHO_OPCODE, 1, request);
        if (!dispatcher.dispatch() || dispatcher.getReply().size() != request.size()) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

void BM_DispatchRoundTrip(benchmark::State& state)
{
    testsupport::FakeServer server;
    server.setRecording(false);
    server.handle(ECHO_OPCODE, 1, testsupport::FakeServer::echo());
    TimeExchanges(state, server.port());
}
BENCHMARK(BM_DispatchRoundTrip)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

void BM_RawTcpRoundTrip(benchmark::State& state)
{
    const std::string request(std::size_t(state.range(0)), 'r');
    LoopbackServer server(RawEcho(request.size()));
    std::string reply(request.size(), '\0');
    for (auto _ : state) {
        if (!RawRoundTrip(server.port(), request, reply)) {
            state.SkipWithError("raw round trip failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_RawTcpRoundTrip)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

void BM_EnvelopeExchange(benchmark::State& state)
{
    LoopbackServer server(EnvelopeEcho());
    TimeExchanges(state, server.port());
}
BENCHMARK(BM_EnvelopeExchange)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

void BM_WaitedEnvelopeExchange(benchmark::State& state)
{
    ExchangeWaiter waiter;
    MessageDispatcher::setWaiter(&waiter);
    {
        LoopbackServer server(EnvelopeEcho());
        TimeExchanges(state, server.port());
    }
    MessageDispatcher::setWaiter(nullptr);
}
BENCHMARK(BM_WaitedEnvelopeExchange)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

// The raw round trip of the payload and the client's two cipher passes over it, sealing before the write and
// opening after the read, into buffers made once.
void BM_ExchangeFloor(benchmark::State& state)
{
    const std::string request(std::size_t(state.range(0)), 'r');
    LoopbackServer server(RawEcho(request.size()));
    std::string sealed(request.size(), '\0');
    std::string reply(request.size(), '\0');
    std::string opened(request.size(), '\0');
    const unsigned char key[Cryptographer::EKEY_SIZE] = {};
    unsigned char iv[16] = {};
    unsigned char tag[16] = {};
    for (auto _ : state) {
        AesGcmEncrypt(request.data(), reinterpret_cast<unsigned char*>(sealed.data()), request.size(), key, iv, tag);
        if (!RawRoundTrip(server.port(), sealed, reply)
            || AesGcmDecrypt(reinterpret_cast<const unsigned char*>(reply.data()), opened.data(), reply.size(), key,
                   iv, tag)
                != state.range(0)) {
            state.SkipWithError("floor round trip failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_ExchangeFloor)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

constexpr unsigned char KEY[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };

// Each round sets the body again, so a copy of the payload is part of the time.
void BM_Seal(benchmark::State& state)
{
    const std::string payload(std::size_t(state.range(0)), 'p');
    Message message(0, "127.0.0.1");
    for (auto _ : state) {
        message.setBody(payload);
        benchmark::DoNotOptimize(message.encrypt(KEY));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Seal)->Arg(KIBIBYTE)->Arg(LARGE_PAYLOAD);

// Each round puts the sealed code back, so a copy of it is part of the time.
void BM_Open(benchmark::State& state)
{
    Message message(0, "127.0.0.1");
    message.setBody(std::string(std::size_t(state.range(0)), 'p'));
    message.encrypt(KEY);
    const std::string code = message.getCode();
    for (auto _ : state) {
        message.setCode(code);
        if (message.decrypt(KEY) != state.range(0)) {
            state.SkipWithError("opening failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Open)->Arg(KIBIBYTE)->Arg(LARGE_PAYLOAD);

} // namespace

int main(int argc, char** argv)
{
    // The waiter waits in the window system's event loop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return benchsupport::RunWithFloors(argc, argv,
        { { "BM_EnvelopeExchange", "BM_ExchangeFloor" }, { "BM_EnvelopeExchange", "BM_RawTcpRoundTrip" },
            { "BM_WaitedEnvelopeExchange", "BM_EnvelopeExchange" },
            { "BM_WaitedEnvelopeExchange", "BM_RawTcpRoundTrip" }, { "BM_DispatchRoundTrip", "BM_ExchangeFloor" } });
}
