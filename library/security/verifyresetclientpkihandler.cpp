/*
 * Keeps the address and the decrypted reset code for both verification flows. Each goes into its
 * own buffer, and decryptedAuthcode rebuilds the code as text.
 */
#include "library/security/verifyresetclientpkihandler.h"

VerifyResetClientPkiHandler::VerifyResetClientPkiHandler() = default;

VerifyResetClientPkiHandler::~VerifyResetClientPkiHandler() = default;

void VerifyResetClientPkiHandler::setUserEmailAddress(const std::string& address)
{
    // An empty call made after a valid one leaves the earlier address in place.
    if (!address.empty()) {
        m_userEmailAddress = address;
    }
}

int VerifyResetClientPkiHandler::encryptUserEmailAddress()
{
    return encryptValue(m_userEmailAddress, m_encryptedUserEmailAddress, m_encryptedUserEmailAddressLen);
}

int VerifyResetClientPkiHandler::decryptAuthcode(const std::string& bytes, std::int32_t length)
{
    // The decrypted code replaces what an earlier reply left in these members.
    return decryptPair(bytes, length, m_decryptedAuthcode, m_decryptedAuthcodeLen);
}

std::string VerifyResetClientPkiHandler::decryptedAuthcode() const
{
    return Text(m_decryptedAuthcode, m_decryptedAuthcodeLen);
}
