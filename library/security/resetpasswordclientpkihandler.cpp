/*
 * Collects the three values of a password reset request (the user's e-mail address, the reset code
 * and the new password), encrypts each through encryptValue, and fills the request message with
 * the encrypted bytes and their lengths. Each setter only stores its text. encryptRequest runs the
 * three encryptions in a fixed order and writes to the request only after all have succeeded, so
 * the setters must be called before it.
 */
#include "library/security/resetpasswordclientpkihandler.h"

#include "schema/resetpasswordrequest3.pb.h"

#include <cstdint>

ResetPasswordClientPkiHandler::ResetPasswordClientPkiHandler() = default;

ResetPasswordClientPkiHandler::~ResetPasswordClientPkiHandler() = default;

void ResetPasswordClientPkiHandler::setUserEmailAddress(const std::string& address)
{
    m_userEmailAddress = address;
}

int ResetPasswordClientPkiHandler::encryptUserEmailAddress()
{
    return encryptValue(m_userEmailAddress, m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen);
}

void ResetPasswordClientPkiHandler::setPasswordResetAuthcode(const std::string& authcode)
{
    m_passwordResetAuthcode = authcode;
}

int ResetPasswordClientPkiHandler::encryptPasswordResetAuthcode()
{
    return encryptValue(m_passwordResetAuthcode, m_encryptedPasswordResetAuthcode, m_encryptedPasswordResetAuthcodeLen);
}

void ResetPasswordClientPkiHandler::setUserPassword(const std::string& password)
{
    m_userPassword = password;
}

int ResetPasswordClientPkiHandler::encryptUserPassword()
{
    return encryptValue(m_userPassword, m_encryptedUserPassword, m_encryptedUserPasswordLen);
}

int ResetPasswordClientPkiHandler::encryptRequest(brv::data::ResetPasswordRequest& request)
{
    // Member-function pointers run the three steps in order. The first code other than success is
    // returned at once, leaving the request unchanged, though ciphertexts already made stay in the
    // members.
    for (int (ResetPasswordClientPkiHandler::*encrypt)() : { &ResetPasswordClientPkiHandler::encryptUserEmailAddress,
             &ResetPasswordClientPkiHandler::encryptPasswordResetAuthcode,
             &ResetPasswordClientPkiHandler::encryptUserPassword }) {
        const int authcode = (this->*encrypt)();
        if (authcode != AUTH_CODE_SUCCESS) {
            return authcode;
        }
    }
    // Each length is narrowed to the message's signed 32-bit field and sent beside its bytes.
    request.set_encrypted_user_email_address_len(static_cast<std::int32_t>(m_encryptedUserEmailAddressLen));
    request.set_encrypted_user_email_address(Text(m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen));
    request.set_encrypted_password_reset_authcode_len(static_cast<std::int32_t>(m_encryptedPasswordResetAuthcodeLen));
    request.set_encrypted_password_reset_authcode(
        Text(m_encryptedPasswordResetAuthcode, m_encryptedPasswordResetAuthcodeLen));
    request.set_encrypted_user_password_len(static_cast<std::int32_t>(m_encryptedUserPasswordLen));
    request.set_encrypted_user_password(Text(m_encryptedUserPassword, m_encryptedUserPasswordLen));
    return AUTH_CODE_SUCCESS;
}
