/*
 * Checks that each reply log event class turns a request and reply payload into one CEF line,
 * keeps class-wide success and failure counters, and passes the line on to the log. The small
 * builders below serialize protobuf records into payloads. EventClasses ties every class to its
 * major code, audit code, severity, payloads and expected line. Each test then loops over such a
 * table after choosing audit bits with setAudits, and reads the fixture's warning collector and
 * log entries. RunEvent builds one event, reads the counters, and only then calls the event for
 * its line.
 */
#include "tests/library/gui/log/auditfixture.h"

#include "library/core/lib/registry.h"
#include "library/database/lib/dbid.h"
#include "library/gui/log/authenticateuserlogevent.h"
#include "library/gui/log/deletedocumentlogevent.h"
#include "library/gui/log/deletefolderlogevent.h"
#include "library/gui/log/deletemessagedocumentlogevent.h"
#include "library/gui/log/deletemessagelogevent.h"
#include "library/gui/log/deletemessageuserlogevent.h"
#include "library/gui/log/insertdocumentkeylogevent.h"
#include "library/gui/log/insertdocumentlogevent.h"
#include "library/gui/log/insertfolderkeylogevent.h"
#include "library/gui/log/insertfolderlogevent.h"
#include "library/gui/log/insertmessagedocumentlogevent.h"
#include "library/gui/log/insertmessagelogevent.h"
#include "library/gui/log/insertmessageuserlogevent.h"
#include "library/gui/log/selectdocumentlogevent.h"
#include "library/gui/log/selectfolderlogevent.h"
#include "library/gui/log/selectmessagelogevent.h"
#include "library/gui/log/selectuserlogevent.h"
#include "library/gui/log/terminateusersessionlogevent.h"
#include "library/gui/log/updatedocumentlogevent.h"
#include "library/gui/log/updatefolderlogevent.h"
#include "library/gui/log/updatemessagelogevent.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/deletemessagedocumentrequest3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/insertfolderkeyrequest3.pb.h"
#include "schema/insertfolderreply3.pb.h"
#include "schema/insertfolderrequest3.pb.h"
#include "schema/insertmessagedocumentrequest3.pb.h"
#include "schema/insertmessagereply3.pb.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/insertmessageuserrequest3.pb.h"
#include "schema/opcodetable.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatefolderrequest3.pb.h"
#include "schema/updatemessagerequest3.pb.h"

#include <functional>

