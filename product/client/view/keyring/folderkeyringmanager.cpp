/*
 * Opens the keyring window of one folder when a select-folder-key reply with the keyring minor
 * opcode comes back, and closes every open keyring of a folder once its deletion reply arrives. A
 * reply whose request names a folder that is already open only raises that window. Otherwise the
 * keys are sorted by user name and emitted into a new FolderKeyringView before it is wired to the
 * bus and shown. An error for the same request takes the same path with no reply, which ends in a
 * warning that the keys could not be listed.
 */
#include "product/client/view/keyring/folderkeyringmanager.h"

#include "library/core/proxy/userreader.h"
#include "library/database/lib/dbid.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/keyring/folderkeyringview.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr common::Opcode DELETE_FOLDER = 10;
constexpr common::Opcode SELECT_FOLDER_KEY = 43;
constexpr common::Opcode SELECT_FOLDER_KEYRING = -37;

// The keys in the order of their users' "Last, First Middle" names compared byte by byte, so that users without
// a first or last name come first and upper case before lower case.
void SortByUserName(google::protobuf::RepeatedPtrField<brv::data::FolderKey>& keys)
{
    // Pairs of name and pointer, so the sort moves strings and pointers rather than whole keys;
    // the pointers stay valid because keys is not touched until the swap.
    std::vector<std::pair<std::string, const brv::data::FolderKey*>> named;
    named.reserve(static_cast<std::size_t>(keys.size()));
    for (const brv::data::FolderKey& key : keys) {
        named.emplace_back(UserReader(key.folder_key_user()).displayNameAlphabetical(), &key);
    }
    // stable_sort keeps the reply's order among users whose names compare equal, so two users who
    // are both listed as "Smith, Ann" stay in the order the server sent them.
    std::stable_sort(
        named.begin(), named.end(), [](const auto& left, const auto& right) { return left.first < right.first; });
    google::protobuf::RepeatedPtrField<brv::data::FolderKey> sorted;
    sorted.Reserve(keys.size());
    for (const auto& entry : named) {
        *sorted.Add() = *entry.second;
    }
    // The sorted copies replace the originals in one swap, and the old keys are freed when sorted
    // goes out of scope.
    keys.Swap(&sorted);
}

} // namespace

FolderKeyringManager::FolderKeyringManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void FolderKeyringManager::processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const std::string& reply)
{
    if (majorOpcode == SELECT_FOLDER_KEY) {
        handleSelectFolderKeyReply(minorOpcode, request, &reply);
    } else if (majorOpcode == DELETE_FOLDER) {
        handleDeleteFolderReply(request);
    }
}

void FolderKeyringManager::processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode, const common::Ercode, const std::string&)
{
    if (majorOpcode == SELECT_FOLDER_KEY) {
        // A failed select takes the reply path with no reply, so an open keyring is still raised
        // and otherwise the failure is reported.
        handleSelectFolderKeyReply(minorOpcode, request, nullptr);
    }
}

void FolderKeyringManager::handleSelectFolderKeyReply(
    common::Opcode minorOpcode, const std::string& requestBytes, const std::string* replyBytes)
{
    brv::data::SelectFolderKeyRequest request;
    // Only the keyring listing (-37) opens a window here; other minor opcodes and unreadable
    // requests are ignored.
    if (minorOpcode != SELECT_FOLDER_KEYRING || !request.ParseFromString(requestBytes)) {
        return;
    }
    const int folderId = request.folder_key_folder_id();
    // An open keyring keeps its rows, edited or not: the reply's keys are not used.
    if (KeyringView::forEachOpen(FolderKeyringView::staticMetaObject, folderId, KeyringView::Action::Raise)) {
        return;
    }
    const QString name = QString::fromStdString(request.folder_key_folder_name());
    brv::data::SelectFolderKeyReply reply;
    if (replyBytes == nullptr || !reply.ParseFromString(*replyBytes)) {
        // A keyring that could not be read would open empty, as if nobody held a key.
        KeyringView::reportNotListed(name);
        return;
    }
    SortByUserName(*reply.mutable_folder_key());
    // The keys are emitted before connectAbstractViewWindow and show, so the window appears
    // already filled.
    auto* view = new FolderKeyringView(folderId, name, nullptr);
    for (const brv::data::FolderKey& key : reply.folder_key()) {
        emit view->addFolderKey(key);
    }
    m_applicationComponent->connectAbstractViewWindow(view);
    view->show();
}

void FolderKeyringManager::handleDeleteFolderReply(const std::string& requestBytes)
{
    brv::data::DeleteFolderRequest request;
    // A null folder id names no folder, so no keyring is looked for.
    if (request.ParseFromString(requestBytes) && !DbId(request.folder_id()).null()) {
        KeyringView::forEachOpen(FolderKeyringView::staticMetaObject, request.folder_id(), KeyringView::Action::Close);
    }
}
