#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens one more user-group window for every request to open one, whatever its minor opcode and payload, and wires
// it to the bus. It keeps no reference to the windows it opens: a window deletes itself when it is closed.
class UserGroupBrowserManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit UserGroupBrowserManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
