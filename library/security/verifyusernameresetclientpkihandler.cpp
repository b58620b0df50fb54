/*
 * Binds the shared reset-verification base to the user-name flow's messages. The request gets the
 * encrypted address through the base template, and the reply's user-name reset code pair is
 * decrypted and kept by the base.
 */
#include "library/security/verifyusernameresetclientpkihandler.h"

#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"

int VerifyUserNameResetClientPkiHandler::encryptRequest(brv::data::VerifyUserNameResetRequest& request)
{
    return encryptAddressInto(request);
}

int VerifyUserNameResetClientPkiHandler::decryptReply(const brv::data::VerifyUserNameResetReply& reply)
{
    return decryptAuthcode(reply.encrypted_user_name_reset_authcode(), reply.encrypted_user_name_reset_authcode_len());
}

std::string VerifyUserNameResetClientPkiHandler::getDecryptedUserNameResetAuthcode() const
{
    return decryptedAuthcode();
}
