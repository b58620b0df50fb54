/*
 * Checks that the application component's UserGroupBrowserManager answers each bus request with
 * major opcode -31, whatever its minor opcode or payload, by opening a new visible, parentless,
 * delete-on-close UserGroupBrowserView, and that -29 and 31 open nothing. The fixture blanks the
 * server name so each window's own loads fail at once. It also closes console and browser windows,
 * so no window carries over from one test to the next. The last step proves that the new window is
 * wired to the bus: it sends -54 from the window and watches the clock component's timer stop.
 */
#include "product/client/view/usergroup/usergroupbrowsermanager.h"

#include "library/network/messagedispatcher.h"
#include "product/client/component/clockcomponent.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/usergroup/usergroupbrowserview.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

template <typename Window> std::vector<Window*> Windows()
{
    std::vector<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            windows.push_back(window);
        }
    }
    return windows;
}

// Deletes each window outright, so it is gone before the next test counts windows.
template <typename Window> void CloseWindows()
{
    for (Window* window : Windows<Window>()) {
        delete window;
    }
}

class UserGroupBrowserManagerTest : public testing::Test
{
protected:
    UserGroupBrowserManagerTest()
    {
        // No server: the windows' direct loads fail at once and list nothing.
        MessageDispatcher::setServerName("");
        // Runs after application has been built, because members are initialized before the
        // constructor body.
        CloseWindows<ConsoleView>();
    }
    ~UserGroupBrowserManagerTest() override
    {
        CloseWindows<UserGroupBrowserView>();
        CloseWindows<ConsoleView>();
    }

    ApplicationComponent application { nullptr };
};

TEST_F(UserGroupBrowserManagerTest, EveryOpenRequestOnTheBusOpensOneMoreWiredWindow)
{
    ASSERT_NE(application.findChild<UserGroupBrowserManager*>(), nullptr);
    AbstractViewWindow sender(nullptr);
    ASSERT_TRUE(application.connectAbstractViewWindow(&sender));
    emit sender.deliverRequest(-29, 1, "");
    emit sender.deliverRequest(31, 1, "");
    // Neither -29 nor 31 is the opening request, so no browser window exists yet.
    EXPECT_TRUE(Windows<UserGroupBrowserView>().empty());

    emit sender.deliverRequest(-31, 1, "");
    emit sender.deliverRequest(-31, 7, "whatever the payload");
    const std::vector<UserGroupBrowserView*> windows = Windows<UserGroupBrowserView>();
    ASSERT_EQ(windows.size(), 2u);
    for (UserGroupBrowserView* window : windows) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->parent(), nullptr);
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        // No server name stored: the title alone.
        EXPECT_EQ(window->windowTitle(), UserGroupBrowserView::tr("UserGroupBrowserWindowTitle"));
    }

    // The window is on the bus: its request reaches the clock below.
    QTimer* clock = application.findChild<ClockComponent*>()->findChild<QTimer*>();
    // The timer must be running first, or its stopping below would prove nothing.
    ASSERT_TRUE(clock->isActive());
    emit windows.front()->deliverRequest(-54, 1, "");
    EXPECT_FALSE(clock->isActive());
}

} // namespace
