/*
 * Runs one request and reply exchange per object, over server, session and waiter state that
 * static members share across the process. dispatch() builds and seals the envelope.
 * dispatchMessage() refuses a nested exchange, carries it through carry() (inside the waiter when
 * one is installed), opens the reply and checks its opcodes and session before it takes the codes
 * and payload. Every false return passes through fail(), which resets the codes, the reply and the
 * reply session. Waiting marks the cancellable message for the span of one wait, and afterwards
 * hands the deferred jobs to runIdleJobs().
 */
#include "library/network/messagedispatcher.h"

#include "library/network/abstractexchangewaiter.h"
#include "library/network/message.h"
#include "library/network/network.h"
#include "library/security/cryptographer.h"

#include <ace/Log_Msg.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>
#include <utility>

std::string MessageDispatcher::m_serverName;
int MessageDispatcher::m_serverPort = 0;
// Starts as the null id; only setSessionId() and takeUpSession() change it afterwards.
DbId MessageDispatcher::m_sessionId(DbId::m_NullId);
std::string MessageDispatcher::m_sessionCreationDate;
AbstractExchangeWaiter* MessageDispatcher::m_waiter = nullptr;
// Non-null only while a Waiting object lives; isWaiting() and cancelWaiting() read it.
Message* MessageDispatcher::m_waitingMessage = nullptr;
// Jobs handed to runWhenIdle() during a wait, kept in the order they arrived.
std::vector<std::function<void()>> MessageDispatcher::m_idleJobs;

namespace {

// The session key as it is at this moment: 16 zero bytes before logon and after log-off.
const unsigned char* SessionKey()
{
    Cryptographer* cryptographer = CryptographerSingleton::instance();
    return cryptographer != nullptr ? cryptographer->getEkey() : nullptr;
}

} // namespace

