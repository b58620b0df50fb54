#pragma once

#include <ace/SOCK_Connector.h>
#include <ace/SOCK_Stream.h>

#include <string>

// The TCP connection that carries one envelope: a blocking stream socket to the server's host and port, closed
// until connect() succeeds and closed again when the channel goes.
class MessageChannel
{
public:
    MessageChannel(unsigned short port, const char* host);
    virtual ~MessageChannel();
    MessageChannel(const MessageChannel&) = delete;
    MessageChannel& operator=(const MessageChannel&) = delete;

    // Resolves the host name for either address family and connects to the first address that answers, blocking
    // and without a time-out. 0 on success, -1 on failure (an empty or unknown host name, a refused connection).
    int connect();

    unsigned short getPort() const { return m_port; }
    std::string getHost() const { return m_host; }
    ACE_SOCK_Connector& getSockConnector() { return m_connector; }
    ACE_SOCK_Stream& getSockStream() { return m_stream; }

private:
    unsigned short m_port;
    std::string m_host;
    ACE_SOCK_Connector m_connector;
    ACE_SOCK_Stream m_stream;
};
