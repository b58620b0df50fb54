/*
 * Encrypts the three values of a forgotten-user-name reset request and writes them into the
 * request message. The setters only store plain values, and each encrypt method passes one stored
 * value to encryptValue, which fills that value's own buffer and length. encryptRequest runs the
 * three encryptions in a fixed order and writes into the request only after all of them succeed,
 * so a failure leaves the request untouched.
 */
#include "library/security/resetusernameclientpkihandler.h"

#include "schema/resetusernamerequest3.pb.h"

#include <cstdint>

ResetUserNameClientPkiHandler::ResetUserNameClientPkiHandler() = default;

ResetUserNameClientPkiHandler::~ResetUserNameClientPkiHandler() = default;

void ResetUserNameClientPkiHandler::setUserEmailAddress(const std::string& address)
{
    m_userEmailAddress = address;
}

int ResetUserNameClientPkiHandler::encryptUserEmailAddress()
{
    return encryptValue(m_userEmailAddress, m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen);
}

void ResetUserNameClientPkiHandler::setUserNameResetAuthcode(const std::string& authcode)
{
    m_userNameResetAuthcode = authcode;
}

int ResetUserNameClientPkiHandler::encryptUserNameResetAuthcode()
{
    return encryptValue(m_userNameResetAuthcode, m_encryptedUserNameResetAuthcode, m_encryptedUserNameResetAuthcodeLen);
}

void ResetUserNameClientPkiHandler::setUserName(const std::string& userName)
{
    m_userName = userName;
}

int ResetUserNameClientPkiHandler::encryptUserName()
{
    return encryptValue(m_userName, m_encryptedUserName, m_encryptedUserNameLen);
}

int ResetUserNameClientPkiHandler::encryptRequest(brv::data::ResetUserNameRequest& request)
{
    // The member-function pointers run in the order address, authorization code, user name. The
    // first code that is not success is returned, and the values after it are not encrypted in
    // this call.
    for (int (ResetUserNameClientPkiHandler::*encrypt)() : { &ResetUserNameClientPkiHandler::encryptUserEmailAddress,
             &ResetUserNameClientPkiHandler::encryptUserNameResetAuthcode,
             &ResetUserNameClientPkiHandler::encryptUserName }) {
        const int authcode = (this->*encrypt)();
        if (authcode != AUTH_CODE_SUCCESS) {
            return authcode;
        }
    }
    // For each pair, the length field and the bytes passed through Text use the same stored
    // length, so the two match. The length is narrowed to the message's 32-bit field.
    request.set_encrypted_user_email_address_len(static_cast<std::int32_t>(m_encryptedUserEmailAddressLen));
    request.set_encrypted_user_email_address(Text(m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen));
    request.set_encrypted_user_name_reset_authcode_len(static_cast<std::int32_t>(m_encryptedUserNameResetAuthcodeLen));
    request.set_encrypted_user_name_reset_authcode(
        Text(m_encryptedUserNameResetAuthcode, m_encryptedUserNameResetAuthcodeLen));
    request.set_encrypted_user_name_len(static_cast<std::int32_t>(m_encryptedUserNameLen));
    request.set_encrypted_user_name(Text(m_encryptedUserName, m_encryptedUserNameLen));
    // Reached only when all three encryptions succeeded.
    return AUTH_CODE_SUCCESS;
}
