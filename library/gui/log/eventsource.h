#pragma once

#include <optional>
#include <string>

// Where an audit event says it comes from: this process, on this machine, run by this user. Read afresh for every
// event; a test pins the process id and the host name, and sets the user through the environment.
class EventSource
{
public:
    EventSource() = delete;

    static int processId();
    // The local host name; "" when the system does not give one, which never stops an event.
    static std::string hostName();
    // USER when it is set and not empty, else USERNAME when it is set and not empty, else "unknown"; in UTF-8.
    static std::string userName();

    // Makes processId() and hostName() answer these values until unpin(); the seam for tests.
    static void pin(int processId, const std::string& hostName);
    static void unpin();

private:
    struct Pinned
    {
        int processId;
        std::string hostName;
    };
    static std::optional<Pinned> m_pinned;
};
