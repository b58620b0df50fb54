/*
 * Routes bus traffic to message reader windows. A request to open a reader makes messagewindows
 * open a MessageReaderView for the request bytes, and a reply to a delete-message request makes it
 * close the views of the deleted message. The manager holds no list of windows; the messagewindows
 * helpers find them.
 */
#include "product/client/view/message/messagereadermanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/message/messagereaderview.h"
#include "product/client/view/message/messagewindows.h"

namespace {

constexpr common::Opcode DELETE_MESSAGE = 15;

} // namespace

bool messagereadermanager::MessageReaderViewExists(int messageId, int action)
{
    return messagewindows::MessageViewExists<MessageReaderView>(messageId, action);
}

MessageReaderManager::MessageReaderManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void MessageReaderManager::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request)
{
    // Only the major code is checked: the minor code is ignored, and any other request is dropped
    // without effect.
    if (majorOpcode == common::opcode::OPEN_MESSAGE_READER) {
        messagewindows::OpenMessageView<MessageReaderView>(m_applicationComponent, request, true);
    }
}

void MessageReaderManager::processReply(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request, const std::string&)
{
    // The request bytes, not the reply, identify the message whose views are closed.
    if (majorOpcode == DELETE_MESSAGE) {
        messagewindows::CloseDeletedMessageViews<MessageReaderView>(request);
    }
}
