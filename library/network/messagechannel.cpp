#include "library/network/messagechannel.h"

#include <ace/INET_Addr.h>

#include <sys/socket.h>

MessageChannel::MessageChannel(unsigned short port, const char* host)
    : m_port(port)
    , m_host(host != nullptr ? host : "")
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
    // A name may resolve to several addresses (localhost: ::1 and 127.0.0.1); the server may listen on any one.
    do {
        if (m_connector.connect(m_stream, address) == 0) {
            return 0;
        }
        m_stream.close();
    } while (address.next());
    return -1;
}