namespace audittest {
namespace {

// One run of a reply event: its line and its class's two counters after it was built.
struct EventRun
{
    std::string line;
    // Class-wide totals read right after construction. CountsSuccessesAndFailuresApart shows that
    // they already include this run, and that the line's cnt equals the total that this run went
    // into.
    int successCount;
    int failureCount;
    // The counter that this run went into.
    int count(int majorErcode) const { return majorErcode == 0 ? successCount : failureCount; }
};

// Builds one event of any class from the same argument list, so a single function pointer type
// (Runner) can drive all 21 classes. The event lives only inside this call.
template <typename Event>
EventRun RunEvent(int major, const std::string& request, int majorErcode, int minorErcode, const std::string& reply)
{
    Event event(major, -35, request, majorErcode, minorErcode, reply, nullptr);
    const int success = event.getSuccessOutcomeCnt();
    const int failure = event.getFailureOutcomeCnt();
    // The counters are read before operator() runs, so they do not depend on whether a line gets
    // written. The line is an empty string when the event is not audited or when it refuses its
    // record.
    return { event(), success, failure };
}

using Runner = EventRun (*)(int, const std::string&, int, int, const std::string&);

// Default-constructs a protobuf Record, lets fill set fields on it, and returns the wire bytes. A
// field that fill skips keeps its default, which is how the optional parameters below leave a
// field out.
template <typename Record> std::string Bytes(const std::function<void(Record&)>& fill)
{
    Record record;
    fill(record);
    return record.SerializeAsString();
}

// The payloads of a well-formed exchange of each audited operation.
std::string DeleteDocument(std::optional<int> id = 42, std::optional<std::string> name = "Plan a=b")
{
    // The default name holds '=', so the expected line shows it escaped as "Plan a\=b". Passing
    // nullopt for the id or the name leaves that field unset, and the refusal test expects a
    // warning for each. Passing DbId::m_NullId instead gives a different warning.
    return Bytes<brv::data::DeleteDocumentRequest>([&](auto& r) {
        if (id) {
            r.set_document_id(*id);
        }
        if (name) {
            r.set_document_name(*name);
        }
    });
}

std::string DeleteFolder()
{
    return Bytes<brv::data::DeleteFolderRequest>([](auto& r) {
        r.set_folder_id(5);
        r.set_folder_name("Inbox");
    });
}

std::string DeleteMessageDocument()
{
    return Bytes<brv::data::DeleteMessageDocumentRequest>([](auto& r) {
        r.set_message_document_message_id(8);
        r.set_message_document_document_id(42);
    });
}

// With userId nullopt the message has no user id, and the event refuses it with "Bad message user
// id!".
std::string DeleteMessage(std::optional<int> userId = 3)
{
    return Bytes<brv::data::DeleteMessageRequest>([&](auto& r) {
        r.set_message_id(8);
        if (userId) {
            r.set_message_user_id(*userId);
        }
        r.set_message_subject("Hello");
    });
}

std::string DeleteMessageUser()
{
    return Bytes<brv::data::DeleteMessageUserRequest>([](auto& r) {
        r.set_message_user_message_id(8);
        r.set_message_user_user_id(3);
    });
}

// The two flags drop the last or the middle name. With details on, the shape test then expects cs2
// (last name) or cs4 (middle name) to vanish from the line while the other keys keep their
// numbers.
void FillUser(brv::data::User& user, bool lastName = true, bool middleName = true)
{
    user.set_user_id(3);
    if (lastName) {
        user.set_user_last_name("Doe");
    }
    user.set_user_first_name("Jane");
    if (middleName) {
        user.set_user_middle_name("Q");
    }
}

std::string InsertDocumentKey(bool lastName = true, bool middleName = true)
{
    return Bytes<brv::data::InsertDocumentKeyRequest>([&](auto& r) {
        // The document and user sit nested inside document_key. The expected line takes cn1 and
        // cs1 from the document and cn2 and cs2 to cs4 from the user.
        r.mutable_document_key()->mutable_document_key_document()->set_document_id(42);
        r.mutable_document_key()->mutable_document_key_document()->set_document_name("Plan");
        FillUser(*r.mutable_document_key()->mutable_document_key_user(), lastName, middleName);
    });
}

std::string InsertFolderKey()
{
    return Bytes<brv::data::InsertFolderKeyRequest>([](auto& r) {
        r.mutable_folder_key()->mutable_folder_key_folder()->set_folder_id(5);
        r.mutable_folder_key()->mutable_folder_key_folder()->set_folder_name("Inbox");
        FillUser(*r.mutable_folder_key()->mutable_folder_key_user());
    });
}

// Only the name is set. The id written as cn1=43 comes from the reply, not from this request.
std::string InsertDocumentRequest()
{
    return Bytes<brv::data::InsertDocumentRequest>([](auto& r) { r.mutable_document()->set_document_name("Plan"); });
}

// With nullopt and major error code 62, the shape test expects a failure line carrying only cnt
// and the request's name, with no warning.
std::string InsertDocumentReply(std::optional<int> id = 43)
{
    return Bytes<brv::data::InsertDocumentReply>([&](auto& r) {
        if (id) {
            r.set_document_id(*id);
        }
    });
}

std::string InsertFolderRequest()
{
    return Bytes<brv::data::InsertFolderRequest>([](auto& r) { r.mutable_folder()->set_folder_name("Inbox"); });
}

std::string InsertFolderReply(std::optional<int> id = 6)
{
    return Bytes<brv::data::InsertFolderReply>([&](auto& r) {
        if (id) {
            r.set_folder_id(*id);
        }
    });
}

std::string InsertMessageDocument()
{
    return Bytes<brv::data::InsertMessageDocumentRequest>([](auto& r) {
        r.mutable_message_document()->set_message_document_message_id(8);
        r.mutable_message_document()->set_message_document_document_id(42);
    });
}

std::string InsertMessageRequest()
{
    return Bytes<brv::data::InsertMessageRequest>([](auto& r) {
        r.mutable_message()->set_message_subject("Hello");
        r.add_message_user()->set_message_user_user_id(3);
    });
}

std::string InsertMessageReply(std::optional<int> id = 9)
{
    return Bytes<brv::data::InsertMessageReply>([&](auto& r) {
        if (id) {
            r.set_message_id(*id);
        }
    });
}

// If message_id is dropped, the event refuses the record with "Bad message user message id!". If
// only message_user_message_id is dropped, a full line still comes out with no warning.
std::string InsertMessageUser(bool messageId = true, std::optional<int> messageUserMessageId = 8)
{
    return Bytes<brv::data::InsertMessageUserRequest>([&](auto& r) {
        brv::data::Message* message = r.mutable_message();
        if (messageId) {
            message->set_message_id(8);
        }
        // The value 77 appears in no expected line.
        message->set_message_user_id(77);
        if (messageUserMessageId) {
            message->set_message_user_message_id(*messageUserMessageId);
        }
        message->set_message_user_user_id(3);
    });
}

// Adds one record per entry of ids through member-function pointers, so one template serves all
// four select replies. For a nullopt the record is still added, with no id set, so positions stay
// as given. ListsAnUnsetIdAsZero expects such a record to show as 0. An empty vector gives a reply
// with no records, for which only cnt is expected.
template <typename Reply, typename Record>
std::string SelectReply(std::vector<std::optional<int>> ids, Record* (Reply::*add)(), void (Record::*setId)(int))
{
    Reply reply;
    for (const std::optional<int>& id : ids) {
        Record* record = (reply.*add)();
        if (id) {
            (record->*setId)(*id);
        }
    }
    return reply.SerializeAsString();
}

// The expected list "12, 7, 40" keeps reply order, so the ids are not sorted.
std::string SelectDocument(std::vector<std::optional<int>> ids = { 12, 7, 40 })
{
    return SelectReply(ids, &brv::data::SelectDocumentReply::add_document, &brv::data::Document::set_document_id);
}

// The negative id is expected in the list unchanged, as "5, -3".
std::string SelectFolder(std::vector<std::optional<int>> ids = { 5, -3 })
{
    return SelectReply(ids, &brv::data::SelectFolderReply::add_folder, &brv::data::Folder::set_folder_id);
}

std::string SelectMessage(std::vector<std::optional<int>> ids = { 8 })
{
    return SelectReply(ids, &brv::data::SelectMessageReply::add_message, &brv::data::Message::set_message_id);
}

std::string SelectUser(std::vector<std::optional<int>> ids = { 3, 5 })
{
    return SelectReply(ids, &brv::data::SelectUserReply::add_user, &brv::data::User::set_user_id);
}

// The expected line shows the name as cs1 and leaves the description out. With both strings empty,
// only cn1, its label and cnt remain.
std::string UpdateDocument(std::string name = "Plan", std::string description = "Budget")
{
    return Bytes<brv::data::UpdateDocumentRequest>([&](auto& r) {
        r.mutable_document()->set_document_id(42);
        r.mutable_document()->set_document_name(name);
        r.mutable_document()->set_document_description(description);
    });
}

// The default name is empty. The expected line then carries the description as cs1 with label
// folderDescription instead of the name.
std::string UpdateFolder(std::string name = "", std::string description = "Old letters")
{
    return Bytes<brv::data::UpdateFolderRequest>([&](auto& r) {
        r.mutable_folder()->set_folder_id(5);
        r.mutable_folder()->set_folder_name(name);
        r.mutable_folder()->set_folder_description(description);
    });
}

// nullopt leaves the subject unset, which is refused with "Bad message subject!". An empty string
// gives a line without cs1 and no warning.
std::string UpdateMessage(std::optional<std::string> subject = "Hello")
{
    return Bytes<brv::data::UpdateMessageRequest>([&](auto& r) {
        r.mutable_message()->set_message_id(8);
        if (subject) {
            r.mutable_message()->set_message_subject(*subject);
        }
    });
}

struct EventClass
{
    const char* name;
    // Passed as the event's major code. The first test also looks it up with FindServerOperation
    // and expects the operation's audit code to equal auditCode.
    int major;
    common::Evcode auditCode;
    // Picks the audit bits through Detailed or Audited. All entries use 1, 4 or 5, and only
    // severity-1 classes (the selects) write cs1 without details.
    int severity;
    Runner run;
    // The request and reply payloads. They are empty for a class that reads neither, such as the
    // log-on and session events.
    std::string request;
    std::string reply;
    // The line of a successful reply with details.
    std::string line;
};

// The first four CEF header fields. Line appends the class's signature id, name and severity, each
// closed by '|'.
constexpr char HEAD[] = "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|";
// The server and source keys expected on every line. The log-on test checks externalId=99
// separately.
constexpr char SERVER_KEYS[] = "dpt=7443 dst=127.0.0.1 externalId=99";
constexpr char SOURCE_KEYS[] = "shost=audit-host spid=4242 suser=alice";

// Builds an expected success line. For example, header "1|authenticate user|4|" with before
// "cnt={cnt}" gives HEAD, then "1|authenticate user|4|cnt={cnt}", then a space, SERVER_KEYS, "
// outcome=success", and then a space and SOURCE_KEYS. A non-empty after would go between outcome
// and the source keys.
std::string Line(const std::string& header, const std::string& before, const std::string& after = "")
{
    return HEAD + header + before + (before.empty() ? "" : " ") + SERVER_KEYS + " outcome=success"
        + (after.empty() ? "" : " " + after) + " " + SOURCE_KEYS;
}

std::vector<EventClass> EventClasses()
{
    // The major code and the header's signature id differ for most classes (major 10 gives id 9,
    // for example), so each entry carries both. The payload builders run anew on each call.
    return {
        { "AuthenticateUserLogEvent", 3, -2, 4, RunEvent<AuthenticateUserLogEvent>, "", "",
            Line("1|authenticate user|4|", "cnt={cnt}") },
        { "TerminateUserSessionLogEvent", 4, -45, 4, RunEvent<TerminateUserSessionLogEvent>, "", "",
            Line("54|terminate user session|4|", "cnt={cnt}") },
        { "DeleteDocumentLogEvent", 7, -8, 5, RunEvent<DeleteDocumentLogEvent>, DeleteDocument(), "",
            Line("7|delete document|5|", "cn1=42 cn1Label=documentId cnt={cnt} cs1=Plan a\\=b cs1Label=documentName") },
        { "DeleteFolderLogEvent", 10, -11, 5, RunEvent<DeleteFolderLogEvent>, DeleteFolder(), "",
            Line("9|delete folder|5|", "cn1=5 cn1Label=folderId cnt={cnt} cs1=Inbox cs1Label=folderName") },
        { "DeleteMessageDocumentLogEvent", 13, -14, 5, RunEvent<DeleteMessageDocumentLogEvent>, DeleteMessageDocument(),
            "",
            Line("14|delete message document|5|", "cn1=8 cn1Label=messageId cn2=42 cn2Label=documentId cnt={cnt}") },
        { "DeleteMessageLogEvent", 15, -15, 5, RunEvent<DeleteMessageLogEvent>, DeleteMessage(), "",
            Line("13|delete message|5|", "cn1=8 cn1Label=messageId cnt={cnt} cs1=Hello cs1Label=messageSubject") },
        { "DeleteMessageUserLogEvent", 16, -16, 5, RunEvent<DeleteMessageUserLogEvent>, DeleteMessageUser(), "",
            Line("16|delete message user|5|", "cn1=8 cn1Label=messageId cn2=3 cn2Label=userId cnt={cnt}") },
        { "InsertDocumentKeyLogEvent", 21, -23, 4, RunEvent<InsertDocumentKeyLogEvent>, InsertDocumentKey(), "",
            Line("25|insert document key|4|",
                "cn1=42 cn1Label=documentId cn2=3 cn2Label=userId cnt={cnt} cs1=Plan cs1Label=documentName cs2=Doe "
                "cs2Label=userLastName cs3=Jane cs3Label=userFirstName cs4=Q cs4Label=userMiddleName") },
        { "InsertDocumentLogEvent", 22, -22, 4, RunEvent<InsertDocumentLogEvent>, InsertDocumentRequest(),
            InsertDocumentReply(),
            Line("24|insert document|4|", "cn1=43 cn1Label=documentId cnt={cnt} cs1=Plan cs1Label=documentName") },
        { "InsertFolderKeyLogEvent", 24, -25, 4, RunEvent<InsertFolderKeyLogEvent>, InsertFolderKey(), "",
            Line("27|insert folder key|4|",
                "cn1=5 cn1Label=folderId cn2=3 cn2Label=userId cnt={cnt} cs1=Inbox cs1Label=folderName cs2=Doe "
                "cs2Label=userLastName cs3=Jane cs3Label=userFirstName cs4=Q cs4Label=userMiddleName") },
        { "InsertFolderLogEvent", 25, -24, 4, RunEvent<InsertFolderLogEvent>, InsertFolderRequest(),
            InsertFolderReply(),
            Line("26|insert folder|4|", "cn1=6 cn1Label=folderId cnt={cnt} cs1=Inbox cs1Label=folderName") },
        { "InsertMessageDocumentLogEvent", 28, -28, 4, RunEvent<InsertMessageDocumentLogEvent>, InsertMessageDocument(),
            "",
            Line("31|insert message document|4|", "cn1=8 cn1Label=messageId cn2=42 cn2Label=documentId cnt={cnt}") },
        { "InsertMessageLogEvent", 30, -29, 4, RunEvent<InsertMessageLogEvent>, InsertMessageRequest(),
            InsertMessageReply(),
            Line("30|insert message|4|", "cn1=9 cn1Label=messageId cnt={cnt} cs1=Hello cs1Label=messageSubject") },
        { "InsertMessageUserLogEvent", 31, -30, 4, RunEvent<InsertMessageUserLogEvent>, InsertMessageUser(), "",
            Line("33|insert message user|4|", "cn1=8 cn1Label=messageId cn2=3 cn2Label=userId cnt={cnt}") },
        { "SelectDocumentLogEvent", 41, -37, 1, RunEvent<SelectDocumentLogEvent>, "", SelectDocument(),
            Line("41|select document|1|", "cnt={cnt} cs1=12, 7, 40 cs1Label=documentIdList") },
        { "SelectFolderLogEvent", 44, -39, 1, RunEvent<SelectFolderLogEvent>, "", SelectFolder(),
            Line("43|select folder|1|", "cnt={cnt} cs1=5, -3 cs1Label=folderIdList") },
        { "SelectMessageLogEvent", 50, -43, 1, RunEvent<SelectMessageLogEvent>, "", SelectMessage(),
            Line("48|select message|1|", "cnt={cnt} cs1=8 cs1Label=messageIdList") },
        { "SelectUserLogEvent", 54, -44, 1, RunEvent<SelectUserLogEvent>, "", SelectUser(),
            Line("52|select user|1|", "cnt={cnt} cs1=3, 5 cs1Label=userIdList") },
        { "UpdateDocumentLogEvent", 57, -48, 4, RunEvent<UpdateDocumentLogEvent>, UpdateDocument(), "",
            Line("56|update document|4|", "cn1=42 cn1Label=documentId cnt={cnt} cs1=Plan cs1Label=documentName") },
        { "UpdateFolderLogEvent", 60, -52, 4, RunEvent<UpdateFolderLogEvent>, UpdateFolder(), "",
            Line("58|update folder|4|",
                "cn1=5 cn1Label=folderId cnt={cnt} cs1=Old letters cs1Label=folderDescription") },
        { "UpdateMessageLogEvent", 65, -60, 4, RunEvent<UpdateMessageLogEvent>, UpdateMessage(), "",
            Line("62|update message|4|", "cn1=8 cn1Label=messageId cnt={cnt} cs1=Hello cs1Label=messageSubject") },
    };
}

using ReplyLogEventTest = AuditTest;

TEST_F(ReplyLogEventTest, WritesTheLineOfEveryClassWithDetails)
{
    const std::vector<EventClass> classes = EventClasses();
    // Pins the table at 21 classes, so an entry that drops out fails here instead of silently
    // shrinking every loop.
    ASSERT_EQ(classes.size(), 21u);
    for (const EventClass& event : classes) {
        SCOPED_TRACE(event.name);
        // Detailed at the class's own severity turns on the full line with all detail keys.
        setAudits(Detailed(event.severity));
        // The minor error code plays no part: (0, 7) is a success.
        const EventRun run = event.run(event.major, event.request, 0, 7, event.reply);
        // The expected line holds the placeholder {cnt}. It is filled with the success count
        // because this run succeeded.
        EXPECT_EQ(run.line, withCount(event.line, run.successCount));
        const brv::data::ServerOperation* operation = brv::data::FindServerOperation(event.major);
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->audit, event.auditCode);
    }
}

TEST_F(ReplyLogEventTest, WritesAFailedReplyWithItsReasonAndText)
{
    // Every class, even one with empty payloads, must write a failed line.
    for (const EventClass& event : EventClasses()) {
        SCOPED_TRACE(event.name);
        setAudits(Detailed(event.severity));
        // Major code 90 with minor code 1. The line must give reason=90, the text for 90,
        // outcome=failure, and cnt equal to the failure counter.
        const EventRun run = event.run(event.major, event.request, 90, 1, event.reply);
        const ParsedLine parsed = ParseCef(run.line);
        EXPECT_EQ(parsed.extension.at("reason"), "90");
        EXPECT_EQ(parsed.extension.at("msg"), "service no data found error");
        EXPECT_EQ(parsed.extension.at("outcome"), "failure");
        EXPECT_EQ(parsed.extension.at("cnt"), std::to_string(run.failureCount));
    }
}

TEST_F(ReplyLogEventTest, WritesTheLineWithoutDetailsWhenOnlyTheSeverityBitIsSet)
{
    for (const EventClass& event : EventClasses()) {
        SCOPED_TRACE(event.name);
        // Audited sets only the severity bit, so the detail keys and msg must be missing from both
        // lines.
        setAudits(Audited(event.severity));
        const ParsedLine success = ParseCef(event.run(event.major, event.request, 0, 0, event.reply).line);
        for (const char* detail : { "cs2", "cs3", "cs4", "msg" }) {
            EXPECT_EQ(success.extension.count(detail), 0u) << detail;
        }
        // Only the select events list their ids without details.
        EXPECT_EQ(success.extension.count("cs1"), event.severity == 1 ? 1u : 0u);
        // Major code 4 still puts reason on a failure line without details, but msg needs details.
        const ParsedLine failure = ParseCef(event.run(event.major, event.request, 4, 0, event.reply).line);
        EXPECT_EQ(failure.extension.at("reason"), "4");
        EXPECT_EQ(failure.extension.count("msg"), 0u);
    }
}

TEST_F(ReplyLogEventTest, WritesNothingForAnEventThatIsNotAudited)
{
    for (const EventClass& event : EventClasses()) {
        SCOPED_TRACE(event.name);
        // The test expects this single bit alone to leave every class silent.
        setAudits(1U << (event.severity + 10));
        EXPECT_EQ(event.run(event.major, event.request, 0, 0, event.reply).line, "");
    }
    // Before log-on no user is registered: a failed log-on gives an empty line, and is still counted.
    RegistrySingleton::instance()->clear();
    // before comes from a run of its own, so the check needs no absolute count and holds whatever
    // earlier tests counted.
    const int before = RunEvent<AuthenticateUserLogEvent>(3, "", 63, 1, "").failureCount;
    const EventRun failed = RunEvent<AuthenticateUserLogEvent>(3, "", 63, 1, "");
    EXPECT_EQ(failed.line, "");
    EXPECT_EQ(failed.failureCount, before + 1);
}

TEST_F(ReplyLogEventTest, TextsTheMajorErrorCode)
{
    // Codes with a text and codes without one. For example, 4 and 94 have texts, while 5, 95 and
    // -1 all fall back to "unknown error".
    const std::pair<int, const char*> cases[] = {
        { 4, "database execute statement error" },
        { 8, "Database runtime error message." },
        { 65, "service bad server time zone error" },
        { 94, "service verify message database error" },
        { 5, "unknown error" },
        { 95, "unknown error" },
        { -1, "unknown error" },
    };
    // Severity 4 matches TerminateUserSessionLogEvent, and details are needed for msg to appear.
    setAudits(Detailed(4));
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        // Neither payload is read, so the error code alone shapes the failure line.
        const ParsedLine parsed = ParseCef(RunEvent<TerminateUserSessionLogEvent>(4, "", code, 1, "").line);
        EXPECT_EQ(parsed.extension.at("reason"), std::to_string(code));
        EXPECT_EQ(parsed.extension.at("msg"), text);
    }
}

