/*
 * Binds FakeKeyring's exchanges to folder keys and fills in the demo folder keys from a directory.
 * FolderKeyringTraits maps each opcode and record type onto the folder-key messages and names a
 * key by its folder id and user id. addDemoKeyring first appends the directory's folder keys
 * through addFolderKey, which takes the lock for each key. It then locks again to set the owner of
 * every stored key, including those added earlier by addDemo. teachKeyring hands the same mutex
 * and vector to FakeKeyring.
 */
#include "tests/support/fakedirectory.h"
#include "tests/support/fakefolderkeys.h"
#include "tests/support/fakekeyring.h"

#include "schema/deletefolderkeyrequest3.pb.h"
#include "schema/insertfolderkeyrequest3.pb.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "schema/updatefolderkeyreply3.pb.h"
#include "schema/updatefolderkeyrequest3.pb.h"

namespace testsupport {

namespace {

struct FolderKeyringTraits
{
    using Key = brv::data::FolderKey;
    using SelectRequest = brv::data::SelectFolderKeyRequest;
    using SelectReply = brv::data::SelectFolderKeyReply;
    using InsertRequest = brv::data::InsertFolderKeyRequest;
    using UpdateRequest = brv::data::UpdateFolderKeyRequest;
    using UpdateReply = brv::data::UpdateFolderKeyReply;
    using DeleteRequest = brv::data::DeleteFolderKeyRequest;

    static constexpr int SELECT = 43;
    static constexpr int KEYRING_MINOR = -37;
    static constexpr int USER_KEYS_MINOR = -28;
    static constexpr int INSERT = 24;
    static constexpr int UPDATE = 59;
    static constexpr int DELETE = 9;

    static int objectId(const Key& key) { return key.folder_key_folder().folder_id(); }
    static int userId(const Key& key) { return key.folder_key_user().user_id(); }
    // Reports whether the request names a folder. A keyring select without a folder id matches no
    // key.
    static bool keyringOf(const SelectRequest& request, int& objectId)
    {
        objectId = request.folder_key_folder_id();
        return request.has_folder_key_folder_id();
    }
    static bool keysOf(const SelectRequest& request, int& userId)
    {
        userId = request.folder_key_user_id();
        return request.has_folder_key_user_id();
    }
    static Key* addKey(SelectReply& reply) { return reply.add_folder_key(); }
    static const Key& key(const InsertRequest& request) { return request.folder_key(); }
    static const Key& key(const UpdateRequest& request) { return request.folder_key(); }
    static int objectId(const DeleteRequest& request) { return request.folder_key_folder_id(); }
    static int userId(const DeleteRequest& request) { return request.folder_key_user_id(); }
};

constexpr int DRAFTS_FOLDER = 210;

} // namespace

void FakeFolderKeys::addDemoKeyring(const FakeDirectory& directory)
{
    const brv::data::User alice = directory.user("alice");
    const brv::data::User bob = directory.user("bob");
    // The directory's keys to folders (alice's to bob's Drafts, with its passcode) are the keys their users hold.
    for (brv::data::FolderKey key : directory.folderKeys()) {
        const brv::data::User holder = directory.user(key.folder_key_user().user_id());
        // Only a record that carries a user id replaces the key's user. Otherwise the key keeps
        // the user the directory gave it.
        if (holder.has_user_id()) {
            *key.mutable_folder_key_user() = holder;
        }
        // addFolderKey locks m_mutex itself, so the lock below is taken only after this loop.
        // Holding the non-recursive mutex here would deadlock.
        addFolderKey(key);
    }
    const std::lock_guard lock(m_mutex);
    // Every stored key gets an owner, both these and the keys added before. Only keys to folder
    // 210 go to bob.
    for (brv::data::FolderKey& key : m_keys) {
        *key.mutable_folder_key_owner() = key.folder_key_folder().folder_id() == DRAFTS_FOLDER ? bob : alice;
    }
}

void FakeFolderKeys::teachKeyring(FakeServer& server)
{
    // The store and its lock are passed by reference, so this object must outlive the server's use
    // of the handlers.
    FakeKeyring<FolderKeyringTraits>::teach(server, m_mutex, m_keys);
}

} // namespace testsupport
