/*
 * Stores folder keys and answers the folder-key select by folder id. addFolderKey builds a key
 * with a fixed creation date and a view-only descriptor that is switched on in every month and on
 * every weekday, then appends it under the mutex. teach registers a handler that parses each
 * request and copies, under the same lock, every stored key to the named folder in the order the
 * keys were added.
 */
#include "tests/support/fakefolderkeys.h"

#include "tests/support/fakedirectory.h"
#include "tests/support/fakeserver.h"

#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"

namespace testsupport {

namespace {

constexpr int ALICE_FOLDER = 100;
// Switched on in every month and on every weekday (bits 0 to 19), viewing only, expiring never.
constexpr unsigned ALWAYS_ACTIVE = 0xFFFFF;
constexpr unsigned VIEW_PERMISSION = 0x1;
constexpr char NEVER[] = "9999-12-31 00:00:00";
constexpr char NO_TIME[] = "00:00:00";

} // namespace

void FakeFolderKeys::addDemo(const FakeDirectory& directory)
{
    // bob's whole user record from the directory becomes the key's user, so the select answers
    // with that record as it was stored.
    addFolderKey(ALICE_FOLDER, "Alice", directory.user("bob"));
}

void FakeFolderKeys::addFolderKey(const brv::data::FolderKey& key)
{
    const std::lock_guard lock(m_mutex);
    m_keys.push_back(key);
}

void FakeFolderKeys::addFolderKey(int folderId, const std::string& folderName, const brv::data::User& user)
{
    brv::data::FolderKey key;
    key.mutable_folder_key_folder()->set_folder_id(folderId);
    key.mutable_folder_key_folder()->set_folder_name(folderName);
    *key.mutable_folder_key_user() = user;
    // The empty description and zero properties are set explicitly, so the fields count as set in
    // the stored key.
    key.set_folder_key_description("");
    key.set_folder_key_properties(0);
    key.set_folder_key_creation_date("2024-01-02 09:30:00");
    brv::data::SecurityDescriptor* descriptor = key.mutable_folder_key_security_descriptor();
    descriptor->set_active(ALWAYS_ACTIVE);
    descriptor->set_active_from(NO_TIME);
    descriptor->set_active_to(NO_TIME);
    descriptor->set_expiration_date(NEVER);
    // View only, so the keyring has other permission boxes left to switch on.
    descriptor->set_permissions(VIEW_PERMISSION);
    addFolderKey(key);
}

void FakeFolderKeys::teach(FakeServer& server)
{
    server.handle(SELECT_FOLDER_KEY, MINOR_OPCODE, [this](const FakeRequest& request) {
        const std::optional<std::string> reply = selectFolderKeys(request.payload);
        return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
    });
}

std::optional<std::string> FakeFolderKeys::selectFolderKeys(const std::string& payload) const
{
    brv::data::SelectFolderKeyRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectFolderKeyReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::FolderKey& key : m_keys) {
        // A request without a folder id matches no key and is answered with an empty list, not
        // with every key.
        if (request.has_folder_key_folder_id()
            && key.folder_key_folder().folder_id() == request.folder_key_folder_id()) {
            *reply.add_folder_key() = key;
        }
    }
    return reply.SerializeAsString();
}

} // namespace testsupport
