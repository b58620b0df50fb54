#pragma once

#include <ace/Log_Msg_Callback.h>
#include <ace/Log_Priority.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Collects what the calling thread writes to the ACE log for the lifetime of the object, in place of the
// system log (tests have no syslog daemon); nothing reaches standard error while it listens.
class AceLogCapture : public ACE_Log_Msg_Callback
{
public:
    struct Entry
    {
        ACE_Log_Priority priority;
        std::string text;
    };

    AceLogCapture();
    ~AceLogCapture() override;
    AceLogCapture(const AceLogCapture&) = delete;
    AceLogCapture& operator=(const AceLogCapture&) = delete;

    std::vector<Entry> entries() const;
    // True when a line of this priority holds the text.
    bool contains(ACE_Log_Priority priority, std::string_view text) const;
    void clear();

    void log(ACE_Log_Record& record) override;

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    ACE_Log_Msg_Callback* m_previousCallback = nullptr;
    unsigned long m_previousFlags = 0;
};

} // namespace testsupport
