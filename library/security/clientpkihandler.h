#pragma once

#include "library/security/pkihandler.h"

// The client's key source, decided when the handler is built. Perpetual keys mode: when
// BROLVANE_CLIENT_PRIVATE_KEY_FILE names a file, the client private key is read from it (with the passphrase in
// BROLVANE_CLIENT_PRIVATE_KEY_PASSPHRASE, when set) and the server public key from the file named by
// BROLVANE_SERVER_PUBLIC_KEY_FILE. Ephemeral keys mode otherwise: both keys come from the settings (by default the
// key pair shipped with the client). A key that fails to load stays null, is reported to the ACE log without any
// key material, and makes every later operation with it fail with a non-zero result code.
class ClientPkiHandler : public PkiHandler
{
public:
    static constexpr const char* PRIVATE_KEY_FILE_VARIABLE = "BROLVANE_CLIENT_PRIVATE_KEY_FILE";
    static constexpr const char* PRIVATE_KEY_PASSPHRASE_VARIABLE = "BROLVANE_CLIENT_PRIVATE_KEY_PASSPHRASE";
    static constexpr const char* PUBLIC_KEY_FILE_VARIABLE = "BROLVANE_SERVER_PUBLIC_KEY_FILE";

    ClientPkiHandler();
    ~ClientPkiHandler() override;

    using PkiHandler::ephemeralKeysMode;
    using PkiHandler::perpetualKeysMode;

    // Load the keys again into the handler, dropping the ones it holds; each returns the result code.
    int ephemeralKeysMode();
    int perpetualKeysMode();
};
