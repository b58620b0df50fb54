#pragma once

#include "product/client/component/abstractsystemconnector.h"

// The relay at the foot of the bus: requests reach the clock through it; the clock's events and replies rise
// through it to the system router, the server component and the application component.
class SystemConnector : public AbstractSystemConnector
{
    Q_OBJECT

public:
    explicit SystemConnector(QObject* parent);
};
