/*
 * Drives a ServiceRouter wired between a recording "window" component and a real ServerComponent,
 * which exchanges over loopback with a FakeServer, and checks the order and content of what
 * reaches the window. The fixture points MessageDispatcher at the fake server's port, using
 * session 17 on both sides. It also sets the application names and pins the event source that
 * appear in the audit line, and it logs on a user whose audit bits ask for details. Each request
 * the window emits fans out from the router to both the recorder "below" and the server component,
 * so the shared log holds the request, then any audit event, then the reply.
 */
#include "library/core/lib/registry.h"
#include "library/gui/log/eventsource.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/servercomponent.h"
#include "product/client/component/servicerouter.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "tests/product/client/component/recordingcomponent.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/fakeserver.h"
#include "tests/support/temporarysettings.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

// The router between a window and the real server component, which exchanges with a fake server on loopback.
class ServiceRouterOverTheServerTest : public testing::Test
{
protected:
    ServiceRouterOverTheServerTest()
    {
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        MessageDispatcher::setSessionId(17);
        server.setSessionId(17);

        // "below" is connected before the server component, and direct connections are called in
        // connection order. That puts its request line in the log ahead of the event and reply
        // that the server component's exchange produces.
        QObject::connect(&window, &Component::deliverRequest, &router, &ServiceRouter::receiveRequest);
        QObject::connect(&router, &ServiceRouter::deliverRequest, &below, &Component::receiveRequest);
        QObject::connect(&router, &ServiceRouter::deliverRequest, &component, &ServerComponent::receiveRequest);
        QObject::connect(&component, &Component::deliverReply, &router, &ServiceRouter::receiveReply);
        QObject::connect(&router, &ServiceRouter::deliverReply, &window, &Component::receiveReply);
        QObject::connect(&router, &ServiceRouter::deliverEvent, &window, &Component::receiveEvent);

        // The organization name is process-wide, so it is saved here and restored in the
        // destructor; application name and version are set but not restored.
        m_organization = QCoreApplication::organizationName();
        QCoreApplication::setOrganizationName("BrolvaneTest");
        QCoreApplication::setApplicationName("BrolvaneClient");
        QCoreApplication::setApplicationVersion("1.0.0");
        EventSource::pin(4242, "audit-host");

        // The user logged on sees every event with its details.
        brv::data::User user;
        // 0xFFFFFFFE sets every audit bit except bit 0.
        user.mutable_user_security_descriptor()->set_audits(0xFFFFFFFE);
        RegistrySingleton::instance()->setUser(user);
    }
    ~ServiceRouterOverTheServerTest() override
    {
        // Undoes the constructor's process-wide changes: the logged-on user, the pinned event
        // source, the session id (back to the null id) and the organization name.
        RegistrySingleton::instance()->clear();
        EventSource::unpin();
        MessageDispatcher::setSessionId(DbId::m_NullId);
        QCoreApplication::setOrganizationName(m_organization);
    }

    // Declared before the server and components, so they are built before them and destroyed after
    // them.
    testsupport::TemporarySettings settings;
    testsupport::AceLogCapture aceLog;
    FakeServer server;
    // Shared by window and below; each entry is one line of the form "name kind major minor
    // payload ...".
    std::vector<std::string> log;
    bustest::RecordingComponent window { "window", log };
    bustest::RecordingComponent below { "below", log };
    // Neither has a parent, so both are owned by the fixture and die with it.
    ServiceRouter router { nullptr };
    ServerComponent component { nullptr };

private:
    QString m_organization;
};

TEST_F(ServiceRouterOverTheServerTest, RaisesTheAuditEventOfAnAnsweredRequestBeforeItsReply)
{
    brv::data::SelectDocumentReply reply;
    for (const int id : { 12, 7, 40 }) {
        reply.add_document()->set_document_id(id);
    }
    const std::string replyBytes = reply.SerializeAsString();
    // Answers (41, -35) with error codes 0 and 0 and the serialized reply, so the exchange
    // succeeds and the router can take the three document ids from the reply for cs1.
    server.handle(41, -35, [&](const FakeRequest&) { return FakeReply { 0, 0, replyBytes }; });

    // The whole exchange completes inside this emit, without running an event loop, so all three
    // log lines exist when it returns.
    emit window.deliverRequest(41, -35, "");

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "below request 41 -35 ");
    // Event minor -37 is opcode 41's audit number; the header carries organization, application
    // and version from the fixture, then the major opcode 41.
    EXPECT_THAT(log[1], StartsWith("window event -32 -37 CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|41|"));
    EXPECT_THAT(log[1], HasSubstr("cs1=12, 7, 40 cs1Label=documentIdList"));
    EXPECT_THAT(
        log[1], HasSubstr("dpt=" + std::to_string(server.port()) + " dst=127.0.0.1 externalId=17 outcome=success"));
    // Two blanks follow -35 because the request payload is empty; the reply bytes then pass
    // through unchanged.
    EXPECT_EQ(log[2], "window reply 41 -35  0 0 " + replyBytes);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ServiceRouterOverTheServerTest, AuditsAnExchangeThatFailed)
{
    // No handler: the fake server closes the connection without an answer.
    emit window.deliverRequest(44, -39, "");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_THAT(log[1], StartsWith("window event -32 -39 CEF:0|"));
    EXPECT_THAT(log[1], HasSubstr("outcome=failure reason=-1"));
    // Without an answer the reply carries major error -1 and minor error 1 with an empty body; the
    // event's reason repeats the -1.
    EXPECT_EQ(log[2], "window reply 44 -39  -1 1 ");
}

TEST_F(ServiceRouterOverTheServerTest, KeepsAReportedActionFromTheServer)
{
    brv::data::LogEventCopyDocumentToClipboardRequest copy;
    copy.mutable_document()->set_document_id(42);
    copy.mutable_document()->set_document_name("Plan a=b");
    copy.set_size(512);
    // A negative major is an action the client reports: the router turns (-12, 1) into event -6
    // with header opcode 4 and consumes it, so nothing reaches below or the server and no
    // connection is opened.
    emit window.deliverRequest(-12, 1, copy.SerializeAsString());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], StartsWith("window event -32 -6 CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|4|"));
    // The "=" inside the document name is escaped as "\=" in the extension value.
    EXPECT_THAT(log[0], HasSubstr("cs1=Plan a\\=b"));
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(ServiceRouterOverTheServerTest, PassesAnOperationWithoutAuditAsItIs)
{
    // (40, -3) carries no audit, so the request is forwarded and the reply relayed with no event
    // between them.
    server.handle(40, -3, [](const FakeRequest&) { return FakeReply { 0, 0, "keys" }; });
    emit window.deliverRequest(40, -3, "q");
    EXPECT_THAT(log, ElementsAre("below request 40 -3 q", "window reply 40 -3 q 0 0 keys"));
}

} // namespace
