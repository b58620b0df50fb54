#pragma once

#include "product/client/component/component.h"

// The bus's road to the server: it answers server requests with one synchronous exchange each and sends the
// reply up the bus under the request's own codes, with the request bytes, so that every receiver can match the
// reply to its request and parse the request again.
class AbstractServerComponent : public Component
{
    Q_OBJECT

public:
    explicit AbstractServerComponent(QObject* parent);

public slots:
    // Exchanges every request it is given with the server.
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

protected:
    // One exchange under a wait cursor, ending in exactly one reply on the bus: the server's codes and reply, or
    // the pair EXCHANGE_FAILED with an empty reply when no usable reply came back.
    virtual void defaultRequestHandler(int majorOpcode, int minorOpcode, const std::string& request);
};
