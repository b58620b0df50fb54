/*
 * Tests that an ApplicationComponent builds its whole bus when constructed: it opens one visible
 * console, starts a clock whose timer fires every 60000 ms, lets a connected window's requests
 * reach the clock and the clock's ticks reach the window, and stops the clock before its parts are
 * deleted. The clock, its timer and the system connector are found by type among the application's
 * children. The fixture deletes every console on destruction, because consoles are looked up among
 * top-level widgets and the first test requires none open at its start.
 */
#include "product/client/component/clockcomponent.h"
#include "product/client/component/systemconnector.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<ConsoleView*> Consoles()
{
    std::vector<ConsoleView*> consoles;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* console = qobject_cast<ConsoleView*>(widget)) {
            consoles.push_back(console);
        }
    }
    return consoles;
}

void CloseConsoles()
{
    for (ConsoleView* console : Consoles()) {
        delete console;
    }
}

// A window on the bus that records the events it receives.
class EventWindow : public AbstractViewWindow
{
public:
    EventWindow()
        : AbstractViewWindow(nullptr)
    { }
    // Records each event as major, minor and payload joined by spaces, so an empty payload leaves
    // a trailing space, as in "-3 1 ".
    void receiveEvent(
        const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event) override
    {
        events.push_back(std::to_string(majorEvcode) + " " + std::to_string(minorEvcode) + " " + event);
    }
    std::vector<std::string> events;
};

class ApplicationComponentTest : public testing::Test
{
protected:
    ~ApplicationComponentTest() override { CloseConsoles(); }

    // Returns null when no ClockComponent child exists, so a test can assert on it instead of
    // dereferencing a missing timer.
    static QTimer* ClockTimer(ApplicationComponent& application)
    {
        auto* clock = application.findChild<ClockComponent*>();
        return clock ? clock->findChild<QTimer*>() : nullptr;
    }
};

TEST_F(ApplicationComponentTest, StartsWithOneConsoleOpenAndTheClockRunning)
{
    ASSERT_THAT(Consoles(), IsEmpty());
    ApplicationComponent application(nullptr);
    const std::vector<ConsoleView*> consoles = Consoles();
    ASSERT_EQ(consoles.size(), 1u);
    EXPECT_TRUE(consoles.front()->isVisible());
    ASSERT_NE(ClockTimer(application), nullptr);
    EXPECT_TRUE(ClockTimer(application)->isActive());
    EXPECT_EQ(ClockTimer(application)->interval(), 60000);
}

TEST_F(ApplicationComponentTest, ConnectsTheClockByTheSignatureTexts)
{
    ApplicationComponent application(nullptr);
    EXPECT_TRUE(application.connectClockComponent());
}

TEST_F(ApplicationComponentTest, TheClockAndTheWindowsMeetThroughTheWholeBus)
{
    ApplicationComponent application(nullptr);
    EventWindow window;
    ASSERT_TRUE(application.connectAbstractViewWindow(&window));
    QTimer* timer = ClockTimer(application);

    // A window's requests travel down past the router and the server component to the clock.
    emit window.deliverRequest(-54, 1, "");
    EXPECT_FALSE(timer->isActive());
    emit window.deliverRequest(-53, 1, "");
    EXPECT_TRUE(timer->isActive());

    // The clock's tick rises to the window, with minor 1 and no payload.
    QMetaObject::invokeMethod(application.findChild<ClockComponent*>(), "handleTimeout");
    EXPECT_THAT(window.events, ElementsAre("-3 1 "));
}

TEST_F(ApplicationComponentTest, StopsTheClockBeforeAnyPartIsDeleted)
{
    auto application = std::make_unique<ApplicationComponent>(nullptr);
    auto* clock = application->findChild<ClockComponent*>();
    auto* systemConnector = application->findChild<SystemConnector*>();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(systemConnector, nullptr);
    QTimer* timer = clock->findChild<QTimer*>();
    std::vector<std::string> seen;
    // Connected after the clock, so it runs once the clock has handled the request.
    QObject::connect(systemConnector, &SystemConnector::deliverRequest,
        [&](common::Opcode major, common::Opcode minor, const std::string& request) {
            seen.push_back(std::to_string(major) + " " + std::to_string(minor) + " " + request
                + (timer->isActive() ? " running" : " stopped"));
        });
    // Destroying the application sends -54 through the system connector; the recorder sees the
    // timer already stopped, and the empty request yields the double space.
    application.reset();
    EXPECT_THAT(seen, ElementsAre("-54 1  stopped"));
}

} // namespace
