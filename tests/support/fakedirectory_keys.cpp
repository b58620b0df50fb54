// The folder keys of the fake directory: what a user holds to the folders below another user's folder, as the
// document browser lists them.
#include "tests/support/fakedirectory.h"

#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"

namespace testsupport {

namespace {

// Switched on in every month and on every day, all day.
constexpr unsigned ALWAYS_ACTIVE = 0xFFFFF;
constexpr char ALL_DAY[] = "00:00:00";
constexpr char NEVER_EXPIRES[] = "9999-12-31 00:00:00";
// View (bit 0) and search (bit 6) of a folder's contents.
constexpr unsigned FOLDER_VIEW_AND_SEARCH = 0x41;
// An hour and a half, so that the countdown shows [01:30].
constexpr int DEMO_SESSION_SECONDS = 5400;
// The stored form of the passcode DEMO_PASSCODE (Cryptographer::encodePassword of its hash under the shipped
// password pepper); a test checks that it opens with that passcode.
constexpr char DEMO_STORED_PASSCODE[] = "E4E3BC09ACBAE529DEF636C88D0E4C36E7D528D6E7246F0422D40D69960C0C81";

} // namespace

void FakeDirectory::addDemoKeys()
{
    // Bob's home folder (200) holds Drafts (210), Notes (2000) and Payroll; alice holds a key to Drafts with a
    // passcode and a session duration. FakeDocumentKeys::addDemo holds her keys to his documents.
    addDocument(2001, 200, "Payroll");
    brv::data::FolderKey drafts;
    drafts.mutable_folder_key_folder()->set_folder_id(210);
    drafts.mutable_folder_key_user()->set_user_id(demo::ALICE);
    brv::data::SecurityDescriptor& descriptor = *drafts.mutable_folder_key_security_descriptor();
    descriptor.set_active(ALWAYS_ACTIVE);
    descriptor.set_active_from(ALL_DAY);
    descriptor.set_active_to(ALL_DAY);
    descriptor.set_expiration_date(NEVER_EXPIRES);
    descriptor.set_permissions(FOLDER_VIEW_AND_SEARCH);
    descriptor.set_password(DEMO_STORED_PASSCODE);
    descriptor.set_session_duration(DEMO_SESSION_SECONDS);
    addFolderKey(drafts);
}

void FakeDirectory::addFolderKey(const brv::data::FolderKey& key)
{
    const std::lock_guard lock(m_mutex);
    m_folderKeys.push_back(key);
}

brv::data::User FakeDirectory::user(int userId) const
{
    const std::lock_guard lock(m_mutex);
    for (const brv::data::User& user : m_users) {
        if (user.user_id() == userId) {
            return user;
        }
    }
    return {};
}

std::vector<brv::data::FolderKey> FakeDirectory::folderKeys() const
{
    std::vector<brv::data::FolderKey> keys;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::FolderKey& key : m_folderKeys) {
        for (const brv::data::Folder& folder : m_folders) {
            if (folder.folder_id() == key.folder_key_folder().folder_id()) {
                keys.push_back(key);
                *keys.back().mutable_folder_key_folder() = folder;
            }
        }
    }
    return keys;
}

std::optional<std::string> FakeDirectory::selectFolderKey(const std::string& payload) const
{
    brv::data::SelectFolderKeyRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectFolderKeyReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::FolderKey& key : m_folderKeys) {
        if (key.folder_key_user().user_id() != request.folder_key_user_id()) {
            continue;
        }
        for (const brv::data::Folder& folder : m_folders) {
            if (folder.folder_id() == key.folder_key_folder().folder_id()
                && folder.folder_parent_id() == request.folder_parent_id()) {
                brv::data::FolderKey& listed = *reply.add_folder_key();
                listed = key;
                *listed.mutable_folder_key_folder() = folder;
            }
        }
    }
    return reply.SerializeAsString();
}

} // namespace testsupport
