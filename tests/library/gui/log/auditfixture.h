#pragma once

#include "tests/support/acelogcapture.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/scopedenvironmentvariable.h"

#include <QString>
#include <QTranslator>

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>

namespace audittest {

// What the fixture pins, as it shows in every line.
inline constexpr char ORGANIZATION[] = "BrolvaneTest";
inline constexpr char HOST[] = "audit-host";
inline constexpr int PROCESS_ID = 4242;
inline constexpr char USER[] = "alice";
inline constexpr char SERVER[] = "127.0.0.1";
inline constexpr int PORT = 7443;
inline constexpr int SESSION_ID = 99;

// The audits word that records the events of one severity, and the one that adds their details too.
constexpr unsigned Audited(int severity)
{
    return 1U << severity;
}
constexpr unsigned Detailed(int severity)
{
    return (1U << severity) | (1U << (severity + 10));
}

// Pins everything that a line says besides the event itself: the application's identity, the process, host and
// user, the server and the session; loads the shipped English texts; and logs a user on with a chosen audits
// word. Qt warnings are recorded, and the ACE log is captured, so that nothing reaches the system log.
class AuditTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a user whose security descriptor holds this audits word.
    void setAudits(unsigned audits);
    // Registers a user without a security descriptor.
    void registerUserWithoutDescriptor();

    // Replaces "{cnt}" in an expected line.
    static std::string withCount(std::string line, int count);

    testsupport::MessageRecorder m_warnings;
    // The system log's stand-in.
    testsupport::AceLogCapture m_aceLog;

private:
    std::unique_ptr<QTranslator> m_translator;
    testsupport::ScopedEnvironmentVariable m_user { "USER", std::string(USER) };
    testsupport::ScopedEnvironmentVariable m_userName { "USERNAME", std::nullopt };
    QString m_organization;
    QString m_application;
    QString m_version;
};

// A line split back into its fields the way a CEF reader splits it: seven header fields separated by unescaped
// "|", then key=value pairs whose keys follow a blank and end at an unescaped "=". Values come back unescaped.
struct ParsedLine
{
    std::vector<std::string> header;
    std::map<std::string, std::string> extension;
    std::vector<std::string> keys; // in the order of the line
};
ParsedLine ParseCef(const std::string& line);

} // namespace audittest
