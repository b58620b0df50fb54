#pragma once

#include "schema/documentkey3.pb.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class FakeDirectory;
class FakeServer;

// The document keys that users hold, for a FakeServer to answer the direct document-key selects (40, 1) and the
// document browser's listing of a user's keys in a folder (40, -5): who holds a key to the document
// `document_key_document_id` when the request names one (as the key wizards ask; with `document_key_user_id` as well,
// only that user's keys to it, as the message reader asks), otherwise the keys of
// `document_key_user_id` to documents in `document_folder_id` that pass the request's name filters. Keys come in
// the order they were added. A request that does not parse is answered with error code (3, 0).
//
//     testsupport::FakeDocumentKeys keys;
//     keys.addDocumentKey(2, 1200, 120, "Quarterly Report Q1", 0x1);
//     keys.teach(server);
//
// Handlers run on the server's thread; keys may be added while the server runs.
class FakeDocumentKeys
{
public:
    static constexpr int SELECT_DOCUMENT_KEY = 40;
    static constexpr int MINOR_OPCODE = 1;
    static constexpr int LIST_DOCUMENT_KEYS_MINOR_OPCODE = -5;
    static constexpr int BAD_REQUEST_ERCODE = 3;

    FakeDocumentKeys() = default;
    FakeDocumentKeys(const FakeDocumentKeys&) = delete;
    FakeDocumentKeys& operator=(const FakeDocumentKeys&) = delete;

    // The demo server's keys: bob holds keys to the two quarterly reports in alice's Reports folder, the first
    // one emphasised as new; bob and carol hold keys to her "Welcome"; alice holds keys to Notes and Payroll in bob's
    // home folder, the one to Payroll switched off, and to Letter Draft in his Drafts (see FakeDirectory::addDemo).
    void addDemo();

    // A key of `userId` to a document, usable at any time with view rights, dated 2024-01-02 09:30:00 (created)
    // and 2024-03-04 16:45:00 (modified).
    void addDocumentKey(int userId, int documentId, int folderId, const std::string& name, unsigned properties);
    // A key as it stands.
    void addDocumentKey(const brv::data::DocumentKey& key);

    // The key of `userId` to `documentId`, when the user holds one.
    std::optional<brv::data::DocumentKey> documentKey(int userId, int documentId) const;

    // Names the holders of the demo keys with their whole user records and their owners (alice owns the keys to
    // her documents, bob those to his), and lets the holders of "Welcome" print and copy it as well.
    void addDemoKeyring(const FakeDirectory& directory);

    // Registers the handlers of (40, 1) and (40, -5); the keys must outlive the server's use of it.
    void teach(FakeServer& server);
    // Registers (56, -33), which takes a key's emphasis away once it has been opened (fakedocumentkeys_emphasis.cpp).
    void teachEmphasis(FakeServer& server);
    // Registers the keyring exchanges (fakedocumentkeys_keyring.cpp, see fakekeyring.h): a document's keys
    // (40, -34), the keys a user holds (40, -27), and creating (21, 1), changing (56, 1) and deleting (6, 1) a key.
    void teachKeyring(FakeServer& server);

private:
    std::optional<std::string> selectDocumentKey(const std::string& request) const;

    mutable std::mutex m_mutex;
    std::vector<brv::data::DocumentKey> m_keys;
};

} // namespace testsupport
