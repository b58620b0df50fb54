#pragma once

#include "product/client/component/component.h"

// The base of the view managers: components that own no window but open, raise and close the windows of one
// kind when requests, replies or events ask for it. The base splits every reply by its error codes, so that a
// manager writes only the handlers it needs: processReply for a reply whose two codes are 0, processError for
// every other one.
//
// It lives beside the bus rather than with the windows because the application component, which wires the
// managers, must know it.
class AbstractViewManager : public Component
{
    Q_OBJECT

public:
    explicit AbstractViewManager(QObject* parent);

public slots:
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

    virtual void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string());
    virtual void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
        const std::string& reply);
};
