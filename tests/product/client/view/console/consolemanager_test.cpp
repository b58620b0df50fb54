/*
 * Checks that the console manager inside an ApplicationComponent opens a new top-level console
 * window on each start event and on no other event. Each console it opens is wired so that its
 * requests reach the component. The fixture deletes the console the component opened while being
 * built, so each test counts consoles from zero, and deletes whatever a test opened once it ends.
 * Consoles are found among QApplication's top-level widgets, not through the manager.
 */
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consolemanager.h"
#include "product/client/view/console/consoleview.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

// Counts only top-level consoles, shown or hidden; a console given a parent would not be found.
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

class ConsoleManagerTest : public testing::Test
{
protected:
    // Built after the component, as members are made in declaration order.
    ConsoleManagerTest()
    {
        // The application component opens the first console; the tests count from there.
        for (ConsoleView* console : Consoles()) {
            delete console;
        }
        // Null if the component holds no manager; OpensAConsoleOnlyOnTheStartEvent asserts that it
        // is found.
        manager = application.findChild<ConsoleManager*>();
    }
    // The consoles are opened without a parent, so no owner deletes them with the component.
    // Deleting them here keeps the next test's count at zero.
    ~ConsoleManagerTest() override
    {
        for (ConsoleView* console : Consoles()) {
            delete console;
        }
    }

    // A null parent leaves the component without an owner; the fixture member owns it.
    ApplicationComponent application { nullptr };
    ConsoleManager* manager = nullptr;
};

TEST_F(ConsoleManagerTest, OpensAConsoleOnlyOnTheStartEvent)
{
    ASSERT_NE(manager, nullptr);
    // Counts are cumulative on one manager. Only the last event, (-1, 1), opens a console,
    // whatever its text.
    const struct
    {
        common::Evcode major;
        common::Evcode minor;
        const char* text;
        std::size_t consoles;
    } events[] = {
        { -1, 2, "", 0 },
        { -2, 1, "", 0 },
        { -3, 1, "", 0 },
        { -32, -2, "line", 0 },
        { -1, 1, "whatever the text", 1 },
    };
    for (const auto& event : events) {
        SCOPED_TRACE(std::to_string(event.major) + " " + std::to_string(event.minor));
        // Each event goes straight to the manager's receiveEvent, not through the bus.
        manager->receiveEvent(event.major, event.minor, event.text);
        EXPECT_EQ(Consoles().size(), event.consoles);
    }
}

TEST_F(ConsoleManagerTest, EachStartEventOpensAnotherConsoleOnTheBus)
{
    manager->receiveEvent(-1, 1, "");
    manager->receiveEvent(-1, 1, "");
    const std::vector<ConsoleView*> consoles = Consoles();
    ASSERT_EQ(consoles.size(), 2u);
    EXPECT_NE(consoles[0], consoles[1]);
    for (ConsoleView* console : consoles) {
        EXPECT_TRUE(console->isVisible());
        EXPECT_EQ(console->parent(), nullptr);
        EXPECT_TRUE(console->testAttribute(Qt::WA_DeleteOnClose));
    }
    // Both are wired: a request from either reaches the clock below.
    auto* timer = application.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    // (-53, 1) starts the component's timer and (-54, 1) stops it. Each console is seen to do
    // both, which shows that each is connected.
    for (ConsoleView* console : consoles) {
        emit console->deliverRequest(-54, 1, "");
        EXPECT_FALSE(timer->isActive());
        emit console->deliverRequest(-53, 1, "");
        EXPECT_TRUE(timer->isActive());
    }
}

// deliverEvent is reached by name through invokeMethod, so it must be a slot or invokable taking
// these argument types.
TEST_F(ConsoleManagerTest, ReactsToTheStartEventThatTheApplicationComponentSendsUp)
{
    // Delivered from the application component's own place on the bus, through the service connector.
    QMetaObject::invokeMethod(&application, "deliverEvent", Q_ARG(common::Evcode, -1), Q_ARG(common::Evcode, 1),
        Q_ARG(std::string, std::string()));
    // The start event that goes up through the component opens exactly one console.
    EXPECT_EQ(Consoles().size(), 1u);
}

} // namespace
