#pragma once

#include "product/client/component/abstractexecutiveconnector.h"

// The relay at the top of the bus: windows send their requests into it and receive every reply and event from
// it; the view managers hang below it too.
class ExecutiveConnector : public AbstractExecutiveConnector
{
    Q_OBJECT

public:
    explicit ExecutiveConnector(QObject* parent);
};
