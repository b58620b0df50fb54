/*
 * Tests the status-bar session countdown against a pinned clock, with a translator loaded so the
 * label reads in English. The fixture builds the countdown on a window that counts its close
 * requests. Each test seeds a limit through initializeStatus, moves the clock forward and drives
 * the countdown with tick, which calls the timer handler directly. The label shows whole hours and
 * minutes left, in red under an hour. The first tick with fewer than 60 seconds left asks the
 * window to close.
 */
#include "product/client/view/document/sessionduration.h"

#include "tests/support/pinnedclock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using boost::posix_time::seconds;

// Instant the pinned clock starts from; the tests move time only through m_clock.advance.
constexpr char START[] = "2025-01-15 12:00:00";

// A window that counts the requests to close it and refuses them while told to.
class Window : public QMainWindow
{
public:
    // Counts every close request, accepted or refused, so a test can tell how often the countdown
    // asked.
    int closeRequests = 0;
    // While true, close requests are ignored and the window stays open, so later ticks can be seen
    // asking again.
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        if (refuse) {
            event->ignore();
        } else {
            event->accept();
        }
    }
};

class SessionDurationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the compiled English catalogue the label texts would not match the expected
        // strings, so the test stops here.
        ASSERT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        m_window.show();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QString text() const { return m_duration.label()->text(); }
    QString style() const { return m_duration.label()->styleSheet(); }
    // Calls the timer handler directly rather than waiting for a real timer; the time left comes
    // from the pinned clock.
    void tick() { m_duration.timeoutEventHandler(1, std::string()); }

    QTranslator m_translator;
    testsupport::PinnedClock m_clock { START };
    Window m_window;
    // Declared after m_window, so it is built with the window already in place and destroyed
    // before it.
    SessionDuration m_duration { &m_window };
};

TEST_F(SessionDurationTest, ShowsTheHoursAndMinutesLeftInTheStatusBar)
{
    EXPECT_EQ(m_duration.label()->parent(), m_window.statusBar());
    EXPECT_EQ(text(), QString());
    // Minutes are cut down, not rounded: 90 seconds is 1 min 30 s and shows as 00:01, and 3599
    // shows as 00:59. Hours are not capped, so 360000 seconds shows as 100:00.
    const struct
    {
        unsigned seconds;
        const char* text;
        const char* style;
    } rows[] = {
        { 3600, "Session Duration [01:00]", "QLabel { color : gray}" },
        { 3599, "Session Duration [00:59]", "QLabel { color : red}" },
        { 90, "Session Duration [00:01]", "QLabel { color : red}" },
        { 360000, "Session Duration [100:00]", "QLabel { color : gray}" },
        { 5400, "Session Duration [01:30]", "QLabel { color : gray}" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        m_duration.initializeStatus(row.seconds);
        EXPECT_EQ(text(), QString::fromLatin1(row.text));
        EXPECT_EQ(style(), QString::fromLatin1(row.style));
    }
    // A zero limit clears the label instead of showing 00:00.
    m_duration.initializeStatus(0);
    EXPECT_EQ(text(), QString());
}

TEST_F(SessionDurationTest, EachTickCountsDownAndTheFirstWithLessThanAMinuteLeftClosesTheWindow)
{
    // Trace: 3660 - 61 = 3599 s left shows 00:59 in red. A further 3539 leaves exactly 60 s, which
    // shows 00:01 and does not close. One more second leaves 59 s, which closes.
    m_duration.initializeStatus(3660);
    m_clock.advance(seconds(61));
    tick();
    EXPECT_EQ(text(), QStringLiteral("Session Duration [00:59]"));
    EXPECT_EQ(style(), QStringLiteral("QLabel { color : red}"));
    m_clock.advance(seconds(3539));
    tick();
    EXPECT_EQ(m_window.closeRequests, 0) << "60 seconds left";
    EXPECT_EQ(text(), QStringLiteral("Session Duration [00:01]"));
    m_clock.advance(seconds(1));
    tick();
    EXPECT_EQ(m_window.closeRequests, 1);
}

TEST_F(SessionDurationTest, AsksAgainOnEveryTickWhileTheWindowRefusesToClose)
{
    m_window.refuse = true;
    m_duration.initializeStatus(90);
    // 90 - 31 leaves 59 s, so each of the three ticks asks again because the window refused every
    // time.
    m_clock.advance(seconds(31));
    tick();
    tick();
    m_clock.advance(seconds(600));
    tick();
    EXPECT_EQ(m_window.closeRequests, 3);
}

TEST_F(SessionDurationTest, WithoutALimitNothingCloses)
{
    // A tick before any limit is set must do nothing; reset and a zero limit both drop an earlier
    // limit, so later ticks close nothing.
    tick();
    m_duration.initializeStatus(90);
    m_duration.reset();
    EXPECT_EQ(text(), QString());
    m_clock.advance(seconds(600));
    tick();
    m_duration.initializeStatus(90);
    m_duration.initializeStatus(0);
    m_clock.advance(seconds(600));
    tick();
    m_duration.updateStatus();
    EXPECT_EQ(m_window.closeRequests, 0);
    EXPECT_EQ(text(), QString());
}

} // namespace
