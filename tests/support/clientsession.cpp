/*
 * Plays one client against the server through MessageDispatcher. logOn builds the authentication
 * request with the client's PKI log-on handler and sends it with exchange. When the reply
 * decrypts, it takes the session key and id from it. exchange puts this session's key and id into
 * the process-wide cryptographer and dispatcher for a single dispatch, then puts the previous ones
 * back.
 */
#include "tests/support/clientsession.h"

#include "library/network/messagedispatcher.h"
#include "library/security/authenticateuserclientpkihandler.h"
#include "library/security/cryptographer.h"
#include "schema/authenticateuserreply3.pb.h"
#include "schema/authenticateuserrequest3.pb.h"
#include "schema/logontext.h"
#include "schema/user3.pb.h"

#include <algorithm>

namespace testsupport {

namespace {

// The major opcodes of log-on and log-off, which choose the session rule below.
constexpr int AUTHENTICATE_USER = 3;
constexpr int TERMINATE_USER_SESSION = 4;

// The reply session id that a client takes from each exchange, as the client's own log-on and log-off do.
MessageDispatcher::SessionRule SessionRuleOf(int majorOpcode)
{
    switch (majorOpcode) {
    case AUTHENTICATE_USER:
        return MessageDispatcher::SessionRule::Starts;
    case TERMINATE_USER_SESSION:
        return MessageDispatcher::SessionRule::Ends;
    default:
        return MessageDispatcher::SessionRule::Same;
    }
}

} // namespace

ClientSession::ClientSession(const Key& key, std::int32_t id)
    : m_key(key)
    , m_id(id)
{ }

ClientSession ClientSession::logOn(
    const std::string& userName, const std::string& password, std::int32_t requestSessionId)
{
    ClientSession session; // the all-zero key of a client before its log-on
    session.m_id = requestSessionId;
    AuthenticateUserClientPkiHandler handler;
    handler.setUserNameHash(HashUserName(userName));
    handler.setUserPasswordHash(HashPassword(password));
    brv::data::AuthenticateUserRequest request;
    // A request that cannot be encrypted is never sent. The session comes back not logged on, with
    // a default Answer: not dispatched, error codes 1 and 1.
    if (handler.encryptRequest(request) != 0) {
        return session;
    }
    session.m_logOnAnswer = session.exchange(AUTHENTICATE_USER, 1, request.SerializeAsString());
    const Answer& answer = session.m_logOnAnswer;
    brv::data::AuthenticateUserReply reply;
    brv::data::User user;
    // Any of these failures leaves the session not logged on, but it keeps the log-on's answer for
    // the test to inspect.
    if (!answer.dispatched || answer.majorErcode != 0 || answer.minorErcode != 0 || !reply.ParseFromString(answer.reply)
        || !reply.user_session_inserted() || handler.decryptReply(reply, user) != 0) {
        return session;
    }
    const auto key = brv::data::ReadSessionKey(handler.getDecryptedServerEncryptionKey());
    const auto id = brv::data::ReadDecimal(handler.getDecryptedServerSessionId());
    // The session takes the new key and id only when both read successfully. Otherwise it keeps
    // those it was sent with and stays not logged on.
    if (key && id) {
        std::copy(key->begin(), key->end(), session.m_key.begin());
        session.m_id = *id;
        session.m_loggedOn = true;
    }
    return session;
}

ClientSession::Answer ClientSession::exchange(int majorOpcode, int minorOpcode, const std::string& request) const
{
    // The process-wide key and session id are this session's for the exchange only.
    unsigned char* processKey = CryptographerSingleton::instance()->getEkey();
    Key keptKey {};
    // Keeps a copy of the process-wide key and id before overwriting them, so they can be put back
    // after the dispatch.
    std::copy_n(processKey, keptKey.size(), keptKey.begin());
    const int keptId = MessageDispatcher::getSessionId();
    std::copy(m_key.begin(), m_key.end(), processKey);
    MessageDispatcher::setSessionId(m_id);

    MessageDispatcher dispatcher(majorOpcode, minorOpcode, request);
    // Log-on starts a session, log-off ends one, and every other opcode keeps the current one.
    dispatcher.setSessionRule(SessionRuleOf(majorOpcode));
    Answer answer;
    answer.dispatched = dispatcher.dispatch();
    answer.majorErcode = dispatcher.getMajorErcode();
    answer.minorErcode = dispatcher.getMinorErcode();
    answer.reply = dispatcher.getReply();
    // When the reply header carried no session id, the answer reports this session's own id.
    answer.sessionId = dispatcher.getReplySessionId().value_or(m_id);

    // The previous key and id are restored whether or not the dispatch succeeded. Another session,
    // or the test's own dispatcher, therefore sees them unchanged.
    std::copy(keptKey.begin(), keptKey.end(), processKey);
    MessageDispatcher::setSessionId(keptId);
    return answer;
}

} // namespace testsupport
