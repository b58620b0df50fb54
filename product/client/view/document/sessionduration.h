#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <optional>
#include <string>

class QLabel;
class QMainWindow;

// The countdown of a window opened through a key with a session duration: a permanent label in the window's
// status bar shows the hours and minutes left, every clock tick refreshes it, and the first tick with less than a
// minute left asks the window to close (the window may refuse; the next tick asks again). Its owner feeds it the
// clock's ticks. The label belongs to the window.
class SessionDuration
{
public:
    // Less than this left, in seconds, and the window is asked to close.
    static constexpr long CLOSING_SECONDS = 60;
    // Less than this left, in seconds, and the label turns red.
    static constexpr long WARNING_SECONDS = 3600;

    explicit SessionDuration(QMainWindow* window);
    virtual ~SessionDuration();
    SessionDuration(const SessionDuration&) = delete;
    SessionDuration& operator=(const SessionDuration&) = delete;

    // No limit: the label is emptied and nothing closes the window.
    void reset();
    // Starts the countdown from `seconds`; 0 means no limit.
    void initializeStatus(unsigned int seconds);
    // Refreshes the label from the time left.
    void updateStatus();
    // The clock's tick; its codes are not used.
    void timeoutEventHandler(int minorEvcode, const std::string& event);

    const QLabel* label() const { return m_label; }

private:
    static boost::posix_time::ptime Now();
    void show(long secondsLeft);

    QMainWindow* m_window;
    QLabel* m_label;
    std::optional<boost::posix_time::ptime> m_expiry;
};
