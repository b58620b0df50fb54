/*
 * Checks the CEF lines that the request log events write when a document or message is copied,
 * exported, pasted or printed. EVENT_CLASSES holds one row per event class, and most tests loop
 * over it: Request builds a serialized record of the row's variant, the row's run function
 * constructs the event through RunEvent, and the line is compared whole after withCount fills its
 * {cnt} placeholder, or through the keys that ParseCef reads. Each test sets the audit mask with
 * setAudits first, since that decides whether a line is written and whether it carries details.
 * Warnings are checked in m_warnings and the log's own copies in m_aceLog.
 */
#include "tests/library/gui/log/auditfixture.h"

#include "library/database/lib/dbid.h"
#include "library/gui/log/copydocumenttoclipboardlogevent.h"
#include "library/gui/log/copymessagetoclipboardlogevent.h"
#include "library/gui/log/exportdocumenttopdffilelogevent.h"
#include "library/gui/log/exportdocumenttotextfilelogevent.h"
#include "library/gui/log/exportmessagetopdffilelogevent.h"
#include "library/gui/log/exportmessagetotextfilelogevent.h"
#include "library/gui/log/pastedocumentfromclipboardlogevent.h"
#include "library/gui/log/pastemessagefromclipboardlogevent.h"
#include "library/gui/log/printdocumentlogevent.h"
#include "library/gui/log/printmessagelogevent.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/logeventcopymessagetoclipboardrequest3.pb.h"
#include "schema/opcodetable.h"

