#pragma once

#include "library/gui/common.h"

#include <string>

// The interface of every participant of the component bus, a second base beside the participant's Qt class.
// The implementing class declares the matching Qt signals (deliverEvent, deliverReply, deliverRequest) and
// makes these three operations its slots, with the same defaults everywhere: minor code 1, empty payloads and
// error codes 0.
class IComponent
{
public:
    IComponent() = default;
    virtual ~IComponent() = default;

    virtual void receiveEvent(
        const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event)
        = 0;
    virtual void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
        const std::string& reply)
        = 0;
    virtual void receiveRequest(
        const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request)
        = 0;

protected:
    IComponent(const IComponent&) = default;
    IComponent& operator=(const IComponent&) = default;
};
