// A small client for the signal tests: it ends on a signal as the client does, with the client's waiter, inside a
// session or outside one, idle or while an exchange waits.
//
//     signal_ending_program PORT SESSION_ID KEY_HEX idle|waiting TEMPORARY_FILE [END_OF_SESSION_LIMIT_MS]
//
// SESSION_ID "none" runs outside a session. It writes "ready" to standard output once a signal would find it in
// the state asked for; in "waiting" the exchange (41, 1) then goes out and waits for its reply.

#include "library/gui/exchangewaiter.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/component/signalending.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int WAITING_OPCODE = 41;

void SayReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6 || !SignalEnding::installHandler(SIGINT) || !SignalEnding::installHandler(SIGTERM)) {
        return 2;
    }
    QApplication application(argc, argv);
    SignalEnding ending;
    ExchangeWaiter waiter;
    MessageDispatcher::setWaiter(&waiter);
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(std::stoi(argv[1]));
    if (std::strcmp(argv[2], "none") != 0) {
        MessageDispatcher::setSessionId(std::stoi(argv[2]));
        const QByteArray key = QByteArray::fromHex(argv[3]);
        if (key.size() != static_cast<int>(Cryptographer::EKEY_SIZE)) {
            return 2;
        }
        std::memcpy(CryptographerSingleton::instance()->getEkey(), key.constData(), Cryptographer::EKEY_SIZE);
    }
    if (!SignalEnding::removeAtEnd(QString::fromLocal8Bit(argv[5]))) {
        return 2;
    }
    if (argc > 6) {
        SignalEnding::setEndOfSessionLimit(std::chrono::milliseconds(std::stoi(argv[6])));
    }
    const bool waiting = std::strcmp(argv[4], "waiting") == 0;
    QTimer::singleShot(0, &application, [waiting] {
        SayReady();
        if (waiting) {
            const std::string request = "waits";
            MessageDispatcher dispatcher(WAITING_OPCODE, 1, request);
            dispatcher.dispatch();
        }
    });
    return QApplication::exec();
}
