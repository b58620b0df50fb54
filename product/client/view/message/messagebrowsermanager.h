#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens a new message browser for every request to open one (-29), and hands every received message that is
// opened for reading (-43) to each open browser, which clears its unread mark. It keeps no list of the browsers:
// it finds them among the application's top-level windows.
class MessageBrowserManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit MessageBrowserManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
