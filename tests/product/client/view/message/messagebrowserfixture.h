#pragma once

#include "library/core/lib/registry.h"
#include "library/network/messagechannel.h"
#include "library/network/messagedispatcher.h"
#include "resources/clientresources.h"
#include "tests/support/busrecorder.h"
#include "tests/support/dispatchedanswer.h"
#include "tests/support/fakemessages.h"
#include "tests/support/fakeserver.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/shortstalls.h"
#include "tests/support/temporarysettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTranslator>

#include <gmock/gmock.h>

#include <google/protobuf/message.h>

#include <chrono>
#include <string>
#include <vector>

namespace testsupport {

// The message browser's world in a test: alice logged on, the demo messages of the fake server, and a bus that
// answers every server request at once by exchanging it with that server, as the server component does. Client-side
// requests (the negative majors) are only recorded.
class MessageBrowserFixture : public testing::Test
{
protected:
    static constexpr int ALICE = 1;
    static constexpr int ALICE_ROOT = 101;
    static constexpr int TEAM = 102;

    void SetUp() override
    {
        resources::InitClientResources();
        messages.addDemo();
        messages.teach(server);
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        brv::data::User alice;
        alice.set_user_id(ALICE);
        alice.set_user_first_name("Alice");
        alice.set_user_last_name("Liddell");
        alice.set_user_message_folder_id(ALICE_ROOT);
        alice.set_user_name("hash of alice");
        RegistrySingleton::instance()->setUser(alice);
        bus.setResponder([](const BusRecorder::Request& request) -> std::optional<BusRecorder::Answer> {
            if (request.majorOpcode < 0) {
                return std::nullopt;
            }
            return testsupport::DispatchedAnswer(request);
        });
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        RegistrySingleton::instance()->clear();
    }

    // The English texts instead of the text keys, for the tests that read what the windows say.
    void useEnglishTexts()
    {
        ASSERT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }

    // Runs the event loop (queued calls, deferred deletes) until the condition holds or a deadline passes.
    template <typename Condition> static bool Eventually(Condition condition)
    {
        QDeadlineTimer deadline(EVENTUALLY_MS);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, EVENT_SLICE_MS);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return condition();
    }

    // The requests of one major opcode that reached the bus, parsed.
    template <typename Record> std::vector<Record> sent(int majorOpcode, int minorOpcode = 1) const
    {
        std::vector<Record> records;
        for (const BusRecorder::Request& request : bus.requests()) {
            if (request.majorOpcode == majorOpcode && request.minorOpcode == minorOpcode) {
                Record record;
                EXPECT_TRUE(record.ParseFromString(request.request));
                records.push_back(record);
            }
        }
        return records;
    }

    // From now on the server answers the major opcode with bytes that are no reply.
    void garble(int majorOpcode) { server.handle(majorOpcode, 1, Unreadable); }

    // A server that refuses the request.
    static FakeReply Refused(const FakeRequest&) { return { 2, 0, {} }; }
    // Answers of a server to a change: bytes under (0, 0) that are no reply (the answer is lost), and an empty
    // reply under (0, 0) (no new id, a return code of 0: nothing was made).
    static FakeReply Unreadable(const FakeRequest&) { return { 0, 0, std::string("\xff\xff\xff", 3) }; }
    static FakeReply MadeNothing(const FakeRequest&) { return { 0, 0, std::string() }; }

    // One failure of a table of cases: the server answers (majorOpcode, 1) with `answer` where one is given, and
    // meets every request with `fault`.
    void failWith(int majorOpcode, const FakeServer::Handler& answer, const FakeFault& fault)
    {
        if (answer) {
            server.handle(majorOpcode, 1, answer);
        }
        server.setFault(fault);
    }

    std::vector<int> majors() const
    {
        std::vector<int> opcodes;
        for (const BusRecorder::Request& request : bus.requests()) {
            opcodes.push_back(request.majorOpcode);
        }
        return opcodes;
    }

    static constexpr int EVENTUALLY_MS = 10000;
    static constexpr int EVENT_SLICE_MS = 50;

    QTranslator translator;
    TemporarySettings settings;
    PinnedTimeZone zone { "UTC" };
    // Declared before the server, so that the server's thread has stopped before the handlers' state goes.
    FakeMessages messages;
    FakeServer server;
    BusRecorder bus;
};

} // namespace testsupport
