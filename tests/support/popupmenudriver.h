#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

class QMenu;

namespace testsupport {

// Answers the popup menus that the code under test runs with QMenu::exec(), from a timer that finds
// QApplication::activePopupWidget(). Each expected menu gets one handler, in order; the handler may read the menu
// and must end it, by choosing an entry (which makes exec() return that entry's action) or by dismissing it. A
// popup menu that stays open past the timeout fails the test and is closed; a handler still queued when the driver
// goes fails the test as well.
//
//     PopupMenuDriver driver;
//     QStringList entries;
//     driver.expect(PopupMenuDriver::Choose("Rename", &entries));
//     QApplication::sendEvent(pane.viewport(), &contextMenuEvent);
//     EXPECT_TRUE(driver.done());
class PopupMenuDriver : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QMenu* menu)>;

    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT { 10000 };

    explicit PopupMenuDriver(std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);
    ~PopupMenuDriver() override;

    void expect(Handler handler);
    bool done() const { return m_handlers.empty(); }

    // The visible entries of a menu, top to bottom: each action's text, "-" for a separator, and " (disabled)"
    // after the text of a disabled entry.
    static QStringList Entries(const QMenu* menu);

    // Records the entries (when `entries` is given) and chooses the visible, enabled entry with that text, as a
    // user does with the keyboard; a menu without it fails the test and is dismissed.
    static Handler Choose(const QString& text, QStringList* entries = nullptr);
    // Records the entries (when given) and closes the menu without a choice.
    static Handler Dismiss(QStringList* entries = nullptr);

private:
    void poll();

    std::chrono::milliseconds m_timeout;
    std::deque<Handler> m_handlers;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    std::chrono::steady_clock::time_point m_currentSince;
};

} // namespace testsupport
