#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

namespace messageeditormanager {

// True when a message editor window shows the message; action 1 activates and raises each of them, 2 closes
// them, any other value only looks.
bool MessageEditorViewExists(int messageId, int action);

} // namespace messageeditormanager

// Opens the editor of one of the logged-on user's own messages for every request to open one (-41), or raises the one
// already open on it, and closes the windows of a message whose deletion the server accepted. It keeps no list of the
// windows: it finds them among the application's top-level windows.
class MessageEditorManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit MessageEditorManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
