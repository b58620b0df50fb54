/*
 * Tests the server component, which turns bus requests into exchanges with a fake server and sends
 * exactly one reply up for each. The fixture points the message dispatcher at the fake server and
 * clears the cryptographer and registry singletons before and after every test. It also wires all
 * three of the component's signals to one recording component. Log-on replies are built with
 * protobuf reflection from a map of plain texts, each encrypted for the client, so a case can
 * replace or drop a single value. The cases cover transport faults, which opcodes reach the
 * server, the wait cursor, message-update stamping and which log-on replies install a session.
 */
#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/component/servercomponent.h"
#include "resources/clientresources.h"
#include "schema/authenticateuserreply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"
#include "tests/product/client/component/recordingcomponent.h"
#include "tests/support/fakeserver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/serverrsakeys.h"
#include "tests/support/temporarysettings.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include <QCursor>
#include <QGuiApplication>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

const FakeServer::Key ZERO_KEY {};

// The key "\x00112233445566778899aabbccddeeff" spells, in mixed case in the text below.
const FakeServer::Key SESSION_KEY { 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd,
    0xee, 0xff };
// Mixed case, so the parsing must accept both letter cases; the refusal cases below use 33 and 35
// characters, one on either side of this text's 34.
const std::string SESSION_KEY_TEXT = "\\x00112233445566778899AAbbCCddEEff";
// Differs from HEADER_SESSION_ID, so a test can tell whether the id came from the reply body or
// from its header.
constexpr int SESSION_ID = 4711;
// The session id that the fake server writes into every reply header; the log-on takes up the one among its
// values instead.
constexpr int HEADER_SESSION_ID = 17;
// The client's session id when a test begins.
constexpr int SESSION_ID_BEFORE = 0;

// The plain texts of a log-on reply's encrypted pairs, by value name ("server_time_stamp" for
// encrypted_server_time_stamp); the flags are set apart.
using LogonTexts = std::map<std::string, std::string>;

// Every value here parses. The user name and password are 64 characters each, and audits is the
// smallest 32-bit int, which the install test reads back as 0x80000000 unsigned.
LogonTexts ValidLogonTexts()
{
    return {
        { "server_time_stamp", "2026-12-12 18:00:00.123456" },
        { "encryption_key", SESSION_KEY_TEXT },
        { "session_id", std::to_string(SESSION_ID) },
        { "user_id", "42" },
        { "user_group_id", "7" },
        { "user_name", std::string(64, 'A') },
        { "user_last_name", "Lovelace" },
        { "user_first_name", "Ada" },
        { "user_middle_name", "" },
        { "user_description", "" },
        { "user_email_address", "ada@example.org" },
        { "user_properties", "0" },
        { "user_creation_date", "2020-01-01 00:00:00" },
        { "active", "1" },
        { "active_region", "Europe/London" },
        { "active_from", "00:00:00" },
        { "active_to", "23:59:59" },
        { "audits", "-2147483648" },
        { "password", std::string(64, 'B') },
        { "permissions", "255" },
        { "session_duration", "0" },
        { "expiration_date", "9999-12-31 00:00:00" },
        { "expiration_action", "0" },
        { "user_security_descriptor_password_length", "8" },
        { "user_folder_id", "100" },
        { "user_message_folder_id", "200" },
    };
}

// Builds the log-on reply as the server would: every text encrypted under the client's public key.
std::string LogonReply(
    const LogonTexts& texts, bool nameFound = true, bool passwordDecoded = true, bool sessionInserted = true)
{
    // Static, so the key pair is made once and reused by every call.
    static const testsupport::ServerRsaKeys keys;
    brv::data::AuthenticateUserReply reply;
    reply.set_user_name_found(nameFound);
    reply.set_user_password_decoded(passwordDecoded);
    reply.set_user_session_inserted(sessionInserted);
    const google::protobuf::Descriptor* descriptor = reply.GetDescriptor();
    const google::protobuf::Reflection* reflection = reply.GetReflection();
    for (const auto& [name, text] : texts) {
        // Each name must match two fields, "encrypted_<name>" and "encrypted_<name>_len"; a name
        // without them fails the test right here.
        const auto* bytes = descriptor->FindFieldByName("encrypted_" + name);
        const auto* length = descriptor->FindFieldByName("encrypted_" + name + "_len");
        EXPECT_NE(bytes, nullptr) << name;
        EXPECT_NE(length, nullptr) << name;
        const std::string ciphertext = keys.encryptForClient(text);
        reflection->SetString(&reply, bytes, ciphertext);
        // The length field holds the ciphertext's byte count, not the plain text's.
        reflection->SetInt32(&reply, length, static_cast<int>(ciphertext.size()));
    }
    std::string bytes;
    EXPECT_TRUE(reply.SerializeToString(&bytes));
    return bytes;
}

