/*
 * Opens message editor windows when asked to and closes those whose message the server deleted. It
 * finds the windows through the messagewindows helpers, not through a list of its own.
 */
#include "product/client/view/message/messageeditormanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/message/messageeditorview.h"
#include "product/client/view/message/messagewindows.h"

namespace {

constexpr common::Opcode DELETE_MESSAGE = 15;

} // namespace

bool messageeditormanager::MessageEditorViewExists(int messageId, int action)
{
    return messagewindows::MessageViewExists<MessageEditorView>(messageId, action);
}

MessageEditorManager::MessageEditorManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void MessageEditorManager::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request)
{
    if (majorOpcode == common::opcode::OPEN_MESSAGE_EDITOR) {
        // The request bytes go to messagewindows::OpenMessageView without being read here, and
        // other requests are ignored.
        messagewindows::OpenMessageView<MessageEditorView>(m_applicationComponent, request, false);
    }
}

void MessageEditorManager::processReply(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request, const std::string&)
{
    if (majorOpcode == DELETE_MESSAGE) {
        // Only the request is read, since it names the deleted message. The reply's content is not
        // looked at.
        messagewindows::CloseDeletedMessageViews<MessageEditorView>(request);
    }
}
