#pragma once

#include <QObject>

#include <chrono>
#include <csignal>
#include <cstddef>

class QSocketNotifier;
class QString;

// Ends the process on SIGINT and SIGTERM with exit status 1 and a critical line naming the signal, through the
// event loop: the handler only writes the signal into a pipe, whose reading end the GUI thread watches. There a
// session that is still open is ended at the server first (the end-of-session request, bounded to
// END_OF_SESSION_LIMIT); then the temporary files go and the process ends. An exchange that waits when the signal
// arrives is cancelled and the ending follows once it has returned. A second signal ends the process at once,
// from the handler itself, with only what is safe there: the line, the temporary files, _exit.
//
//     SignalEnding::installHandler(SIGINT);   // first thing in main
//     ...                                     // the application object
//     SignalEnding ending;                    // watches the pipe from the event loop of the GUI thread
class SignalEnding : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds END_OF_SESSION_LIMIT { 2000 };
    static constexpr std::size_t MAX_TEMPORARY_FILES = 4;
    static constexpr std::size_t MAX_TEMPORARY_PATH = 4096;

    explicit SignalEnding(QObject* parent = nullptr);
    ~SignalEnding() override;
    SignalEnding(const SignalEnding&) = delete;
    SignalEnding& operator=(const SignalEnding&) = delete;

    // Installs the handler of SIGINT or SIGTERM; false when it cannot be installed. While no SignalEnding watches
    // (before the application object, after the event loop), the handler ends the process itself.
    static bool installHandler(int signal);
    // A file that the ending removes. False when the path is empty, too long or all places are taken.
    static bool removeAtEnd(const QString& path);
    // The files are gone by now: the ending leaves their names alone.
    static void forgetTemporaryFiles();
    // The bound of the end-of-session request; tests that hold the server lengthen it.
    static void setEndOfSessionLimit(std::chrono::milliseconds limit);

    // Holds SIGINT and SIGTERM back on the calling thread for its life and lets a held one through at its end:
    // a file created and then made known to removeAtEnd is never left behind by a signal that came in between.
    class Held
    {
    public:
        Held();
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        sigset_t m_previous;
    };

private slots:
    void readSignal();

private:
    void endWhenIdle(int signal);
    [[noreturn]] static void end(int signal);

    QSocketNotifier* m_notifier;
};
