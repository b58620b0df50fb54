#include "library/gui/exchangewaiter.h"

#include "library/network/messagechannel.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

namespace {

constexpr int OPCODE = 41;
constexpr int KEPT_SESSION = 4242;
constexpr int DEADLINE_MS = 10000;
// Far below the stall time-out of these tests: an exchange that outlasts it was not ended by a cancel.
constexpr std::chrono::seconds CANCEL_ENDED_WITHIN(20);
constexpr std::chrono::seconds LONG_STALL_TIMEOUT(60);

bool WaitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(DEADLINE_MS);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Every exchange waits in the window system's waiter, against a fake server on loopback, inside a session.
class ExchangeWaiterTest : public testing::Test
{
protected:
    ExchangeWaiterTest()
    {
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        MessageDispatcher::setSessionId(KEPT_SESSION);
        server.setSessionId(KEPT_SESSION);
        MessageChannel::setStallTimeout(LONG_STALL_TIMEOUT);
        MessageDispatcher::setWaiter(&waiter);
    }
    ~ExchangeWaiterTest() override
    {
        MessageDispatcher::setWaiter(nullptr);
        MessageChannel::setStallTimeout(MessageChannel::STALL_TIMEOUT);
    }

    // Answers only once released, so that the test acts while the exchange waits.
    void answerWhenReleased()
    {
        server.handle(OPCODE, 1, [this](const FakeRequest& request) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DEADLINE_MS);
            while (!released && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return FakeReply { 0, 0, request.payload };
        });
    }

    // Runs `probe` from a timer of its own, which no exchange defers, until it returns true.
    void whileWaiting(std::function<bool()> probe)
    {
        auto* timer = new QTimer(&probes);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, probe = std::move(probe)] {
            if (MessageDispatcher::isWaiting() && probe()) {
                timer->stop();
            }
        });
        timer->start(1);
    }

    FakeServer server;
    ExchangeWaiter waiter;
    std::atomic<bool> released = false;
    QObject probes;
};

// A window whose paint events are stamped.
class PaintedWidget : public QWidget
{
public:
    std::vector<std::chrono::steady_clock::time_point> paints;

protected:
    void paintEvent(QPaintEvent*) override { paints.push_back(std::chrono::steady_clock::now()); }
};

} // namespace

TEST_F(ExchangeWaiterTest, AnExchangeThatAnswersReturnsItsReply)
{
    server.handle(OPCODE, 1, FakeServer::echo());
    const std::string request = "answered";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_TRUE(dispatcher.noEr());
    EXPECT_EQ(dispatcher.getReply(), request);
    EXPECT_FALSE(MessageDispatcher::isWaiting());
}

// The busy dialog shows after a second; its Cancel ends the exchange at once like a dropped connection, and so
// does Escape or the window manager's close: the dialog never goes while the exchange still waits.
TEST_F(ExchangeWaiterTest, CancellingTheWaitingDialogEndsTheExchangeAsAFailure)
{
    const struct
    {
        const char* name;
        void (*end)(QProgressDialog* dialog);
    } cases[] = {
        { "its Cancel button",
            [](QProgressDialog* dialog) {
                auto* cancel = dialog->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                cancel->click();
            } },
        { "Escape or a close", [](QProgressDialog* dialog) { dialog->reject(); } },
    };
    server.handle(OPCODE, 1, FakeServer::echo());
    server.setFault(FakeFault::of(FakeFault::Kind::StallBeforeAnswer));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        QString label;
        Qt::WindowModality modality = Qt::NonModal;
        int minimum = -1;
        int maximum = -1;
        ModalDialogDriver driver;
        driver.expect([&](QWidget* widget) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            ASSERT_NE(dialog, nullptr) << "the modal widget is no progress dialog";
            label = dialog->labelText();
            modality = dialog->windowModality();
            minimum = dialog->minimum();
            maximum = dialog->maximum();
            c.end(dialog);
        });
        const std::string request = "anyone there?";
        MessageDispatcher dispatcher(OPCODE, 1, request);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(dispatcher.dispatch());
        EXPECT_LT(std::chrono::steady_clock::now() - start, CANCEL_ENDED_WITHIN);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(label, ExchangeWaiter::tr("WaitingForServer"));
        EXPECT_EQ(modality, Qt::ApplicationModal);
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, 0);
        EXPECT_EQ(dispatcher.getMajorErcode(), 1);
        EXPECT_EQ(dispatcher.getMinorErcode(), 1);
        EXPECT_EQ(dispatcher.getReply(), "");
        EXPECT_EQ(MessageDispatcher::getSessionId(), KEPT_SESSION);
        EXPECT_EQ(server.requestCount(), 1u) << "a cancel is no retry";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A window asked to repaint every 20 ms keeps being painted while the server does not answer, before the dialog
// shows and while it does. The longest gap between two paints is printed: how long a window stays unpainted.
TEST_F(ExchangeWaiterTest, WindowsStayPaintedWhileTheServerDoesNotAnswer)
{
    constexpr int PAINTS_TO_SEE = 100; // two seconds of repaints: the dialog shows after one
    server.handle(OPCODE, 1, FakeServer::echo());
    server.setFault(FakeFault::of(FakeFault::Kind::StallBeforeAnswer));
    PaintedWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return !window.paints.empty(); }));
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
    repaint.start(20);
    std::size_t paintsBefore = 0;
    bool counting = false;
    whileWaiting([&] {
        if (!counting) {
            counting = true;
            paintsBefore = window.paints.size();
        }
        if (window.paints.size() - paintsBefore < PAINTS_TO_SEE) {
            return false;
        }
        MessageDispatcher::cancelWaiting();
        return true;
    });
    const std::string request = "anyone there?";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(dispatcher.dispatch());
    const auto end = std::chrono::steady_clock::now();
    repaint.stop();

    ASSERT_GE(window.paints.size() - paintsBefore, static_cast<std::size_t>(PAINTS_TO_SEE));
    std::chrono::steady_clock::duration longest {};
    auto previous = start;
    for (const auto& paint : window.paints) {
        if (paint > start && paint < end) {
            longest = std::max(longest, paint - previous);
            previous = paint;
        }
    }
    longest = std::max(longest, end - previous);
    const auto longestMs = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    RecordProperty("LongestUnpaintedMilliseconds", static_cast<int>(longestMs));
    std::cout << "longest time unpainted during the stalled exchange: " << longestMs << " ms (requested every 20 ms)"
              << std::endl;
}

