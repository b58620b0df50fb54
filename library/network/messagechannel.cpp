#include "library/network/messagechannel.h"

#include <ace/INET_Addr.h>
#include <ace/Log_Msg.h>
#include <ace/Time_Value.h>

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

std::chrono::milliseconds MessageChannel::m_currentStallTimeout = MessageChannel::STALL_TIMEOUT;

MessageChannel::MessageChannel(unsigned short port, const char* host)
    : m_port(port)
    , m_host(host != nullptr ? host : "")
    , m_stallTimeout(m_currentStallTimeout)
{ }

MessageChannel::~MessageChannel()
{
    if (m_stream.get_handle() != ACE_INVALID_HANDLE) {
        m_stream.close_reader();
        m_stream.close();
    }
}

int MessageChannel::connect()
{
    // An empty name would resolve to the wildcard address, which reaches this machine: never guess a server.
    if (m_host.empty()) {
        return -1;
    }
    ACE_INET_Addr address;
    if (address.set(m_port, m_host.c_str(), 1, AF_UNSPEC) != 0) {
        return -1;
    }
    const ACE_Time_Value timeout(m_stallTimeout);
    // A name may resolve to several addresses (localhost: ::1 and 127.0.0.1); the server may listen on any one.
    do {
        if (m_connector.connect(m_stream, address, &timeout) == 0) {
            return 0;
        }
        m_stream.close();
    } while (address.next());
    return -1;
}

std::size_t MessageChannel::receiveExactly(void* buffer, std::size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::recv(m_stream.get_handle(), bytes + done, size - done, MSG_DONTWAIT);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // The peer closed the connection, which no error number describes.
            errno = 0;
            break;
        } else if (errno == EINTR) {
            continue;
        } else if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitUntilReady(POLLIN)) {
            break;
        }
    }
    return done;
}

bool MessageChannel::waitUntilReady(short events)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + m_stallTimeout;
    pollfd descriptor { m_stream.get_handle(), events, 0 };
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = ::poll(&descriptor, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready > 0) {
            // An error or hang-up is ready too: the next read or write reports it.
            return true;
        }
        if (ready == 0) {
            errno = ETIMEDOUT;
            ACE_ERROR((LM_NOTICE, ACE_TEXT("(%P|%t) MessageChannel: no progress for %d ms\n"),
                static_cast<int>(m_stallTimeout.count())));
            return false;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

void MessageChannel::setStallTimeout(std::chrono::milliseconds timeout)
{
    m_currentStallTimeout = timeout;
}

std::chrono::milliseconds MessageChannel::getStallTimeout()
{
    return m_currentStallTimeout;
}
