#include "library/gui/log/logevent.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/proxy.h"
#include "library/database/lib/dbid.h"
#include "library/gui/log/eventsource.h"

#include <ace/Log_Msg.h>

#include <QtGlobal>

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
    m_cefExtension.try_emplace(key, cef::extension(value));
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
    std::string text;
    for (const auto& [key, value] : m_cefExtension) {
        if (!text.empty()) {
            text += ' ';
        }
        text += key;
        text += '=';
        text += value;
    }
    return text;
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
    const std::string line = header() + extension();
    ACE_DEBUG((PriorityOf(m_cefSeverity), "%C", line.c_str()));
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
