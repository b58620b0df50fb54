#include "library/network/messagechannel.h"

#include <ace/INET_Addr.h>
#include <ace/Log_Msg.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

std::chrono::milliseconds MessageChannel::m_currentStallTimeout = MessageChannel::STALL_TIMEOUT;

MessageChannel::MessageChannel(unsigned short port, const char* host)
    : m_port(port)
    , m_host(host != nullptr ? host : "")
    , m_stallTimeout(m_currentStallTimeout)
    , m_cancelled(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{ }

MessageChannel::~MessageChannel()
{
    if (m_stream.get_handle() != ACE_INVALID_HANDLE) {
        m_stream.close_reader();
        m_stream.close();
    }
    if (m_cancelled >= 0) {
        ::close(m_cancelled);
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
    // A name may resolve to several addresses (localhost: ::1 and 127.0.0.1); the server may listen on any one.
    do {
        if (connectTo(address.get_addr(), address.get_size(), address.get_type())) {
            return 0;
        }
        if (errno == ECANCELED) {
            return -1;
        }
    } while (address.next());
    return -1;
}

bool MessageChannel::connectTo(const void* address, int size, int family)
{
    // Without its cancel descriptor the channel could not be ended early: it carries nothing.
    if (m_cancelled < 0) {
        errno = ECANCELED;
        return false;
    }
    const int handle = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0) {
        return false;
    }
    m_stream.set_handle(handle);
    // Every read and write on the connection is non-blocking and waits in waitUntilReady, so that a stall, the
    // time limit and a cancel end it the same way.
    if (::connect(handle, static_cast<const sockaddr*>(address), static_cast<socklen_t>(size)) == 0) {
        return true;
    }
    if ((errno == EINPROGRESS || errno == EINTR) && waitUntilReady(POLLOUT)) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
            return true;
        }
        errno = error;
    }
    const int failure = errno;
    m_stream.close();
    errno = failure;
    return false;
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
    const Clock::time_point deadline = std::min(Clock::now() + m_stallTimeout, m_deadline);
    pollfd descriptors[] = { { m_stream.get_handle(), events, 0 }, { m_cancelled, POLLIN, 0 } };
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = ::poll(descriptors, 2, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready > 0 && descriptors[1].revents != 0) {
            errno = ECANCELED;
            ACE_ERROR((LM_NOTICE, ACE_TEXT("(%P|%t) MessageChannel: the exchange was cancelled\n")));
            return false;
        }
        if (ready > 0) {
            // An error or hang-up is ready too: the next read or write reports it.
            return true;
        }
        if (ready == 0) {
            errno = ETIMEDOUT;
            if (deadline == m_deadline) {
                ACE_ERROR((LM_NOTICE, ACE_TEXT("(%P|%t) MessageChannel: the exchange ran out of its time limit\n")));
            } else {
                ACE_ERROR((LM_NOTICE, ACE_TEXT("(%P|%t) MessageChannel: no progress for %d ms\n"),
                    static_cast<int>(m_stallTimeout.count())));
            }
            return false;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

void MessageChannel::cancel()
{
    // Only a write: safe in a signal handler and from another thread.
    const std::uint64_t one = 1;
    const ssize_t written = ::write(m_cancelled, &one, sizeof one);
    static_cast<void>(written);
}

void MessageChannel::setTimeLimit(std::chrono::milliseconds limit)
{
    m_deadline = Clock::now() + limit;
}

void MessageChannel::setStallTimeout(std::chrono::milliseconds timeout)
{
    m_currentStallTimeout = timeout;
}

std::chrono::milliseconds MessageChannel::getStallTimeout()
{
    return m_currentStallTimeout;
}
