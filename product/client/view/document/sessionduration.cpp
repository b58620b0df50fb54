/*
 * Keeps the expiry instant of a window's session in whole seconds of universal time and turns the
 * time left into the status-bar label. initializeStatus sets or clears that instant, and each tick
 * either closes the window or redraws the label.
 */
#include "product/client/view/document/sessionduration.h"

#include "library/database/lib/clock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

constexpr char WARNING_STYLE[] = "QLabel { color : red}";
constexpr char NORMAL_STYLE[] = "QLabel { color : gray}";
constexpr long SECONDS_PER_HOUR = 3600;
constexpr long SECONDS_PER_MINUTE = 60;
constexpr int FIELD_WIDTH = 2;

} // namespace

SessionDuration::SessionDuration(QMainWindow* window)
    : m_window(window)
    , m_label(new QLabel(window))
{
    window->statusBar()->addPermanentWidget(m_label, 0);
}

SessionDuration::~SessionDuration() = default;

boost::posix_time::ptime SessionDuration::Now()
{
    const boost::posix_time::ptime now = Clock::universalTime();
    // Whole seconds, as the countdown shows and compares them.
    return boost::posix_time::ptime(now.date(), boost::posix_time::seconds(now.time_of_day().total_seconds()));
}

void SessionDuration::reset()
{
    m_expiry.reset();
    m_label->clear();
}

void SessionDuration::initializeStatus(unsigned int seconds)
{
    if (seconds == 0) {
        reset();
        return;
    }
    // Both operands are whole seconds, so every later subtraction gives whole seconds too; for
    // example, 5400 seconds shows "01" and "30" in gray.
    m_expiry = Now() + boost::posix_time::seconds(seconds);
    show(static_cast<long>(seconds));
}

void SessionDuration::updateStatus()
{
    if (m_expiry) {
        // Past expiry the difference is negative; show clamps the text to zero and keeps the label
        // red.
        show((*m_expiry - Now()).total_seconds());
    }
}

void SessionDuration::timeoutEventHandler(int, const std::string&)
{
    if (!m_expiry) {
        return;
    }
    // The comparison is strict: with exactly 60 seconds left, the label is refreshed and the
    // window stays open until a later tick.
    if ((*m_expiry - Now()).total_seconds() < CLOSING_SECONDS) {
        m_window->close();
        return;
    }
    updateStatus();
}

void SessionDuration::show(long secondsLeft)
{
    // Only the text uses the clamped value; the colour below tests the raw value, which is still
    // below the warning bound when negative.
    const long left = secondsLeft > 0 ? secondsLeft : 0;
    const QLatin1Char zero('0');
    // The translated pattern takes hours, then minutes, each padded to two digits with '0'. For
    // example, 3725 seconds gives 3725 / 3600 = 1 and 3725 % 3600 / 60 = 2, so "01" and "02". The
    // remaining seconds are dropped, so 59 seconds shows "00" and "00".
    m_label->setText(QCoreApplication::translate("SessionDuration", "SessionDurationStatus")
                         .arg(left / SECONDS_PER_HOUR, FIELD_WIDTH, 10, zero)
                         .arg(left % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, FIELD_WIDTH, 10, zero));
    // The bound is strict, so exactly 3600 seconds left stays gray.
    m_label->setStyleSheet(QString::fromLatin1(secondsLeft < WARNING_SECONDS ? WARNING_STYLE : NORMAL_STYLE));
}
