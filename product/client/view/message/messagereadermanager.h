#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

namespace messagereadermanager {

// True when a message reader window shows the message; action 1 activates and raises each of them, 2 closes
// them, any other value only looks.
bool MessageReaderViewExists(int messageId, int action);

} // namespace messagereadermanager

// Opens the reader of a message that the logged-on user received for every request to open one (-43), or raises the one
// already open on it, and closes the windows of a message whose deletion the server accepted. It keeps no list of the
// windows: it finds them among the application's top-level windows.
class MessageReaderManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit MessageReaderManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