TEST_F(ReplyLogEventTest, CountsSuccessesAndFailuresApart)
{
    // With no audit bits the first four runs write nothing but are still counted. Tracing it
    // through: start succeeds, run 2 adds one success, and runs 3, 4 and 5 add three failures. So
    // fifth shows failures start+3 and successes start+1.
    setAudits(0);
    const EventRun start = RunEvent<DeleteDocumentLogEvent>(7, DeleteDocument(), 0, 0, "");
    RunEvent<DeleteDocumentLogEvent>(7, DeleteDocument(), 0, 0, "");
    RunEvent<DeleteDocumentLogEvent>(7, DeleteDocument(), 4, 0, "");
    // A reply that gives no line counts too.
    RunEvent<DeleteDocumentLogEvent>(7, "\xff", 4, 0, "");
    setAudits(Audited(5));
    const EventRun fifth = RunEvent<DeleteDocumentLogEvent>(7, DeleteDocument(), 4, 0, "");
    EXPECT_EQ(fifth.failureCount, start.failureCount + 3);
    EXPECT_EQ(fifth.successCount, start.successCount + 1);
    // The failure line's cnt is the failure counter, not a total of both.
    EXPECT_EQ(ParseCef(fifth.line).extension.at("cnt"), std::to_string(start.failureCount + 3));
}

