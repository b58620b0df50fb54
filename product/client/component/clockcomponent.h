#pragma once

#include "product/client/component/component.h"

class QTimer;

// The clock at the foot of the bus: while it runs it sends a tick event up the bus once a minute, which the
// document windows use for the session-duration countdowns of their keys. The application component starts it
// when the client starts and stops it when the client ends. A tick that comes due while a server exchange waits
// goes up once the exchange has returned.
class ClockComponent : public Component
{
    Q_OBJECT

public:
    // The period of the tick.
    static constexpr int PERIOD_MILLISECONDS = 60000;

    explicit ClockComponent(QObject* parent);
    ~ClockComponent() override;

    // Connects the timer to handleTimeout(); the constructor has already done so.
    virtual void connectSignals();

public slots:
    // Starts the clock on START_CLOCK (restarting its period when it runs), stops it on STOP_CLOCK, and ignores
    // every other request.
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

    void handleTimeout();

private:
    QTimer* m_timer;
};
