#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens a console window each time the application component announces the start of the client, and wires it to
// the bus. It keeps no reference to the windows it opens: a console deletes itself when it is closed.
class ConsoleManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit ConsoleManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
