/*
 * Tests the user proxies. UserReader derives display names, dates, property bits and validity from
 * a brv::data::User. UserWriter sets single fields and refuses null ids and empty required
 * strings. UserServer::reload asks a server for the record's own user and replaces the record only
 * when the answer holds exactly that user. The server tests route MessageDispatcher to a local
 * FakeServer with canned replies registered per case, so each reload's request payload can be
 * parsed back and checked.
 */
#include "library/core/proxy/userreader.h"
#include "library/core/proxy/userserver.h"
#include "library/core/proxy/userwriter.h"
#include "library/network/messagedispatcher.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/user3.pb.h"
#include "tests/support/fakeserver.h"
#include "tests/support/temporarysettings.h"

#include <google/protobuf/util/message_differencer.h>

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

namespace {

using brv::data::User;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

// Optional names let a case leave a field absent or set it to an empty string, which the reader
// treats differently.
struct Names
{
    std::optional<std::string> first;
    std::optional<std::string> middle;
    std::optional<std::string> last;
};

// Only names that hold a value are set, so nullopt leaves the field absent.
User WithNames(const Names& names)
{
    User user;
    if (names.first) {
        user.set_user_first_name(*names.first);
    }
    if (names.middle) {
        user.set_user_middle_name(*names.middle);
    }
    if (names.last) {
        user.set_user_last_name(*names.last);
    }
    return user;
}

TEST(UserReader, DisplayNamesDependOnPresenceNotLength)
{
    // Both names need a present first and last name. A middle name is added only when non-empty,
    // but presence alone counts for first and last, so two empty ones give a lone space and a lone
    // comma with space.
    const struct
    {
        const char* name;
        Names names;
        std::string display;
        std::string alphabetical;
    } cases[] = {
        { "all three", { "F", "M", "L" }, "F M L", "L, F M" },
        { "no middle name", { "F", std::nullopt, "L" }, "F L", "L, F" },
        { "no first name", { std::nullopt, "M", "L" }, "", "" },
        { "no last name", { "F", "M", std::nullopt }, "", "" },
        { "present but empty middle name", { "F", "", "L" }, "F L", "L, F" },
        { "present but empty first and last", { "", std::nullopt, "" }, " ", ", " },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const User user = WithNames(item.names);
        const UserReader reader(user);
        EXPECT_EQ(reader.displayName(), item.display);
        EXPECT_EQ(reader.displayNameAlphabetical(), item.alphabetical);
    }
}

TEST(UserReader, AbsentFieldsReadAsNullEmptyOrZero)
{
    const User user;
    const UserReader reader(user);
    // Absent ids read as null id objects rather than as zero.
    EXPECT_TRUE(reader.id().null());
    EXPECT_TRUE(reader.groupId().null());
    EXPECT_EQ(reader.userName(), "");
    EXPECT_EQ(reader.emailAddress(), "");
    EXPECT_EQ(reader.properties(), 0U);
    // With the properties word absent, a valid bit reads false, but position 32 throws even so,
    // unlike MessageReader::permission, which throws only once its word is present.
    EXPECT_FALSE(reader.property(UserProxy::PropertyMultiFactorAuthentication));
    EXPECT_EQ(reader.creationDate(), "");
    EXPECT_EQ(reader.creationDateDisplay(), "");
    EXPECT_THROW(reader.property(static_cast<UserProxy::Property>(32)), std::out_of_range);
}

TEST(UserReader, ReadsPropertiesAndCreationDate)
{
    User user;
    // 5 sets bits 0 and 2, read below as multi-factor authentication and the message notification,
    // while bit 1, document sharing, stays clear.
    user.set_user_properties(5);
    user.set_user_creation_date("2024-03-05 14:07:09");
    const UserReader reader(user);
    EXPECT_TRUE(reader.property(UserProxy::PropertyMultiFactorAuthentication));
    EXPECT_FALSE(reader.property(UserProxy::PropertyDocumentSharedNotification));
    EXPECT_TRUE(reader.property(UserProxy::PropertyMessageReceivedNotification));
    EXPECT_EQ(reader.creationDateDisplay(), "2024-03-05 14:07:09");
    // Only the fact that a parsable date gives some compact text is checked here.
    EXPECT_FALSE(reader.creationDate().empty());

    // The reader sees a change made after its construction, and an unparsable date gives an empty
    // string.
    user.set_user_creation_date("not a date");
    EXPECT_EQ(reader.creationDate(), "");
}

TEST(UserReader, IsValidNeedsBothIdsAndNonEmptyFirstAndLastNames)
{
    // Each case gets a fresh valid user, so every change is tested alone.
    const auto valid = [] {
        User user;
        user.set_user_id(7);
        user.set_user_group_id(3);
        user.set_user_first_name("F");
        user.set_user_last_name("L");
        return user;
    };
    EXPECT_TRUE(UserReader(valid()).isValid());
    // Each case breaks one requirement: a present group id, a present id other than
    // DbId::m_NullId, and non-empty first and last names.
    const struct
    {
        const char* name;
        void (*change)(User&);
    } cases[] = {
        { "no group id", [](User& user) { user.clear_user_group_id(); } },
        { "null id", [](User& user) { user.set_user_id(DbId::m_NullId); } },
        { "no id", [](User& user) { user.clear_user_id(); } },
        { "empty first name", [](User& user) { user.set_user_first_name(""); } },
        { "empty last name", [](User& user) { user.set_user_last_name(""); } },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        User user = valid();
        item.change(user);
        EXPECT_FALSE(UserReader(user).isValid());
    }
}

TEST(UserWriter, SetsOneBitOfTheWord)
{
    User user;
    UserWriter writer(user);
    // Document sharing is bit 1, so the blank word becomes 2; clearing bit 0 of 7 below gives 6.
    writer.setProperty(UserProxy::PropertyDocumentSharedNotification, true);
    EXPECT_EQ(user.user_properties(), 2U);
    user.set_user_properties(7);
    writer.setProperty(UserProxy::PropertyMultiFactorAuthentication, false);
    EXPECT_EQ(user.user_properties(), 6U);
    // Position 32 throws and leaves the word untouched.
    EXPECT_THROW(writer.setProperty(static_cast<UserProxy::Property>(32), true), std::out_of_range);
    EXPECT_EQ(user.user_properties(), 6U);
}

TEST(UserWriter, StoresAllowedValuesAndRefusesBrokenOnes)
{
    User user;
    UserWriter writer(user);
    // Middle name and description may be empty, and setting them empty still makes them present.
    writer.setMiddleName("");
    EXPECT_TRUE(user.has_user_middle_name());
    writer.setDescription("");
    EXPECT_TRUE(user.has_user_description());
    writer.setId(7);
    writer.setGroupId(3);
    writer.setName("N");
    writer.setFirstName("F");
    writer.setLastName("L");
    writer.setEmailAddress("e@example.org");
    writer.setProperties(9);
    EXPECT_EQ(user.user_id(), 7);
    EXPECT_EQ(user.user_group_id(), 3);
    EXPECT_EQ(user.user_properties(), 9U);

    // Each setter below gets a null id or an empty string and must leave the record as it was, so
    // the comparison with the copy catches any write.
    const User before = user;
    writer.setId(DbId::m_NullId);
    writer.setGroupId(DbId::m_NullId);
    writer.setName("");
    writer.setFirstName("");
    writer.setLastName("");
    writer.setEmailAddress("");
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(user, before)) << user.DebugString();
}

