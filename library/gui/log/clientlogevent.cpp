#include "library/gui/log/clientlogevent.h"

#include "library/network/messagedispatcher.h"

#include <ace/INET_Addr.h>

#include <QCoreApplication>

namespace {

// The port travels as the low 16 bits of the stored value.
constexpr int PORT_MASK = 0xFFFF;

} // namespace

ClientLogEvent::ClientLogEvent(QObject* parent)
    : LogEvent(parent)
{
    m_cefDeviceVendor = QCoreApplication::organizationName().toUtf8().toStdString();
    m_cefDeviceProduct = QCoreApplication::applicationName().toUtf8().toStdString();
    m_cefDeviceVersion = QCoreApplication::applicationVersion().toUtf8().toStdString();

    // The server as the next exchange would reach it: the name resolved now, first address found. A name that
    // does not resolve gives neither dst nor dpt, rather than an address that was never talked to.
    const std::string serverName = MessageDispatcher::getServerName();
    ACE_INET_Addr address;
    if (!serverName.empty()
        && address.set(
               static_cast<u_short>(MessageDispatcher::getServerPort() & PORT_MASK), serverName.c_str(), 1, AF_UNSPEC)
            == 0) {
        if (address.get_port_number() != 0) {
            addKeyValuePair("dpt", static_cast<int>(address.get_port_number()));
        }
        const char* host = address.get_host_addr();
        if (host != nullptr && *host != '\0') {
            addKeyValuePair("dst", std::string(host));
        }
    }

    // Before log-on the session id is the null id, which is negative.
    const int sessionId = MessageDispatcher::getSessionId();
    if (sessionId > 0) {
        addKeyValuePair("externalId", sessionId);
    }
}

ClientLogEvent::~ClientLogEvent() = default;

void ClientLogEvent::addLabel(const std::string& key, const char* label)
{
    addKeyValuePair(key, tr(label).toUtf8().toStdString());
}

void ClientLogEvent::addText(const std::string& key, const char* label, const std::string& text)
{
    if (text.empty()) {
        return;
    }
    addLabel(key + "Label", label);
    addKeyValuePair(key, text);
}

void ClientLogEvent::setHeader(int classId, const QString& name, int severity)
{
    m_cefDeviceEventClassId = classId;
    m_cefName = name.toUtf8().toStdString();
    m_cefSeverity = static_cast<cef::Severity>(severity);
}
