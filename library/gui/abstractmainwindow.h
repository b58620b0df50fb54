#pragma once

#include "library/gui/icomponent.h"

#include <QMainWindow>

#include <string>

// A main window that takes part in the component bus. It sees every reply that travels up the bus and splits
// it: replies with both error codes 0 go to processReply, all others to processError. Views override those two
// and pick out the opcode pairs they wait for.
class AbstractMainWindow : public QMainWindow, public IComponent
{
    Q_OBJECT

public:
    explicit AbstractMainWindow(QWidget* parent);

signals:
    void deliverRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string());
    void deliverReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string());
    void deliverEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string());

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;
    virtual void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string());
    virtual void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
        const std::string& reply);
};
