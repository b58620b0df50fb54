#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace testsupport {

// One client's side of a session with the server at MessageDispatcher's server name and port, set up with the
// client's own log-on code: the log-on request, its hashes RSA-protected, goes out under the null session id and
// the all-zero key, and the session key and id come back RSA-protected. A test that plays several clients
// against one server keeps a ClientSession for each and exchanges through it: the exchange puts that session's
// key and id in place for its run only, as each client process holds its own, and leaves the process-wide ones
// as they were.
//
//     const auto alice = testsupport::ClientSession::logOn("alice", "correct horse battery");
//     ASSERT_TRUE(alice.loggedOn());
//     const auto answer = alice.exchange(41, 1, request);
class ClientSession
{
public:
    using Key = std::array<unsigned char, 16>;
    static constexpr std::int32_t NULL_SESSION_ID = -2147483647 - 1;

    // What one exchange gave the client.
    struct Answer
    {
        bool dispatched = false;
        int majorErcode = 1;
        int minorErcode = 1;
        std::string reply;
        std::int32_t sessionId = NULL_SESSION_ID; // the one the reply header carried
    };

    // Logs on with the user name and password as typed, the request naming `requestSessionId` (a client may still
    // name an earlier session); a refused log-on gives a session that is not logged on, with the log-on's answer.
    static ClientSession logOn(
        const std::string& userName, const std::string& password, std::int32_t requestSessionId = NULL_SESSION_ID);
    // A session as a client holds it, for requests under a key or a session id that the server did not hand out.
    ClientSession(const Key& key, std::int32_t id);

    bool loggedOn() const { return m_loggedOn; }
    // The log-on's answer (its reply payload included).
    const Answer& logOnAnswer() const { return m_logOnAnswer; }
    const Key& key() const { return m_key; }
    std::int32_t id() const { return m_id; }

    Answer exchange(int majorOpcode, int minorOpcode, const std::string& request) const;

private:
    ClientSession() = default;

    Key m_key {};
    std::int32_t m_id = NULL_SESSION_ID;
    bool m_loggedOn = false;
    Answer m_logOnAnswer;
};

} // namespace testsupport
