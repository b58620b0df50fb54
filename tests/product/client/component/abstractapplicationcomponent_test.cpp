#include "library/gui/abstractviewwindow.h"
#include "product/client/component/abstractapplicationcomponent.h"
#include "product/client/component/abstractviewmanager.h"
#include "product/client/component/executiveconnector.h"
#include "product/client/component/serviceconnector.h"
#include "product/client/component/servicerouter.h"
#include "product/client/component/systemconnector.h"
#include "product/client/component/systemrouter.h"
#include "tests/product/client/component/recordingcomponent.h"

#include <QCoreApplication>
#include <QEvent>

#include <gmock/gmock.h>

#include <memory>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The log that every participant of one test writes to, in delivery order.
std::vector<std::string>* g_log = nullptr;

// Stands in for the server component: it records each request and answers the positive majors at once, as the
// real one does from inside the request's delivery.
class AnsweringServer : public Component
{
public:
    explicit AnsweringServer(QObject* parent)
        : Component(parent)
    { }

    // A major opcode above zero is answered with error codes 0 and 0 and the text reply from
    // inside this call, so the reply travels back before the request's delivery returns. Zero and
    // negative majors are only logged.
    void receiveRequest(
        const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request) override
    {
        g_log->push_back(
            "server request " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " " + request);
        if (majorOpcode > 0) {
            emit deliverReply(majorOpcode, minorOpcode, request, 0, 0, "reply");
        }
    }
};

// Logs every event, reply and request under its name; the using declarations below make the
// inherited signals public so tests can emit them as the manager.
class RecordingManager : public AbstractViewManager
{
public:
    RecordingManager(std::string name, QObject* parent)
        : AbstractViewManager(parent)
        , m_name(std::move(name))
    { }

    void receiveEvent(
        const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event) override
    {
        g_log->push_back(
            m_name + " event " + std::to_string(majorEvcode) + " " + std::to_string(minorEvcode) + " " + event);
    }
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override
    {
        g_log->push_back(m_name + " reply " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " "
            + request + " " + std::to_string(majorErcode) + " " + std::to_string(minorErcode) + " " + reply);
    }
    void receiveRequest(
        const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request) override
    {
        g_log->push_back(
            m_name + " request " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " " + request);
    }

    using AbstractViewManager::deliverEvent;
    using AbstractViewManager::deliverReply;
    using AbstractViewManager::deliverRequest;

private:
    std::string m_name;
};

class RecordingWindow : public AbstractViewWindow
{
public:
    explicit RecordingWindow(std::string name)
        : AbstractViewWindow(nullptr)
        , m_name(std::move(name))
    { }

    void receiveEvent(
        const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event) override
    {
        g_log->push_back(
            m_name + " event " + std::to_string(majorEvcode) + " " + std::to_string(minorEvcode) + " " + event);
    }
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override
    {
        g_log->push_back(m_name + " reply " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " "
            + request + " " + std::to_string(majorErcode) + " " + std::to_string(minorErcode) + " " + reply);
    }
    // Windows log only the major opcode of a request; none of the expected logs in these tests
    // holds such a line.
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode, const std::string&) override
    {
        g_log->push_back(m_name + " request " + std::to_string(majorOpcode));
    }

private:
    std::string m_name;
};

// The bus over its real relays, with the answering stand-in at the server's place and a recorder at the clock's.
class TestBus : public AbstractApplicationComponent<SystemConnector, SystemRouter, AnsweringServer, ServiceConnector,
                    ServiceRouter, ExecutiveConnector>
{
public:
    // The clock is wired by hand: the system connector's requests reach it, and its events and
    // replies come back into the system connector.
    TestBus()
        : AbstractApplicationComponent(nullptr)
    {
        connect(m_systemConnector, &SystemConnector::deliverRequest, &clock, &Component::receiveRequest);
        connect(&clock, &Component::deliverEvent, m_systemConnector, &SystemConnector::receiveEvent);
        connect(&clock, &Component::deliverReply, m_systemConnector, &SystemConnector::receiveReply);
    }

    // Events and requests raised by the bus itself carry the text app, which marks them in the log
    // as coming from the application component.
    void send(common::Evcode major, common::Evcode minor) { emit deliverEvent(major, minor, "app"); }
    void request(common::Opcode major) { emit deliverRequest(major, 1, "app"); }

    // Declared before clock, which is handed this vector at construction, so the vector already
    // exists when clock is built.
    std::vector<std::string> log;
    bustest::RecordingComponent clock { "clock", log };
};