namespace audittest {
namespace {

// One run of a request event: its line and its class's counter after it was built.
struct EventRun
{
    std::string line;
    // Read from getCnt right after construction; each construction of the class raises it, so two
    // runs in a row differ by one.
    int count;
};

// Builds the event for major with the second number 1, the same pair the first test looks up in
// the operation table. It reads the counter, then calls the event for its line; an empty line
// means nothing was written.
template <typename Event> EventRun RunEvent(int major, const std::string& request)
{
    Event event(major, 1, request, nullptr);
    const int count = event.getCnt();
    return { event(), count };
}

// Picks both the record type that Request serializes and the warning column that applies in the
// refusal cases.
enum class Variant
{
    Document,
    Message
};

// Every request event class shares its record layout with one of the two copy records, so these build a valid
// payload for all of them.
std::string DocumentRequest(std::optional<int> id, std::optional<std::string> name, int size)
{
    brv::data::LogEventCopyDocumentToClipboardRequest record;
    brv::data::Document* document = record.mutable_document();
    // Leaving the id unset, rather than setting zero, gives the record that the "no id" case
    // expects to be refused.
    if (id) {
        document->set_document_id(*id);
    }
    // An unset name is not the same as an empty one: only an unset name is refused, while an empty
    // name is written with no cs1.
    if (name) {
        document->set_document_name(*name);
    }
    // The size shows up as out= or in= in the line; Request passes 512 unless told otherwise.
    record.set_size(size);
    return record.SerializeAsString();
}

std::string MessageRequest(std::optional<int> id, std::optional<std::string> subject, int size)
{
    brv::data::LogEventCopyMessageToClipboardRequest record;
    brv::data::Message* message = record.mutable_message();
    // As in DocumentRequest, an unset id or subject stays absent from the record.
    if (id) {
        message->set_message_id(*id);
    }
    if (subject) {
        message->set_message_subject(*subject);
    }
    record.set_size(size);
    return record.SerializeAsString();
}

struct EventClass
{
    const char* name;
    int major;
    // Compared with the audit entry that FindClientOperation returns for major and 1.
    common::Evcode auditCode;
    int severity;
    Variant variant;
    // When false, a record with no name or subject is still written, carrying only the id.
    bool textRequired;
    // A RunEvent instantiation, so rows of different event types can all be run through one
    // pointer type.
    EventRun (*run)(int, const std::string&);
    // The line with details of id 42, text "Plan a=b" and 512 characters.
    const char* line;
};

// Each row pairs a class with its expected detailed line. Extension keys are in alphabetical
// order, the '=' in the name is escaped as \=, and {cnt} is filled in for each run. The paste rows
// differ from the others in severity 2, deviceDirection=0 and in= where the others have out=.
const EventClass EVENT_CLASSES[] = {
    { "CopyDocumentToClipboardLogEvent", -12, -6, 7, Variant::Document, false,
        RunEvent<CopyDocumentToClipboardLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|4|copy document to clipboard|7|cn1=42 cn1Label=documentId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=documentName deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 "
        "out=512 shost=audit-host spid=4242 suser=alice" },
    { "CopyMessageToClipboardLogEvent", -13, -7, 7, Variant::Message, false, RunEvent<CopyMessageToClipboardLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|5|copy message to clipboard|7|cn1=42 cn1Label=messageId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=messageSubject deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 "
        "out=512 shost=audit-host spid=4242 suser=alice" },
    { "ExportDocumentToPdfFileLogEvent", -14, -18, 7, Variant::Document, true,
        RunEvent<ExportDocumentToPdfFileLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|19|export document to pdf file|7|cn1=42 cn1Label=documentId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=documentName deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 "
        "out=512 shost=audit-host spid=4242 suser=alice" },
    { "ExportDocumentToTextFileLogEvent", -15, -19, 7, Variant::Document, true,
        RunEvent<ExportDocumentToTextFileLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|20|export document to text file|7|cn1=42 cn1Label=documentId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=documentName deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 "
        "out=512 shost=audit-host spid=4242 suser=alice" },
    { "ExportMessageToPdfFileLogEvent", -16, -20, 7, Variant::Message, true, RunEvent<ExportMessageToPdfFileLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|21|export message to pdf file|7|cn1=42 cn1Label=messageId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=messageSubject deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 "
        "out=512 shost=audit-host spid=4242 suser=alice" },
    { "ExportMessageToTextFileLogEvent", -17, -21, 7, Variant::Message, true, RunEvent<ExportMessageToTextFileLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|22|export message to text file|7|cn1=42 cn1Label=messageId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=messageSubject deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 "
        "out=512 shost=audit-host spid=4242 suser=alice" },
    { "PasteDocumentFromClipboardLogEvent", -18, -33, 2, Variant::Document, true,
        RunEvent<PasteDocumentFromClipboardLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|36|paste document from clipboard|2|cn1=42 cn1Label=documentId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=documentName deviceDirection=0 dpt=7443 dst=127.0.0.1 externalId=99 "
        "in=512 shost=audit-host spid=4242 suser=alice" },
    { "PasteMessageFromClipboardLogEvent", -19, -34, 2, Variant::Message, true,
        RunEvent<PasteMessageFromClipboardLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|37|paste message from clipboard|2|cn1=42 cn1Label=messageId "
        "cnt={cnt} cs1=Plan a\\=b cs1Label=messageSubject deviceDirection=0 dpt=7443 dst=127.0.0.1 externalId=99 "
        "in=512 shost=audit-host spid=4242 suser=alice" },
    { "PrintDocumentLogEvent", -20, -35, 7, Variant::Document, true, RunEvent<PrintDocumentLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|38|print document|7|cn1=42 cn1Label=documentId cnt={cnt} "
        "cs1=Plan a\\=b cs1Label=documentName deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 out=512 "
        "shost=audit-host spid=4242 suser=alice" },
    { "PrintMessageLogEvent", -21, -36, 7, Variant::Message, true, RunEvent<PrintMessageLogEvent>,
        "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|39|print message|7|cn1=42 cn1Label=messageId cnt={cnt} "
        "cs1=Plan a\\=b cs1Label=messageSubject deviceDirection=1 dpt=7443 dst=127.0.0.1 externalId=99 out=512 "
        "shost=audit-host spid=4242 suser=alice" },
};

std::string Request(const EventClass& event, std::optional<int> id, std::optional<std::string> text, int size = 512)
{
    // The default size of 512 matches out=512 and in=512 in the expected lines.
    return event.variant == Variant::Document ? DocumentRequest(id, text, size) : MessageRequest(id, text, size);
}

using RequestLogEventTest = AuditTest;

TEST_F(RequestLogEventTest, WritesTheLineOfEveryClassWithDetails)
{
    for (const EventClass& event : EVENT_CLASSES) {
        SCOPED_TRACE(event.name);
        // Detailed at the class's own severity turns on both the line and its details, so the
        // whole line can be compared.
        setAudits(Detailed(event.severity));
        const EventRun run = event.run(event.major, Request(event, 42, "Plan a=b"));
        // The counter depends on how many events of the class were built earlier, so withCount
        // puts this run's value into {cnt}.
        EXPECT_EQ(run.line, withCount(event.line, run.count));
        // The router raises the line under the audit code that the operation table gives the request.
        const brv::data::ClientOperation* operation = brv::data::FindClientOperation(event.major, 1);
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->audit, event.auditCode);
    }
}

TEST_F(RequestLogEventTest, WritesOnlyTheIdWithoutDetails)
{
    for (const EventClass& event : EVENT_CLASSES) {
        SCOPED_TRACE(event.name);
        // Without details the expected keys lose cs1, cs1Label, deviceDirection and out or in, and
        // keep the id, counter and connection fields.
        setAudits(Audited(event.severity));
        const EventRun run = event.run(event.major, Request(event, 42, "Plan a=b"));
        const ParsedLine parsed = ParseCef(run.line);
        EXPECT_THAT(parsed.keys,
            testing::ElementsAre("cn1", "cn1Label", "cnt", "dpt", "dst", "externalId", "shost", "spid", "suser"));
    }
}

TEST_F(RequestLogEventTest, WritesNothingForAnEventThatIsNotAudited)
{
    for (const EventClass& event : EVENT_CLASSES) {
        SCOPED_TRACE(event.name);
        // The details bit alone, and the bits of another severity.
        setAudits((1U << (event.severity + 10)) | Detailed(event.severity == 7 ? 2 : 7));
        // An empty line means the event wrote nothing, even though the request is valid.
        EXPECT_EQ(event.run(event.major, Request(event, 42, "Plan")).line, "");
    }
}

TEST_F(RequestLogEventTest, RefusesARecordThatLacksWhatTheEventNeeds)
{
    struct Case
    {
        const char* name;
        std::function<std::string(const EventClass&)> request;
        const char* documentWarning; // nullptr: the line is written
        const char* messageWarning;
        // Set for a case that only classes with textRequired refuse; the copy classes still write
        // the line, without the name.
        bool onlyWhenTextRequired;
    };
    // An empty string parses as a record with every field absent, so it fails on the missing
    // document or message rather than on parsing. The null id case sets the id to DbId::m_NullId
    // instead of leaving it out.
    const Case cases[] = {
        { "not a record", [](const EventClass&) { return std::string("\xff\xff\xff"); }, "ParseFromString failed!",
            "ParseFromString failed!", false },
        { "no document or message", [](const EventClass&) { return std::string(); }, "Bad document!", "Bad message!",
            false },
        { "no id", [](const EventClass& e) { return Request(e, std::nullopt, "Plan"); }, "Bad document id!",
            "Bad message id!", false },
        { "null id", [](const EventClass& e) { return Request(e, DbId::m_NullId, "Plan"); }, "Invalid document id!",
            "Invalid message id!", false },
        { "no name or subject", [](const EventClass& e) { return Request(e, 42, std::nullopt); }, "Bad document name!",
            "Bad message subject!", true },
    };
    for (const EventClass& event : EVENT_CLASSES) {
        // Set once per class, because the mask depends only on the class's severity.
        setAudits(Detailed(event.severity));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(event.name) + ": " + c.name);
            // Cleared for each case so that a case sees only its own warning.
            m_warnings.clear();
            const EventRun run = event.run(event.major, c.request(event));
            // The copy classes have textRequired false, so in the missing-name case they write the
            // id, leave cs1 out and give no warning.
            if (c.onlyWhenTextRequired && !event.textRequired) {
                EXPECT_THAT(run.line, testing::HasSubstr("cn1=42"));
                EXPECT_THAT(run.line, testing::Not(testing::HasSubstr("cs1")));
                EXPECT_TRUE(m_warnings.warnings().isEmpty());
                continue;
            }
            EXPECT_EQ(run.line, "");
            const char* warning = event.variant == Variant::Document ? c.documentWarning : c.messageWarning;
            // Exactly one warning is expected, taken from the column that matches the class's
            // variant.
            EXPECT_THAT(m_warnings.warnings(), testing::ElementsAre(QString::fromLatin1(warning)));
        }
    }
}

