/*
 * Implements the audit fixture. SetUp saves the application's identity, sets test values, installs
 * the English translations, pins process, host, server, port and session, and empties the
 * registry. TearDown undoes these steps. The helpers register a user with or without an audits
 * word and fill the count placeholder of an expected line. ParseCef splits a line into seven
 * header fields and its key=value extension.
 */
#include "tests/library/gui/log/auditfixture.h"

#include "library/core/lib/registry.h"
#include "library/gui/log/eventsource.h"
#include "library/network/messagedispatcher.h"

#include <QCoreApplication>

namespace audittest {

namespace {

constexpr char TRANSLATIONS[] = ":build/client_en.qm";
constexpr char COUNT_PLACEHOLDER[] = "{cnt}";
constexpr std::size_t HEADER_FIELDS = 7;

// A backslash followed by n or r becomes a line feed or a carriage return, and a backslash before
// any other character yields that character. For example "a\=b" turns into "a=b". A lone backslash
// at the very end is kept as it is.
std::string Unescape(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}

} // namespace

void AuditTest::SetUp()
{
    // The identity is saved so that TearDown can restore it for later tests.
    m_organization = QCoreApplication::organizationName();
    m_application = QCoreApplication::applicationName();
    m_version = QCoreApplication::applicationVersion();
    QCoreApplication::setOrganizationName(ORGANIZATION);
    QCoreApplication::setApplicationName("BrolvaneClient");
    QCoreApplication::setApplicationVersion("1.0.0");

    m_translator = std::make_unique<QTranslator>();
    // The assertion stops the test when the translation file does not load, before anything else
    // is pinned.
    ASSERT_TRUE(m_translator->load(QString::fromLatin1(TRANSLATIONS)));
    QCoreApplication::installTranslator(m_translator.get());

    EventSource::pin(PROCESS_ID, HOST);
    MessageDispatcher::setServerName(SERVER);
    MessageDispatcher::setServerPort(PORT);
    MessageDispatcher::setSessionId(SESSION_ID);
    RegistrySingleton::instance()->clear();
}

void AuditTest::TearDown()
{
    // The registry is cleared again so that a user set by one test does not reach the next.
    RegistrySingleton::instance()->clear();
    MessageDispatcher::setSessionId(DbId::m_NullId);
    MessageDispatcher::setServerName(std::string());
    EventSource::unpin();
    QCoreApplication::removeTranslator(m_translator.get());
    QCoreApplication::setOrganizationName(m_organization);
    QCoreApplication::setApplicationName(m_application);
    QCoreApplication::setApplicationVersion(m_version);
}

void AuditTest::setAudits(unsigned audits)
{
    brv::data::User user;
    // Both helpers register user id 3, so each call replaces the user of the one before.
    user.set_user_id(3);
    user.mutable_user_security_descriptor()->set_audits(audits);
    RegistrySingleton::instance()->setUser(user);
}

void AuditTest::registerUserWithoutDescriptor()
{
    brv::data::User user;
    user.set_user_id(3);
    RegistrySingleton::instance()->setUser(user);
}

std::string AuditTest::withCount(std::string line, int count)
{
    // Only the first "{cnt}" is filled in, and a line without one comes back unchanged. For
    // example "cnt={cnt}" with 3 gives "cnt=3".
    const std::size_t at = line.find(COUNT_PLACEHOLDER);
    if (at != std::string::npos) {
        line.replace(at, std::string(COUNT_PLACEHOLDER).size(), std::to_string(count));
    }
    return line;
}

ParsedLine ParseCef(const std::string& line)
{
    ParsedLine parsed;
    std::size_t at = 0;
    std::string field;
    // An escaped character is copied with its backslash, so "\|" does not end a field; Unescape
    // strips the backslash when the field is stored. If the line has fewer than seven unescaped
    // "|", the last partial field is never stored and the extension comes out empty.
    while (at < line.size() && parsed.header.size() < HEADER_FIELDS) {
        const char c = line[at++];
        if (c == '\\' && at < line.size()) {
            field += c;
            field += line[at++];
        } else if (c == '|') {
            parsed.header.push_back(Unescape(field));
            field.clear();
        } else {
            field += c;
        }
    }
    // Everything after the seventh "|" is the extension.
    const std::string extension = line.substr(at);

    // Each unescaped "=" ends a key, which starts after the blank before it.
    std::vector<std::pair<std::size_t, std::size_t>> keys; // key start, position of "="
    for (std::size_t i = 0; i < extension.size(); ++i) {
        if (extension[i] == '\\') {
            // The character after a backslash is skipped, so an escaped "=" never ends a key.
            ++i;
        } else if (extension[i] == '=') {
            const std::size_t blank = extension.rfind(' ', i);
            keys.emplace_back(blank == std::string::npos ? 0 : blank + 1, i);
        }
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const auto [start, equals] = keys[k];
        // A value ends at the blank just before the next key. For "a=1 b=2" the keys are at (0,1)
        // and (4,5), so the value of a runs from 2 to 3 and reads "1".
        const std::size_t end = k + 1 < keys.size() ? keys[k + 1].first - 1 : extension.size();
        const std::string key = extension.substr(start, equals - start);
        parsed.keys.push_back(key);
        // A key that appears twice is listed twice in keys, while the map keeps the later value.
        parsed.extension[key] = Unescape(extension.substr(equals + 1, end - equals - 1));
    }
    return parsed;
}

} // namespace audittest
