/*
 * Checks the operation tables against each other and against the schema table read from the source
 * tree. Server operations are found by major alone and client operations by major and minor. Each
 * entry names its request or payload and reply records, holds generated prototypes for them, and
 * carries a route and an audit code. The tests require strictly rising server majors, prototype
 * type names that match the record names, and exactly one operation for every Request record of
 * the schema.
 */
#include "schema/opcodetable.h"

#include "tests/schema/schematable.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

using brv::data::ClientOperations;
using brv::data::FindClientOperation;
using brv::data::FindServerOperation;
using brv::data::Route;
using brv::data::ServerOperations;

namespace {

// Returns a lowered copy; the lambda takes unsigned char because std::tolower is undefined for the
// negative value a plain char may hold for a high byte.
std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

} // namespace

// Server operations are numbered in the alphabetical order of their request schema files, with gaps, and every
// record named in the table is a message of the schema whose prototype has that name.
TEST(OpcodeTable, ServerOperationsFollowTheRequestFileOrderAndNameSchemaRecords)
{
    const auto schema = schematest::ReadSchemaTable();
    std::string previousFile;
    // Starting at zero means every major in the server table must be positive.
    common::Opcode previousMajor = 0;
    for (const auto& operation : ServerOperations()) {
        SCOPED_TRACE(operation.major);
        EXPECT_GT(operation.major, previousMajor);
        previousMajor = operation.major;
        // The lookup must return the address of this very entry, not an equal copy, so duplicate
        // majors or a stale index fail here.
        EXPECT_EQ(FindServerOperation(operation.major), &operation);
        if (!operation.request.empty()) {
            // Operations without a request are left out of the order check. The rest are compared
            // by the lowered name with the "3" that the generated schema files carry, as the
            // include names of the wire format tests show.
            const std::string file = LowerCase(operation.request) + "3";
            EXPECT_GT(file, previousFile);
            previousFile = file;
        }
        for (const auto& [name, prototype] : { std::pair(operation.request, operation.requestPrototype),
                 std::pair(operation.reply, operation.replyPrototype) }) {
            if (name.empty()) {
                EXPECT_EQ(prototype, nullptr);
                continue;
            }
            EXPECT_TRUE(schema.count(std::string(name))) << name;
            // ASSERT stops the test before the prototype is dereferenced below.
            ASSERT_NE(prototype, nullptr) << name;
            EXPECT_EQ(prototype->GetTypeName(), "brv.data." + std::string(name));
        }
    }
}

TEST(OpcodeTable, FindsEachUsedMajorAndNoOther)
{
    struct Case
    {
        common::Opcode major;
        const char* request;
        const char* reply;
        Route route;
        common::Evcode audit;
    };
    // Expected fields for a sample of majors, covering each route, zero and non-zero audit codes,
    // and empty and non-empty record names.
    const Case cases[] = {
        { 3, "AuthenticateUserRequest", "AuthenticateUserReply", Route::Bus, -2 },
        { 4, "", "", Route::Bus, -45 },
        { 9, "DeleteFolderKeyRequest", "", Route::Bus, 0 },
        { 20, "InsertDictionaryRequest", "", Route::DirectAnsweredFromBus, 0 },
        { 41, "SelectDocumentRequest", "SelectDocumentReply", Route::BusAndDirect, -37 },
        { 46, "SelectGroupRequest", "SelectGroupReply", Route::AnsweredNeverSent, 0 },
        { 65, "UpdateMessageRequest", "UpdateMessageReply", Route::Bus, -60 },
        { 75, "VerifyUserNameResetRequest", "VerifyUserNameResetReply", Route::Direct, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major);
        const auto* operation = FindServerOperation(c.major);
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->request, c.request);
        EXPECT_EQ(operation->reply, c.reply);
        EXPECT_EQ(operation->route, c.route);
        EXPECT_EQ(operation->audit, c.audit);
    }
    EXPECT_TRUE(FindServerOperation(3)->ownHandler);
    EXPECT_TRUE(FindServerOperation(65)->ownHandler);
    EXPECT_FALSE(FindServerOperation(41)->ownHandler);
    // Zero, gaps between used majors and a negative number, which belongs to the client side, must
    // all find nothing.
    for (common::Opcode unused : { 0, 1, 2, 11, 12, 19, 26, 27, 34, 38, 47, 61, 62, 63, 76, -3 }) {
        EXPECT_EQ(FindServerOperation(unused), nullptr) << unused;
    }
}

// Every request of the schema has exactly one home: a server operation, or a client-side one.
TEST(OpcodeTable, EveryRequestRecordHasOneOperation)
{
    // A multiset, so that a request named by two operations shows up as a second copy and spoils
    // the equality below.
    std::multiset<std::string> requests;
    for (const auto& operation : ServerOperations()) {
        if (!operation.request.empty()) {
            requests.insert(std::string(operation.request));
        }
    }
    for (const auto& operation : ClientOperations()) {
        if (!operation.payload.empty()) {
            requests.insert(std::string(operation.payload));
        }
    }
    std::set<std::string> expected;
    for (const auto& [name, message] : schematest::ReadSchemaTable()) {
        if (name.ends_with("Request")) {
            expected.insert(name);
        }
    }
    // The open-message request is the payload of two client-side operations (editor and reader).
    EXPECT_EQ(requests.count("OpenMessageRequest"), 2u);
    // erase removes every copy, and inserting one back lets the multiset equal the schema set,
    // which holds each name once.
    requests.erase("OpenMessageRequest");
    requests.insert("OpenMessageRequest");
    EXPECT_EQ(requests, std::multiset<std::string>(expected.begin(), expected.end()));
}

TEST(OpcodeTable, ClientOperationsCarryTheirPayloadsAndAuditCodes)
{
    struct Case
    {
        common::Opcode major;
        common::Opcode minor;
        const char* payload;
        common::Evcode audit;
    };
    // The major -26 is listed with the two minors 1 and -36, so lookups are keyed by the pair;
    // minor 2 of that same major is checked as absent below.
    const Case cases[] = {
        { -12, 1, "LogEventCopyDocumentToClipboardRequest", -6 },
        { -18, 1, "LogEventPasteDocumentFromClipboardRequest", -33 },
        { -21, 1, "LogEventPrintMessageRequest", -36 },
        { -26, 1, "", 0 },
        { -26, -36, "OpenFolderKeyRequest", 0 },
        { -41, 1, "OpenMessageRequest", 0 },
        { -43, 1, "OpenMessageRequest", 0 },
        { -57, 1, "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "/" + std::to_string(c.minor));
        const auto* operation = FindClientOperation(c.major, c.minor);
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->payload, c.payload);
        EXPECT_EQ(operation->audit, c.audit);
        if (operation->payload.empty()) {
            EXPECT_EQ(operation->payloadPrototype, nullptr);
        } else {
            ASSERT_NE(operation->payloadPrototype, nullptr);
            EXPECT_EQ(operation->payloadPrototype->GetTypeName(), "brv.data." + std::string(c.payload));
        }
    }
    EXPECT_EQ(FindClientOperation(-26, 2), nullptr);
    EXPECT_EQ(FindClientOperation(-22, 1), nullptr);
    // Major 41 is a server operation, so the client lookup must not find it.
    EXPECT_EQ(FindClientOperation(41, 1), nullptr);
    for (const auto& operation : ClientOperations()) {
        EXPECT_LT(operation.major, 0);
    }
}