class AbstractApplicationComponentTest : public testing::Test
{
protected:
    // The body runs after every member is built, so g_log points at a live log; the destructor
    // clears it again. Each connect call must report success.
    AbstractApplicationComponentTest()
    {
        g_log = &bus.log;
        for (RecordingManager* manager : { &first, &second }) {
            EXPECT_TRUE(bus.connectAbstractViewManager(manager));
        }
        for (RecordingWindow* window : { &top, &other }) {
            EXPECT_TRUE(bus.connectAbstractViewWindow(window));
        }
    }
    ~AbstractApplicationComponentTest() override { g_log = nullptr; }

    TestBus bus;
    RecordingManager first { "first-manager", nullptr };
    RecordingManager second { "second-manager", nullptr };
    RecordingWindow top { "top-window" };
    RecordingWindow other { "other-window" };
};

// A window's positive-major request goes down through the clock to the server. The server's
// instant reply comes back to the windows first and then to the managers. Only after that do the
// managers see the request itself, in the order they were connected.
TEST_F(AbstractApplicationComponentTest, AWindowsServerRequestIsAnsweredToWindowsThenManagersBeforeManagersSeeIt)
{
    emit top.deliverRequest(41, -35, "q");
    // The service router raises the operation's audit event (empty: nobody is logged on) ahead of the reply.
    EXPECT_THAT(bus.log,
        ElementsAre("clock request 41 -35 q", "server request 41 -35 q", "top-window event -32 -37 ",
            "other-window event -32 -37 ", "top-window reply 41 -35 q 0 0 reply",
            "other-window reply 41 -35 q 0 0 reply", "first-manager reply 41 -35 q 0 0 reply",
            "second-manager reply 41 -35 q 0 0 reply", "first-manager request 41 -35 q",
            "second-manager request 41 -35 q"));
}

TEST_F(AbstractApplicationComponentTest, AWindowsClientSideRequestTravelsDownBeforeTheManagersSeeIt)
{
    emit top.deliverRequest(-26, 1, "");
    EXPECT_THAT(bus.log,
        ElementsAre("clock request -26 1 ", "server request -26 1 ", "first-manager request -26 1 ",
            "second-manager request -26 1 "));
}

// Unlike a window's request, no manager sees this request and no audit event comes before the
// reply, yet the reply still reaches both windows and both managers.
TEST_F(AbstractApplicationComponentTest, AManagersRequestBypassesTheRouterAndTheOtherManagers)
{
    emit first.deliverRequest(43, 1, "m");
    EXPECT_THAT(bus.log,
        ElementsAre("clock request 43 1 m", "server request 43 1 m", "top-window reply 43 1 m 0 0 reply",
            "other-window reply 43 1 m 0 0 reply", "first-manager reply 43 1 m 0 0 reply",
            "second-manager reply 43 1 m 0 0 reply"));
}

// Nothing reaches the clock, the server or either manager, including the manager that emitted
// them.
TEST_F(AbstractApplicationComponentTest, AManagersEventsAndRepliesReachOnlyTheWindows)
{
    emit second.deliverEvent(-47, 1, "e");
    emit second.deliverReply(7, -3, "q", 0, 0, "r");
    EXPECT_THAT(bus.log,
        ElementsAre("top-window event -47 1 e", "other-window event -47 1 e", "top-window reply 7 -3 q 0 0 r",
            "other-window reply 7 -3 q 0 0 r"));
}

// An event from the clock and one raised by the bus itself follow the same order: both windows,
// then both managers.
TEST_F(AbstractApplicationComponentTest, EventsFromBelowReachTheWindowsBeforeTheManagers)
{
    emit bus.clock.deliverEvent(-3, 1, "");
    bus.send(-1, 1);
    EXPECT_THAT(bus.log,
        ElementsAre("top-window event -3 1 ", "other-window event -3 1 ", "first-manager event -3 1 ",
            "second-manager event -3 1 ", "top-window event -1 1 app", "other-window event -1 1 app",
            "first-manager event -1 1 app", "second-manager event -1 1 app"));
}

// A negative-major request raised by the bus itself reaches the clock only; the server never logs
// it.
TEST_F(AbstractApplicationComponentTest, TheApplicationComponentsRequestsReachOnlyTheClock)
{
    bus.request(-53);
    EXPECT_THAT(bus.log, ElementsAre("clock request -53 1 app"));
}

TEST_F(AbstractApplicationComponentTest, AClosedWindowIsNoLongerOnTheBus)
{
    auto* closing = new RecordingWindow("closing-window");
    ASSERT_TRUE(bus.connectAbstractViewWindow(closing));
    closing->close(); // deletes itself
    // Runs the deferred delete so the window is gone before the event is sent; if it were still
    // connected, a closing-window line would appear in the log.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bus.send(-3, 1);
    EXPECT_THAT(bus.log,
        ElementsAre("top-window event -3 1 app", "other-window event -3 1 app", "first-manager event -3 1 app",
            "second-manager event -3 1 app"));
}

} // namespace
