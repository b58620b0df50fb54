#include "product/client/component/servercomponent.h"

#include "library/core/lib/registry.h"
#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/network/messagedispatcher.h"
#include "library/security/authenticateuserclientpkihandler.h"
#include "library/security/cryptographer.h"
#include "product/client/component/buscodes.h"
#include "schema/authenticateuserreply3.pb.h"
#include "schema/logontext.h"
#include "schema/opcodetable.h"
#include "schema/updatemessagerequest3.pb.h"
#include "schema/user3.pb.h"

#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Everything a log-on reply must hold before any of it is installed.
struct Session
{
    brv::data::SessionKey key {};
    std::string creationDate;
    int id = 0;
    brv::data::User user;
};

enum class Installation
{
    NotReported,
    Installed,
    Refused
};

// Reads the session out of a log-on reply whose three flags report success. Nothing is installed here; a
// failure is logged by its kind only, never with a decrypted value.
bool ReadSession(const brv::data::AuthenticateUserReply& reply, Session& session)
{
    AuthenticateUserClientPkiHandler handler;
    const int result = handler.decryptReply(reply, session.user);
    if (result != 0) {
        qWarning("The log-on reply could not be decrypted (result %d); no session was installed.", result);
        return false;
    }
    const std::optional<brv::data::SessionKey> key
        = brv::data::ReadSessionKey(handler.getDecryptedServerEncryptionKey());
    if (!key) {
        qWarning("The log-on reply carries no readable session key; no session was installed.");
        return false;
    }
    session.key = *key;
    const std::optional<std::int32_t> id = brv::data::ReadDecimal(handler.getDecryptedServerSessionId());
    if (!id) {
        qWarning("The log-on reply carries no readable session id; no session was installed.");
        return false;
    }
    session.id = *id;
    session.creationDate = handler.getDecryptedServerTimestamp();
    if (session.creationDate.empty()) {
        qWarning("The log-on reply carries no session creation date; no session was installed.");
        return false;
    }
    return true;
}

Installation InstallSession(const std::string& replyBytes)
{
    brv::data::AuthenticateUserReply reply;
    if (!reply.ParseFromString(replyBytes) || !reply.user_name_found() || !reply.user_password_decoded()
        || !reply.user_session_inserted()) {
        // The console reports the flag that failed.
        return Installation::NotReported;
    }
    Session session;
    if (!ReadSession(reply, session)) {
        return Installation::Refused;
    }
    // All at once, so that a partly installed session never exists.
    std::memcpy(CryptographerSingleton::instance()->getEkey(), session.key.data(), session.key.size());
    MessageDispatcher::setSessionCreationDate(session.creationDate);
    MessageDispatcher::setSessionId(session.id);
    RegistrySingleton::instance()->setUser(session.user);
    return Installation::Installed;
}

} // namespace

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
        authenticateUserRequestHandler(majorOpcode, minorOpcode, request);
    } else if (majorOpcode == common::opcode::UPDATE_MESSAGE) {
        updateMessageRequestHandler(majorOpcode, minorOpcode, request);
    } else {
        AbstractServerComponent::receiveRequest(majorOpcode, minorOpcode, request);
    }
}

void ServerComponent::authenticateUserRequestHandler(int majorOpcode, int minorOpcode, const std::string& request)
{
    MessageDispatcher dispatcher(majorOpcode, minorOpcode, request);
    // The log-on's reply may name any session; the client takes up only the session id among the values of a
    // session installed whole, never the reply header's, so that a refused log-on leaves the id as it was.
    dispatcher.setSessionRule(MessageDispatcher::SessionRule::Starts);
    if (!dispatcher.dispatch()) {
        emit deliverReply(majorOpcode, minorOpcode, request, common::ercode::EXCHANGE_FAILED_MAJOR,
            common::ercode::EXCHANGE_FAILED_MINOR, std::string());
        return;
    }
    const std::string reply = dispatcher.getReply();
    if (!dispatcher.noEr()) {
        emit deliverReply(
            majorOpcode, minorOpcode, request, dispatcher.getMajorErcode(), dispatcher.getMinorErcode(), reply);
        return;
    }
    if (InstallSession(reply) == Installation::Refused) {
        // A reply that reports a session the client cannot take up is no usable reply.
        emit deliverReply(majorOpcode, minorOpcode, request, common::ercode::EXCHANGE_FAILED_MAJOR,
            common::ercode::EXCHANGE_FAILED_MINOR, std::string());
        return;
    }
    emit deliverReply(majorOpcode, minorOpcode, request, common::ercode::SUCCESS, common::ercode::SUCCESS, reply);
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
