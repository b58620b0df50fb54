#include "product/client/component/clockcomponent.h"

#include "library/gui/exchangewaiter.h"
#include "product/client/component/buscodes.h"

#include <QTimer>

ClockComponent::ClockComponent(QObject* parent)
    : Component(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(false);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(handleTimeout()));
}

ClockComponent::~ClockComponent()
{
    // No tick may reach a half-destroyed clock.
    m_timer->stop();
}

void ClockComponent::connectSignals()
{
    connect(m_timer, SIGNAL(timeout()), this, SLOT(handleTimeout()), Qt::UniqueConnection);
}

void ClockComponent::receiveRequest(const common::Opcode majorOpcode, const common::Opcode, const std::string&)
{
    switch (majorOpcode) {
    case common::opcode::START_CLOCK:
        m_timer->start(PERIOD_MILLISECONDS);
        break;
    case common::opcode::STOP_CLOCK:
        m_timer->stop();
        break;
    default:
        break;
    }
}

void ClockComponent::handleTimeout()
{
    // A tick may close windows whose key session ran out: inside a server exchange it waits until the exchange
    // has returned, each tick still counted.
    ExchangeWaiter::whenIdle(
        this, [this] { emit deliverEvent(common::evcode::CLOCK_TICK, common::evcode::DEFAULT_MINOR, std::string()); });
}
