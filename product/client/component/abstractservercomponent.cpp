#include "product/client/component/abstractservercomponent.h"

#include "library/core/lib/waitcursor.h"
#include "library/network/messagedispatcher.h"
#include "product/client/component/buscodes.h"

AbstractServerComponent::AbstractServerComponent(QObject* parent)
    : Component(parent)
{ }

void AbstractServerComponent::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request)
{
    defaultRequestHandler(majorOpcode, minorOpcode, request);
}

void AbstractServerComponent::defaultRequestHandler(int majorOpcode, int minorOpcode, const std::string& request)
{
    MessageDispatcher dispatcher(majorOpcode, minorOpcode, request);
    // The server may answer the end of the session under the null session id.
    if (majorOpcode == common::opcode::TERMINATE_USER_SESSION) {
        dispatcher.setSessionRule(MessageDispatcher::SessionRule::Ends);
    }
    utils::WaitCursor waitCursor(true);
    const bool exchanged = dispatcher.dispatch();
    // The receivers run with the normal cursor; they may open message boxes or send requests of their own.
    waitCursor.restore();
    if (!exchanged) {
        // Whatever part of a reply header arrived, a failed exchange has no reply to pass on.
        emit deliverReply(majorOpcode, minorOpcode, request, common::ercode::EXCHANGE_FAILED_MAJOR,
            common::ercode::EXCHANGE_FAILED_MINOR, std::string());
        return;
    }
    emit deliverReply(majorOpcode, minorOpcode, request, dispatcher.getMajorErcode(), dispatcher.getMinorErcode(),
        dispatcher.getReply());
}
