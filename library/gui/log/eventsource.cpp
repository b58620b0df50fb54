#include "library/gui/log/eventsource.h"

#include <boost/asio/ip/host_name.hpp>
#include <boost/system/error_code.hpp>

#include <QString>

#include <cstdlib>
#include <unistd.h>

namespace {

// The user named when the environment names none.
constexpr char UNKNOWN_USER[] = "unknown";

// The value of a variable that is set and not empty.
std::optional<std::string> NonEmptyVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace

std::optional<EventSource::Pinned> EventSource::m_pinned;

int EventSource::processId()
{
    return m_pinned ? m_pinned->processId : static_cast<int>(::getpid());
}

std::string EventSource::hostName()
{
    if (m_pinned) {
        return m_pinned->hostName;
    }
    boost::system::error_code error;
    std::string name = boost::asio::ip::host_name(error);
    return error ? std::string() : name;
}

std::string EventSource::userName()
{
    std::optional<std::string> user = NonEmptyVariable("USER");
    if (!user) {
        user = NonEmptyVariable("USERNAME");
    }
    if (!user) {
        return UNKNOWN_USER;
    }
    // The environment is in the locale's encoding; the line is UTF-8.
    return QString::fromLocal8Bit(user->data(), static_cast<qsizetype>(user->size())).toUtf8().toStdString();
}

void EventSource::pin(int processId, const std::string& hostName)
{
    m_pinned = Pinned { processId, hostName };
}

void EventSource::unpin()
{
    m_pinned.reset();
}