class UserServerTest : public testing::Test
{
protected:
    // Points the dispatcher at the fake server on the loopback address and gives the held record
    // an id of 7 plus fields that a reload should replace.
    UserServerTest()
    {
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        held.set_user_id(7);
        held.set_user_first_name("Old");
        held.set_user_last_name("Name");
        held.set_user_email_address("old@example.org");
    }

    // Registers, under the pair of keys that the reload request reaches, a handler that returns
    // the serialized reply with the given major error code.
    void answer(const brv::data::SelectUserReply& reply, std::int32_t majorErcode = 0)
    {
        // The reply is captured by value, so the handler keeps its own copy after answer returns.
        server.handle(54, 1, [reply, majorErcode](const FakeRequest&) {
            return FakeReply { majorErcode, 0, reply.SerializeAsString() };
        });
    }

    testsupport::TemporarySettings settings;
    FakeServer server;
    User held;
};

TEST_F(UserServerTest, ReplacesTheWholeRecordWithTheOneUserOfTheReply)
{
    brv::data::SelectUserReply reply;
    User* fresh = reply.add_user();
    fresh->set_user_id(7);
    fresh->set_user_first_name("New");
    fresh->set_user_last_name("Name");
    fresh->set_user_properties(4);
    answer(reply, 5); // the error codes are not looked at

    // The held record is replaced outright, so fields the reply lacks, such as the email address,
    // disappear.
    ASSERT_TRUE(UserServer(held).reload());
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(held, *fresh)) << held.DebugString();
    EXPECT_FALSE(held.has_user_email_address());

    ASSERT_EQ(server.requests().size(), 1U);
    brv::data::SelectUserRequest sent;
    // The request sent holds the record's id and nothing else.
    ASSERT_TRUE(sent.ParseFromString(server.requests()[0].payload));
    brv::data::SelectUserRequest expected;
    expected.set_user_id(7);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(sent, expected)) << sent.DebugString();
}

TEST_F(UserServerTest, LeavesTheRecordAloneUnlessTheReplyHoldsExactlyThisUser)
{
    const auto user = [](int id) {
        User result;
        result.set_user_id(id);
        result.set_user_first_name("Other");
        return result;
    };
    // Even two copies of the right user are refused, because the reply must hold exactly one user
    // whose id matches.
    brv::data::SelectUserReply none;
    brv::data::SelectUserReply two;
    *two.add_user() = user(7);
    *two.add_user() = user(7);
    brv::data::SelectUserReply another;
    *another.add_user() = user(8);
    brv::data::SelectUserReply withoutId;
    withoutId.add_user()->set_user_first_name("Anonymous");
    const struct
    {
        const char* name;
        brv::data::SelectUserReply reply;
    } cases[] = {
        { "no user", none },
        { "two users", two },
        { "another user", another },
        { "a user without id", withoutId },
    };
    // before is taken once, so every case must leave the record exactly as the constructor set it.
    const User before = held;
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        answer(item.reply);
        EXPECT_FALSE(UserServer(held).reload());
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(held, before));
    }

    // A payload that does not parse as a reply and a connection closed before any answer both make
    // reload return false without touching the record.
    server.handle(54, 1, [](const FakeRequest&) { return FakeReply { 0, 0, "\xff\xff not a record" }; });
    EXPECT_FALSE(UserServer(held).reload());
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    EXPECT_FALSE(UserServer(held).reload());
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(held, before));
}

// Without an id, the request still sets user_id, to 0, and the empty reply makes reload fail.
TEST_F(UserServerTest, AsksForUserZeroWhenTheRecordHasNoId)
{
    User anonymous;
    answer(brv::data::SelectUserReply());
    EXPECT_FALSE(UserServer(anonymous).reload());
    ASSERT_EQ(server.requests().size(), 1U);
    brv::data::SelectUserRequest sent;
    ASSERT_TRUE(sent.ParseFromString(server.requests()[0].payload));
    EXPECT_TRUE(sent.has_user_id());
    EXPECT_EQ(sent.user_id(), 0);
}

} // namespace
