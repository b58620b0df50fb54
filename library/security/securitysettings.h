#pragma once

#include <string>

// The secrets that the client shares with the server: the peppers of the user-name and password hashes, the key
// of the message hash, and the key pair of the ephemeral keys mode with its passphrase. Each is read from the
// settings store under "Security/"; when the store has no value, the value shipped in the client resource bundle
// is used. Nothing here logs or shows a value.
class SecuritySettings
{
public:
    static constexpr const char* USER_NAME_PEPPER_KEY = "Security/UserNamePepper";
    static constexpr const char* PASSWORD_PEPPER_KEY = "Security/PasswordPepper";
    static constexpr const char* HMAC_KEY_KEY = "Security/HmacKey";
    static constexpr const char* SERVER_PUBLIC_KEY_KEY = "Security/ServerPublicKey";
    static constexpr const char* CLIENT_PRIVATE_KEY_KEY = "Security/ClientPrivateKey";
    static constexpr const char* CLIENT_PRIVATE_KEY_PASSPHRASE_KEY = "Security/ClientPrivateKeyPassphrase";

    // Throw std::runtime_error when neither the store nor the bundle has a value: hashing with a missing pepper
    // or key would give results the server never matches.
    static std::string userNamePepper();
    static std::string passwordPepper();
    static std::string hmacKey();

    // Empty when neither the store nor the bundle has a value; loading the key then fails with its result code.
    static std::string serverPublicKey();
    static std::string clientPrivateKey();
    static std::string clientPrivateKeyPassphrase();
};
