#pragma once

#include "product/client/component/abstractservicerouter.h"

// The relay between the service connector and the executive connector, and the client's audit point: the reply of
// every audited server operation raises its audit event (-32, audit code) just before the reply goes up, and
// the user actions that the windows report (copy, paste, export and print, majors -12 to -21) raise theirs and go
// no further. The event travels also when its line is empty (the user's audit bits exclude it, or the event could
// not be built): the console shows only lines that hold something. Everything else passes unchanged.
class ServiceRouter : public AbstractServiceRouter
{
    Q_OBJECT

public:
    explicit ServiceRouter(QObject* parent);

public slots:
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
};