// The span of one wait: the exchange that may be cancelled, and afterwards the jobs kept meanwhile, posted.
class MessageDispatcher::Waiting
{
public:
    explicit Waiting(Message& message) { m_waitingMessage = &message; }
    ~Waiting()
    {
        // Cleared before the jobs are posted or run, so each job finds no wait and runs; otherwise
        // runIdleJobs() would only push every job back into m_idleJobs.
        m_waitingMessage = nullptr;
        if (m_idleJobs.empty()) {
            return;
        }
        if (QCoreApplication::instance() != nullptr) {
            // Queued, so the jobs run from the event loop after the waiting caller has returned,
            // not inside this destructor.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { runIdleJobs(); }, Qt::QueuedConnection);
        } else {
            // Without an application object there is no event loop to post to, so the jobs run
            // here at once.
            runIdleJobs();
        }
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

MessageDispatcher::MessageDispatcher(int majorOpcode, int minorOpcode, const std::string& request)
    : m_majorOpcode(majorOpcode)
    , m_minorOpcode(minorOpcode)
    , m_request(request)
{ }

bool MessageDispatcher::dispatch()
{
    // m_serverPort is 0 until a valid port is set, and setServerPort() keeps it within 1024 to
    // 65535, so the cast to unsigned short does not truncate.
    Message message(static_cast<unsigned short>(m_serverPort), m_serverName.c_str());
    message.setMajorOpcode(m_majorOpcode);
    message.setMinorOpcode(m_minorOpcode);
    message.setSessionId(m_sessionId);

    // A key that cannot be had is not the all-zero key: sealing under zero bytes would send the request readable
    // by anyone. Sealing happens before any connection is made, and a body left unsealed never goes out. The
    // request is sealed from where the caller keeps it, never copied into the envelope first.
    const unsigned char* key = SessionKey();
    if (key == nullptr || message.encrypt(m_request, key) < 0 || message.getBodyLength() != 0) {
        return fail();
    }
    return dispatchMessage(message);
}

bool MessageDispatcher::dispatchMessage(Message& message)
{
    // Checked before the message is touched, so a nested request fails without connecting and the
    // exchange that waits is left as it is.
    if (isWaiting()) {
        ACE_ERROR((LM_WARNING,
            ACE_TEXT("(%P|%t) MessageDispatcher: exchange (%d, %d) asked for while another one waits; it fails\n"),
            m_majorOpcode, m_minorOpcode));
        return fail();
    }
    // Saved before carrying, because afterwards the same message object holds the reply's header,
    // which is compared against these values.
    const int requestSession = message.getSessionId();
    const int requestMajorOpcode = message.getMajorOpcode();
    const int requestMinorOpcode = message.getMinorOpcode();
    if (m_timeLimit) {
        message.setTimeLimit(*m_timeLimit);
    }
    if (!carry(message)) {
        return fail();
    }
    // A reply carries its payload only in the sealed code part.
    if (message.getBodyLength() != 0 || !message.getBody().empty()) {
        return fail();
    }
    // Read again here because dispatchMessage() can be called directly with an envelope sealed
    // elsewhere, with no key from dispatch().
    const unsigned char* key = SessionKey();
    if (key == nullptr || message.decrypt(key) < 0) {
        return fail();
    }
    if (message.getMajorOpcode() != requestMajorOpcode || message.getMinorOpcode() != requestMinorOpcode) {
        ACE_ERROR(
            (LM_WARNING, ACE_TEXT("(%P|%t) MessageDispatcher: the reply to (%d, %d) comes under (%d, %d); refused\n"),
                requestMajorOpcode, requestMinorOpcode, message.getMajorOpcode(), message.getMinorOpcode()));
        return fail();
    }
    if (!acceptsSession(requestSession, message.getSessionId())) {
        ACE_ERROR((LM_WARNING,
            ACE_TEXT("(%P|%t) MessageDispatcher: the reply to (%d, %d) names session %d, its request %d; refused\n"),
            m_majorOpcode, m_minorOpcode, message.getSessionId(), requestSession));
        return fail();
    }
    // Copied only once every check has passed, so a refused reply's codes never replace the (1, 1)
    // that fail() leaves.
    m_majorErcode = message.getMajorErcode();
    m_minorErcode = message.getMinorErcode();
    m_replySessionId = message.getSessionId();
    // A reply that starts a session waits for its caller, which may still refuse it.
    if (m_sessionRule != SessionRule::Starts) {
        takeUpSession();
    }
    m_reply = message.takeBody();
    return true;
}

void MessageDispatcher::takeUpSession()
{
    // Empty after a failed exchange, so the process-wide session id then stays as it was.
    if (m_replySessionId) {
        m_sessionId = *m_replySessionId;
    }
}

bool MessageDispatcher::carry(Message& message)
{
    const auto exchange
        = [&message] { return message.connect() == 0 && message.send() >= 0 && message.receive() == 0; };
    // With no waiter, the exchange blocks the calling thread until receive() returns.
    if (m_waiter == nullptr) {
        return exchange();
    }
    // An exception from the exchange is caught inside the waiter's callback and rethrown after the
    // block. By then Waiting's destructor has cleared the wait state, so the exception never
    // crosses the waiter.
    bool carried = false;
    std::exception_ptr error;
    {
        const Waiting waiting(message);
        m_waiter->wait(
            [&] {
                try {
                    carried = exchange();
                } catch (...) {
                    error = std::current_exception();
                }
            },
            [&message] { message.cancel(); });
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return carried;
}

bool MessageDispatcher::acceptsSession(int requestSession, int replySession) const
{
    switch (m_sessionRule) {
    case SessionRule::Starts:
        return true;
    case SessionRule::Ends:
        // Example: a request under session 42 accepts a reply naming 42 or the null id, and
        // refuses 7. When the reply names the null id, takeUpSession() then stores the null id.
        return replySession == requestSession || replySession == DbId::m_NullId;
    case SessionRule::Same:
        break;
    }
    return replySession == requestSession;
}

bool MessageDispatcher::fail()
{
    m_majorErcode = FAILED_ERCODE;
    m_minorErcode = FAILED_ERCODE;
    m_reply.clear();
    m_replySessionId.reset();
    return false;
}

void MessageDispatcher::setServerName(const std::string& name)
{
    m_serverName = name;
}

std::string MessageDispatcher::getServerName()
{
    return m_serverName;
}

void MessageDispatcher::setServerPort(int port)
{
    // Example: 8080 is stored, while 80 or 70000 leaves the stored port unchanged.
    if (network::IsValidPort(port)) {
        m_serverPort = port;
    }
}

int MessageDispatcher::getServerPort()
{
    return m_serverPort;
}

void MessageDispatcher::setSessionId(int id)
{
    m_sessionId = id;
}

int MessageDispatcher::getSessionId()
{
    return m_sessionId;
}

void MessageDispatcher::setSessionCreationDate(const std::string& date)
{
    m_sessionCreationDate = date;
}

std::string MessageDispatcher::getSessionCreationDate()
{
    return m_sessionCreationDate;
}

void MessageDispatcher::setWaiter(AbstractExchangeWaiter* waiter)
{
    m_waiter = waiter;
}

bool MessageDispatcher::isWaiting()
{
    return m_waitingMessage != nullptr;
}

void MessageDispatcher::cancelWaiting()
{
    if (m_waitingMessage != nullptr) {
        m_waitingMessage->cancel();
    }
}

void MessageDispatcher::runWhenIdle(std::function<void()> job)
{
    if (isWaiting()) {
        m_idleJobs.push_back(std::move(job));
    } else {
        job();
    }
}

void MessageDispatcher::runIdleJobs()
{
    // Swapped into a local list first, so jobs kept again during this loop land in the emptied
    // m_idleJobs and never in the vector being walked.
    std::vector<std::function<void()>> jobs;
    jobs.swap(m_idleJobs);
    for (std::function<void()>& job : jobs) {
        // Goes through runWhenIdle() instead of calling the job, because this posted call may fire
        // inside a new wait; such a job is then kept for the next round.
        runWhenIdle(std::move(job));
    }
}
