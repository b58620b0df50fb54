/*
 * Checks the client's CEF log events under the audit fixture. It covers how values and header
 * fields are escaped and in what order the extension keys are written. It also checks when the
 * outcome key appears and when a header is built at all. Further tests gate events and details by
 * the user's audits word, map each severity to a system-log priority, and show how user, host,
 * process, server and session are named.
 */
#include "tests/library/gui/log/auditfixture.h"

#include "library/core/lib/registry.h"
#include "library/database/lib/dbid.h"
#include "library/gui/log/cef.h"
#include "library/gui/log/clientlogevent.h"
#include "library/gui/log/eventsource.h"
#include "library/network/messagedispatcher.h"
#include "tests/support/acelogcapture.h"
#include "tests/support/scopedenvironmentvariable.h"

#include <QCoreApplication>

#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace audittest {
namespace {

// An event of any severity that keys can be added to from outside.
class ProbeLogEvent : public ClientLogEvent
{
public:
    explicit ProbeLogEvent(int severity)
        : ClientLogEvent(nullptr)
    {
        // The class id 99 and the name "probe" show up as the fifth and sixth header fields.
        setHeader(99, QStringLiteral("probe"), severity);
    }
};

TEST(CefEscaping, EscapesWhatCouldEndAValueOrAField)
{
    struct Case
    {
        const char* name;
        std::string value;
        std::string extension;
        std::string header;
    };
    // The extension escapes "=" and backslash and writes line breaks as \r and \n. A header field
    // escapes "|" and backslash but leaves "=" and line breaks alone. The length 16 takes in the
    // literal's closing NUL as well, so both NULs are dropped.
    const Case cases[] = {
        { "plain", "Plan", "Plan", "Plan" },
        { "equals", "Plan a=b", "Plan a\\=b", "Plan a=b" },
        { "backslash before equals", "a=b\\c", "a\\=b\\\\c", "a=b\\\\c" },
        { "pipe", "a|b", "a|b", "a\\|b" },
        { "line breaks", "a\r\nb", "a\\r\\nb", "a\r\nb" },
        { "blanks", " a  b ", " a  b ", " a  b " },
        { "NUL", std::string("Plan\0 of|record", 16), "Plan of|record", "Plan of\\|record" },
        { "empty", "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cef::extension(c.value), c.extension);
        EXPECT_EQ(cef::headerField(c.value), c.header);
    }
}

using LogEventTest = AuditTest;

TEST_F(LogEventTest, WritesKeysInByteOrderAndKeepsTheFirstValue)
{
    setAudits(Audited(4));
    ProbeLogEvent event(4);
    event.addKeyValuePair("cnt", 3U);
    event.addKeyValuePair("cn1Label", std::string("documentId"));
    event.addKeyValuePair("Zeta", -5);
    event.addKeyValuePair("cn1", 42);
    event.addKeyValuePair("cn1", 43);
    event.addKeyValuePair("spid", 1);

    // Keys sort by byte value, so "Zeta" comes before the lowercase keys. The second cn1 does not
    // replace 42, and the caller's spid=1 does not replace the pinned 4242. dpt, dst, externalId,
    // shost, spid and suser come from the fixture.
    EXPECT_EQ(event.extension(),
        "Zeta=-5 cn1=42 cn1Label=documentId cnt=3 dpt=7443 dst=127.0.0.1 externalId=99 shost=audit-host spid=4242 "
        "suser=alice");
    const std::string line = event.logEvent(cef::NullOutcome);
    // The header is the CEF version, then organization, application and version, class id, name
    // and severity, each followed by "|".
    EXPECT_EQ(line, "CEF:0|BrolvaneTest|BrolvaneClient|1.0.0|99|probe|4|" + event.extension());
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(LogEventTest, AddsTheOutcomeOfAJudgedEventOnly)
{
    setAudits(Audited(4));
    const std::pair<cef::Outcome, const char*> cases[] = {
        { cef::SuccessOutcome, "outcome=success" },
        { cef::FailureOutcome, "outcome=failure" },
        { cef::NullOutcome, nullptr },
    };
    for (const auto& [outcome, pair] : cases) {
        SCOPED_TRACE(outcome);
        ProbeLogEvent event(4);
        // Only success and failure add an outcome key, and NullOutcome leaves it out entirely.
        const std::string line = event.logEvent(outcome);
        if (pair != nullptr) {
            EXPECT_THAT(line, testing::HasSubstr(pair));
        } else {
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("outcome")));
        }
    }
}

TEST_F(LogEventTest, GivesNoHeaderWhileAFieldIsMissing)
{
    // With one header field empty, no header is built at all.
    QCoreApplication::setApplicationVersion(QString());
    ProbeLogEvent event(4);
    EXPECT_EQ(event.header(), "");
}

TEST_F(LogEventTest, EscapesTheHeaderFields)
{
    setAudits(Audited(4));
    // Parsing gives back the organization unchanged, which shows that the header escaped both the
    // "|" and the trailing backslash.
    QCoreApplication::setOrganizationName("Acme|Corp\\");
    ProbeLogEvent event(4);
    const ParsedLine parsed = ParseCef(event.logEvent(cef::NullOutcome));
    ASSERT_EQ(parsed.header.size(), 7u);
    EXPECT_EQ(parsed.header[1], "Acme|Corp\\");
    EXPECT_EQ(parsed.header[2], "BrolvaneClient");
}

TEST_F(LogEventTest, GatesEventsAndDetailsByTheSeverityBits)
{
    struct Case
    {
        const char* name;
        unsigned audits;
        bool audited;
        bool details;
    };
    // For severity 7, Audited gives 0x80 and Detailed adds 1<<17, which is 0x20000. Each bit is
    // read on its own, so the details bit alone allows details without auditing. The neighbouring
    // words are severities 6 and 8 with both their bits. 0xFFE00001 sets bit 0 and bits 21 to 31,
    // none of which are read here.
    const Case cases[] = {
        { "severity bit alone", 0x80, true, false },
        { "details bit alone", 0x20000, false, true },
        { "both bits", 0x20080, true, true },
        { "no bits", 0, false, false },
        { "neighbouring severities", 0x10040 | 0x40100, false, false },
        { "unread bits 0 and 21 to 31", 0xFFE00001, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAudits(c.audits);
        const ProbeLogEvent event(7);
        EXPECT_EQ(event.auditEvent(), c.audited);
        EXPECT_EQ(event.addEventDetails(), c.details);
    }
}

TEST_F(LogEventTest, ReadsNoAuditBitsWithoutAUserADescriptorOrAnAuditsWord)
{
    // The fixture emptied the registry, so no user is logged on at this point.
    const ProbeLogEvent before(1);
    EXPECT_FALSE(before.auditEvent());

    registerUserWithoutDescriptor();
    const ProbeLogEvent noDescriptor(1);
    EXPECT_FALSE(noDescriptor.auditEvent());

    brv::data::User user;
    // This descriptor carries permissions but no audits word.
    user.mutable_user_security_descriptor()->set_permissions(0xFFFFFFFF);
    RegistrySingleton::instance()->setUser(user);
    const ProbeLogEvent noAudits(1);
    EXPECT_FALSE(noAudits.auditEvent());
}

TEST_F(LogEventTest, AuditsNoSeverityOutsideOneToTen)
{
    setAudits(0xFFFFFFFF);
    // Even with every bit set, severities outside 1 to 10 are neither audited nor detailed.
    for (const int severity : { 0, 11, -1, 31 }) {
        SCOPED_TRACE(severity);
        const ProbeLogEvent event(severity);
        EXPECT_FALSE(event.auditEvent());
        EXPECT_FALSE(event.addEventDetails());
    }
    const ProbeLogEvent event(1);
    EXPECT_TRUE(event.auditSeverity(static_cast<cef::Severity>(31)));
    // auditSeverity accepts bit 31 but throws for 32.
    EXPECT_THROW(event.auditSeverity(static_cast<cef::Severity>(32)), std::out_of_range);
}

TEST_F(LogEventTest, ReadsTheAuditBitsAgainForEveryQuestion)
{
    setAudits(0);
    const ProbeLogEvent event(5);
    EXPECT_FALSE(event.auditEvent());
    // The same event answers differently after the user changes, so nothing is cached when it is
    // built.
    setAudits(Audited(5));
    EXPECT_TRUE(event.auditEvent());
}

TEST_F(LogEventTest, WritesEachSeverityAtItsSystemLogPriority)
{
    const std::pair<int, ACE_Log_Priority> cases[] = {
        { 1, LM_INFO },
        { 2, LM_WARNING },
        { 3, LM_ERROR },
        { 4, LM_INFO },
        { 5, LM_WARNING },
        { 6, LM_ERROR },
        { 7, LM_WARNING },
        { 8, LM_ERROR },
        { 9, LM_WARNING },
        { 10, LM_ERROR },
    };
    // 0x7FE sets bits 1 to 10, so every severity in the table is audited and written.
    setAudits(0x7FE);
    for (const auto& [severity, priority] : cases) {
        SCOPED_TRACE(severity);
        // A capture made for each pass sees exactly this event's one entry.
        testsupport::AceLogCapture log;
        ProbeLogEvent event(severity);
        const std::string line = event.logEvent(cef::NullOutcome);
        const auto entries = log.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].priority, priority);
        EXPECT_EQ(entries[0].text, line);
    }
}

