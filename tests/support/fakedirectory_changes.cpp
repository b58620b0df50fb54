// The document browser's changes in the fake directory: create a folder (25) or a document (22), rename,
// redescribe and move a folder (60) or a document (57), delete a folder (10) or a document (7). Each is applied to
// the directory at once, so that the listings that follow see it, and answered as the server does: a non-zero
// return code when the change was made, otherwise 0 with the SQLSTATE that says why (a name already used in the
// folder, a folder that is not empty, a document made in or moved to a folder that no longer exists).

#include "tests/support/fakedirectory.h"

#include "tests/support/fakeserver.h"

#include "schema/deletedocumentreply3.pb.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/deletefolderreply3.pb.h"
#include "schema/deletefolderrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/insertfolderreply3.pb.h"
#include "schema/insertfolderrequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatefolderreply3.pb.h"
#include "schema/updatefolderrequest3.pb.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <tuple>

namespace testsupport {

namespace {

// Major opcodes of the changes. teachChanges registers each change under one of these.
constexpr int DELETE_DOCUMENT = 7;
constexpr int DELETE_FOLDER = 10;
constexpr int INSERT_DOCUMENT = 22;
constexpr int INSERT_FOLDER = 25;
constexpr int UPDATE_DOCUMENT = 57;
constexpr int UPDATE_FOLDER = 60;
// Minor opcodes that split UPDATE_FOLDER and UPDATE_DOCUMENT into rename, redescribe and move.
// updateFolder and updateDocument switch on them, and any minor that is neither a rename nor a
// redescribe is handled as a move.
constexpr int RENAME_FOLDER_MINOR = -49;
constexpr int REDESCRIBE_FOLDER_MINOR = -46;
constexpr int MOVE_FOLDER_MINOR = -23;
constexpr int RENAME_DOCUMENT_MINOR = -48;
constexpr int REDESCRIBE_DOCUMENT_MINOR = -45;
constexpr int MOVE_DOCUMENT_MINOR = -22;

// What a change came to, as the SQLSTATE of its diagnostics.
constexpr std::string_view NOT_FOUND = brv::data::SQLSTATE_NO_DATA;
// Returned by updateFolder's move when the target parent is the folder itself or lies anywhere
// below it.
constexpr std::string_view MOVED_BELOW_ITSELF = "23514"; // a check violation: a folder cannot hold itself

// Returns a pointer to the first record that `same` accepts, or nullptr. The pointer points into
// the container, so it stays valid only until the container changes; every caller here holds
// m_mutex while it uses the pointer.
template <typename Records, typename Same> auto Find(Records& records, Same same)
{
    const auto found = std::find_if(records.begin(), records.end(), same);
    return found == records.end() ? nullptr : &*found;
}

// The next id is one more than the largest id present, so an empty list gives 1. With ids 1, 2 and
// 5 the next is 6; once 5 is deleted, the next is 3.
template <typename Records, typename IdOf> int NextId(const Records& records, IdOf idOf)
{
    int lastId = 0;
    for (const auto& record : records) {
        lastId = std::max(lastId, idOf(record));
    }
    return lastId + 1;
}

} // namespace

// Registers each change with the server under its opcode and minor. The three folder updates share
// updateFolder and the three document updates share updateDocument; the minor bound here tells
// that function which change to make.
void FakeDirectory::teachChanges(FakeServer& server)
{
    using Change = std::optional<std::string> (FakeDirectory::*)(int minorOpcode, const std::string&);
    const std::tuple<int, int, Change> changes[] = {
        { INSERT_FOLDER, MINOR_OPCODE, &FakeDirectory::insertFolder },
        { INSERT_DOCUMENT, MINOR_OPCODE, &FakeDirectory::insertDocument },
        { UPDATE_FOLDER, RENAME_FOLDER_MINOR, &FakeDirectory::updateFolder },
        { UPDATE_FOLDER, REDESCRIBE_FOLDER_MINOR, &FakeDirectory::updateFolder },
        { UPDATE_FOLDER, MOVE_FOLDER_MINOR, &FakeDirectory::updateFolder },
        { UPDATE_DOCUMENT, RENAME_DOCUMENT_MINOR, &FakeDirectory::updateDocument },
        { UPDATE_DOCUMENT, REDESCRIBE_DOCUMENT_MINOR, &FakeDirectory::updateDocument },
        { UPDATE_DOCUMENT, MOVE_DOCUMENT_MINOR, &FakeDirectory::updateDocument },
        { DELETE_FOLDER, MINOR_OPCODE, &FakeDirectory::deleteFolder },
        { DELETE_DOCUMENT, MINOR_OPCODE, &FakeDirectory::deleteDocument },
    };
    // Each lambda captures the member pointer and the minor by value, so the handler does not
    // depend on this local array after it goes out of scope.
    for (const auto& [opcode, minor, change] : changes) {
        handle(
            server, opcode,
            [this, change, minor](const std::string& payload) { return std::invoke(change, this, minor, payload); },
            minor);
    }
}

// True when another folder under parentId already uses the name. exceptId leaves out the folder
// being renamed or moved. Callers pass 0 for a folder that has no id yet.
bool FakeDirectory::folderNameTaken(int parentId, const std::string& name, int exceptId) const
{
    return std::any_of(m_folders.begin(), m_folders.end(), [&](const brv::data::Folder& folder) {
        return folder.folder_parent_id() == parentId && folder.folder_name() == name && folder.folder_id() != exceptId;
    });
}

// A plain scan of m_folders, so a parent or folder id that no stored folder carries counts as
// absent.
bool FakeDirectory::folderExists(int folderId) const
{
    return std::any_of(m_folders.begin(), m_folders.end(),
        [folderId](const brv::data::Folder& folder) { return folder.folder_id() == folderId; });
}

// The folder check comes first, so a document aimed at a missing folder gets the foreign-key state
// even when its name would also clash. nullopt means the insert or move may go ahead.
std::optional<std::string_view> FakeDirectory::documentRefusal(
    int folderId, const std::string& name, int exceptId) const
{
    if (!folderExists(folderId)) {
        return brv::data::SQLSTATE_FOREIGN_KEY_VIOLATION;
    }
    if (documentNameTaken(folderId, name, exceptId)) {
        return brv::data::SQLSTATE_UNIQUE_VIOLATION;
    }
    return std::nullopt;
}

// Same rule as folderNameTaken, keyed on the document's folder instead of a parent folder.
bool FakeDirectory::documentNameTaken(int folderId, const std::string& name, int exceptId) const
{
    return std::any_of(m_documents.begin(), m_documents.end(), [&](const brv::data::Document& document) {
        return document.document_folder_id() == folderId && document.document_name() == name
            && document.document_id() != exceptId;
    });
}

// An unparsable payload, or one without a folder, yields nullopt instead of a diagnosed reply. The
// name check, the id choice and the push run under one lock, so two concurrent inserts cannot both
// pass the check or receive the same id.
std::optional<std::string> FakeDirectory::insertFolder(int, const std::string& payload)
{
    brv::data::InsertFolderRequest request;
    if (!request.ParseFromString(payload) || !request.has_folder()) {
        return std::nullopt;
    }
    // A copy, because the request's folder is const and the id still has to be set on it.
    brv::data::Folder folder = request.folder();
    brv::data::InsertFolderReply reply;
    const std::lock_guard lock(m_mutex);
    if (folderNameTaken(folder.folder_parent_id(), folder.folder_name(), 0)) {
        return Diagnosed(reply, brv::data::SQLSTATE_UNIQUE_VIOLATION);
    }
    folder.set_folder_id(NextId(m_folders, [](const brv::data::Folder& other) { return other.folder_id(); }));
    m_folders.push_back(folder);
    // The reply carries the new id, so later requests from the client can name the folder.
    reply.set_folder_id(folder.folder_id());
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

std::optional<std::string> FakeDirectory::insertDocument(int, const std::string& payload)
{
    brv::data::InsertDocumentRequest request;
    if (!request.ParseFromString(payload) || !request.has_document()) {
        return std::nullopt;
    }
    brv::data::Document document = request.document();
    brv::data::InsertDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    // Either refusal state from documentRefusal goes straight into the reply; nothing is stored.
    if (const auto refusal = documentRefusal(document.document_folder_id(), document.document_name(), 0)) {
        return Diagnosed(reply, *refusal);
    }
    // Ids come from the live documents only, as NextId sees them.
    document.set_document_id(NextId(m_documents, [](const brv::data::Document& other) { return other.document_id(); }));
    m_documents.push_back(document);
    reply.set_document_id(document.document_id());
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

std::optional<std::string> FakeDirectory::updateFolder(int minorOpcode, const std::string& payload)
{
    brv::data::UpdateFolderRequest request;
    if (!request.ParseFromString(payload) || !request.has_folder()) {
        return std::nullopt;
    }
    // A reference into the request, which lives until the function returns.
    const brv::data::Folder& changed = request.folder();
    brv::data::UpdateFolderReply reply;
    const std::lock_guard lock(m_mutex);
    // Edits through this pointer change the stored folder in place, so the next listing sees them.
    brv::data::Folder* folder = Find(
        m_folders, [&changed](const brv::data::Folder& other) { return other.folder_id() == changed.folder_id(); });
    // An unknown id gives NOT_FOUND before the minor is looked at, for all three folder changes.
    if (folder == nullptr) {
        return Diagnosed(reply, NOT_FOUND);
    }
    switch (minorOpcode) {
    case RENAME_FOLDER_MINOR:
        // The name is checked under the folder's current parent with the folder itself left out,
        // so renaming a folder to its own name succeeds.
        if (folderNameTaken(folder->folder_parent_id(), changed.folder_name(), folder->folder_id())) {
            return Diagnosed(reply, brv::data::SQLSTATE_UNIQUE_VIOLATION);
        }
        folder->set_folder_name(changed.folder_name());
        break;
    case REDESCRIBE_FOLDER_MINOR:
        // No uniqueness rule applies to a description, so this change can only fail on an unknown
        // id.
        folder->set_folder_description(changed.folder_description());
        break;
    default: { // a move
        // Walk up from the target: the folder may not end up inside itself.
        for (int above = changed.folder_parent_id(); above != 0;) {
            if (above == folder->folder_id()) {
                return Diagnosed(reply, MOVED_BELOW_ITSELF);
            }
            const brv::data::Folder* parent
                = Find(m_folders, [above](const brv::data::Folder& other) { return other.folder_id() == above; });
            above = parent ? parent->folder_parent_id() : 0;
        }
        // The name is checked in the target parent with the folder itself left out, so a move into
        // the folder's current parent succeeds.
        if (folderNameTaken(changed.folder_parent_id(), folder->folder_name(), folder->folder_id())) {
            return Diagnosed(reply, brv::data::SQLSTATE_UNIQUE_VIOLATION);
        }
        folder->set_folder_parent_id(changed.folder_parent_id());
        break;
    }
    }
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

std::optional<std::string> FakeDirectory::updateDocument(int minorOpcode, const std::string& payload)
{
    brv::data::UpdateDocumentRequest request;
    if (!request.ParseFromString(payload) || !request.has_document()) {
        return std::nullopt;
    }
    const brv::data::Document& changed = request.document();
    brv::data::UpdateDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    // Same lookup as updateFolder; the pointer edits the stored document in place.
    brv::data::Document* document = Find(m_documents,
        [&changed](const brv::data::Document& other) { return other.document_id() == changed.document_id(); });
    if (document == nullptr) {
        return Diagnosed(reply, NOT_FOUND);
    }
    switch (minorOpcode) {
    case RENAME_DOCUMENT_MINOR:
        // The document's own id is left out, so renaming a document to its current name succeeds.
        if (documentNameTaken(document->document_folder_id(), changed.document_name(), document->document_id())) {
            return Diagnosed(reply, brv::data::SQLSTATE_UNIQUE_VIOLATION);
        }
        document->set_document_name(changed.document_name());
        break;
    case REDESCRIBE_DOCUMENT_MINOR:
        document->set_document_description(changed.document_description());
        break;
    default: // a move
        // A move reuses the insert rules: the target folder must exist, and the document's current
        // name must be free there apart from the document itself.
        if (const auto refusal
            = documentRefusal(changed.document_folder_id(), document->document_name(), document->document_id())) {
            return Diagnosed(reply, *refusal);
        }
        document->set_document_folder_id(changed.document_folder_id());
        break;
    }
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

// Only an empty folder is deleted. The emptiness checks run before the existence check, so an id
// that still has children gets the foreign-key state even if no folder with that id is stored.
std::optional<std::string> FakeDirectory::deleteFolder(int, const std::string& payload)
{
    brv::data::DeleteFolderRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const int folderId = request.folder_id();
    brv::data::DeleteFolderReply reply;
    const std::lock_guard lock(m_mutex);
    const bool holdsFolders = std::any_of(m_folders.begin(), m_folders.end(),
        [folderId](const brv::data::Folder& folder) { return folder.folder_parent_id() == folderId; });
    const bool holdsDocuments = std::any_of(m_documents.begin(), m_documents.end(),
        [folderId](const brv::data::Document& document) { return document.document_folder_id() == folderId; });
    if (holdsFolders || holdsDocuments) {
        return Diagnosed(reply, brv::data::SQLSTATE_FOREIGN_KEY_VIOLATION);
    }
    // erase_if returns how many folders it removed, so 0 means no folder had the id.
    if (std::erase_if(m_folders, [folderId](const brv::data::Folder& folder) { return folder.folder_id() == folderId; })
        == 0) {
        return Diagnosed(reply, NOT_FOUND);
    }
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

std::optional<std::string> FakeDirectory::deleteDocument(int, const std::string& payload)
{
    brv::data::DeleteDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    const int documentId = request.document_id();
    brv::data::DeleteDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    // erase_if removes every document with the id and returns the count; 0 means none was stored.
    if (std::erase_if(m_documents,
            [documentId](const brv::data::Document& document) { return document.document_id() == documentId; })
        == 0) {
        return Diagnosed(reply, NOT_FOUND);
    }
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

} // namespace testsupport
