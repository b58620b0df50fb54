#pragma once

#include "library/security/verifyresetclientpkihandler.h"

#include <string>

namespace brv::data {
class VerifyPasswordResetRequest;
class VerifyPasswordResetReply;
} // namespace brv::data

// Protects the first exchange of the forgotten-password flow: the e-mail address out, the password reset
// authorization code back.
class VerifyPasswordResetClientPkiHandler : public VerifyResetClientPkiHandler
{
public:
    int encryptRequest(brv::data::VerifyPasswordResetRequest& request);
    int decryptReply(const brv::data::VerifyPasswordResetReply& reply);
    // Empty when no code was decrypted.
    std::string getDecryptedPasswordResetAuthcode() const;
};
