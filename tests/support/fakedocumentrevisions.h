#pragma once

#include "schema/document3.pb.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class FakeServer;

// The stored revisions of documents, for a FakeServer to answer the document select that lists a document's
// revisions: select document (41) under minor opcode -52, by `document_id`, with each revision's `sys_period`.
// The answer lists the document's revisions in the order they were added, and only those whose system period
// meets the request's `sys_period` when it names one. A request that does not parse is answered with error code
// (3, 0). A fixed list for tests of the readers of that list (the key wizards' revision page); the demo server
// answers the same select from the document editor's store of contents, whose revisions grow with every save.
//
//     testsupport::FakeDocumentRevisions revisions;
//     revisions.addRevision(500, "Budget", "2026-05-01 08:00:00", "2026-05-02 09:30:00");
//     revisions.teach(server);
//
// Handlers run on the server's thread; revisions may be added while the server runs.
class FakeDocumentRevisions
{
public:
    static constexpr int SELECT_DOCUMENT = 41;
    static constexpr int REVISIONS_MINOR_OPCODE = -52;
    static constexpr int BAD_REQUEST_ERCODE = 3;

    FakeDocumentRevisions() = default;
    FakeDocumentRevisions(const FakeDocumentRevisions&) = delete;
    FakeDocumentRevisions& operator=(const FakeDocumentRevisions&) = delete;

    // Revisions of two documents of the demo directory: three of "Welcome" (1000), the middle one with a fraction
    // of a second, and two of "Project Plan" (1100).
    void addDemo();

    // A revision as the server keeps it; `revision.document_id()` names its document.
    void addRevision(const brv::data::Document& revision);
    // A revision with its id, name, system period and a body of its own.
    void addRevision(int documentId, const std::string& name, const std::string& sysStart, const std::string& sysEnd);

    // Registers the handler on `server`; the revisions must outlive the server's use of it.
    void teach(FakeServer& server);

private:
    std::optional<std::string> selectRevisions(const std::string& request) const;

    mutable std::mutex m_mutex;
    std::vector<brv::data::Document> m_revisions;
};

} // namespace testsupport
