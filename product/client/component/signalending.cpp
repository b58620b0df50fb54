#include "product/client/component/signalending.h"

#include "library/database/lib/dbid.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/component/buscodes.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

namespace {

// The handler's pipe: it writes the signal into the one end, the event loop reads the other.
std::array<int, 2> SignalPipe { -1, -1 };
// The first signal, 0 before any; a second one ends the process in the handler.
std::atomic<int> ReceivedSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");
// True while a SignalEnding watches the pipe; before (no session can be open yet) and after (the event loop has
// ended) the handler ends the process itself.
std::atomic<bool> Watching = false;
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads it");

// Written before the count that makes them visible to the handler, never changed after.
std::array<std::array<char, SignalEnding::MAX_TEMPORARY_PATH>, SignalEnding::MAX_TEMPORARY_FILES> TemporaryPaths {};
std::atomic<std::size_t> TemporaryFileCount = 0;
static_assert(std::atomic<std::size_t>::is_always_lock_free, "the signal handler reads it");

std::chrono::milliseconds EndOfSessionLimit = SignalEnding::END_OF_SESSION_LIMIT;

// How often the ending looks again whether the exchange it cancelled has returned, and cancels one that began
// meanwhile.
constexpr std::chrono::milliseconds RETRY_INTERVAL { 10 };

const char* Line(int signal)
{
    switch (signal) {
    case SIGINT:
        return "Brolvane Client received SIGINT signal!\n";
    case SIGTERM:
        return "Brolvane Client received SIGTERM signal!\n";
    default:
        return "Brolvane Client received unhandled signal!\n";
    }
}

// Only what is safe in a signal handler: write the line to standard error (where Qt's log goes), remove the
// temporary files and end the process without running anything else.
void WriteLine(const char* line)
{
    const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
    static_cast<void>(written);
}

[[noreturn]] void RemoveTemporaryFilesAndExit()
{
    const std::size_t count = TemporaryFileCount.load(std::memory_order_acquire);
    for (std::size_t i = 0; i < count; ++i) {
        ::unlink(TemporaryPaths[i].data());
    }
    ::_exit(1);
}

extern "C" void HandleSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (!Watching || ReceivedSignal.exchange(signal) != 0 || ::write(SignalPipe[1], &byte, 1) != 1) {
        WriteLine(Line(signal));
        RemoveTemporaryFilesAndExit();
    }
    errno = savedErrno;
}

// A session is open from the log-on that installed its id and key until the log-off that clears the key.
bool SessionIsOpen()
{
    if (MessageDispatcher::getSessionId() == DbId::m_NullId) {
        return false;
    }
    const unsigned char* key = CryptographerSingleton::instance()->getEkey();
    return key != nullptr && std::any_of(key, key + Cryptographer::EKEY_SIZE, [](unsigned char b) { return b != 0; });
}

} // namespace

SignalEnding::SignalEnding(QObject* parent)
    : QObject(parent)
    , m_notifier(new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this))
{
    m_notifier->setEnabled(SignalPipe[0] >= 0);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalEnding::readSignal);
    Watching = SignalPipe[0] >= 0;
}

SignalEnding::~SignalEnding()
{
    Watching = false;
}

bool SignalEnding::installHandler(int signal)
{
    if (SignalPipe[0] < 0) {
        int ends[2] = { -1, -1 };
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            return false;
        }
        SignalPipe = { ends[0], ends[1] };
    }
    struct sigaction action
    {
    };
    action.sa_handler = HandleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(signal, &action, nullptr) == 0;
}

bool SignalEnding::removeAtEnd(const QString& path)
{
    const QByteArray bytes = path.toLocal8Bit();
    const std::size_t count = TemporaryFileCount.load();
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= MAX_TEMPORARY_PATH
        || count >= MAX_TEMPORARY_FILES) {
        return false;
    }
    std::memcpy(TemporaryPaths[count].data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    TemporaryPaths[count][static_cast<std::size_t>(bytes.size())] = '\0';
    TemporaryFileCount.store(count + 1, std::memory_order_release);
    return true;
}

void SignalEnding::forgetTemporaryFiles()
{
    TemporaryFileCount.store(0, std::memory_order_release);
}

SignalEnding::Held::Held()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, &m_previous);
}

SignalEnding::Held::~Held()
{
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

void SignalEnding::setEndOfSessionLimit(std::chrono::milliseconds limit)
{
    EndOfSessionLimit = limit;
}

void SignalEnding::readSignal()
{
    unsigned char byte = 0;
    if (::read(SignalPipe[0], &byte, 1) != 1) {
        return;
    }
    m_notifier->setEnabled(false);
    endWhenIdle(byte);
}

void SignalEnding::endWhenIdle(int signal)
{
    // An exchange that waits is cancelled, and so is one that the code it returns to starts before the ending
    // gets its turn; the ending runs once none waits.
    if (!MessageDispatcher::isWaiting()) {
        end(signal);
    }
    MessageDispatcher::cancelWaiting();
    QTimer::singleShot(RETRY_INTERVAL, this, [this, signal] { endWhenIdle(signal); });
}

void SignalEnding::end(int signal)
{
    WriteLine(Line(signal));
    if (SessionIsOpen()) {
        try {
            const std::string empty;
            MessageDispatcher dispatcher(common::opcode::TERMINATE_USER_SESSION, common::opcode::DEFAULT_MINOR, empty);
            dispatcher.setSessionRule(MessageDispatcher::SessionRule::Ends);
            dispatcher.setTimeLimit(EndOfSessionLimit);
            dispatcher.dispatch();
        } catch (const std::exception& error) {
            qWarning("The end-of-session request failed: %s", error.what());
        }
    }
    RemoveTemporaryFilesAndExit();
}
