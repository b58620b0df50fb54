/*
 * Captures ACE log records in memory for tests while an AceLogCapture is alive. The constructor
 * sends the ACE log to this object's callback instead of its usual outputs, log stores each record
 * under a mutex, and the destructor restores the previous callback and flags.
 */
#include "tests/support/acelogcapture.h"

#include <ace/Log_Msg.h>
#include <ace/Log_Record.h>

namespace testsupport {

AceLogCapture::AceLogCapture()
{
    ACE_Log_Msg* log = ACE_Log_Msg::instance();
    m_previousFlags = log->flags();
    m_previousCallback = log->msg_callback(this);
    // Clears the output flags so captured messages are not also printed, and clears SILENT as
    // well.
    log->clr_flags(ACE_Log_Msg::STDERR | ACE_Log_Msg::SYSLOG | ACE_Log_Msg::OSTREAM | ACE_Log_Msg::SILENT);
    log->set_flags(ACE_Log_Msg::MSG_CALLBACK);
}

AceLogCapture::~AceLogCapture()
{
    ACE_Log_Msg* log = ACE_Log_Msg::instance();
    log->msg_callback(m_previousCallback);
    // Clears every current flag before setting the saved ones, since set_flags only adds bits.
    log->clr_flags(log->flags());
    log->set_flags(m_previousFlags);
}

std::vector<AceLogCapture::Entry> AceLogCapture::entries() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy taken under the lock, so the caller can read it while logging goes on.
    return m_entries;
}

bool AceLogCapture::contains(ACE_Log_Priority priority, std::string_view text) const
{
    std::lock_guard lock(m_mutex);
    for (const Entry& entry : m_entries) {
        // Matches on the exact priority and on a substring of the message text.
        if (entry.priority == priority && entry.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void AceLogCapture::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

void AceLogCapture::log(ACE_Log_Record& record)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({ static_cast<ACE_Log_Priority>(record.type()), record.msg_data() });
}

} // namespace testsupport
