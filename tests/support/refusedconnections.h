#pragma once

#include "library/network/messagedispatcher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

// Sends the client's exchanges, for as long as it lives, to a port on 127.0.0.1 that it holds without listening on
// it: every connection is refused at once, as when the server is not running, and nothing reaches the fake server.
// Holding the port keeps any other program from listening on it meanwhile. The dispatcher's port comes back when it
// goes.
class RefusedConnections
{
public:
    RefusedConnections()
        : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        , m_previousPort(MessageDispatcher::getServerPort())
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (m_socket >= 0) {
                ::close(m_socket);
            }
            throw std::runtime_error("no port on 127.0.0.1 could be held");
        }
        MessageDispatcher::setServerPort(ntohs(address.sin_port));
    }
    ~RefusedConnections()
    {
        MessageDispatcher::setServerPort(m_previousPort);
        ::close(m_socket);
    }
    RefusedConnections(const RefusedConnections&) = delete;
    RefusedConnections& operator=(const RefusedConnections&) = delete;

private:
    int m_socket;
    int m_previousPort;
};

} // namespace testsupport
