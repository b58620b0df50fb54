#pragma once

#include "schema/folderkey3.pb.h"
#include "schema/user3.pb.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class FakeDirectory;
class FakeServer;

// The folder keys that users hold, for a FakeServer to answer who holds a key to a folder: select folder key (43)
// by `folder_key_folder_id` under minor opcode 1, as the folder key wizard asks before it offers users. The answer
// lists the keys in the order they were added. A request that does not parse is answered with error code (3, 0).
//
//     testsupport::FakeFolderKeys keys;
//     keys.addFolderKey(100, "Alice", directory.user("bob"));
//     keys.teach(server);
//
// Handlers run on the server's thread; keys may be added while the server runs.
class FakeFolderKeys
{
public:
    static constexpr int MINOR_OPCODE = 1;
    static constexpr int SELECT_FOLDER_KEY = 43;
    static constexpr int BAD_REQUEST_ERCODE = 3;

    FakeFolderKeys() = default;
    FakeFolderKeys(const FakeFolderKeys&) = delete;
    FakeFolderKeys& operator=(const FakeFolderKeys&) = delete;

    // The demo server's folder keys: bob holds a key to alice's home folder "Alice" (100).
    void addDemo(const FakeDirectory& directory);

    void addFolderKey(const brv::data::FolderKey& key);
    // A key for `user` to the folder, switched on in every month and on every weekday, with view permission.
    void addFolderKey(int folderId, const std::string& folderName, const brv::data::User& user);

    // Adds the directory's keys to its folders (alice's to bob's "Drafts") and names the owners: bob owns the key
    // to his Drafts, alice the others.
    void addDemoKeyring(const FakeDirectory& directory);

    // Registers the handler of (43, 1); the keys must outlive the server's use of it.
    void teach(FakeServer& server);
    // Registers the keyring exchanges (fakefolderkeys_keyring.cpp, see fakekeyring.h): a folder's keys (43, -37),
    // the keys a user holds (43, -28), and creating (24, 1), changing (59, 1) and deleting (9, 1) a key.
    void teachKeyring(FakeServer& server);

private:
    std::optional<std::string> selectFolderKeys(const std::string& request) const;

    mutable std::mutex m_mutex;
    std::vector<brv::data::FolderKey> m_keys;
};

} // namespace testsupport