// A record that an event must refuse, together with the one warning it must raise.
struct Refusal
{
    const char* name;
    Runner run;
    std::string request;
    std::string reply;
    const char* warning;
};

TEST_F(ReplyLogEventTest, RefusesARecordThatLacksWhatTheEventNeeds)
{
    // A missing field warns "Bad ...", while DbId::m_NullId in that field warns "Invalid ...".
    // Payloads that do not parse as records warn "ParseFromString failed!".
    const Refusal cases[] = {
        { "delete document without name", RunEvent<DeleteDocumentLogEvent>, DeleteDocument(42, std::nullopt), "",
            "Bad document name!" },
        { "delete document without id", RunEvent<DeleteDocumentLogEvent>, DeleteDocument(std::nullopt), "",
            "Bad document id!" },
        { "delete document with the null id", RunEvent<DeleteDocumentLogEvent>, DeleteDocument(DbId::m_NullId), "",
            "Invalid document id!" },
        { "delete message without user", RunEvent<DeleteMessageLogEvent>, DeleteMessage(std::nullopt), "",
            "Bad message user id!" },
        { "insert message user without message id", RunEvent<InsertMessageUserLogEvent>, InsertMessageUser(false), "",
            "Bad message user message id!" },
        { "update message without subject", RunEvent<UpdateMessageLogEvent>, UpdateMessage(std::nullopt), "",
            "Bad message subject!" },
        { "insert document without document", RunEvent<InsertDocumentLogEvent>, "", InsertDocumentReply(),
            "Bad document!" },
        { "insert folder reply without id", RunEvent<InsertFolderLogEvent>, InsertFolderRequest(),
            InsertFolderReply(std::nullopt), "Bad folder id!" },
        { "insert message reply with the null id", RunEvent<InsertMessageLogEvent>, InsertMessageRequest(),
            InsertMessageReply(DbId::m_NullId), "Invalid message id!" },
        { "insert document key not a record", RunEvent<InsertDocumentKeyLogEvent>, "\xff\xff", "",
            "ParseFromString failed!" },
        { "select reply not a record", RunEvent<SelectUserLogEvent>, "", "\xff\xff", "ParseFromString failed!" },
    };
    // The bits of all three severities are on, so an empty line here can only come from refusing
    // the record, not from audit gating.
    setAudits(Audited(1) | Audited(4) | Audited(5));
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so each case sees only its own warnings.
        m_warnings.clear();
        // Major code 0 is passed. What matters here is the payload, not the code.
        EXPECT_EQ(c.run(0, c.request, 0, 0, c.reply).line, "");
        // ElementsAre requires exactly one warning, with exactly this text.
        EXPECT_THAT(m_warnings.warnings(), testing::ElementsAre(QString::fromLatin1(c.warning)));
    }
}

