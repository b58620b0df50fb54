/*
 * Holds a list of document revisions and answers the revisions select from it. Revisions go in
 * through addRevision under the mutex. The handler that teach registers parses each request, then
 * walks the list under the same lock and copies every revision of the requested document whose
 * system period overlaps the requested one, in insertion order. Meets tests overlap on the
 * timestamp texts, so timestamps must share one layout for their order as text to match their
 * order in time.
 */
#include "tests/support/fakedocumentrevisions.h"

#include "tests/support/fakeserver.h"

#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

namespace testsupport {

namespace {

// Record timestamps in their record form compare as texts; an absent end is open.
bool Meets(const brv::data::SysPeriod& revision, const brv::data::SysPeriod& wanted)
{
    // The overlap is half-open: a revision that starts exactly at the wanted end is left out.
    // Example: a wanted period from 2026-11-20 14:30:00 to 2026-12-01 08:00:00 takes the first two
    // Welcome revisions but not the third. The first one's end, "…14:30:00.250000", sorts after
    // "…14:30:00" as text.
    const bool startsBeforeWantedEnd = !wanted.has_to() || revision.from() < wanted.to();
    // A revision without an end, or a wanted period without a start, always passes this side of
    // the test.
    const bool endsAfterWantedStart = !revision.has_to() || !wanted.has_from() || revision.to() > wanted.from();
    return startsBeforeWantedEnd && endsAfterWantedStart;
}

} // namespace

void FakeDocumentRevisions::addDemo()
{
    // Each revision ends where the next begins, so the middle revision's fractional start is also
    // the first revision's end.
    addRevision(1000, "Welcome", "2026-11-02 09:15:00", "2026-11-20 14:30:00.250000");
    addRevision(1000, "Welcome", "2026-11-20 14:30:00.250000", "2026-12-01 08:00:00");
    addRevision(1000, "Welcome", "2026-12-01 08:00:00", "9999-12-31 00:00:00");
    addRevision(1100, "Project Plan", "2026-10-05 10:00:00", "2026-11-15 16:45:00");
    addRevision(1100, "Project Plan", "2026-11-15 16:45:00", "9999-12-31 00:00:00");
}

void FakeDocumentRevisions::addRevision(const brv::data::Document& revision)
{
    const std::lock_guard lock(m_mutex);
    m_revisions.push_back(revision);
}

void FakeDocumentRevisions::addRevision(
    int documentId, const std::string& name, const std::string& sysStart, const std::string& sysEnd)
{
    brv::data::Document revision;
    revision.set_document_id(documentId);
    revision.set_document_name(name);
    // The body quotes the name and start time, so each revision's body differs from the others of
    // its document.
    revision.set_document_body("<p>" + name + " as of " + sysStart + "</p>");
    revision.mutable_sys_period()->set_from(sysStart);
    revision.mutable_sys_period()->set_to(sysEnd);
    addRevision(revision);
}

void FakeDocumentRevisions::teach(FakeServer& server)
{
    server.handle(SELECT_DOCUMENT, REVISIONS_MINOR_OPCODE, [this](const FakeRequest& request) {
        const std::optional<std::string> reply = selectRevisions(request.payload);
        // A request that does not parse gets (3, 0) with an empty payload. A parsed request that
        // matches nothing still gets (0, 0) with an empty list.
        return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
    });
}

std::optional<std::string> FakeDocumentRevisions::selectRevisions(const std::string& payload) const
{
    brv::data::SelectDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    for (const brv::data::Document& revision : m_revisions) {
        // A request without a sys_period lists every revision of the document.
        if (revision.document_id() == request.document_id()
            && (!request.has_sys_period() || Meets(revision.sys_period(), request.sys_period()))) {
            *reply.add_document() = revision;
        }
    }
    return reply.SerializeAsString();
}

} // namespace testsupport
