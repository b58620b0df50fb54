#include "library/security/verifypasswordresetclientpkihandler.h"

#include "schema/verifypasswordresetreply3.pb.h"
#include "schema/verifypasswordresetrequest3.pb.h"

#include <cstdint>

VerifyPasswordResetClientPkiHandler::VerifyPasswordResetClientPkiHandler() = default;

VerifyPasswordResetClientPkiHandler::~VerifyPasswordResetClientPkiHandler() = default;

void VerifyPasswordResetClientPkiHandler::setUserEmailAddress(const std::string& address)
{
    if (!address.empty()) {
        m_userEmailAddress = address;
    }
}

int VerifyPasswordResetClientPkiHandler::encryptUserEmailAddress()
{
    return encryptValue(m_userEmailAddress, m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen);
}

int VerifyPasswordResetClientPkiHandler::encryptRequest(brv::data::VerifyPasswordResetRequest& request)
{
    const int authcode = encryptUserEmailAddress();
    if (authcode != AUTH_CODE_SUCCESS) {
        return authcode;
    }
    request.set_encrypted_user_email_address_len(static_cast<std::int32_t>(m_encryptedUserEmailAddressLen));
    request.set_encrypted_user_email_address(Text(m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen));
    return AUTH_CODE_SUCCESS;
}

int VerifyPasswordResetClientPkiHandler::decryptReply(const brv::data::VerifyPasswordResetReply& reply)
{
    // An absent pair reads as no bytes and length 0.
    return decryptPair(reply.encrypted_password_reset_authcode(), reply.encrypted_password_reset_authcode_len(),
        m_decryptedPasswordResetAuthcode, m_decryptedPasswordResetAuthcodeLen);
}

std::string VerifyPasswordResetClientPkiHandler::getDecryptedPasswordResetAuthcode() const
{
    return Text(m_decryptedPasswordResetAuthcode, m_decryptedPasswordResetAuthcodeLen);
}
