// The deleted documents of a FakeDirectory and their restore: the revisions a server keeps of documents that were
// deleted, listed by the time of their deletion or by document id, and the insert that brings one back.

#include "tests/support/fakedirectory.h"

#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

#include <algorithm>
#include <map>

namespace testsupport {

namespace {

constexpr int INSERT_DOCUMENT = 22;
constexpr int RESTORE_DOCUMENT_MINOR = -51;
constexpr int REPORTS_FOLDER = 120;
// A folder of alice's that was deleted with the document in it; the directory no longer lists it.
constexpr int DELETED_MEETINGS_FOLDER = 150;
constexpr int OLD_BUDGET = 1500;
constexpr int MINUTES = 1600;

using boost::posix_time::hours;
using boost::posix_time::ptime;

std::string RecordText(const ptime& time)
{
    return DbTimestamp(time).toRfcString();
}

// Whether a period's texts overlap [from, to]; record texts of one form sort as the times they stand for.
bool Overlaps(const brv::data::SysPeriod& period, const std::string& from, const std::string& to)
{
    return period.from() <= to && period.to() >= from;
}

} // namespace

void FakeDirectory::addDeletedRevision(const brv::data::Document& revision)
{
    const std::lock_guard lock(m_mutex);
    m_deletedRevisions.push_back(revision);
}

void FakeDirectory::addDeletedDemo(int ownerId)
{
    const ptime now = Clock::universalTime();
    const struct
    {
        int documentId;
        int folderId;
        const char* name;
        const char* body;
        ptime from;
        ptime to;
    } revisions[] = {
        { OLD_BUDGET, REPORTS_FOLDER, "Old Budget", "<p>Budget: first draft.</p>", now - hours(24 * 30),
            now - hours(24 * 10) },
        { OLD_BUDGET, REPORTS_FOLDER, "Old Budget", "<p>Budget: figures checked.</p>", now - hours(24 * 10),
            now - hours(24 * 2) },
        // Deleted an hour ago.
        { OLD_BUDGET, REPORTS_FOLDER, "Old Budget", "<p>Budget: approved, then replaced.</p>", now - hours(24 * 2),
            now - hours(1) },
        { MINUTES, DELETED_MEETINGS_FOLDER, "Minutes", "<p>Minutes of the planning meeting.</p>", now - hours(24 * 7),
            now - hours(20) },
        // Deleted three hours ago, with its folder.
        { MINUTES, DELETED_MEETINGS_FOLDER, "Minutes", "<p>Minutes of the planning meeting, corrected.</p>",
            now - hours(20), now - hours(3) },
    };
    for (const auto& row : revisions) {
        brv::data::Document revision;
        revision.set_document_id(row.documentId);
        revision.set_document_user_id(ownerId);
        revision.set_document_folder_id(row.folderId);
        revision.set_document_name(row.name);
        revision.set_document_description(std::string());
        revision.set_document_properties(0);
        revision.set_document_creation_date(RecordText(now - hours(24 * 30)));
        revision.set_document_modification_date(RecordText(row.from));
        revision.set_document_body(row.body);
        revision.set_document_body_format(0);
        revision.mutable_sys_period()->set_from(RecordText(row.from));
        revision.mutable_sys_period()->set_to(RecordText(row.to));
        addDeletedRevision(revision);
    }
}

std::optional<std::string> FakeDirectory::selectDeletedDocuments(const brv::data::SelectDocumentRequest& request) const
{
    const std::string& from = request.sys_period().from();
    const std::string& to = request.sys_period().to();
    brv::data::SelectDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    if (request.has_document_id()) {
        // The revisions of one deleted document that were current within the period.
        for (const brv::data::Document& revision : m_deletedRevisions) {
            if (revision.document_id() == request.document_id() && Overlaps(revision.sys_period(), from, to)) {
                *reply.add_document() = revision;
            }
        }
        return reply.SerializeAsString();
    }
    // Every revision of each document that was deleted, that is whose last revision ended, within the period.
    std::map<int, std::string> deletedAt;
    for (const brv::data::Document& revision : m_deletedRevisions) {
        std::string& end = deletedAt[revision.document_id()];
        end = std::max(end, revision.sys_period().to());
    }
    for (const brv::data::Document& revision : m_deletedRevisions) {
        const std::string& end = deletedAt[revision.document_id()];
        if (end >= from && end <= to) {
            *reply.add_document() = revision;
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDirectory::restoreDocument(const std::string& payload)
{
    brv::data::InsertDocumentRequest request;
    if (!request.ParseFromString(payload) || !request.has_document()) {
        return std::nullopt;
    }
    brv::data::Document document = request.document();
    brv::data::InsertDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    // Refused as any insert is: the folder may have been deleted, or given a document of the name, since the
    // wizard looked.
    if (const auto refusal = documentRefusal(document.document_folder_id(), document.document_name(), 0)) {
        return Diagnosed(reply, *refusal);
    }
    int documentId = 0;
    for (const auto* documents : { &m_documents, &m_deletedRevisions }) {
        for (const brv::data::Document& known : *documents) {
            documentId = std::max(documentId, known.document_id());
        }
    }
    ++documentId;
    // The restored revision becomes the current revision of a new document.
    document.set_document_id(documentId);
    document.mutable_sys_period()->set_from(RecordText(Clock::universalTime()));
    document.mutable_sys_period()->set_to(DbTimestamp::m_MaxTimestamp);
    m_documents.push_back(document);
    // As for any insert: the new id, and a return code that says the document was made, which every browser on
    // the folder reads before it lists the restored document.
    reply.set_document_id(documentId);
    return Diagnosed(reply, brv::data::SQLSTATE_SUCCESS);
}

void FakeDirectory::teachRestore(FakeServer& server)
{
    handle(
        server, INSERT_DOCUMENT, [this](const std::string& payload) { return restoreDocument(payload); },
        RESTORE_DOCUMENT_MINOR);
}

} // namespace testsupport
