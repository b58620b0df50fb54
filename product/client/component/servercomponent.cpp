#include "product/client/component/servercomponent.h"

#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"
#include "product/client/component/buscodes.h"
#include "schema/opcodetable.h"
#include "schema/updatemessagerequest3.pb.h"

#include <QtGlobal>

ServerComponent::ServerComponent(QObject* parent)
    : AbstractServerComponent(parent)
{ }

void ServerComponent::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request)
{
    // Operations that their senders exchange directly, and values the client does not use, are ignored.
    const brv::data::ServerOperation* operation = brv::data::FindServerOperation(majorOpcode);
    if (operation == nullptr || operation->route == brv::data::Route::Direct) {
        return;
    }
    if (majorOpcode == common::opcode::AUTHENTICATE_USER) {
        // The log-on is exchanged only where its session can be installed.
        return;
    }
    if (majorOpcode == common::opcode::UPDATE_MESSAGE) {
        updateMessageRequestHandler(majorOpcode, minorOpcode, request);
    } else {
        AbstractServerComponent::receiveRequest(majorOpcode, minorOpcode, request);
    }
}

void ServerComponent::updateMessageRequestHandler(int majorOpcode, int minorOpcode, const std::string& request)
{
    brv::data::UpdateMessageRequest update;
    std::string stamped;
    if (!update.ParseFromString(request)) {
        qWarning("A message update that does not parse was not sent.");
    } else {
        update.mutable_message()->set_message_modification_date(DbTimestamp(Clock::universalTime()).toDbString());
        if (!update.SerializeToString(&stamped)) {
            qWarning("A message update that does not serialize was not sent.");
            stamped.clear();
        }
    }
    if (stamped.empty()) {
        // Nothing was sent, and the sender still hears of it.
        emit deliverReply(majorOpcode, minorOpcode, request, common::ercode::EXCHANGE_FAILED_MAJOR,
            common::ercode::EXCHANGE_FAILED_MINOR, std::string());
        return;
    }
    AbstractServerComponent::receiveRequest(majorOpcode, minorOpcode, stamped);
}
