#pragma once

#include "product/client/component/abstractservercomponent.h"

// The server component of the client. It answers the server operations that travel on the bus and ignores the
// client's own requests and the operations that their senders exchange directly. The log-on gets a handler of
// its own, which installs the session that its reply carries, and a message update is stamped with the time it
// is sent.
class ServerComponent : public AbstractServerComponent
{
    Q_OBJECT

public:
    explicit ServerComponent(QObject* parent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

public:
    // Exchanges the log-on request without a wait cursor. The reply goes up with the codes (0, 0) and all three of
    // its flags true only when the session it carries was installed whole; a reply that reports success but
    // cannot be installed goes up as a failed exchange. Any other reply leaves the session id as it was.
    void authenticateUserRequestHandler(int majorOpcode, int minorOpcode, const std::string& request);
    // Stamps the message's modification date with the current UTC time and exchanges the stamped request; the
    // reply echoes the stamped bytes. A request that does not parse is not sent and is answered as a failed
    // exchange.
    void updateMessageRequestHandler(int majorOpcode, int minorOpcode, const std::string& request);
};