// A timer of the windows that comes due inside the wait runs once the exchange has returned, and not at all when
// its window is gone by then; a zero-time call waits the same way.
TEST_F(ExchangeWaiterTest, WorkThatComesDueDuringAWaitRunsAfterTheExchangeReturned)
{
    answerWhenReleased();
    QObject window;
    auto* closedWindow = new QObject;
    std::vector<std::string> ran;
    bool ranDuringTheWait = false;
    whileWaiting([&] {
        ExchangeWaiter::whenIdle(&window, [&] { ran.push_back("when idle"); });
        ExchangeWaiter::later(&window, [&] { ran.push_back("later"); });
        ExchangeWaiter::whenIdle(closedWindow, [&] { ran.push_back("closed window"); });
        delete closedWindow;
        // The zero-time call comes due inside the wait too.
        QCoreApplication::processEvents();
        ranDuringTheWait = !ran.empty();
        released = true;
        return true;
    });
    const std::string request = "r";
    MessageDispatcher dispatcher(OPCODE, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_FALSE(ranDuringTheWait);
    EXPECT_TRUE(ran.empty()) << "the caller that waited goes on first";
    ASSERT_TRUE(WaitUntil([&] { return ran.size() >= 2; }));
    QCoreApplication::processEvents();
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string> { "later", "when idle" }));

    // With no exchange waiting, work runs at once.
    ran.clear();
    ExchangeWaiter::whenIdle(&window, [&] { ran.push_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string> { "now" });
}

// A timer that nothing defers and that asks for an exchange while another waits gets a failed exchange at once;
// the first goes on and gets its reply.
TEST_F(ExchangeWaiterTest, AnExchangeAskedForDuringAWaitFailsWithoutNestingAWait)
{
    answerWhenReleased();
    bool innerDispatched = true;
    int innerMajor = 0;
    whileWaiting([&] {
        const std::string inner = "inner";
        MessageDispatcher dispatcher(OPCODE, 1, inner);
        innerDispatched = dispatcher.dispatch();
        innerMajor = dispatcher.getMajorErcode();
        released = true;
        return true;
    });
    const std::string outer = "outer";
    MessageDispatcher dispatcher(OPCODE, 1, outer);
    ASSERT_TRUE(dispatcher.dispatch());
    EXPECT_EQ(dispatcher.getReply(), outer);
    EXPECT_FALSE(innerDispatched);
    EXPECT_EQ(innerMajor, 1);
    EXPECT_EQ(server.connectionCount(), 1u);
}

// Every exchange runs on the waiter's one thread, not on the thread that waits, and that thread ends with the
// waiter.
TEST(ExchangeWaiterThread, CarriesEveryExchangeOnOneThreadThatEndsWithTheWaiter)
{
    constexpr std::size_t EXCHANGES = 3;
    const auto threadId = [] { return static_cast<pid_t>(::syscall(SYS_gettid)); };
    std::vector<pid_t> carriers;
    auto waiter = std::make_unique<ExchangeWaiter>();
    for (std::size_t i = 0; i < EXCHANGES; ++i) {
        waiter->wait([&] { carriers.push_back(threadId()); }, [] {});
    }
    ASSERT_EQ(carriers.size(), EXCHANGES);
    EXPECT_NE(carriers.front(), threadId());
    EXPECT_EQ(std::count(carriers.begin(), carriers.end(), carriers.front()), static_cast<long>(EXCHANGES));

    waiter.reset();
    const std::filesystem::path task = "/proc/self/task/" + std::to_string(carriers.front());
    EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(task); })) << "the waiter's thread outlived it";
}

// A run of exchanges that each end within the quick wait does not keep the windows from their events for its
// whole length: once the run has lasted the quick-run limit, a timer that came due at its start runs and a window
// asked to repaint is painted, before the run ends. The run goes on until both have happened or the deadline has
// passed, so the test holds on any machine however fast its exchanges are. The quick wait is widened beyond the
// deadline, so that every exchange of the run ends within it however loaded the machine is: an exchange that took
// the slow path would let the events run too, and only the quick-run limit may do it here.
TEST(ExchangeWaiterThread, ALongRunOfQuickExchangesLetsTheWindowsHaveTheirEvents)
{
    ExchangeWaiter waiter;
    waiter.setQuickWait(std::chrono::milliseconds(DEADLINE_MS) * 6);
    PaintedWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return !window.paints.empty(); }));
    QCoreApplication::processEvents();

    bool timerRan = false;
    QTimer::singleShot(0, &window, [&timerRan] { timerRan = true; });
    const std::size_t paintsBefore = window.paints.size();
    window.update();
    const QDeadlineTimer deadline(DEADLINE_MS);
    int exchanges = 0;
    while (!(timerRan && window.paints.size() > paintsBefore) && !deadline.hasExpired()) {
        waiter.wait([] {}, [] {});
        ++exchanges;
    }
    EXPECT_TRUE(timerRan) << "after " << exchanges << " exchanges";
    EXPECT_GT(window.paints.size(), paintsBefore) << "after " << exchanges << " exchanges";
}
