#pragma once

#include "library/security/pkihandler.h"

#include <cstdint>
#include <string>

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

    // Load the keys again into the handler, dropping the ones it holds; each returns the result code. Keys read
    // once are shared by every later handler of the process (the dialog's request and the reader of the reply
    // alike) as long as the settings or files they come from hold the same texts and passphrase.
    int ephemeralKeysMode();
    int perpetualKeysMode();

protected:
    // Encrypts a value's text (up to its first NUL) with the server public key into its buffer, freeing the
    // buffer's previous content first.
    int encryptValue(const std::string& text, Buffer& out, unsigned long& outLength);
    // Decrypts one encrypted pair of a reply with the client private key into its buffer, freeing the buffer's
    // previous content first. The length must lie between 1 and the number of bytes held; any other length fails
    // as a decryption (nothing beyond the bytes is ever read).
    int decryptPair(const std::string& bytes, std::int32_t length, Buffer& out, unsigned long& outLength);
    // The text of a buffer's first length bytes; empty when the buffer holds nothing.
    static std::string Text(const Buffer& buffer, unsigned long length);

private:
    // Takes the process's shared keys when they were read from `source` (a digest); false otherwise.
    bool adoptSharedKeys(const std::string& source);
    // Offers the keys the handler holds to later handlers, as read from `source`.
    void shareKeys(const std::string& source) const;
};