// A record the event still writes, with keys left out and no warning raised.
struct Shape
{
    const char* name;
    Runner run;
    std::string request;
    int majorErcode;
    std::string reply;
    unsigned audits;
    // The keys of the line between cnt and the server keys, or of all keys when they do not fit that pattern.
    std::vector<std::string> keys;
};

TEST_F(ReplyLogEventTest, WritesWhatIsKnownAndLeavesOutWhatIsNot)
{
    // core is what is left when only the id is known. keyCore adds the second id of a link event.
    const std::vector<std::string> core = { "cn1", "cn1Label", "cnt" };
    const std::vector<std::string> keyCore = { "cn1", "cn1Label", "cn2", "cn2Label", "cnt" };
    // Unlike the refused cases, these must give a line and no warning. Note the contrast: an
    // insert folder or insert message with an unparseable request still writes cn1 from its reply,
    // while an insert document key with one is refused. A failed exchange with an empty reply
    // writes only what the request gives.
    const Shape cases[] = {
        { "delete document with an empty name", RunEvent<DeleteDocumentLogEvent>, DeleteDocument(42, ""), 0, "",
            Detailed(5), core },
        { "document key without last name, with details", RunEvent<InsertDocumentKeyLogEvent>, InsertDocumentKey(false),
            0, "", Detailed(4),
            { "cn1", "cn1Label", "cn2", "cn2Label", "cnt", "cs1", "cs1Label", "cs3", "cs3Label", "cs4", "cs4Label" } },
        { "document key without last name, without details", RunEvent<InsertDocumentKeyLogEvent>,
            InsertDocumentKey(false), 0, "", Audited(4), keyCore },
        { "document key without middle name", RunEvent<InsertDocumentKeyLogEvent>, InsertDocumentKey(true, false), 0,
            "", Detailed(4),
            { "cn1", "cn1Label", "cn2", "cn2Label", "cnt", "cs1", "cs1Label", "cs2", "cs2Label", "cs3", "cs3Label" } },
        { "insert folder with an unreadable request, with details", RunEvent<InsertFolderLogEvent>, "\xff\xff", 0,
            InsertFolderReply(), Detailed(4), core },
        { "insert message with an unreadable request, with details", RunEvent<InsertMessageLogEvent>, "\xff\xff", 0,
            InsertMessageReply(), Detailed(4), core },
        { "failed exchange of an insert folder", RunEvent<InsertFolderLogEvent>, InsertFolderRequest(), -1, "",
            Detailed(4), { "cnt", "cs1", "cs1Label" } },
        { "failed exchange of an insert message", RunEvent<InsertMessageLogEvent>, InsertMessageRequest(), -1, "",
            Audited(4), { "cnt" } },
        { "failed insert document without id", RunEvent<InsertDocumentLogEvent>, InsertDocumentRequest(), 62,
            InsertDocumentReply(std::nullopt), Detailed(4), { "cnt", "cs1", "cs1Label" } },
        { "insert message user without message_user_message_id", RunEvent<InsertMessageUserLogEvent>,
            InsertMessageUser(true, std::nullopt), 0, "", Audited(4), keyCore },
        { "select folder with no folders", RunEvent<SelectFolderLogEvent>, "", 0, SelectFolder({}), Audited(1),
            { "cnt" } },
        { "failed exchange of a select document", RunEvent<SelectDocumentLogEvent>, "", -1, "", Audited(1), { "cnt" } },
        { "update document with neither name nor description", RunEvent<UpdateDocumentLogEvent>, UpdateDocument("", ""),
            0, "", Detailed(4), core },
        { "update message with an empty subject", RunEvent<UpdateMessageLogEvent>, UpdateMessage(""), 0, "",
            Detailed(4), core },
    };
    for (const Shape& c : cases) {
        SCOPED_TRACE(c.name);
        setAudits(c.audits);
        m_warnings.clear();
        // Major code 0 with minor code 1 counts as success, because the minor code is ignored.
        // Non-zero major codes give failure lines.
        const ParsedLine parsed = ParseCef(c.run(0, c.request, c.majorErcode, 1, c.reply).line);
        std::vector<std::string> keys;
        // Collects keys up to dpt, the first server key, so only the event's own keys are
        // compared. Without dpt, every key is collected.
        for (const std::string& key : parsed.keys) {
            if (key == "dpt") {
                break;
            }
            keys.push_back(key);
        }
        EXPECT_EQ(keys, c.keys);
        // Leaving keys out must never warn, which tells these cases apart from refusals.
        EXPECT_TRUE(m_warnings.warnings().isEmpty());
        if (c.majorErcode != 0) {
            EXPECT_EQ(parsed.extension.at("outcome"), "failure");
            EXPECT_EQ(parsed.extension.at("reason"), std::to_string(c.majorErcode));
        }
    }
}

