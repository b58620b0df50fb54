#pragma once

#include "product/client/component/abstractserviceconnector.h"

// The relay below the service router and the view managers: requests reach the system router, the server
// component and the application component through it, and every reply and event rises through it to the
// service router first and then to the managers.
class ServiceConnector : public AbstractServiceConnector
{
    Q_OBJECT

public:
    explicit ServiceConnector(QObject* parent);
};
