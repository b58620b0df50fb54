#pragma once

#include "product/client/component/component.h"

#include <QString>

#include <string>
#include <vector>

namespace bustest {

// A component that writes every request, reply and event it receives into a log shared with other recorders,
// so that a test sees the delivery order across the whole bus. Entries read
// "<name> request <major> <minor> <request>", "<name> reply <major> <minor> <request> <majorEr> <minorEr> <reply>"
// and "<name> event <major> <minor> <event>".
class RecordingComponent : public Component
{
public:
    RecordingComponent(std::string name, std::vector<std::string>& log, QObject* parent = nullptr)
        : Component(parent)
        , m_name(std::move(name))
        , m_log(log)
    { }

    void receiveEvent(
        const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event) override
    {
        m_log.push_back(
            m_name + " event " + std::to_string(majorEvcode) + " " + std::to_string(minorEvcode) + " " + event);
    }
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override
    {
        m_log.push_back(m_name + " reply " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " "
            + request + " " + std::to_string(majorErcode) + " " + std::to_string(minorErcode) + " " + reply);
    }
    void receiveRequest(
        const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request) override
    {
        m_log.push_back(
            m_name + " request " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " " + request);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

} // namespace bustest
