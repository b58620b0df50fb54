#pragma once

#include "library/gui/icomponent.h"

#include <QObject>

#include <string>

// A participant of the component bus that handles traffic. Requests travel down the bus, replies and events
// travel up; a component emits through its three signals and receives through its three slots. The slots of
// this base ignore everything, so a component overrides only the traffic it acts on.
//
// The signatures name the code aliases exactly as written here: some participants are connected by signature
// text, which must read "deliverEvent(common::Evcode const, common::Evcode const, std::string const &)" and so on.
class Component : public QObject, public IComponent
{
    Q_OBJECT

public:
    explicit Component(QObject* parent);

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
