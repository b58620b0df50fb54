#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens document browser windows when a request asks for one: an empty browser for the console's command, or
// one browser for each folder key of a list, each opening its key. It keeps no reference to the windows it
// opens: a browser deletes itself when it is closed.
class DocumentBrowserManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit DocumentBrowserManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
