#pragma once

#include "library/security/verifyresetclientpkihandler.h"

#include <string>

namespace brv::data {
class VerifyUserNameResetRequest;
class VerifyUserNameResetReply;
} // namespace brv::data

// Protects the first exchange of the forgotten-user-name flow: the e-mail address out, the user-name reset
// authorization code back.
class VerifyUserNameResetClientPkiHandler : public VerifyResetClientPkiHandler
{
public:
    int encryptRequest(brv::data::VerifyUserNameResetRequest& request);
    int decryptReply(const brv::data::VerifyUserNameResetReply& reply);
    // Empty when no code was decrypted.
    std::string getDecryptedUserNameResetAuthcode() const;
};
