/*
 * Binds FakeKeyring's generic exchanges to document keys and prepares the demo keys for them.
 * DocumentKeyringTraits maps each opcode and record type that FakeKeyring asks for onto the
 * document-key messages, and names a key by its document id and user id. addDemoKeyring rewrites
 * the stored keys in place under the store's lock, filling in holder and owner records from a
 * FakeDirectory. teachKeyring then hands the same mutex and vector to FakeKeyring, so the keyring
 * handlers work on the store that addDocumentKey fills.
 */
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakekeyring.h"

#include "schema/deletedocumentkeyrequest3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/updatedocumentkeyreply3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"

namespace testsupport {

namespace {

struct DocumentKeyringTraits
{
    using Key = brv::data::DocumentKey;
    using SelectRequest = brv::data::SelectDocumentKeyRequest;
    using SelectReply = brv::data::SelectDocumentKeyReply;
    using InsertRequest = brv::data::InsertDocumentKeyRequest;
    using UpdateRequest = brv::data::UpdateDocumentKeyRequest;
    using UpdateReply = brv::data::UpdateDocumentKeyReply;
    using DeleteRequest = brv::data::DeleteDocumentKeyRequest;

    static constexpr int SELECT = 40;
    static constexpr int KEYRING_MINOR = -34;
    static constexpr int USER_KEYS_MINOR = -27;
    static constexpr int INSERT = 21;
    static constexpr int UPDATE = 56;
    static constexpr int DELETE = 6;

    static int objectId(const Key& key) { return key.document_key_document().document_id(); }
    static int userId(const Key& key) { return key.document_key_user().user_id(); }
    // Writes the request's document id, which is the field's default when unset, and reports
    // whether it was set. FakeKeyring compares ids only when this returns true, so a keyring
    // select without a document id selects no keys.
    static bool keyringOf(const SelectRequest& request, int& objectId)
    {
        objectId = request.document_key_document_id();
        return request.has_document_key_document_id();
    }
    static bool keysOf(const SelectRequest& request, int& userId)
    {
        userId = request.document_key_user_id();
        return request.has_document_key_user_id();
    }
    static Key* addKey(SelectReply& reply) { return reply.add_document_key(); }
    static const Key& key(const InsertRequest& request) { return request.document_key(); }
    static const Key& key(const UpdateRequest& request) { return request.document_key(); }
    static int objectId(const DeleteRequest& request) { return request.document_key_document_id(); }
    static int userId(const DeleteRequest& request) { return request.document_key_user_id(); }
};

constexpr int WELCOME = 1000;
// Print (bit 11) and copy to the clipboard (bit 8) beside view, so that the keyring has boxes to change.
constexpr unsigned PRINT_AND_COPY = (1U << 11) | (1U << 8);
constexpr int BOB_FOLDER = 200;
constexpr int DRAFTS_FOLDER = 210;

} // namespace

void FakeDocumentKeys::addDemoKeyring(const FakeDirectory& directory)
{
    const brv::data::User alice = directory.user("alice");
    const brv::data::User bob = directory.user("bob");
    const std::lock_guard lock(m_mutex);
    for (brv::data::DocumentKey& key : m_keys) {
        const brv::data::User holder = directory.user(key.document_key_user().user_id());
        // Only a record that carries a user id replaces the key's user. Otherwise the key keeps
        // the user it was added with.
        if (holder.has_user_id()) {
            *key.mutable_document_key_user() = holder;
        }
        const int folder = key.document_key_document().document_folder_id();
        // Keys to documents in folder 200 or 210 go to bob as owner, and every other key goes to
        // alice.
        const bool bobs = folder == BOB_FOLDER || folder == DRAFTS_FOLDER;
        *key.mutable_document_key_owner() = bobs ? bob : alice;
        if (key.document_key_document().document_id() == WELCOME) {
            brv::data::SecurityDescriptor* descriptor = key.mutable_document_key_security_descriptor();
            // The bits are ORed in, so view and any other permission the key already has stay set.
            // Running this twice leaves the same permissions.
            descriptor->set_permissions(descriptor->permissions() | PRINT_AND_COPY);
        }
    }
}

void FakeDocumentKeys::teachKeyring(FakeServer& server)
{
    // The store is passed by reference and the handlers take m_mutex themselves, so this object
    // must stay alive while the server can still run them.
    FakeKeyring<DocumentKeyringTraits>::teach(server, m_mutex, m_keys);
}

} // namespace testsupport
