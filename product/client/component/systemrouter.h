#pragma once

#include "product/client/component/abstractsystemrouter.h"

// The relay between the service connector and the system connector; it passes everything on unchanged.
class SystemRouter : public AbstractSystemRouter
{
    Q_OBJECT

public:
    explicit SystemRouter(QObject* parent);
};
