/*
 * Drives the clock component through its request slot and checks its child QTimer and the tick
 * events it sends up. The fixture wires the clock's event and reply signals to one recording
 * component, so each tick shows up in the shared log as an "above event" line. The tests show
 * major -53 starting the timer and -54 stopping it, whatever the minor code and payload. The last
 * test runs a real exchange against a fake server and fires two ticks from inside its wait. It
 * then checks that those ticks reach the log only after the exchange has returned.
 */
#include "library/network/messagedispatcher.h"
#include "product/client/component/clockcomponent.h"
#include "tests/product/client/component/recordingcomponent.h"
#include "tests/support/fakeserver.h"
#include "tests/support/threadwaiter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClockComponentTest : public testing::Test
{
protected:
    ClockComponentTest()
    {
        QObject::connect(&m_clock, &Component::deliverEvent, &m_above, &Component::receiveEvent);
        QObject::connect(&m_clock, &Component::deliverReply, &m_above, &Component::receiveReply);
    }

    // Returns the clock's first QTimer child, or null if it has none; each test reads and adjusts
    // the timer through this lookup.
    QTimer* timer() { return m_clock.findChild<QTimer*>(); }

    // Declared before m_above, which keeps a reference to it; members are constructed in
    // declaration order.
    std::vector<std::string> m_log;
    bustest::RecordingComponent m_above { "above", m_log };
    ClockComponent m_clock { nullptr };
};

TEST_F(ClockComponentTest, StartsStoppedAndRunsOnceAMinuteBetweenStartAndStop)
{
    ASSERT_NE(timer(), nullptr);
    EXPECT_FALSE(timer()->isActive());

    // Start: the tests below expect a repeating timer of 60000 ms.
    m_clock.receiveRequest(-53, 1, "");
    EXPECT_TRUE(timer()->isActive());
    EXPECT_FALSE(timer()->isSingleShot());
    EXPECT_EQ(timer()->interval(), 60000);

    m_clock.receiveRequest(-54, 1, "");
    EXPECT_FALSE(timer()->isActive());

    // Stopping a stopped clock changes nothing.
    m_clock.receiveRequest(-54, 1, "");
    EXPECT_FALSE(timer()->isActive());
    // Neither starting nor stopping sends anything up.
    EXPECT_THAT(m_log, IsEmpty());
}

// The clock is shared by all rows, so each row's state follows from the rows before it. The first
// row starts the timer, -26 and 41 leave it running, -54 with minor 5 stops it, and -1 leaves it
// stopped.
TEST_F(ClockComponentTest, ActsOnlyOnTheMajorWhateverTheMinorAndPayload)
{
    const struct
    {
        const char* name;
        common::Opcode major;
        common::Opcode minor;
        bool running;
    } requests[] = {
        { "start with another minor", -53, -7, true },
        { "another client-side request", -26, 1, true },
        { "a server request", 41, 1, true },
        { "stop with another minor", -54, 5, false },
        { "the start event's code as a request", -1, 1, false },
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        m_clock.receiveRequest(request.major, request.minor, "payload");
        EXPECT_EQ(timer()->isActive(), request.running);
    }
}

TEST_F(ClockComponentTest, RestartsItsPeriodWhenStartedWhileRunning)
{
    m_clock.receiveRequest(-53, 1, "");
    // A shorter interval makes a restart visible: starting again must reset the interval to 60000,
    // so more than 50000 ms remain.
    timer()->setInterval(50000); // as if part of the period had passed
    m_clock.receiveRequest(-53, 1, "");
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 60000);
    EXPECT_GT(timer()->remainingTime(), 50000);
}

TEST_F(ClockComponentTest, EachTickOfTheTimerSendsTheTickEventUp)
{
    m_clock.receiveRequest(-53, 1, "");
    timer()->setInterval(1); // the wiring is under test, not the minute
    const QDeadlineTimer deadline(10000);
    // Runs the event loop until two ticks are logged or 10 s pass; the clock is stopped afterwards
    // so it ticks no more.
    while (m_log.size() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    m_clock.receiveRequest(-54, 1, "");
    ASSERT_GE(m_log.size(), 2u);
    // Tick event code -3, minor 1 and an empty payload, as the recorder writes them (note the
    // trailing space).
    EXPECT_EQ(m_log[0], "above event -3 1 ");
    EXPECT_EQ(m_log[1], "above event -3 1 ");
}

TEST_F(ClockComponentTest, ConnectingItsSignalsAgainDoesNotDoubleTheTicks)
{
    // A second call must not make one timeout produce two tick events.
    m_clock.connectSignals();
    m_clock.receiveRequest(-53, 1, "");
    // Single shot at 1 ms gives exactly one timeout; the loop below ends once the timer is no
    // longer active.
    timer()->setSingleShot(true);
    timer()->setInterval(1);
    const QDeadlineTimer deadline(10000);
    while (timer()->isActive() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // One more pass handles anything the timeout posted before the log is checked.
    QCoreApplication::processEvents();
    EXPECT_THAT(m_log, ElementsAre("above event -3 1 "));
}

// A tick may close windows: inside a server exchange's wait it waits too, and every tick still goes up.
TEST_F(ClockComponentTest, TicksThatComeDueWhileAnExchangeWaitsGoUpAfterItReturned)
{
    testsupport::FakeServer server;
    server.handle(41, 1, testsupport::FakeServer::echo());
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(server.port());
    MessageDispatcher::setSessionId(testsupport::FakeServer::NULL_SESSION_ID);
    std::size_t upDuringTheWait = 0;
    // This callback runs while the dispatcher waits for the server. The two handleTimeout calls
    // stand for ticks that come due during that wait, and upDuringTheWait records how many of them
    // reached the log by then.
    const testsupport::ThreadWaiter waiter([&](pid_t, const std::function<void()>&) {
        m_clock.handleTimeout();
        m_clock.handleTimeout();
        upDuringTheWait = m_log.size();
    });
    const std::string request = "r";
    MessageDispatcher dispatcher(41, 1, request);
    ASSERT_TRUE(dispatcher.dispatch());
    // Zero: ticks raised inside the wait are held back instead of going up at once.
    EXPECT_EQ(upDuringTheWait, 0u);
    EXPECT_THAT(m_log, IsEmpty()) << "the caller that waited goes on first";

    const QDeadlineTimer deadline(10000);
    // The held ticks arrive only when the event loop runs after dispatch returned.
    while (m_log.size() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_THAT(m_log, ElementsAre("above event -3 1 ", "above event -3 1 "));
}

} // namespace