// The middle record has no id. The list shows it as 0 and keeps its position.
TEST_F(ReplyLogEventTest, ListsAnUnsetIdAsZero)
{
    setAudits(Audited(1));
    const ParsedLine parsed
        = ParseCef(RunEvent<SelectFolderLogEvent>(44, "", 0, 0, SelectFolder({ 5, std::nullopt, 7 })).line);
    EXPECT_EQ(parsed.extension.at("cs1"), "5, 0, 7");
}

TEST_F(ReplyLogEventTest, ListsEveryIdOfALongReplyWithoutALimit)
{
    // Far longer than one message of the system log may be; the line returned keeps every id.
    constexpr int RECORDS = 5000;
    std::vector<std::optional<int>> ids;
    std::string expected;
    // Builds the ids 1 to 5000 and their expected list "1, 2, ..., 5000", with no separator before
    // the first id.
    for (int id = 1; id <= RECORDS; ++id) {
        ids.emplace_back(id);
        expected += (id == 1 ? "" : ", ") + std::to_string(id);
    }
    setAudits(Audited(1));
    const std::string line = RunEvent<SelectDocumentLogEvent>(41, "", 0, 0, SelectDocument(ids)).line;
    EXPECT_EQ(ParseCef(line).extension.at("cs1"), expected);
    // The log still receives a single entry for the long line.
    EXPECT_EQ(m_aceLog.entries().size(), 1u);
}

