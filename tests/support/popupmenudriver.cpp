/*
 * Drives popup menus from a 10 ms timer. On each tick, poll looks at the active popup, hands each
 * newly seen menu the next queued handler, and closes a menu that stays open past the timeout.
 * Choose and Dismiss build handlers that end a menu with a synthetic Return or Escape key press,
 * and Entries renders the visible actions as text for assertions.
 */
#include "tests/support/popupmenudriver.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL { 10 };

void PressKey(QMenu* menu, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
}

} // namespace

PopupMenuDriver::PopupMenuDriver(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
    // The timer runs from construction, so handlers must be queued before the code under test
    // opens its menu; a menu seen with none queued is left to the timeout.
    connect(&m_timer, &QTimer::timeout, this, &PopupMenuDriver::poll);
    m_timer.start(POLL_INTERVAL);
}

PopupMenuDriver::~PopupMenuDriver()
{
    if (!m_handlers.empty()) {
        ADD_FAILURE() << m_handlers.size() << " expected popup menu(s) never opened";
    }
}

void PopupMenuDriver::expect(Handler handler)
{
    m_handlers.push_back(std::move(handler));
}

void PopupMenuDriver::poll()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        // Forgetting the menu once no popup is active makes a reopening of the same QMenu object
        // count as a new menu, so it gets the next handler.
        m_current = nullptr;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (menu != m_current) {
        m_current = menu;
        m_currentSince = now;
        if (!m_handlers.empty()) {
            Handler handler = std::move(m_handlers.front());
            m_handlers.pop_front();
            // A zero-delay single shot with the menu as context runs the handler from the event
            // loop after poll returns, and Qt drops the call if the menu is deleted first.
            QTimer::singleShot(0, menu, [handler = std::move(handler), menu]() { handler(menu); });
            return;
        }
    }
    if (now - m_currentSince > m_timeout) {
        ADD_FAILURE() << "a popup menu stayed open with no handler to end it";
        // Restarting the clock means a menu that ignores close fails again only after another full
        // timeout, not on every tick.
        m_currentSince = now;
        menu->close();
    }
}

QStringList PopupMenuDriver::Entries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) {
            continue;
        }
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
        } else {
            entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        }
    }
    return entries;
}

PopupMenuDriver::Handler PopupMenuDriver::Choose(const QString& text, QStringList* entries)
{
    return [text, entries](QMenu* menu) {
        if (entries) {
            *entries = Entries(menu);
        }
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && action->text() == text) {
                menu->setActiveAction(action);
                // Return on the active action triggers it, which ends exec() with that action.
                PressKey(menu, Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "the menu has no enabled entry \"" << text.toStdString() << "\"";
        menu->close();
    };
}

PopupMenuDriver::Handler PopupMenuDriver::Dismiss(QStringList* entries)
{
    return [entries](QMenu* menu) {
        if (entries) {
            *entries = Entries(menu);
        }
        PressKey(menu, Qt::Key_Escape);
    };
}

} // namespace testsupport
