/*
 * Checks that every connector and router relays events, replies and requests unchanged, and that a
 * bare Component forwards nothing. It also checks that the bus classes declare their signals and
 * slots under the exact text used by string-based connections. Each relay is built by a factory in
 * RELAYS and wired by Wire to two recording components that share one log: events and replies go
 * to "above", requests to "below". Each log line carries both the direction and all arguments, so
 * one expected string per traffic item checks routing and content together.
 */
#include "product/client/component/component.h"
#include "product/client/component/connector.h"
#include "product/client/component/executiveconnector.h"
#include "product/client/component/serviceconnector.h"
#include "product/client/component/servicerouter.h"
#include "product/client/component/systemconnector.h"
#include "product/client/component/systemrouter.h"
#include "tests/product/client/component/recordingcomponent.h"

#include <QMetaObject>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A payload with bytes that a text-based relay would lose.
const std::string BINARY_PAYLOAD("a\0b\xff", 4);

// The factory makes a fresh relay for every traffic item, so no connection or state carries over
// between items.
struct RelayCase
{
    const char* name;
    std::function<std::unique_ptr<Connector>()> make;
};

// Six relays, each built with a null parent and owned by the returned unique_ptr.
const RelayCase RELAYS[] = {
    { "Connector", [] { return std::make_unique<Connector>(nullptr); } },
    { "SystemConnector", [] { return std::make_unique<SystemConnector>(nullptr); } },
    { "SystemRouter", [] { return std::make_unique<SystemRouter>(nullptr); } },
    { "ServiceConnector", [] { return std::make_unique<ServiceConnector>(nullptr); } },
    { "ServiceRouter", [] { return std::make_unique<ServiceRouter>(nullptr); } },
    { "ExecutiveConnector", [] { return std::make_unique<ExecutiveConnector>(nullptr); } },
};

// Events and replies go up and requests go down; a relay that sent traffic the wrong way would log
// under the wrong name.
void Wire(Connector* relay, bustest::RecordingComponent* above, bustest::RecordingComponent* below)
{
    QObject::connect(relay, &Connector::deliverEvent, above, &Component::receiveEvent);
    QObject::connect(relay, &Connector::deliverReply, above, &Component::receiveReply);
    QObject::connect(relay, &Connector::deliverRequest, below, &Component::receiveRequest);
}

TEST(Connector, RelaysEveryKindOfTrafficWithEveryArgumentUnchanged)
{
    struct Traffic
    {
        const char* name;
        std::function<void(Connector&)> send;
        std::string expected;
    };
    // The defaults rows show what receiveEvent(-3) and receiveRequest(-26) fill in: minor 1 and an
    // empty payload, hence the trailing space. The extreme row passes 2147483647 and -2147483648
    // to prove the full int range goes through unchanged.
    const Traffic traffic[] = {
        { "event", [](Connector& c) { c.receiveEvent(-32, -37, BINARY_PAYLOAD); },
            "above event -32 -37 " + BINARY_PAYLOAD },
        { "event with defaults", [](Connector& c) { c.receiveEvent(-3); }, "above event -3 1 " },
        // An operation without an audit event, which the service router, too, only relays.
        { "reply", [](Connector& c) { c.receiveReply(40, -35, BINARY_PAYLOAD, -1, 7, "reply"); },
            "above reply 40 -35 " + BINARY_PAYLOAD + " -1 7 reply" },
        { "reply with extreme codes", [](Connector& c) { c.receiveReply(2147483647, -2147483647 - 1, "", 5, -9, ""); },
            "above reply 2147483647 -2147483648  5 -9 " },
        { "request", [](Connector& c) { c.receiveRequest(65, -12, BINARY_PAYLOAD); },
            "below request 65 -12 " + BINARY_PAYLOAD },
        { "request with defaults", [](Connector& c) { c.receiveRequest(-26); }, "below request -26 1 " },
    };
    for (const RelayCase& relayCase : RELAYS) {
        for (const Traffic& item : traffic) {
            SCOPED_TRACE(std::string(relayCase.name) + ": " + item.name);
            std::vector<std::string> log;
            bustest::RecordingComponent above("above", log);
            bustest::RecordingComponent below("below", log);
            const auto relay = relayCase.make();
            Wire(relay.get(), &above, &below);
            item.send(*relay);
            // Exactly one entry: one delivery per send, in the right direction and with the binary
            // payload intact.
            EXPECT_THAT(log, ElementsAre(item.expected));
        }
    }
}

// Component's own slots must drop all three kinds of traffic rather than re-emit them.
TEST(Component, IgnoresEveryKindOfTrafficUnlessItOverridesIt)
{
    std::vector<std::string> log;
    bustest::RecordingComponent neighbour("neighbour", log);
    Component component(nullptr);
    QObject::connect(&component, &Component::deliverEvent, &neighbour, &Component::receiveEvent);
    QObject::connect(&component, &Component::deliverReply, &neighbour, &Component::receiveReply);
    QObject::connect(&component, &Component::deliverRequest, &neighbour, &Component::receiveRequest);
    component.receiveEvent(-1, 1, "x");
    component.receiveReply(41, 1, "q", 0, 0, "r");
    component.receiveRequest(41, 1, "q");
    EXPECT_THAT(log, IsEmpty());
}

// Parts of the bus are connected by signature text, which must name the code aliases as the bus declares them.
TEST(Component, DeclaresTheBusSignaturesThatTextConnectionsName)
{
    // The texts use the common:: alias names. normalizedSignature brings spacing and const
    // placement into the form that moc stores, so lookup compares like with like.
    const char* const signalTexts[] = {
        "deliverEvent(common::Evcode const, common::Evcode const, std::string const &)",
        "deliverReply(common::Opcode const, common::Opcode const, std::string const &, common::Ercode const, "
        "common::Ercode const, std::string const &)",
        "deliverRequest(common::Opcode const, common::Opcode const, std::string const &)",
    };
    const char* const slotTexts[] = {
        "receiveEvent(common::Evcode const, common::Evcode const, std::string const &)",
        "receiveReply(common::Opcode const, common::Opcode const, std::string const &, common::Ercode const, "
        "common::Ercode const, std::string const &)",
        "receiveRequest(common::Opcode const, common::Opcode const, std::string const &)",
    };
    const QMetaObject* const metaObjects[] = {
        &Component::staticMetaObject,
        &Connector::staticMetaObject,
        &SystemConnector::staticMetaObject,
        &ServiceRouter::staticMetaObject,
    };
    // indexOfSignal and indexOfSlot return -1 when no member matches; all six texts are checked on
    // each of the four classes.
    for (const QMetaObject* metaObject : metaObjects) {
        for (const char* signal : signalTexts) {
            SCOPED_TRACE(std::string(metaObject->className()) + " " + signal);
            EXPECT_GE(metaObject->indexOfSignal(QMetaObject::normalizedSignature(signal).constData()), 0);
        }
        for (const char* slot : slotTexts) {
            SCOPED_TRACE(std::string(metaObject->className()) + " " + slot);
            EXPECT_GE(metaObject->indexOfSlot(QMetaObject::normalizedSignature(slot).constData()), 0);
        }
    }
}

} // namespace