TEST_F(ReplyLogEventTest, GatesTheLogOnLineByTheAuditBitsOfTheUserJustRegistered)
{
    // With these audit bits the log-on line is written. With none it is not.
    setAudits(16);
    const std::string line = RunEvent<AuthenticateUserLogEvent>(3, "", 0, 0, "").line;
    const ParsedLine parsed = ParseCef(line);
    // A CEF header splits into seven fields. Index 5 is the name and index 6 is the severity.
    ASSERT_EQ(parsed.header.size(), 7u);
    EXPECT_EQ(parsed.header[5], "authenticate user");
    EXPECT_EQ(parsed.header[6], "4");
    EXPECT_EQ(parsed.extension.at("externalId"), "99");
    setAudits(0);
    EXPECT_EQ(RunEvent<AuthenticateUserLogEvent>(3, "", 0, 0, "").line, "");
}

// Four names of 1,100 bytes make a line longer than the log keeps of a record. The log's copy shortens the names
// so that it still holds every key, the user and the outcome included; the console's copy holds the full names.
TEST_F(ReplyLogEventTest, ShortensTheLongestNamesOfTheLogCopyUntilTheLineFits)
{
    // Four such names together push the line past LogEvent::LOG_RECORD_LIMIT.
    constexpr std::size_t NAME_SIZE = 1100;
    // Escaped pairs and multi-byte characters at every place a cut can fall.
    const std::string unit = "\xc3\xa9=\\a";
    std::string name;
    while (name.size() < NAME_SIZE) {
        name += unit;
    }
    // Cuts the name down to a whole number of units, so it never ends inside a character or an
    // escaped pair.
    name.resize(NAME_SIZE - NAME_SIZE % unit.size());
    const std::string request = Bytes<brv::data::InsertDocumentKeyRequest>([&](auto& r) {
        auto* key = r.mutable_document_key();
        key->mutable_document_key_document()->set_document_id(42);
        // The prefixes d, l, f and m keep the four names distinct, so each cs value can be matched
        // to its field.
        key->mutable_document_key_document()->set_document_name("d" + name);
        key->mutable_document_key_user()->set_user_id(3);
        key->mutable_document_key_user()->set_user_last_name("l" + name);
        key->mutable_document_key_user()->set_user_first_name("f" + name);
        key->mutable_document_key_user()->set_user_middle_name("m" + name);
    });
    setAudits(Detailed(4));
    const std::string line = RunEvent<InsertDocumentKeyLogEvent>(21, request, 0, 0, "").line;
    // The returned line goes past the limit and keeps the full names.
    ASSERT_GT(line.size(), LogEvent::LOG_RECORD_LIMIT);
    const ParsedLine whole = ParseCef(line);
    EXPECT_EQ(whole.extension.at("cs1"), "d" + name);
    EXPECT_EQ(whole.extension.at("cs4"), "m" + name);

    ASSERT_EQ(m_aceLog.entries().size(), 1u);
    const std::string logged = m_aceLog.entries()[0].text;
    // The log copy fits the limit and carries no NUL byte.
    EXPECT_LE(logged.size(), LogEvent::LOG_RECORD_LIMIT);
    EXPECT_EQ(logged.find('\0'), std::string::npos);
    const ParsedLine cut = ParseCef(logged);
    // Header fields and key order stay the same. Only values change.
    EXPECT_EQ(cut.header, whole.header);
    EXPECT_EQ(cut.keys, whole.keys);
    for (const auto& [key, value] : whole.extension) {
        SCOPED_TRACE(key);
        const std::string& shortened = cut.extension.at(key);
        // Only the three-letter keys cs1 to cs4 hold names and may be cut. Labels such as cs1Label
        // have longer keys and must come through unchanged.
        if (key.size() == 3 && key.rfind("cs", 0) == 0) {
            // A cut value ends in "..." and keeps at least one byte before it. What is kept must
            // be a prefix of the full name.
            ASSERT_TRUE(shortened.size() > 3 && shortened.ends_with("..."));
            const std::string kept = shortened.substr(0, shortened.size() - 3);
            EXPECT_TRUE(value.starts_with(kept));
            // QString::fromUtf8 replaces broken UTF-8 sequences, so the round trip matches only if
            // no cut fell inside a multi-byte character.
            EXPECT_EQ(QString::fromUtf8(kept).toStdString(), kept) << "a cut splits no character";
        } else {
            EXPECT_EQ(shortened, value);
        }
    }
}

} // namespace
} // namespace audittest