// Copies key.size() bytes from the cryptographer's key so that a test can compare it with a
// FakeServer::Key.
FakeServer::Key InstalledKey()
{
    FakeServer::Key key;
    std::copy_n(CryptographerSingleton::instance()->getEkey(), key.size(), key.begin());
    return key;
}

class ServerComponentTest : public testing::Test
{
protected:
    ServerComponentTest()
    {
        // The client's RSA keys ship in its resource bundle.
        resources::InitClientResources();
        // Cleared here and again in the destructor, so no key or user installed by one test
        // reaches the next.
        CryptographerSingleton::instance()->clear();
        RegistrySingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        MessageDispatcher::setSessionId(SESSION_ID_BEFORE);
        // Replies carry this id in their header unless a test changes it, while the log-on reply
        // body names SESSION_ID.
        server.setSessionId(HEADER_SESSION_ID);
        QObject::connect(&component, &Component::deliverReply, &above, &Component::receiveReply);
        QObject::connect(&component, &Component::deliverEvent, &above, &Component::receiveEvent);
        QObject::connect(&component, &Component::deliverRequest, &above, &Component::receiveRequest);
    }
    ~ServerComponentTest() override
    {
        CryptographerSingleton::instance()->clear();
        RegistrySingleton::instance()->clear();
    }

    // Answers the log-on with these reply bytes and codes.
    void answerLogon(const std::string& reply, int majorErcode = 0, int minorErcode = 0)
    {
        // The lambda captures by copy so that it stays valid after answerLogon returns; the log-on
        // is exchanged as (3, 1).
        server.handle(3, 1, [=](const FakeRequest&) { return FakeReply { majorErcode, minorErcode, reply }; });
    }

    // Nothing of the reply is installed, not even the session id its header names.
    void expectNoSession()
    {
        EXPECT_EQ(InstalledKey(), ZERO_KEY);
        EXPECT_FALSE(RegistrySingleton::instance()->getUser().has_user_id());
        EXPECT_EQ(MessageDispatcher::getSessionId(), SESSION_ID_BEFORE);
    }

    testsupport::TemporarySettings settings;
    FakeServer server;
    std::vector<std::string> log;
    bustest::RecordingComponent above { "above", log };
    // Declared last, so it is destroyed before the recorder and the server it talks to.
    ServerComponent component { nullptr };
};

