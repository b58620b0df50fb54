/*
 * Tests ServiceRouter on its own against AnsweringServer, a recorder that answers positive majors
 * synchronously. Two tests walk every entry of the server and client operation tables to check
 * which ones raise audit events and whether the request is forwarded or consumed. Other tests
 * check how the logged-on user's audit bits fill the event line, how a failed exchange is audited,
 * how a reported print becomes an event, and that events from below pass through untouched. The
 * registry is cleared in both constructor and destructor, so nobody is logged on unless a test
 * calls setAudits.
 */
#include "library/core/lib/registry.h"
#include "library/gui/log/eventsource.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/servicerouter.h"
#include "schema/logeventprintdocumentrequest3.pb.h"
#include "schema/opcodetable.h"
#include "schema/selectdocumentreply3.pb.h"
#include "tests/product/client/component/recordingcomponent.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/messagerecorder.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for everything below the router: it records each request and answers the positive majors at once
// with the reply it was given, as the server component does from inside the request's delivery.
class AnsweringServer : public bustest::RecordingComponent
{
public:
    AnsweringServer(std::vector<std::string>& log)
        : RecordingComponent("server", log)
    { }

    // Records first, then answers from inside the delivery, so the reply reaches the router before
    // the window's emit returns. Majors of zero or below get no reply.
    void receiveRequest(
        const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request) override
    {
        RecordingComponent::receiveRequest(majorOpcode, minorOpcode, request);
        if (majorOpcode > 0) {
            emit deliverReply(majorOpcode, minorOpcode, request, majorErcode, 0, reply);
        }
    }

    // Sent as the reply's major error code; the minor error code is always 0, so failures here
    // show "-1 0".
    common::Ercode majorErcode = 0;
    std::string reply;
};

class ServiceRouterTest : public testing::Test
{
protected:
    ServiceRouterTest()
    {
        QObject::connect(&window, &Component::deliverRequest, &router, &ServiceRouter::receiveRequest);
        QObject::connect(&router, &ServiceRouter::deliverRequest, &server, &Component::receiveRequest);
        QObject::connect(&server, &Component::deliverReply, &router, &ServiceRouter::receiveReply);
        // Unlike the loopback fixture, events from below also pass through the router here.
        QObject::connect(&server, &Component::deliverEvent, &router, &ServiceRouter::receiveEvent);
        QObject::connect(&router, &ServiceRouter::deliverReply, &window, &Component::receiveReply);
        QObject::connect(&router, &ServiceRouter::deliverEvent, &window, &Component::receiveEvent);

        QCoreApplication::setOrganizationName("BrolvaneTest");
        QCoreApplication::setApplicationName("BrolvaneClient");
        QCoreApplication::setApplicationVersion("1.0.0");
        EventSource::pin(4242, "audit-host");
        // With no user logged on, audit events carry an empty line until setAudits is called.
        RegistrySingleton::instance()->clear();
    }
    ~ServiceRouterTest() override
    {
        RegistrySingleton::instance()->clear();
        EventSource::unpin();
    }

    // Logs on a user whose security descriptor holds the given audit bits, through the registry.
    void setAudits(unsigned audits)
    {
        brv::data::User user;
        user.mutable_user_security_descriptor()->set_audits(audits);
        RegistrySingleton::instance()->setUser(user);
    }

    // Lines of audited events go to the ACE log; keep them off the test's output.
    testsupport::AceLogCapture aceLog;
    testsupport::MessageRecorder warnings;
    std::vector<std::string> log;
    ServiceRouter router { nullptr };
    bustest::RecordingComponent window { "window", log };
    AnsweringServer server { log };
};

TEST_F(ServiceRouterTest, RaisesOneAuditEventBeforeTheReplyOfEveryAuditedOperation)
{
    int audited = 0;
    // For each server operation, audit 0 means request then reply; any other audit value inserts
    // an event whose minor is that audit number between them.
    for (const brv::data::ServerOperation& operation : brv::data::ServerOperations()) {
        SCOPED_TRACE(operation.major);
        log.clear();
        // Minor -35 and payload "q" are arbitrary; the reply line echoes the request payload "q".
        emit window.deliverRequest(operation.major, -35, "q");
        const std::string request = "server request " + std::to_string(operation.major) + " -35 q";
        const std::string reply = "window reply " + std::to_string(operation.major) + " -35 q 0 0 ";
        if (operation.audit == 0) {
            EXPECT_THAT(log, ElementsAre(request, reply));
            continue;
        }
        ++audited;
        // Nobody is logged on: the event travels with an empty line.
        EXPECT_THAT(log, ElementsAre(request, "window event -32 " + std::to_string(operation.audit) + " ", reply));
    }
    // Pins how many server operations in the table carry an audit, so adding or removing one fails
    // here.
    EXPECT_EQ(audited, 21);
}

