// Starts a program under the X display of $DISPLAY and reports, on one line, the milliseconds from just before
// the start until its first window is shown and painted (the first damage the server records on a top-level
// window once it is mapped), and the program's resident memory a given number of seconds later; then ends the
// program with SIGTERM. Used by tools/time-start-up.sh on a display of its own, where no other client draws.
//
//     startup-watch SECONDS PROGRAM [ARGUMENT...]
//     shown_ms=412.7 rss_kib=61234

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

constexpr auto TIMEOUT = std::chrono::seconds(60);

long ResidentKibibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void End(pid_t pid)
{
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const double settleSeconds = std::strtod(argv[1], nullptr);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: no X display with the damage extension\n", argv[0]);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }

    // Every top-level window the program makes is watched from its creation on, so that no paint is missed; the
    // first damage on one that is mapped is the first paint the user sees.
    std::set<Window> mapped;
    double shownMilliseconds = -1;
    while (shownMilliseconds < 0 && std::chrono::steady_clock::now() - start < TIMEOUT) {
        if (XPending(display) == 0) {
            pollfd descriptor { ConnectionNumber(display), POLLIN, 0 };
            ::poll(&descriptor, 1, 100);
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "%s: the program ended before it showed a window\n", argv[0]);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mapped.count(damage.drawable) != 0) {
                shownMilliseconds
                    = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
        }
    }
    if (shownMilliseconds < 0) {
        std::fprintf(stderr, "%s: no window was shown within %lld s\n", argv[0],
            static_cast<long long>(TIMEOUT.count()));
        End(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    const long rss = ResidentKibibytes(pid);
    End(pid);
    XCloseDisplay(display);
    std::printf("shown_ms=%.1f rss_kib=%ld\n", shownMilliseconds, rss);
    return 0;
}
