#include "library/gui/log/logevent.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/proxy.h"
#include "library/database/lib/dbid.h"
#include "library/gui/log/eventsource.h"

#include <ace/Log_Msg.h>

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr char CEF_VERSION[] = "CEF:0";

// The severities that the audits word can switch on, and the distance from a severity's bit to its details bit.
constexpr int LOWEST_SEVERITY = 1;
constexpr int HIGHEST_SEVERITY = 10;
constexpr int DETAILS_BIT_OFFSET = 10;

bool IsAuditedSeverity(int severity)
{
    return severity >= LOWEST_SEVERITY && severity <= HIGHEST_SEVERITY;
}

// The system-log priority of each severity: 1 and 4 are notes, 2, 5, 7 and 9 warnings, the rest errors.
ACE_Log_Priority PriorityOf(int severity)
{
    switch (severity) {
    case 1:
    case 4:
        return LM_INFO;
    case 2:
    case 5:
    case 7:
    case 9:
        return LM_WARNING;
    default:
        return LM_ERROR;
    }
}

using Extension = std::map<std::string, std::string>;

// What ends a value that the log's copy of a line shortened.
constexpr char ELLIPSIS[] = "...";
constexpr std::size_t ELLIPSIS_SIZE = sizeof ELLIPSIS - 1;

// The pairs in byte order of their keys, joined by one blank.
std::string Join(const Extension& pairs)
{
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) {
            text += ' ';
        }
        text += key;
        text += '=';
        text += value;
    }
    return text;
}

// The first `size` bytes of an escaped value or fewer, so that the cut splits neither an escape pair nor a UTF-8
// character.
std::string Prefix(const std::string& value, std::size_t size)
{
    while (size > 0 && (static_cast<unsigned char>(value[size]) & 0xC0) == 0x80) {
        --size;
    }
    std::size_t backslashes = 0;
    while (backslashes < size && value[size - 1 - backslashes] == '\\') {
        ++backslashes;
    }
    return value.substr(0, backslashes % 2 == 1 ? size - 1 : size);
}

// Shortens the longest text values of the pairs, each to a prefix that ends in "...", until the joined pairs take
// at most `room` bytes: every value is cut to one cap, the largest that frees enough. When even values of "..."
// alone do not fit, they are all that is left of the texts.
Extension Fitted(Extension pairs, const std::set<std::string>& textKeys, std::size_t room)
{
    const std::size_t size = Join(pairs).size();
    if (size <= room) {
        return pairs;
    }
    const std::size_t excess = size - room;
    const auto freed = [&](std::size_t cap) {
        std::size_t bytes = 0;
        for (const std::string& key : textKeys) {
            const std::size_t length = pairs.at(key).size();
            bytes += length > cap ? length - cap : 0;
        }
        return bytes;
    };
    std::size_t low = ELLIPSIS_SIZE; // the cap that frees the most
    std::size_t high = size;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (freed(middle) >= excess) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    for (const std::string& key : textKeys) {
        std::string& value = pairs.at(key);
        if (value.size() > low) {
            value = Prefix(value, low - ELLIPSIS_SIZE) + ELLIPSIS;
        }
    }
    return pairs;
}

} // namespace

LogEvent::LogEvent(QObject* parent)
    : QObject(parent)
    , m_cefVersion(CEF_VERSION)
    , m_cefDeviceVendor(cef::ORGANIZATION_NAME)
{
    addKeyValuePair("spid", EventSource::processId());
    addKeyValuePair("shost", EventSource::hostName());
    addKeyValuePair("suser", EventSource::userName());
}

LogEvent::~LogEvent() = default;

bool LogEvent::handleEvent()
{
    return true;
}

bool LogEvent::auditSeverity(cef::Severity position) const
{
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    const unsigned audits = user.has_user_security_descriptor() && user.user_security_descriptor().has_audits()
        ? user.user_security_descriptor().audits()
        : 0U;
    return Proxy().getBit(static_cast<unsigned>(position), audits);
}

bool LogEvent::auditEvent() const
{
    return IsAuditedSeverity(m_cefSeverity) && auditSeverity(m_cefSeverity);
}

bool LogEvent::addEventDetails() const
{
    return IsAuditedSeverity(m_cefSeverity)
        && auditSeverity(static_cast<cef::Severity>(m_cefSeverity + DETAILS_BIT_OFFSET));
}

void LogEvent::addKeyValuePair(const std::string& key, const std::string& value)
{
    if (m_cefExtension.try_emplace(key, cef::extension(value)).second) {
        m_cefTextKeys.insert(key);
    }
}

void LogEvent::addKeyValuePair(const std::string& key, int value)
{
    m_cefExtension.try_emplace(key, std::to_string(value));
}

void LogEvent::addKeyValuePair(const std::string& key, unsigned int value)
{
    m_cefExtension.try_emplace(key, std::to_string(value));
}

std::string LogEvent::header() const
{
    if (m_cefVersion.empty() || m_cefDeviceVendor.empty() || m_cefDeviceProduct.empty() || m_cefDeviceVersion.empty()
        || m_cefName.empty()) {
        return std::string();
    }
    return m_cefVersion + '|' + cef::headerField(m_cefDeviceVendor) + '|' + cef::headerField(m_cefDeviceProduct) + '|'
        + cef::headerField(m_cefDeviceVersion) + '|' + std::to_string(m_cefDeviceEventClassId) + '|'
        + cef::headerField(m_cefName) + '|' + std::to_string(m_cefSeverity) + '|';
}

std::string LogEvent::extension() const
{
    return Join(m_cefExtension);
}

std::string LogEvent::logEvent(cef::Outcome outcome)
{
    ACE_ASSERT(!m_cefVersion.empty());
    ACE_ASSERT(!m_cefDeviceVendor.empty());
    ACE_ASSERT(!m_cefDeviceProduct.empty());
    ACE_ASSERT(!m_cefDeviceVersion.empty());
    ACE_ASSERT(cef::NullClassId != m_cefDeviceEventClassId);
    ACE_ASSERT(!m_cefName.empty());
    ACE_ASSERT(cef::NullSeverity != m_cefSeverity);
    ACE_ASSERT(auditEvent());

    if (outcome == cef::SuccessOutcome) {
        addKeyValuePair("outcome", std::string("success"));
    } else if (outcome == cef::FailureOutcome) {
        addKeyValuePair("outcome", std::string("failure"));
    }
    const std::string head = header();
    const std::string line = head + extension();
    std::string logged = line;
    if (logged.size() > LOG_RECORD_LIMIT) {
        const std::size_t room = LOG_RECORD_LIMIT - std::min(head.size(), LOG_RECORD_LIMIT);
        logged = head + Join(Fitted(m_cefExtension, m_cefTextKeys, room));
    }
    ACE_DEBUG((PriorityOf(m_cefSeverity), "%C", logged.c_str()));
    return line;
}

bool LogEvent::warn(const char* text)
{
    qWarning("%s", text);
    return false;
}

bool LogEvent::isNullId(int id)
{
    return DbId(id).null();
}
