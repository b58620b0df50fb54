/*
 * Holds a list of document keys and answers the select-document-key requests with them on a
 * FakeServer. Single keys are read through documentKey(), which the contents fake's KeyFinder can
 * call. selectDocumentKey() answers both look-ups by document and listings of a user's keys in a
 * folder, the latter filtered by name through MatchesNameFilters. The list is guarded by m_mutex,
 * so keys may be added while the server runs.
 */
#include "tests/support/fakedocumentkeys.h"

#include "tests/support/demoids.h"
#include "tests/support/fakedocumentfilter.h"
#include "tests/support/fakeserver.h"

#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

namespace testsupport {

namespace {

constexpr int ALICE = demo::ALICE;
constexpr int BOB = demo::BOB;
constexpr int CAROL = demo::CAROL;
constexpr int ALICE_FOLDER = 100;
constexpr int WELCOME = 1000;
constexpr int REPORTS_FOLDER = 120;
constexpr int BOBS_HOME_FOLDER = 200;
constexpr int BOBS_DRAFTS_FOLDER = 210;
constexpr unsigned EMPHASIZE_NAME = 0x1;
// A key that is switched on in every month and on every weekday, never expires and grants view.
constexpr unsigned ALWAYS_ACTIVE = 0xFFFFF;
constexpr unsigned VIEW_PERMISSION = 0x1;
// The same with the key's master switch off.
constexpr unsigned SWITCHED_OFF = ALWAYS_ACTIVE & ~1U;

// Every key gets the same dates, revision text and expiry, and view permission only. The embedded
// document carries the id, folder and name that the folder listing and the name filters read.
brv::data::DocumentKey MakeKey(int userId, int documentId, int folderId, const std::string& name, unsigned properties)
{
    brv::data::DocumentKey key;
    brv::data::Document* document = key.mutable_document_key_document();
    document->set_document_id(documentId);
    document->set_document_folder_id(folderId);
    document->set_document_name(name);
    document->set_document_creation_date("2024-01-02 09:30:00");
    document->set_document_modification_date("2024-03-04 16:45:00");
    key.mutable_document_key_user()->set_user_id(userId);
    key.set_document_key_properties(properties);
    key.set_document_key_document_revision("9999-12-31 00:00:00");
    brv::data::SecurityDescriptor* descriptor = key.mutable_document_key_security_descriptor();
    descriptor->set_active(ALWAYS_ACTIVE);
    descriptor->set_active_from("00:00:00");
    descriptor->set_active_to("00:00:00");
    descriptor->set_expiration_date("9999-12-31 00:00:00");
    descriptor->set_permissions(VIEW_PERMISSION);
    return key;
}

} // namespace

void FakeDocumentKeys::addDemo()
{
    // Bob holds keys to alice's two reports (the first with its name emphasized), bob and carol
    // hold keys to Welcome, and alice holds keys to bob's three documents.
    addDocumentKey(BOB, 1200, REPORTS_FOLDER, "Quarterly Report Q1", EMPHASIZE_NAME);
    addDocumentKey(BOB, 1201, REPORTS_FOLDER, "Quarterly Report Q2", 0);
    for (int holder : { BOB, CAROL }) {
        addDocumentKey(holder, WELCOME, ALICE_FOLDER, "Welcome", 0);
    }
    addDocumentKey(ALICE, 2000, BOBS_HOME_FOLDER, "Notes", 0);
    // The payroll key is built first so that its descriptor can differ from the rest before it is
    // stored.
    brv::data::DocumentKey payroll = MakeKey(ALICE, 2001, BOBS_HOME_FOLDER, "Payroll", 0);
    payroll.mutable_document_key_security_descriptor()->set_active(SWITCHED_OFF);
    addDocumentKey(payroll);
    addDocumentKey(ALICE, 2100, BOBS_DRAFTS_FOLDER, "Letter Draft", 0);
}

void FakeDocumentKeys::addDocumentKey(
    int userId, int documentId, int folderId, const std::string& name, unsigned properties)
{
    addDocumentKey(MakeKey(userId, documentId, folderId, name, properties));
}

// Keys are appended without checks; a second key for the same user and document is kept, but
// documentKey() returns the earlier one.
void FakeDocumentKeys::addDocumentKey(const brv::data::DocumentKey& key)
{
    const std::lock_guard lock(m_mutex);
    m_keys.push_back(key);
}

// Returns the first key, in the order added, whose holder and document both match.
std::optional<brv::data::DocumentKey> FakeDocumentKeys::documentKey(int userId, int documentId) const
{
    const std::lock_guard lock(m_mutex);
    for (const brv::data::DocumentKey& key : m_keys) {
        if (key.document_key_user().user_id() == userId && key.document_key_document().document_id() == documentId) {
            return key;
        }
    }
    return std::nullopt;
}

void FakeDocumentKeys::teach(FakeServer& server)
{
    // The single-key minor and the listing minor both go to selectDocumentKey, which tells the two
    // apart by the request's fields.
    for (const int minorOpcode : { MINOR_OPCODE, LIST_DOCUMENT_KEYS_MINOR_OPCODE }) {
        server.handle(SELECT_DOCUMENT_KEY, minorOpcode, [this](const FakeRequest& request) {
            const std::optional<std::string> reply = selectDocumentKey(request.payload);
            return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
        });
    }
}

// A payload that fails to parse gets nothing, which teach() turns into BAD_REQUEST_ERCODE.
std::optional<std::string> FakeDocumentKeys::selectDocumentKey(const std::string& payload) const
{
    brv::data::SelectDocumentKeyRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentKeyReply reply;
    const std::lock_guard lock(m_mutex);
    // With a document id, the keys for that document are chosen, from any holder unless a user id
    // is also given. Without one, the user's keys whose document lies in the requested folder and
    // passes the name filters are chosen. Example: alice, folder 200 and no filters pick Notes and
    // Payroll, switched off or not.
    for (const brv::data::DocumentKey& key : m_keys) {
        const brv::data::Document& document = key.document_key_document();
        // A holder named beside the document narrows the answer to his own keys (the message reader's look-up).
        const bool chosen = request.has_document_key_document_id()
            ? document.document_id() == request.document_key_document_id()
                && (!request.has_document_key_user_id()
                    || key.document_key_user().user_id() == request.document_key_user_id())
            : key.document_key_user().user_id() == request.document_key_user_id()
                && document.document_folder_id() == request.document_folder_id()
                && MatchesNameFilters(request, document);
        if (chosen) {
            *reply.add_document_key() = key;
        }
    }
    return reply.SerializeAsString();
}

} // namespace testsupport