TEST_F(LogEventTest, WritesALineThatHoldsAPercentSignAsItStands)
{
    setAudits(Audited(4));
    testsupport::AceLogCapture log;
    ProbeLogEvent event(4);
    event.addKeyValuePair("cs1", std::string("100%s %n"));
    const std::string line = event.logEvent(cef::NullOutcome);
    ASSERT_EQ(log.entries().size(), 1u);
    // The logged text matches the returned line, so "%s" and "%n" were not treated as format
    // directives.
    EXPECT_EQ(log.entries()[0].text, line);
}

TEST_F(LogEventTest, NamesTheUserFromUserElseUsernameElseUnknown)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> user;
        std::optional<std::string> userName;
        const char* expected;
    };
    // A non-empty USER wins. An empty or unset USER falls back to USERNAME, and when both are
    // empty or unset the name is "unknown". The chosen name is escaped like any value.
    const Case cases[] = {
        { "USER", "bob", "carol", "bob" },
        { "empty USER", "", "carol", "carol" },
        { "USERNAME only", std::nullopt, "carol", "carol" },
        { "empty USER, no USERNAME", "", std::nullopt, "unknown" },
        { "neither", std::nullopt, "", "unknown" },
        { "escaped", "a=b", std::nullopt, "a\\=b" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These variables override the fixture's USER and USERNAME for the pass, then step back
        // when it ends.
        testsupport::ScopedEnvironmentVariable user("USER", c.user);
        testsupport::ScopedEnvironmentVariable userName("USERNAME", c.userName);
        ProbeLogEvent event(4);
        // suser sorts last, so it ends the extension.
        EXPECT_THAT(event.extension(), testing::EndsWith(std::string("suser=") + c.expected));
    }
}

