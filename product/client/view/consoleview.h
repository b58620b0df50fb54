#pragma once

#include "library/gui/abstractviewwindow.h"

// The console: the first window of the client and the only one before a user has logged on. So far only the
// window on the bus; log-on, log-off and the audit log come with the session.
class ConsoleView : public AbstractViewWindow
{
    Q_OBJECT

public:
    explicit ConsoleView(QWidget* parent);
};
