#pragma once

#include "schema/document3.pb.h"
#include "schema/documentkey3.pb.h"
#include "schema/documentwebpage3.pb.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class FakeServer;

// What the document editor reads and writes of a document, for a FakeServer: its owner, body and descriptor,
// its revisions and its web links. It answers opening a document (select document 41 and, through the session
// user's key, select document key 40, both under minor -35), saving its body (update document 57 under minors 0
// and -1, each save a new revision), listing the revisions and reading one (41 under minors -52 and -4), and
// listing, adding, describing and removing web links (42, 23, 58 and 8 under minor 1).
//
// The documents' names and folders, and the keys, belong to other fakes: the store asks them through the two
// finders, so that a rename or a new key there shows here too.
//
//     testsupport::FakeDocumentContents contents(
//         [&directory](int id) { return directory.document(id); },
//         [&keys](int user, int document) { return keys.documentKey(user, document); });
//     contents.addDocument(1000, 1, "<p>Hello</p>");
//     contents.teach(server);
//
// Handlers run on the server's thread; the store may be changed while the server runs.
class FakeDocumentContents
{
public:
    using DocumentFinder = std::function<std::optional<brv::data::Document>(int documentId)>;
    using KeyFinder = std::function<std::optional<brv::data::DocumentKey>(int userId, int documentId)>;

    static constexpr int DELETE_DOCUMENT_WEBPAGE = 8;
    static constexpr int INSERT_DOCUMENT_WEBPAGE = 23;
    static constexpr int SELECT_DOCUMENT_KEY = 40;
    static constexpr int SELECT_DOCUMENT = 41;
    static constexpr int SELECT_DOCUMENT_WEBPAGE = 42;
    static constexpr int UPDATE_DOCUMENT = 57;
    static constexpr int UPDATE_DOCUMENT_WEBPAGE = 58;
    static constexpr int OPEN_MINOR = -35;
    static constexpr int SAVE_MINOR = 0;
    static constexpr int SAVE_AND_CLOSE_MINOR = -1;
    static constexpr int REVISIONS_MINOR = -52;
    static constexpr int REVISION_MINOR = -4;
    static constexpr int MINOR_OPCODE = 1;
    static constexpr int BAD_REQUEST_ERCODE = 3;

    FakeDocumentContents(DocumentFinder documents, KeyFinder keys);
    FakeDocumentContents(const FakeDocumentContents&) = delete;
    FakeDocumentContents& operator=(const FakeDocumentContents&) = delete;

    // The demo server's contents: every document of FakeDirectory::addDemo owned by alice or bob with a body and
    // one revision, a few more revisions of Welcome, and https and http links on Welcome and Project Plan.
    void addDemo();

    // A document of the directory, owned by `ownerId`, with full rights and its first revision made at
    // `createdAt` ("YYYY-MM-DD HH:MM:SS").
    void addDocument(
        int documentId, int ownerId, const std::string& body, const std::string& createdAt = "2024-01-02 09:00:00");
    // Saves a body as the document's new revision, made at `madeAt`.
    void addRevision(int documentId, const std::string& body, const std::string& madeAt);
    void addWebpage(int documentId, const std::string& url, const std::string& description);

    // Registers the ten handlers; the store must outlive the server's use of them.
    void teach(FakeServer& server);

    // The document as a select returns it now: the directory's record with its owner, latest body and dates, or
    // nothing when the directory has no such document.
    std::optional<brv::data::Document> document(int documentId) const { return current(documentId); }

private:
    struct Revision
    {
        std::string name;
        std::string body;
        std::string from;
        std::string to;
    };
    struct Contents
    {
        int ownerId = 0;
        std::string createdAt;
        std::vector<Revision> revisions; // oldest first; the last one is current
        std::vector<brv::data::DocumentWebpage> webpages;
    };

    // The document as the editor opens it: the directory's record with owner, body, dates and full rights.
    std::optional<brv::data::Document> current(int documentId) const;
    void addRevisionLocked(
        Contents& contents, const std::string& name, const std::string& body, const std::string& madeAt);

    // Each answers a request's payload with the reply's payload, or nothing when the request does not parse.
    std::optional<std::string> openDocument(const std::string& request) const;
    std::optional<std::string> openDocumentKey(const std::string& request) const;
    std::optional<std::string> saveDocument(const std::string& request);
    std::optional<std::string> selectRevisions(const std::string& request) const;
    std::optional<std::string> selectRevision(const std::string& request) const;
    std::optional<std::string> selectWebpages(const std::string& request) const;
    std::optional<std::string> insertWebpage(const std::string& request);
    std::optional<std::string> updateWebpage(const std::string& request);
    std::optional<std::string> deleteWebpage(const std::string& request);

    DocumentFinder m_documents;
    KeyFinder m_keys;
    mutable std::mutex m_mutex;
    std::map<int, Contents> m_contents;
};

} // namespace testsupport
