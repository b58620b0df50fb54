/*
 * Builds the encrypted fields of a PKI log-on request and opens the encrypted fields of its reply
 * into a User record. encryptRequest() seals the user-name hash, the password hash and the client
 * time stamp through encryptValue(), then copies each buffer and its length into the request.
 * decryptReply() opens the server time stamp, the session key and the session id, and refuses the
 * reply if any of them is empty. decryptUser() then walks the USER_VALUES table, decrypting each
 * pair into m_decryptedUserValues and storing the text into the record. Each step returns an auth
 * code, and the first code other than success ends the sequence.
 */
#include "library/security/authenticateuserclientpkihandler.h"

#include "schema/authenticateuserreply3.pb.h"
#include "schema/authenticateuserrequest3.pb.h"
#include "schema/logontext.h"
#include "schema/securitydescriptor3.pb.h"
#include "schema/user3.pb.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <cstdint>

namespace {

using brv::data::AuthenticateUserReply;
using brv::data::User;

// Stores the number only when ReadDecimal() reads the text; on failure the record is left
// untouched and false is returned.
template <typename Assign> bool StoreDecimal(const std::string& text, Assign assign)
{
    const std::optional<std::int32_t> value = brv::data::ReadDecimal(text);
    if (!value) {
        return false;
    }
    assign(*value);
    return true;
}

// Bit words travel as the decimal text of their signed value: bit 31 set reads as a negative number.
template <typename Assign> bool StoreMask(const std::string& text, Assign assign)
{
    // By the rule above, a word with all 32 bits set travels as the text "-1", and one with only
    // bit 31 set as "-2147483648".
    const std::optional<std::uint32_t> value = brv::data::ReadMask(text);
    if (!value) {
        return false;
    }
    assign(*value);
    return true;
}

// One row of the table: member-function pointers to a reply field's bytes and its length, and a
// function that stores the opened text. The captureless lambdas in the rows convert to that plain
// function pointer.
struct UserValue
{
    const std::string& (AuthenticateUserReply::*bytes)() const;
    std::int32_t (AuthenticateUserReply::*length)() const;
    // Writes the decrypted text into the record; false when a number text does not read.
    bool (*store)(User& user, const std::string& text);
};

// The user's values in the order the reply is read. Writing a field of the record also marks it present, so an
// empty text gives a present, empty field.
const UserValue USER_VALUES[] = {
    { &AuthenticateUserReply::encrypted_user_id, &AuthenticateUserReply::encrypted_user_id_len,
        [](User& u, const std::string& t) { return StoreDecimal(t, [&](std::int32_t v) { u.set_user_id(v); }); } },
    { &AuthenticateUserReply::encrypted_user_group_id, &AuthenticateUserReply::encrypted_user_group_id_len,
        [](User& u, const std::string& t) {
            return StoreDecimal(t, [&](std::int32_t v) { u.set_user_group_id(v); });
        } },
    { &AuthenticateUserReply::encrypted_user_name, &AuthenticateUserReply::encrypted_user_name_len,
        [](User& u, const std::string& t) {
            u.set_user_name(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_user_last_name, &AuthenticateUserReply::encrypted_user_last_name_len,
        [](User& u, const std::string& t) {
            u.set_user_last_name(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_user_first_name, &AuthenticateUserReply::encrypted_user_first_name_len,
        [](User& u, const std::string& t) {
            u.set_user_first_name(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_user_middle_name, &AuthenticateUserReply::encrypted_user_middle_name_len,
        [](User& u, const std::string& t) {
            u.set_user_middle_name(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_user_description, &AuthenticateUserReply::encrypted_user_description_len,
        [](User& u, const std::string& t) {
            u.set_user_description(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_user_email_address, &AuthenticateUserReply::encrypted_user_email_address_len,
        [](User& u, const std::string& t) {
            u.set_user_email_address(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_user_properties, &AuthenticateUserReply::encrypted_user_properties_len,
        [](User& u, const std::string& t) {
            // The properties value is a bit word, so it goes through StoreMask() rather than
            // StoreDecimal().
            return StoreMask(t, [&](std::uint32_t v) { u.set_user_properties(v); });
        } },
    { &AuthenticateUserReply::encrypted_user_creation_date, &AuthenticateUserReply::encrypted_user_creation_date_len,
        [](User& u, const std::string& t) {
            u.set_user_creation_date(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_active, &AuthenticateUserReply::encrypted_active_len,
        [](User& u, const std::string& t) {
            // Writes into the nested security descriptor, which the protobuf mutable_ accessor
            // creates on first use.
            return StoreMask(t, [&](std::uint32_t v) { u.mutable_user_security_descriptor()->set_active(v); });
        } },
    { &AuthenticateUserReply::encrypted_active_region, &AuthenticateUserReply::encrypted_active_region_len,
        [](User& u, const std::string& t) {
            u.mutable_user_security_descriptor()->set_active_region(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_active_from, &AuthenticateUserReply::encrypted_active_from_len,
        [](User& u, const std::string& t) {
            u.mutable_user_security_descriptor()->set_active_from(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_active_to, &AuthenticateUserReply::encrypted_active_to_len,
        [](User& u, const std::string& t) {
            u.mutable_user_security_descriptor()->set_active_to(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_audits, &AuthenticateUserReply::encrypted_audits_len,
        [](User& u, const std::string& t) {
            return StoreMask(t, [&](std::uint32_t v) { u.mutable_user_security_descriptor()->set_audits(v); });
        } },
    { &AuthenticateUserReply::encrypted_password, &AuthenticateUserReply::encrypted_password_len,
        [](User& u, const std::string& t) {
            u.mutable_user_security_descriptor()->set_password(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_permissions, &AuthenticateUserReply::encrypted_permissions_len,
        [](User& u, const std::string& t) {
            return StoreMask(t, [&](std::uint32_t v) { u.mutable_user_security_descriptor()->set_permissions(v); });
        } },
    { &AuthenticateUserReply::encrypted_session_duration, &AuthenticateUserReply::encrypted_session_duration_len,
        [](User& u, const std::string& t) {
            return StoreDecimal(
                t, [&](std::int32_t v) { u.mutable_user_security_descriptor()->set_session_duration(v); });
        } },
    { &AuthenticateUserReply::encrypted_expiration_date, &AuthenticateUserReply::encrypted_expiration_date_len,
        [](User& u, const std::string& t) {
            u.mutable_user_security_descriptor()->set_expiration_date(t);
            return true;
        } },
    { &AuthenticateUserReply::encrypted_expiration_action, &AuthenticateUserReply::encrypted_expiration_action_len,
        [](User& u, const std::string& t) {
            return StoreMask(
                t, [&](std::uint32_t v) { u.mutable_user_security_descriptor()->set_expiration_action(v); });
        } },
    { &AuthenticateUserReply::encrypted_user_security_descriptor_password_length,
        &AuthenticateUserReply::encrypted_user_security_descriptor_password_length_len,
        [](User& u, const std::string& t) {
            // The password length is a plain signed number, read with StoreDecimal().
            return StoreDecimal(t, [&](std::int32_t v) { u.set_user_security_descriptor_password_length(v); });
        } },
    { &AuthenticateUserReply::encrypted_user_folder_id, &AuthenticateUserReply::encrypted_user_folder_id_len,
        [](User& u, const std::string& t) {
            return StoreDecimal(t, [&](std::int32_t v) { u.set_user_folder_id(v); });
        } },
    { &AuthenticateUserReply::encrypted_user_message_folder_id,
        &AuthenticateUserReply::encrypted_user_message_folder_id_len,
        [](User& u, const std::string& t) {
            return StoreDecimal(t, [&](std::int32_t v) { u.set_user_message_folder_id(v); });
        } },
};

// decryptUser() indexes both this table and m_decryptedUserValues up to USER_VALUE_COUNT, so a
// table of another length stops the build instead of reading past its end.
static_assert(std::size(USER_VALUES) == AuthenticateUserClientPkiHandler::USER_VALUE_COUNT);

} // namespace

AuthenticateUserClientPkiHandler::AuthenticateUserClientPkiHandler() = default;

AuthenticateUserClientPkiHandler::~AuthenticateUserClientPkiHandler() = default;

void AuthenticateUserClientPkiHandler::setUserNameHash(const std::string& userNameHash)
{
    // An empty hash is ignored, so the hash set before stays as it was.
    if (!userNameHash.empty()) {
        m_userNameHash = userNameHash;
    }
}

void AuthenticateUserClientPkiHandler::setUserPasswordHash(const std::string& userPasswordHash)
{
    if (!userPasswordHash.empty()) {
        m_userPasswordHash = userPasswordHash;
    }
}

int AuthenticateUserClientPkiHandler::encryptUserName()
{
    return encryptValue(m_userNameHash, m_encryptedUserName, m_encryptedUserNameLen);
}

int AuthenticateUserClientPkiHandler::encryptUserPassword()
{
    return encryptValue(m_userPasswordHash, m_encryptedUserPassword, m_encryptedUserPasswordLen);
}

int AuthenticateUserClientPkiHandler::encryptTimestamp()
{
    // The plain text is the ISO extended form of m_timestamp that getClientTimestamp() builds.
    return encryptValue(getClientTimestamp(), m_encryptedTimestamp, m_encryptedTimestampLen);
}

std::string AuthenticateUserClientPkiHandler::getClientTimestamp() const
{
    // The time stamp has whole seconds, so the extended form carries no fraction.
    return boost::posix_time::to_iso_extended_string(m_timestamp);
}

int AuthenticateUserClientPkiHandler::encryptRequest(brv::data::AuthenticateUserRequest& request)
{
    // The steps run in this order, and the first code other than success is returned before
    // anything is written into the request; only when all three succeed are the three pairs
    // copied.
    for (int (AuthenticateUserClientPkiHandler::*encrypt)() :
        { &AuthenticateUserClientPkiHandler::encryptUserName, &AuthenticateUserClientPkiHandler::encryptUserPassword,
            &AuthenticateUserClientPkiHandler::encryptTimestamp }) {
        const int authcode = (this->*encrypt)();
        if (authcode != AUTH_CODE_SUCCESS) {
            return authcode;
        }
    }
    // Each length is narrowed to a 32-bit signed value for the schema field beside its bytes.
    request.set_encrypted_user_name_len(static_cast<std::int32_t>(m_encryptedUserNameLen));
    request.set_encrypted_user_name(Text(m_encryptedUserName, m_encryptedUserNameLen));
    request.set_encrypted_user_password_len(static_cast<std::int32_t>(m_encryptedUserPasswordLen));
    request.set_encrypted_user_password(Text(m_encryptedUserPassword, m_encryptedUserPasswordLen));
    request.set_encrypted_client_time_stamp_len(static_cast<std::int32_t>(m_encryptedTimestampLen));
    request.set_encrypted_client_time_stamp(Text(m_encryptedTimestamp, m_encryptedTimestampLen));
    return AUTH_CODE_SUCCESS;
}

int AuthenticateUserClientPkiHandler::decryptServerTimestamp(const brv::data::AuthenticateUserReply& reply)
{
    return decryptPair(reply.encrypted_server_time_stamp(), reply.encrypted_server_time_stamp_len(),
        m_decryptedServerTimestamp, m_decryptedServerTimestampLen);
}

int AuthenticateUserClientPkiHandler::decryptServerEncryptionKey(const brv::data::AuthenticateUserReply& reply)
{
    return decryptPair(reply.encrypted_encryption_key(), reply.encrypted_encryption_key_len(),
        m_decryptedServerEncryptionKey, m_decryptedServerEncryptionKeyLen);
}

int AuthenticateUserClientPkiHandler::decryptServerSessionId(const brv::data::AuthenticateUserReply& reply)
{
    return decryptPair(reply.encrypted_session_id(), reply.encrypted_session_id_len(), m_decryptedServerSessionId,
        m_decryptedServerSessionIdLen);
}

int AuthenticateUserClientPkiHandler::decryptUser(const brv::data::AuthenticateUserReply& reply, brv::data::User& user)
{
    // Every slot is cleared first, so values from an earlier reply cannot survive a reply that
    // fails partway through.
    for (DecryptedValue& value : m_decryptedUserValues) {
        value.bytes.reset();
        value.length = 0;
    }
    for (std::size_t i = 0; i < USER_VALUE_COUNT; ++i) {
        const UserValue& source = USER_VALUES[i];
        DecryptedValue& value = m_decryptedUserValues[i];
        // Rows go in table order. A failure at row i leaves the rows before it decrypted and
        // already stored into user, and the later slots empty.
        const int authcode = decryptPair((reply.*source.bytes)(), (reply.*source.length)(), value.bytes, value.length);
        if (authcode != AUTH_CODE_SUCCESS) {
            return authcode;
        }
        // A number text that does not read counts as AUTH_CODE_DECRYPTION_FAILED, even though its
        // decryption succeeded.
        if (!source.store(user, Text(value.bytes, value.length))) {
            return AUTH_CODE_DECRYPTION_FAILED;
        }
    }
    return AUTH_CODE_SUCCESS;
}

int AuthenticateUserClientPkiHandler::decryptReply(const brv::data::AuthenticateUserReply& reply, brv::data::User& user)
{
    for (int (AuthenticateUserClientPkiHandler::*decrypt)(const brv::data::AuthenticateUserReply&) :
        { &AuthenticateUserClientPkiHandler::decryptServerTimestamp,
            &AuthenticateUserClientPkiHandler::decryptServerEncryptionKey,
            &AuthenticateUserClientPkiHandler::decryptServerSessionId }) {
        // Time stamp, then session key, then session id; a failure in an earlier step leaves the
        // later ones undecrypted.
        const int authcode = (this->*decrypt)(reply);
        if (authcode != AUTH_CODE_SUCCESS) {
            return authcode;
        }
    }
    // A good reply never has an empty server time stamp, session key or session id.
    if (m_decryptedServerTimestampLen == 0 || m_decryptedServerEncryptionKeyLen == 0
        || m_decryptedServerSessionIdLen == 0) {
        return AUTH_CODE_DECRYPTION_FAILED;
    }
    // Reached only when all three session values opened and are non-empty, so a reply lacking any
    // of them writes nothing into user.
    return decryptUser(reply, user);
}

std::string AuthenticateUserClientPkiHandler::getDecryptedServerTimestamp() const
{
    // Builds a new string from the buffer and its length on each call, so the caller gets its own
    // copy.
    return Text(m_decryptedServerTimestamp, m_decryptedServerTimestampLen);
}

std::string AuthenticateUserClientPkiHandler::getDecryptedServerEncryptionKey() const
{
    // The session key leaves the handler here as a string; the handler's own buffer is not changed
    // by reading it.
    return Text(m_decryptedServerEncryptionKey, m_decryptedServerEncryptionKeyLen);
}

std::string AuthenticateUserClientPkiHandler::getDecryptedServerSessionId() const
{
    return Text(m_decryptedServerSessionId, m_decryptedServerSessionIdLen);
}
