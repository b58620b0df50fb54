#pragma once

#include <ace/SOCK_Connector.h>
#include <ace/SOCK_Stream.h>

#include <chrono>
#include <cstddef>
#include <string>

// The TCP connection that carries one envelope: a stream socket to the server's host and port, closed until
// connect() succeeds and closed again when the channel goes.
//
// Every wait on the connection (for the connect, for room to send, for the next bytes of a reply) lasts at most
// the stall time-out: a server that accepts the connection and then stops sending must not freeze the client,
// while a long reply that keeps arriving is never cut. A signal that interrupts a wait or a read is not a failure.
// The waits end early when the channel is cancelled or its time limit, if it has one, runs out: then the step
// fails as if the connection had dropped.
class MessageChannel
{
public:
    // How long the connection may go without progress before the exchange fails like a dropped connection.
    static constexpr std::chrono::milliseconds STALL_TIMEOUT = std::chrono::seconds(60);

    MessageChannel(unsigned short port, const char* host);
    virtual ~MessageChannel();
    MessageChannel(const MessageChannel&) = delete;
    MessageChannel& operator=(const MessageChannel&) = delete;

    // Resolves the host name for either address family and connects to the first address that answers within
    // the stall time-out. 0 on success, -1 on failure (an empty or unknown host name, a refused connection, no
    // answer in time, a cancelled channel).
    int connect();

    // Reads up to `size` bytes, waiting for each next byte at most the stall time-out. The number of bytes read:
    // fewer than `size` when the peer closed, the read failed, the peer stalled or the channel was cancelled.
    std::size_t receiveExactly(void* buffer, std::size_t size);
    // Waits until the connection is ready for `events` (poll events), at most the stall time-out. False when it
    // stalled or the time limit ran out (errno ETIMEDOUT), the channel was cancelled (errno ECANCELED) or the
    // wait failed.
    bool waitUntilReady(short events);

    // Makes the wait under way, and every later one, end at once. Safe from any thread and from a signal
    // handler, so that the thread that waits for the exchange can end it while another thread carries it.
    void cancel();
    // Bounds the whole exchange from now on, connect included, beside the stall time-out of each wait.
    void setTimeLimit(std::chrono::milliseconds limit);

    unsigned short getPort() const { return m_port; }
    std::string getHost() const { return m_host; }
    ACE_SOCK_Stream& getSockStream() { return m_stream; }

    // The stall time-out of the channels made from now on; tests shorten it instead of waiting a minute.
    static void setStallTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds getStallTimeout();

private:
    using Clock = std::chrono::steady_clock;

    bool connectTo(const void* address, int size, int family);

    unsigned short m_port;
    std::string m_host;
    ACE_SOCK_Stream m_stream;
    std::chrono::milliseconds m_stallTimeout;
    Clock::time_point m_deadline = Clock::time_point::max();
    // Readable once the channel is cancelled; every wait polls it beside the socket.
    int m_cancelled;

    static std::chrono::milliseconds m_currentStallTimeout;
};