TEST_F(RequestLogEventTest, LeavesAnEmptyTextOutOfTheLine)
{
    for (const EventClass& event : EVENT_CLASSES) {
        SCOPED_TRACE(event.name);
        setAudits(Detailed(event.severity));
        // Here the name is present but empty, unlike the unset name used in the refusal test.
        const ParsedLine parsed = ParseCef(event.run(event.major, Request(event, 42, "")).line);
        EXPECT_EQ(parsed.extension.count("cs1"), 0u);
        EXPECT_EQ(parsed.extension.count("cs1Label"), 0u);
        // deviceDirection is still present, which shows that only the text pair is dropped and the
        // other details stay.
        EXPECT_EQ(parsed.extension.count("deviceDirection"), 1u);
    }
}

TEST_F(RequestLogEventTest, CountsEveryEventOfItsClassAuditedOrNot)
{
    // Nothing is audited, yet the events still count, since every construction raises its class's
    // counter.
    setAudits(0);
    const std::string request = DocumentRequest(42, "Plan", 3);
    // Trace: if this first copy reads n, the unparseable copy makes it n+1, the print event raises
    // only its own class's counter, and the third copy reads n+2.
    const int before = RunEvent<CopyDocumentToClipboardLogEvent>(-12, request).count;
    RunEvent<CopyDocumentToClipboardLogEvent>(-12, std::string("\xff"));
    RunEvent<PrintDocumentLogEvent>(-20, request);
    // Audited, so that the third run writes a line whose cnt can be read back.
    setAudits(Audited(7));
    const EventRun third = RunEvent<CopyDocumentToClipboardLogEvent>(-12, request);
    EXPECT_EQ(third.count, before + 2);
    EXPECT_EQ(ParseCef(third.line).extension.at("cnt"), std::to_string(before + 2));
}

