#pragma once

#include "library/database/lib/dbid.h"

#include <string>

class Message;

// One synchronous exchange with the server: connect, send the sealed request, block until the reply has been read
// and opened, and hand back its two error codes and its payload. Also the process-wide server name and port and
// the session id and creation date, which every exchange uses and the audit events and window captions show.
//
// A failed exchange always leaves the error codes (1, 1) and an empty reply, whatever a reply header that arrived
// said, so that it can never read as success. The server answers one envelope per connection; a server that
// makes no progress for the channel's stall time-out ends the exchange like a dropped connection. There is no
// retry, and everything runs on the calling (GUI) thread.
//
// The reply header's session id lies outside the sealed part, so a reply cannot move the session: a reply that
// names another session than its request is a failed exchange, unless the dispatcher was told that this reply
// starts or ends the session.
class MessageDispatcher
{
public:
    // Which session id a reply may carry.
    enum class SessionRule
    {
        Same, // the request's: every exchange inside a session
        Starts, // any, which becomes the session id: the log-on and its multi-factor step
        Ends, // the request's or the null id, which becomes the session id: the end of the session
    };

    // The caller keeps `request` alive until dispatch() has returned.
    MessageDispatcher(int majorOpcode, int minorOpcode, const std::string& request);
    // The request is sealed from where the caller keeps it: a temporary would be gone before dispatch() reads it.
    MessageDispatcher(int majorOpcode, int minorOpcode, std::string&& request) = delete;

    void setSessionRule(SessionRule rule) { m_sessionRule = rule; }

    // True only when every step succeeded; then the error codes and the reply are the server's, and the reply's
    // session id, as the session rule allows it, is the process-wide session id.
    bool dispatch();
    // Connects, sends, receives and opens an envelope already built and sealed.
    bool dispatchMessage(Message& message);

    int getMajorErcode() const { return m_majorErcode; }
    int getMinorErcode() const { return m_minorErcode; }
    bool noEr() const { return m_majorErcode == 0 && m_minorErcode == 0; }
    const std::string& getReply() const { return m_reply; }

    // An empty name is stored too: the next exchange then fails at the connection step instead of reaching the
    // server of an earlier attempt.
    static void setServerName(const std::string& name);
    static std::string getServerName();
    // Stores only a port that network::IsValidPort accepts; another leaves the stored port as it was.
    static void setServerPort(int port);
    static int getServerPort();
    static void setSessionId(int id);
    static int getSessionId();
    static void setSessionCreationDate(const std::string& date);
    static std::string getSessionCreationDate();

private:
    bool fail();
    bool acceptsSession(int requestSession, int replySession) const;

    int m_majorOpcode;
    int m_minorOpcode;
    const std::string& m_request;
    SessionRule m_sessionRule = SessionRule::Same;
    int m_majorErcode = FAILED_ERCODE;
    int m_minorErcode = FAILED_ERCODE;
    std::string m_reply;

    // The error codes of an exchange that has not succeeded.
    static constexpr int FAILED_ERCODE = 1;

    static std::string m_serverName;
    static int m_serverPort;
    static DbId m_sessionId;
    static std::string m_sessionCreationDate;
};
