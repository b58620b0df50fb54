/*
 * Reads each shared secret from QSettings and, when the stored value is empty, from a file in the
 * Qt resource bundle. Read does the lookup and the fallback. ReadRequired also throws for the two
 * peppers and the HMAC key. Key blocks are returned as they were read, while single-line values
 * lose the whitespace at both ends.
 */
#include "library/security/securitysettings.h"

#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace {

// The shipped values, in the client resource bundle.
constexpr const char* USER_NAME_PEPPER_RESOURCE = ":/security/usernamepepper.txt";
constexpr const char* PASSWORD_PEPPER_RESOURCE = ":/security/passwordpepper.txt";
constexpr const char* HMAC_KEY_RESOURCE = ":/security/hmackey.txt";
constexpr const char* SERVER_PUBLIC_KEY_RESOURCE = ":/security/serverpublickey.pem";
constexpr const char* CLIENT_PRIVATE_KEY_RESOURCE = ":/security/clientprivatekey.pem";
constexpr const char* CLIENT_PRIVATE_KEY_PASSPHRASE_RESOURCE = ":/security/clientprivatekeypassphrase.txt";

// Decides whether the value from the bundle is trimmed.
enum class Form
{
    Word, // a single line: the shipped file's final line break is not part of it
    Block // a PEM block, kept as it is
};

std::string Read(const char* key, const char* resource, Form form)
{
    // A missing key and a key stored as an empty string both give an empty array here, so both
    // fall back to the bundle.
    QByteArray value = QSettings().value(QString::fromLatin1(key)).toString().toUtf8();
    if (value.isEmpty()) {
        QFile file(QString::fromLatin1(resource));
        // If the resource cannot be opened, the value stays empty: ReadRequired then throws, and
        // Read returns it empty.
        if (file.open(QIODevice::ReadOnly)) {
            value = file.readAll();
        }
        // Only the value from the bundle is trimmed, never one from the store; for example "abc\n"
        // becomes "abc".
        if (form == Form::Word) {
            value = value.trimmed();
        }
    }
    return value.toStdString();
}

std::string ReadRequired(const char* key, const char* resource)
{
    std::string value = Read(key, resource, Form::Word);
    // A bundled file that holds only whitespace also trims to empty and throws.
    if (value.empty()) {
        throw std::runtime_error(std::string(key) + " has no value");
    }
    return value;
}

} // namespace

std::string SecuritySettings::userNamePepper()
{
    return ReadRequired(USER_NAME_PEPPER_KEY, USER_NAME_PEPPER_RESOURCE);
}

std::string SecuritySettings::passwordPepper()
{
    return ReadRequired(PASSWORD_PEPPER_KEY, PASSWORD_PEPPER_RESOURCE);
}

std::string SecuritySettings::hmacKey()
{
    return ReadRequired(HMAC_KEY_KEY, HMAC_KEY_RESOURCE);
}

std::string SecuritySettings::serverPublicKey()
{
    return Read(SERVER_PUBLIC_KEY_KEY, SERVER_PUBLIC_KEY_RESOURCE, Form::Block);
}

std::string SecuritySettings::clientPrivateKey()
{
    return Read(CLIENT_PRIVATE_KEY_KEY, CLIENT_PRIVATE_KEY_RESOURCE, Form::Block);
}

std::string SecuritySettings::clientPrivateKeyPassphrase()
{
    // The passphrase is not required: when it is missing, it comes back empty instead of throwing.
    return Read(CLIENT_PRIVATE_KEY_PASSPHRASE_KEY, CLIENT_PRIVATE_KEY_PASSPHRASE_RESOURCE, Form::Word);
}