TEST_F(ServerComponentTest, PassesEachExchangeUpAsExactlyOneReplyUnderTheRequestsCodes)
{
    // Header codes (1, 1) come up as (0, 0) and other server codes pass through. Every fault ends
    // in codes (-1, 1) with an empty reply, while the request is still echoed.
    const struct
    {
        const char* name;
        FakeFault fault;
        FakeReply answer;
        std::string expected;
    } cases[] = {
        { "success", FakeFault {}, { 0, 0, "reply" }, "above reply 41 -35 request 0 0 reply" },
        { "header codes of 1 read as 0", FakeFault {}, { 1, 1, "reply" }, "above reply 41 -35 request 0 0 reply" },
        { "server error codes", FakeFault {}, { 63, 5, "reply" }, "above reply 41 -35 request 63 5 reply" },
        { "closed before answering", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "closed inside the header", FakeFault::closeInsideHeader(79), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "closed inside a part after the header", FakeFault::closeInsidePart(1), { 63, 5, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "a reply that does not open", FakeFault::of(FakeFault::Kind::WrongTag), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
        { "a reply that names another session", FakeFault::of(FakeFault::Kind::FlipSessionIdBit), { 0, 0, "reply" },
            "above reply 41 -35 request -1 1 " },
    };
    // Inside the session that the server answers under.
    MessageDispatcher::setSessionId(HEADER_SESSION_ID);
    // Each row clears the log, replaces the fault and the (41, -35) handler, and sends one
    // request.
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        log.clear();
        server.setFault(item.fault);
        server.handle(41, -35, [&](const FakeRequest&) { return item.answer; });
        component.receiveRequest(41, -35, "request");
        EXPECT_THAT(log, ElementsAre(item.expected));
    }
}

// The server may answer the end of the session under the null session id, which then ends it in the client too;
// no other reply may move the session.
TEST_F(ServerComponentTest, TakesTheNullSessionIdOnlyFromTheEndOfTheSession)
{
    // Every request is answered with codes 0 under the null session id.
    server.setDefaultHandler([](const FakeRequest&) { return FakeReply { 0, 0, "" }; });
    server.setSessionId(FakeServer::NULL_SESSION_ID);
    MessageDispatcher::setSessionId(HEADER_SESSION_ID);
    // A reply under the null id to an ordinary request is refused with (-1, 1), and the client
    // keeps its id.
    component.receiveRequest(41, 1, "request");
    EXPECT_EQ(MessageDispatcher::getSessionId(), HEADER_SESSION_ID);
    // The end of session, major 4, accepts the null id: the client takes it, and the reply comes
    // up with (0, 0).
    component.receiveRequest(4, 1, "");
    EXPECT_EQ(MessageDispatcher::getSessionId(), FakeServer::NULL_SESSION_ID);
    EXPECT_THAT(log, ElementsAre("above reply 41 1 request -1 1 ", "above reply 4 1  0 0 "));
}

TEST_F(ServerComponentTest, ShowsTheWaitCursorOnlyDuringTheExchange)
{
    // Written inside the server's handler and read by the test afterwards.
    std::atomic<bool> waitingDuringExchange = false;
    server.handle(41, 1, [&](const FakeRequest& request) {
        // The client blocks while the server answers, so reading its cursor here does not race.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waitingDuringExchange = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        return FakeReply { 0, 0, request.payload };
    });
    std::vector<bool> cursorDuringReply;
    // Records, at the moment each reply goes up, whether an override cursor is still set; it must
    // already be gone.
    QObject::connect(&component, &Component::deliverReply,
        [&] { cursorDuringReply.push_back(QGuiApplication::overrideCursor() != nullptr); });
    component.receiveRequest(41, 1, "request");
    EXPECT_TRUE(waitingDuringExchange);
    EXPECT_THAT(cursorDuringReply, ElementsAre(false));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ServerComponentTest, AnswersWithAFailedExchangeWhenTheServerIsDown)
{
    // The temporary server is destroyed at the end of this statement, so nothing listens on its
    // port.
    MessageDispatcher::setServerPort(FakeServer().port()); // a port nobody listens on any more
    component.receiveRequest(44, 1, "request");
    component.receiveRequest(3, 1, "logon");
    EXPECT_THAT(log, ElementsAre("above reply 44 1 request -1 1 ", "above reply 3 1 logon -1 1 "));
}

TEST_F(ServerComponentTest, ExchangesExactlyTheServerOperationsOfTheBus)
{
    std::set<common::Opcode> answered;
    // The majors expected to reach the server; every other value from -60 to 80 must be neither
    // sent nor answered.
    for (const auto& [first, last] : std::initializer_list<std::pair<int, int>> {
             { 3, 10 }, { 13, 18 }, { 20, 25 }, { 28, 33 }, { 39, 41 }, { 43, 46 }, { 49, 60 }, { 64, 68 } }) {
        for (int major = first; major <= last; ++major) {
            answered.insert(major);
        }
    }
    server.setDefaultHandler(FakeServer::echo());
    for (common::Opcode major = -60; major <= 80; ++major) {
        SCOPED_TRACE(major);
        log.clear();
        server.clearRequests();
        // A payload that every record parses, so that the message update is sent too.
        component.receiveRequest(major, -9, "");
        // A forwarded major produces one request with the same codes and exactly one reply; any
        // other produces neither.
        if (answered.count(major) != 0) {
            ASSERT_EQ(server.requestCount(), 1u);
            EXPECT_EQ(server.requests().front().header.majorOpcode, major);
            EXPECT_EQ(server.requests().front().header.minorOpcode, -9);
            EXPECT_EQ(log.size(), 1u);
        } else {
            EXPECT_EQ(server.requestCount(), 0u);
            EXPECT_THAT(log, IsEmpty());
        }
    }
}

TEST_F(ServerComponentTest, StampsAMessageUpdateWithTheCurrentUtcTimeAndEchoesTheStampedRequest)
{
    // The component's stamp is expected to equal this pinned time.
    const testsupport::PinnedClock clock("2026-12-12 18:42:07.250000");
    brv::data::UpdateMessageRequest update;
    update.mutable_message()->set_message_id(9);
    update.mutable_message()->set_message_subject("Subject");
    update.mutable_message()->set_message_modification_date("2001-01-01 00:00:00");
    std::string sent;
    ASSERT_TRUE(update.SerializeToString(&sent));
    server.handle(65, -4, FakeServer::echo());

    std::vector<std::string> echoed;
    QObject::connect(&component, &Component::deliverReply,
        [&](common::Opcode, common::Opcode, const std::string& request) { echoed.push_back(request); });
    component.receiveRequest(65, -4, sent);

    ASSERT_EQ(server.requestCount(), 1u);
    brv::data::UpdateMessageRequest received;
    ASSERT_TRUE(received.ParseFromString(server.requests().front().payload));
    // Only the modification date is replaced; the message's id and subject pass through.
    EXPECT_EQ(received.message().message_modification_date(), "2026-12-12 18:42:07.250000");
    EXPECT_EQ(received.message().message_id(), 9);
    EXPECT_EQ(received.message().message_subject(), "Subject");
    ASSERT_EQ(echoed.size(), 1u);
    // The reply that goes up carries the stamped request as sent, not the original bytes.
    EXPECT_EQ(echoed.front(), server.requests().front().payload);
}

TEST_F(ServerComponentTest, StampsAMessageUpdateWithoutAMessage)
{
    const testsupport::PinnedClock clock("2026-12-12 18:42:07");
    server.handle(65, 1, FakeServer::echo());
    // An empty payload parses as an update without a message, and it is still sent with the date
    // set.
    component.receiveRequest(65, 1, "");
    ASSERT_EQ(server.requestCount(), 1u);
    brv::data::UpdateMessageRequest received;
    ASSERT_TRUE(received.ParseFromString(server.requests().front().payload));
    EXPECT_EQ(received.message().message_modification_date(), "2026-12-12 18:42:07");
}

TEST_F(ServerComponentTest, AnswersAMessageUpdateThatDoesNotParseWithoutSendingIt)
{
    server.handle(65, 1, FakeServer::echo());
    const std::string garbage("\xff\xff\xff", 3);
    component.receiveRequest(65, 1, garbage);
    EXPECT_EQ(server.requestCount(), 0u);
    // Nothing is sent, and the reply comes up with codes (-1, 1) and the unparsed bytes as its
    // request.
    EXPECT_THAT(log, ElementsAre("above reply 65 1 " + garbage + " -1 1 "));
}

TEST_F(ServerComponentTest, InstallsTheSessionOfASuccessfulLogOnAndSealsTheNextRequestUnderIt)
{
    const std::string reply = LogonReply(ValidLogonTexts());
    std::atomic<bool> cursorDuringExchange = true;
    server.handle(3, 1, [&](const FakeRequest&) {
        // The log-on runs without a wait cursor; the client blocks meanwhile, so this read does not race.
        cursorDuringExchange = QGuiApplication::overrideCursor() != nullptr;
        return FakeReply { 0, 0, reply };
    });
    component.receiveRequest(3, 1, "logon");

    // The log-on, unlike the exchange under 41, runs without a wait cursor.
    EXPECT_FALSE(cursorDuringExchange);
    EXPECT_THAT(log, ElementsAre("above reply 3 1 logon 0 0 " + reply));
    // The key, the id and the creation date come from the decrypted reply texts, not from the
    // header's HEADER_SESSION_ID.
    EXPECT_EQ(InstalledKey(), SESSION_KEY);
    EXPECT_EQ(MessageDispatcher::getSessionId(), SESSION_ID);
    EXPECT_EQ(MessageDispatcher::getSessionCreationDate(), "2026-12-12 18:00:00.123456");
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    EXPECT_EQ(user.user_id(), 42);
    EXPECT_EQ(user.user_first_name(), "Ada");
    // The empty middle name is still set, so it reads as present.
    EXPECT_TRUE(user.has_user_middle_name());
    EXPECT_EQ(user.user_folder_id(), 100);
    EXPECT_EQ(user.user_security_descriptor().audits(), 0x80000000u);

    // The next request travels under the new session, with the session id in its header.
    server.setKey(SESSION_KEY);
    server.setSessionId(SESSION_ID);
    server.handle(41, 1, FakeServer::echo());
    component.receiveRequest(41, 1, "after");
    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Opened means the server decrypted the request under SESSION_KEY.
    EXPECT_TRUE(requests[1].opened);
    EXPECT_EQ(requests[1].payload, "after");
    EXPECT_EQ(requests[1].header.sessionId, SESSION_ID);
    EXPECT_EQ(log.back(), "above reply 41 1 after 0 0 after");
}

TEST_F(ServerComponentTest, InstallsNothingFromALogOnReplyThatCannotBeInstalledAndStillAnswers)
{
    // Build a valid text set with one value replaced or one value removed.
    const auto with = [](const std::string& name, const std::string& text) {
        LogonTexts texts = ValidLogonTexts();
        texts[name] = text;
        return texts;
    };
    const auto without = [](const std::string& name) {
        LogonTexts texts = ValidLogonTexts();
        texts.erase(name);
        return texts;
    };
    // A refused log-on comes up with codes (-1, 1) and an empty reply.
    const std::string refused = "above reply 3 1 logon -1 1 ";
    // Negative flags, an empty reply and bytes that do not parse all pass up unchanged with (0,
    // 0). Values that are malformed or missing are refused, and in every row no session is
    // installed.
    const struct
    {
        const char* name;
        std::string reply;
        std::string expected; // empty: the reply goes up unchanged with the codes (0, 0)
    } cases[] = {
        { "user name not found", LogonReply(ValidLogonTexts(), false, true, true), "" },
        { "password not decoded", LogonReply(ValidLogonTexts(), true, false, true), "" },
        { "session not inserted", LogonReply(ValidLogonTexts(), true, true, false), "" },
        { "an empty reply", "", "" },
        { "a reply that does not parse", std::string("\xff\xff\xff", 3), "" },
        { "a key text of 33 characters", LogonReply(with("encryption_key", SESSION_KEY_TEXT.substr(0, 33))), refused },
        { "a key text of 35 characters", LogonReply(with("encryption_key", SESSION_KEY_TEXT + "0")), refused },
        { "a key text with a non-hexadecimal digit",
            LogonReply(with("encryption_key", "\\x00112233445566778899aabbccddeegg")), refused },
        { "a session id that is no number", LogonReply(with("session_id", "abc")), refused },
        { "a session id beyond 32 bits", LogonReply(with("session_id", "2147483648")), refused },
        { "a user id that is no number", LogonReply(with("user_id", "x")), refused },
        { "no session key", LogonReply(without("encryption_key")), refused },
        { "no server time stamp", LogonReply(without("server_time_stamp")), refused },
        { "an empty server time stamp", LogonReply(with("server_time_stamp", "")), refused },
    };
    // Each row starts with an empty log and ends by checking that nothing was installed.
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        log.clear();
        answerLogon(item.reply);
        component.receiveRequest(3, 1, "logon");
        EXPECT_THAT(
            log, ElementsAre(item.expected.empty() ? "above reply 3 1 logon 0 0 " + item.reply : item.expected));
        expectNoSession();
    }
}

TEST_F(ServerComponentTest, PassesALogOnReplyWithErrorCodesUpWithoutInstallingIt)
{
    const std::string reply = LogonReply(ValidLogonTexts());
    // The reply's texts are valid; only the server's codes (63, 2) keep it from being installed,
    // and they go up unchanged with the reply.
    answerLogon(reply, 63, 2);
    component.receiveRequest(3, 1, "logon");
    EXPECT_THAT(log, ElementsAre("above reply 3 1 logon 63 2 " + reply));
    expectNoSession();
}

} // namespace