TEST_F(ServiceRouterTest, TurnsEveryReportedActionIntoItsEventAndConsumesIt)
{
    int actions = 0;
    // A client operation with an audit yields only its event, and the request is consumed.
    // Otherwise it is forwarded, and a single logged line relies on these majors not being
    // positive, since AnsweringServer answers positive ones.
    for (const brv::data::ClientOperation& operation : brv::data::ClientOperations()) {
        SCOPED_TRACE(operation.major);
        log.clear();
        emit window.deliverRequest(operation.major, operation.minor, "");
        if (operation.audit == 0) {
            EXPECT_THAT(log,
                ElementsAre(
                    "server request " + std::to_string(operation.major) + " " + std::to_string(operation.minor) + " "));
            continue;
        }
        ++actions;
        EXPECT_THAT(log, ElementsAre("window event -32 " + std::to_string(operation.audit) + " "));
    }
    // Pins the number of audited client operations in the table.
    EXPECT_EQ(actions, 10);
}

TEST_F(ServiceRouterTest, CarriesTheAuditLineOfTheUsersAuditBits)
{
    brv::data::SelectDocumentReply reply;
    for (const int id : { 12, 7, 40 }) {
        reply.add_document()->set_document_id(id);
    }
    server.reply = reply.SerializeAsString();
    // Bit 1 alone is enough for opcode 41's line to carry its details.
    setAudits(0x2);
    emit window.deliverRequest(41, -35, "");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_THAT(log[1], testing::StartsWith("window event -32 -37 CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|41|"));
    EXPECT_THAT(log[1], HasSubstr("cs1=12, 7, 40 cs1Label=documentIdList"));
    EXPECT_THAT(log[1], HasSubstr("outcome=success"));
    EXPECT_EQ(log[2], "window reply 41 -35  0 0 " + server.reply);
    // Each audited event with a line is also written once to the ACE log.
    EXPECT_EQ(aceLog.entries().size(), 1u);
}

TEST_F(ServiceRouterTest, AuditsAFailedExchangeAndPassesItOn)
{
    server.majorErcode = -1;
    // 0xFFFFFFFF sets all 32 audit bits.
    setAudits(0xFFFFFFFF);
    emit window.deliverRequest(44, -39, "");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_THAT(log[1], HasSubstr("reason=-1"));
    EXPECT_THAT(log[1], HasSubstr("outcome=failure"));
    // The minor error is 0 because AnsweringServer always sends 0 there.
    EXPECT_EQ(log[2], "window reply 44 -39  -1 0 ");
}

TEST_F(ServiceRouterTest, ReportsAPrintOfTheUsersDocument)
{
    brv::data::LogEventPrintDocumentRequest print;
    print.mutable_document()->set_document_id(42);
    print.mutable_document()->set_document_name("Plan");
    print.set_size(512);
    // 0x20080 sets bits 7 and 17. With them the print report (-20, 1) becomes event -35, whose
    // line carries the document id as cn1 and the size 512 as out.
    setAudits(0x20080);
    emit window.deliverRequest(-20, 1, print.SerializeAsString());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], testing::StartsWith("window event -32 -35 CEF:0|"));
    EXPECT_THAT(log[0], HasSubstr("cn1=42 cn1Label=documentId"));
    EXPECT_THAT(log[0], HasSubstr("out=512"));
}

TEST_F(ServiceRouterTest, PassesEventsFromBelowUnchanged)
{
    // Relayed as it came: same major, minor and payload, with no audit added.
    emit server.deliverEvent(-3, 1, "tick");
    EXPECT_THAT(log, ElementsAre("window event -3 1 tick"));
}

} // namespace
