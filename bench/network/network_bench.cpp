// Times one whole exchange on loopback (connect, seal, send, receive, open) against the fake server, beside a
// raw TCP connect-send-receive of the same bytes with no envelope, so that the cost of the envelope reads as a
// ratio of the two; and sealing and opening alone. The fake server seals and opens its side as well, so the
// exchange holds four cipher passes where the raw round trip holds none.

#include "library/network/message.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "tests/support/fakeserver.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr int SMALL_PAYLOAD = 100;
constexpr int LARGE_PAYLOAD = 1024 * 1024;
constexpr int KIBIBYTE = 1024;

sockaddr_in Loopback(std::uint16_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool ReadToEnd(int socket, std::string& bytes)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count == 0) {
            return true;
        }
        if (count < 0) {
            return false;
        }
        bytes.append(buffer, std::size_t(count));
    }
}

bool WriteAll(int socket, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        done += std::size_t(count);
    }
    return true;
}

// Echoes what a connection sends, once the client has shut down its sending side, and closes it.
class RawEchoServer
{
public:
    RawEchoServer()
        : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 16) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("raw echo server: cannot listen");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stopping) {
                const int connection = ::accept(m_listener, nullptr, nullptr);
                if (connection < 0) {
                    continue;
                }
                std::string bytes;
                if (ReadToEnd(connection, bytes)) {
                    WriteAll(connection, bytes);
                }
                ::close(connection);
            }
        });
    }
    ~RawEchoServer()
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
    std::uint16_t port() const { return m_port; }

private:
    int m_listener;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

void BM_DispatchRoundTrip(benchmark::State& state)
{
    testsupport::FakeServer server;
    server.setRecording(false);
    server.handle(41, 1, testsupport::FakeServer::echo());
    CryptographerSingleton::instance()->clear();
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(server.port());
    const std::string request(std::size_t(state.range(0)), 'r');
    for (auto _ : state) {
        MessageDispatcher dispatcher(41, 1, request);
        if (!dispatcher.dispatch() || dispatcher.getReply().size() != request.size()) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_DispatchRoundTrip)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

void BM_RawTcpRoundTrip(benchmark::State& state)
{
    RawEchoServer server;
    const std::string request(std::size_t(state.range(0)), 'r');
    for (auto _ : state) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Loopback(server.port());
        std::string reply;
        const bool ok = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && WriteAll(socket, request) && ::shutdown(socket, SHUT_WR) == 0 && ReadToEnd(socket, reply)
            && reply.size() == request.size();
        ::close(socket);
        if (!ok) {
            state.SkipWithError("raw round trip failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_RawTcpRoundTrip)->Arg(SMALL_PAYLOAD)->Arg(LARGE_PAYLOAD)->UseRealTime();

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

BENCHMARK_MAIN();
