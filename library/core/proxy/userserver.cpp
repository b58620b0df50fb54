#include "library/core/proxy/userserver.h"

#include "library/network/messagedispatcher.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/user3.pb.h"

#include <string>

namespace {
// The select-user exchange, sent directly to the server.
constexpr int SELECT_USER_MAJOR_OPCODE = 54;
constexpr int SELECT_USER_MINOR_OPCODE = 1;
} // namespace

UserServer::UserServer(brv::data::User& user)
    : m_user(&user)
{ }

UserServer::~UserServer() = default;

bool UserServer::reload()
{
    const int userId = m_user->has_user_id() ? m_user->user_id() : 0;
    brv::data::SelectUserRequest request;
    request.set_user_id(userId);
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    MessageDispatcher dispatcher(SELECT_USER_MAJOR_OPCODE, SELECT_USER_MINOR_OPCODE, bytes);
    if (!dispatcher.dispatch()) {
        return false;
    }
    brv::data::SelectUserReply reply;
    if (!reply.ParseFromString(dispatcher.getReply()) || reply.user_size() != 1) {
        return false;
    }
    // A reply about another user must never change whose record this is: the registry's record is the
    // logged-on user, and every later request is built from it.
    const brv::data::User& user = reply.user(0);
    if (!user.has_user_id() || user.user_id() != userId) {
        return false;
    }
    *m_user = user;
    return true;
}
