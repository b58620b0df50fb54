/*
 * Binds the shared reset-verification base to the password flow's messages. The request gets the
 * encrypted address through the base template, and the reply's password-reset code pair is
 * decrypted and kept by the base.
 */
#include "library/security/verifypasswordresetclientpkihandler.h"

#include "schema/verifypasswordresetreply3.pb.h"
#include "schema/verifypasswordresetrequest3.pb.h"

int VerifyPasswordResetClientPkiHandler::encryptRequest(brv::data::VerifyPasswordResetRequest& request)
{
    return encryptAddressInto(request);
}

int VerifyPasswordResetClientPkiHandler::decryptReply(const brv::data::VerifyPasswordResetReply& reply)
{
    return decryptAuthcode(reply.encrypted_password_reset_authcode(), reply.encrypted_password_reset_authcode_len());
}

std::string VerifyPasswordResetClientPkiHandler::getDecryptedPasswordResetAuthcode() const
{
    return decryptedAuthcode();
}