TEST_F(RequestLogEventTest, KeepsEveryNameInOneLineThatReadsBackAsWritten)
{
    // The name holds a pipe, an equals sign, a backslash, a CR LF pair and text shaped like a
    // second header carrying its own suser.
    const std::string name = "Q3 | plan a=b \\ c\r\nCEF:0|Forged|x|1|1|forged|10|suser=mallory";
    setAudits(Detailed(7));
    const EventRun run = RunEvent<CopyDocumentToClipboardLogEvent>(-12, DocumentRequest(42, name, 7));
    // No line break may remain, or one event would read as two lines.
    EXPECT_EQ(run.line.find('\n'), std::string::npos);
    EXPECT_EQ(run.line.find('\r'), std::string::npos);

    const ParsedLine parsed = ParseCef(run.line);
    // Seven header fields show that the pipe in the name did not split the header.
    ASSERT_EQ(parsed.header.size(), 7u);
    EXPECT_EQ(parsed.header[5], "copy document to clipboard");
    EXPECT_EQ(parsed.extension.at("cs1"), name);
    // The suser inside the name did not replace the real one.
    EXPECT_EQ(parsed.extension.at("suser"), "alice");
    // The exact key list shows that nothing in the name was read as an extra key.
    EXPECT_THAT(parsed.keys,
        testing::ElementsAre("cn1", "cn1Label", "cnt", "cs1", "cs1Label", "deviceDirection", "dpt", "dst", "externalId",
            "out", "shost", "spid", "suser"));
}

TEST_F(RequestLogEventTest, DropsANulFromANameInBothCopiesOfTheLine)
{
    setAudits(Detailed(7));
    // The length is given because a string built from the literal alone would stop at the NUL and
    // lose the rest.
    const std::string name("Plan\0 of record", 15);
    const EventRun run = RunEvent<CopyDocumentToClipboardLogEvent>(-12, DocumentRequest(42, name, 7));
    EXPECT_EQ(run.line.find('\0'), std::string::npos);
    // The NUL is dropped, not replaced, so the words on either side join through the space that
    // follows it.
    EXPECT_EQ(ParseCef(run.line).extension.at("cs1"), "Plan of record");
    // The line also goes to the log once, and that copy must match the returned line in full.
    ASSERT_EQ(m_aceLog.entries().size(), 1u);
    EXPECT_EQ(m_aceLog.entries()[0].text, run.line) << "the log's copy is not cut at the NUL";
}

} // namespace
} // namespace audittest
