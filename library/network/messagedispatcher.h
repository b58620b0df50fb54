#pragma once

#include "library/database/lib/dbid.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AbstractExchangeWaiter;
class Message;

// One exchange with the server: connect, send the sealed request, wait until the reply has been read and opened,
// and hand back its two error codes and its payload. Also the process-wide server name and port and the session id
// and creation date, which every exchange uses and the audit events and window captions show.
//
// A failed exchange always leaves the error codes (1, 1) and an empty reply, whatever a reply header that arrived
// said, so that it can never read as success. The server answers one envelope per connection; a server that
// makes no progress for the channel's stall time-out ends the exchange like a dropped connection. There is no
// retry.
//
// The reply header's opcodes and session id lie outside the sealed part, so a reply cannot answer another request
// or move the session: a reply under other opcodes than its request's is a failed exchange, and so is one that
// names another session than its request, unless the dispatcher was told that this reply starts or ends the
// session. A reply that starts the session installs nothing by itself: its caller judges it and takes its session
// up, so that a refused log-on leaves the session id as it was before the attempt.
//
// dispatch() returns only when the exchange has ended, on the calling (GUI) thread. With a waiter installed, the
// connect, send and receive run inside the waiter, which may process other events meanwhile; an exchange asked
// for while another one waits fails at once (it would otherwise nest a second wait inside the first), and work
// that must not run inside a wait defers itself through runWhenIdle().
class MessageDispatcher
{
public:
    // Which session id a reply may carry.
    enum class SessionRule
    {
        Same, // the request's: every exchange inside a session
        Starts, // any, taken up as the session id by its caller: the log-on and its multi-factor step
        Ends, // the request's or the null id, which becomes the session id: the end of the session
    };

    // The caller keeps `request` alive until dispatch() has returned.
    MessageDispatcher(int majorOpcode, int minorOpcode, const std::string& request);
    // The request is sealed from where the caller keeps it: a temporary would be gone before dispatch() reads it.
    MessageDispatcher(int majorOpcode, int minorOpcode, std::string&& request) = delete;

    void setSessionRule(SessionRule rule) { m_sessionRule = rule; }
    // Bounds the whole exchange, beside the stall time-out of each wait.
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

    // True only when every step succeeded; then the error codes and the reply are the server's, and the reply's
    // session id, as the session rule allows it, is the process-wide session id (under the rule Starts, once the
    // caller takes it up).
    bool dispatch();
    // Connects, sends, receives and opens an envelope already built and sealed.
    bool dispatchMessage(Message& message);

    // The session id of the reply of a successful exchange; nothing otherwise.
    std::optional<int> getReplySessionId() const { return m_replySessionId; }
    // Makes the session id of the reply of a successful exchange the process-wide session id; nothing after a
    // failed one. For a reply under the rule Starts, once its caller has accepted the session it starts.
    void takeUpSession();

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

    // The waiter of every exchange from now on; null: each exchange blocks its caller. The caller keeps it alive
    // while it is installed.
    static void setWaiter(AbstractExchangeWaiter* waiter);
    // True while an exchange waits in the waiter.
    static bool isWaiting();
    // Ends the exchange that waits now like a dropped connection; nothing when none waits.
    static void cancelWaiting();
    // Runs `job` now when no exchange waits. Otherwise keeps it, in order with the others kept, and posts it to the
    // event loop once the exchange has returned, so that it runs after the caller that waited has gone on; a job
    // that comes due inside the next wait is kept again.
    static void runWhenIdle(std::function<void()> job);

private:
    class Waiting;

    bool fail();
    // Connects, sends and receives, in the waiter when one is installed.
    bool carry(Message& message);
    bool acceptsSession(int requestSession, int replySession) const;
    static void runIdleJobs();

    int m_majorOpcode;
    int m_minorOpcode;
    const std::string& m_request;
    SessionRule m_sessionRule = SessionRule::Same;
    std::optional<std::chrono::milliseconds> m_timeLimit;
    int m_majorErcode = FAILED_ERCODE;
    int m_minorErcode = FAILED_ERCODE;
    std::string m_reply;
    std::optional<int> m_replySessionId;

    // The error codes of an exchange that has not succeeded.
    static constexpr int FAILED_ERCODE = 1;

    static std::string m_serverName;
    static int m_serverPort;
    static DbId m_sessionId;
    static std::string m_sessionCreationDate;
    static AbstractExchangeWaiter* m_waiter;
    static Message* m_waitingMessage;
    static std::vector<std::function<void()>> m_idleJobs;
};
