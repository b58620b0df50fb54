#include "library/security/verifyusernameresetclientpkihandler.h"

#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"

#include <cstdint>

VerifyUserNameResetClientPkiHandler::VerifyUserNameResetClientPkiHandler() = default;

VerifyUserNameResetClientPkiHandler::~VerifyUserNameResetClientPkiHandler() = default;

void VerifyUserNameResetClientPkiHandler::setUserEmailAddress(const std::string& address)
{
    if (!address.empty()) {
        m_userEmailAddress = address;
    }
}

int VerifyUserNameResetClientPkiHandler::encryptUserEmailAddress()
{
    return encryptValue(m_userEmailAddress, m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen);
}

int VerifyUserNameResetClientPkiHandler::encryptRequest(brv::data::VerifyUserNameResetRequest& request)
{
    const int authcode = encryptUserEmailAddress();
    if (authcode != AUTH_CODE_SUCCESS) {
        return authcode;
    }
    request.set_encrypted_user_email_address_len(static_cast<std::int32_t>(m_encryptedUserEmailAddressLen));
    request.set_encrypted_user_email_address(Text(m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen));
    return AUTH_CODE_SUCCESS;
}

int VerifyUserNameResetClientPkiHandler::decryptReply(const brv::data::VerifyUserNameResetReply& reply)
{
    // An absent pair reads as no bytes and length 0.
    return decryptPair(reply.encrypted_user_name_reset_authcode(), reply.encrypted_user_name_reset_authcode_len(),
        m_decryptedUserNameResetAuthcode, m_decryptedUserNameResetAuthcodeLen);
}

std::string VerifyUserNameResetClientPkiHandler::getDecryptedUserNameResetAuthcode() const
{
    return Text(m_decryptedUserNameResetAuthcode, m_decryptedUserNameResetAuthcodeLen);
}