TEST_F(LogEventTest, KeepsAnEmptyHostNameInTheLine)
{
    EventSource::pin(PROCESS_ID, "");
    ProbeLogEvent event(4);
    // An empty host keeps its key with an empty value rather than being dropped.
    EXPECT_THAT(event.extension(), testing::HasSubstr(" shost= spid=4242"));
}

TEST_F(LogEventTest, ReadsTheRealProcessAndHostWhenNotPinned)
{
    EventSource::unpin();
    // Without pinning, the real process id and host name are read.
    EXPECT_EQ(EventSource::processId(), static_cast<int>(::getpid()));
    EXPECT_FALSE(EventSource::hostName().empty());
}

TEST_F(LogEventTest, NamesTheServerAndTheSessionWhenKnown)
{
    struct Case
    {
        const char* name;
        std::string server;
        int session;
        const char* expected;
    };
    // externalId is written only for a session that is neither null nor 0. An empty server name
    // drops dpt as well as dst, even though the port is still set.
    const Case cases[] = {
        { "logged on", SERVER, SESSION_ID, "dpt=7443 dst=127.0.0.1 externalId=99 shost" },
        { "before log-on", SERVER, DbId::m_NullId, "dpt=7443 dst=127.0.0.1 shost" },
        { "session id 0", SERVER, 0, "dpt=7443 dst=127.0.0.1 shost" },
        { "no server name", "", SESSION_ID, "externalId=99 shost" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageDispatcher::setServerName(c.server);
        MessageDispatcher::setSessionId(c.session);
        ProbeLogEvent event(4);
        EXPECT_THAT(event.extension(), testing::StartsWith(c.expected));
    }
}

} // namespace
} // namespace audittest
