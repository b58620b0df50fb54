#pragma once

#include "library/gui/icomponent.h"

#include <QObject>

#include <string>

// A participant of the component bus that relays traffic: each slot re-emits the signal of the same kind with
// every argument unchanged. Relays join the layers of the bus; Qt calls the receivers of one signal in the order
// in which they were connected, so the order of the connections decides who sees a message first.
class Connector : public QObject, public IComponent
{
    Q_OBJECT

public:
    explicit Connector(QObject* parent);

signals:
    void deliverEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string());
    void deliverReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string());
    void deliverRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string());

public slots:
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
};
