/*
 * Keeps, per document id, an owner, a creation time, a list of revisions and a list of web links,
 * and answers the document editor's open, save, revision and web-link requests from them through
 * handlers registered on a FakeServer. The base record of each document, with its name, comes from
 * the DocumentFinder, and keys come from the KeyFinder. current() lays the stored owner, latest
 * body and period over that record. Handlers parse the payload, read or change m_contents under
 * m_mutex and serialize a reply; a payload that does not parse becomes a bad-request reply in
 * teach(). Revisions are kept oldest first, and each period is closed at the instant the next one
 * starts.
 */
#include "tests/support/fakedocumentcontents.h"

#include "tests/support/demoids.h"
#include "tests/support/fakeserver.h"

#include "library/database/lib/clock.h"
#include "library/database/lib/dbtimestamp.h"

#include "schema/deletedocumentwebpagereply3.pb.h"
#include "schema/deletedocumentwebpagerequest3.pb.h"
#include "schema/insertdocumentwebpagerequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectdocumentwebpagereply3.pb.h"
#include "schema/selectdocumentwebpagerequest3.pb.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatedocumentwebpagereply3.pb.h"
#include "schema/updatedocumentwebpagerequest3.pb.h"

#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace testsupport {

namespace {

constexpr int ALICE = demo::ALICE;
constexpr int BOB = demo::BOB;
// Values that current() writes into the security descriptor of every opened document, in place of
// what the directory holds.
constexpr unsigned ALWAYS_ACTIVE = 0xFFFFF;
constexpr unsigned ALL_PERMISSIONS = 0xFFF;
constexpr char ALL_DAY[] = "00:00:00";
// Also the open end of the current revision's period; as text it sorts after any real timestamp of
// the same form, which selectRevision's comparison relies on.
constexpr char NEVER[] = "9999-12-31 00:00:00";
// A change the server made, in the replies that carry a return code.
constexpr int CHANGED = 1;

// The key of a web link: SHA-1 of its address text as 40 upper-case hexadecimal characters, written here apart
// from the client's own hash so that a difference shows.
std::string Sha1Hex(const std::string& text)
{
    // SHA_DIGEST_LENGTH bytes, each written as two upper-case hexadecimal digits, give the
    // 40-character key.
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    // Two digits plus the terminating NUL that snprintf writes.
    char pair[3];
    for (const unsigned char byte : digest) {
        std::snprintf(pair, sizeof pair, "%02X", byte);
        hex += pair;
    }
    return hex;
}

// The current UTC time in the database's timestamp text, used as the start of each saved revision.
std::string Now()
{
    return DbTimestamp(Clock::universalTime()).toDbString();
}

// Wraps each text in a paragraph inside an HTML body: {"a", "b"} gives
// <html><body><p>a</p><p>b</p></body></html>. Texts are inserted as they are, so entities such as
// &gt; in them pass through.
std::string Paragraphs(std::initializer_list<const char*> paragraphs)
{
    std::string body = "<html><body>";
    for (const char* paragraph : paragraphs) {
        body += std::string("<p>") + paragraph + "</p>";
    }
    return body + "</body></html>";
}

} // namespace

// Only stores the finders; they are called on every open and save, so whatever they capture must
// outlive this store.
FakeDocumentContents::FakeDocumentContents(DocumentFinder documents, KeyFinder keys)
    : m_documents(std::move(documents))
    , m_keys(std::move(keys))
{ }

void FakeDocumentContents::addDemo()
{
    // Document 1000 gets three revisions, and the last has the same body as the first. Its links
    // are two https addresses and one http address.
    addDocument(1000, ALICE,
        Paragraphs({ "Welcome to the Brolvane demo.",
            "Edit this text and choose File &gt; Save; View &gt; Revision History lists every saved revision.",
            "View &gt; URL Attachments lists the document's web links." }),
        "2024-01-02 09:00:00");
    addRevision(1000, Paragraphs({ "Welcome to the Brolvane demo.", "A second draft." }), "2024-02-10 14:30:00");
    addRevision(1000,
        Paragraphs({ "Welcome to the Brolvane demo.",
            "Edit this text and choose File &gt; Save; View &gt; Revision History lists every saved revision.",
            "View &gt; URL Attachments lists the document's web links." }),
        "2024-03-04 16:45:00");
    addWebpage(1000, "https://www.debian.org/", "The Debian project");
    addWebpage(1000, "https://www.qt.io/", "Qt");
    addWebpage(1000, "http://example.org/not-listed", "An http link, which the editor never lists");

    // Alice's other documents, each with a single revision made at the default creation time.
    const std::pair<int, const char*> alice[] = { { 1001, "Buy milk. Call the bank." },
        { 1100, "Milestones of the project." }, { 1101, "Risks and their owners." },
        { 1200, "Results of the first quarter." }, { 1201, "Results of the second quarter." },
        { 1300, "The plan before the last one." }, { 1400, "Findings of the bridge survey." } };
    for (const auto& [documentId, text] : alice) {
        addDocument(documentId, ALICE, Paragraphs({ text }));
    }
    // Document 1100 gets one https link, one http link, and one link whose description is at the
    // length limit.
    addWebpage(1100, "https://en.wikipedia.org/wiki/Project_plan", "Project plans explained");
    addWebpage(1100, "http://example.org/plain", "Not listed");
    // A description of 256 characters, the longest the add dialog takes.
    addWebpage(1100, "https://en.wikipedia.org/wiki/Milestone_(project_management)",
        "A long description, as long as the add dialog takes: the plan of the project with its milestones, owners and "
        "dates, the risks that each milestone carries, the reviews held so far and those still to come, and where the "
        "latest figures of the budget are kept.");

    // Bob's documents; these are the ids that the document-key fake gives alice keys for.
    const std::pair<int, const char*> bob[]
        = { { 2000, "Notes of the week." }, { 2001, "Salaries by month." }, { 2100, "Dear Sir or Madam," } };
    for (const auto& [documentId, text] : bob) {
        addDocument(documentId, BOB, Paragraphs({ text }));
    }
}

void FakeDocumentContents::addDocument(
    int documentId, int ownerId, const std::string& body, const std::string& createdAt)
{
    // The directory is asked before the lock is taken, so m_mutex is not held while the finder's
    // code runs. An id the directory lacks still gets contents, with an empty revision name.
    const std::optional<brv::data::Document> document = m_documents(documentId);
    const std::lock_guard lock(m_mutex);
    Contents& contents = m_contents[documentId];
    contents.ownerId = ownerId;
    contents.createdAt = createdAt;
    // Clearing makes a second addDocument replace the history rather than extend it; web links
    // added earlier stay.
    contents.revisions.clear();
    addRevisionLocked(contents, document ? document->document_name() : std::string(), body, createdAt);
}

void FakeDocumentContents::addRevision(int documentId, const std::string& body, const std::string& madeAt)
{
    const std::optional<brv::data::Document> document = m_documents(documentId);
    const std::lock_guard lock(m_mutex);
    // operator[] creates contents for an id not added before, with owner 0 and no creation time,
    // so this revision becomes its first.
    addRevisionLocked(m_contents[documentId], document ? document->document_name() : std::string(), body, madeAt);
}

// Caller must hold m_mutex. The current revision is closed at `madeAt`, and the new one stays open
// until NEVER, so the periods touch without gaps: revisions made at T1 and then T2 read [T1, T2)
// and [T2, NEVER). The periods stay ordered only when callers pass rising times.
void FakeDocumentContents::addRevisionLocked(
    Contents& contents, const std::string& name, const std::string& body, const std::string& madeAt)
{
    if (!contents.revisions.empty()) {
        contents.revisions.back().to = madeAt;
    }
    contents.revisions.push_back({ name, body, madeAt, NEVER });
}

void FakeDocumentContents::addWebpage(int documentId, const std::string& url, const std::string& description)
{
    brv::data::DocumentWebpage webpage;
    webpage.set_document_webpage_document_id(documentId);
    webpage.set_document_webpage_url(url);
    // The hash is computed here from the address; the handlers that find, change and remove links
    // compare only this hash.
    webpage.set_document_webpage_url_hash(Sha1Hex(url));
    webpage.set_document_webpage_description(description);
    webpage.set_document_webpage_properties(0);
    const std::lock_guard lock(m_mutex);
    m_contents[documentId].webpages.push_back(webpage);
}

void FakeDocumentContents::teach(FakeServer& server)
{
    using Const = std::optional<std::string> (FakeDocumentContents::*)(const std::string&) const;
    using Changing = std::optional<std::string> (FakeDocumentContents::*)(const std::string&);
    // Wraps a payload handler as a server handler. A reply payload goes back with error codes 0
    // and 0. No reply (the payload did not parse, or a required part was missing) becomes
    // BAD_REQUEST_ERCODE with an empty payload.
    const auto answer
        = [&server](int major, int minor, std::function<std::optional<std::string>(const std::string&)> handler) {
              server.handle(major, minor, [handler](const FakeRequest& request) {
                  const std::optional<std::string> reply = handler(request.payload);
                  return reply ? FakeReply { 0, 0, *reply } : FakeReply { BAD_REQUEST_ERCODE, 0, {} };
              });
          };
    // Const and non-const member functions have different pointer types, hence one table for reads
    // and one for changes. Each lambda captures `this` and the member pointer, so the store must
    // outlive the registered handlers.
    const std::pair<std::pair<int, int>, Const> reads[] = {
        { { SELECT_DOCUMENT, OPEN_MINOR }, &FakeDocumentContents::openDocument },
        { { SELECT_DOCUMENT_KEY, OPEN_MINOR }, &FakeDocumentContents::openDocumentKey },
        { { SELECT_DOCUMENT, REVISIONS_MINOR }, &FakeDocumentContents::selectRevisions },
        { { SELECT_DOCUMENT, REVISION_MINOR }, &FakeDocumentContents::selectRevision },
        { { SELECT_DOCUMENT_WEBPAGE, MINOR_OPCODE }, &FakeDocumentContents::selectWebpages },
    };
    for (const auto& [opcodes, read] : reads) {
        answer(
            opcodes.first, opcodes.second, [this, read](const std::string& payload) { return (this->*read)(payload); });
    }
    // Save and save-and-close share one handler, so both add a revision in the same way.
    const std::pair<std::pair<int, int>, Changing> changes[] = {
        { { UPDATE_DOCUMENT, SAVE_MINOR }, &FakeDocumentContents::saveDocument },
        { { UPDATE_DOCUMENT, SAVE_AND_CLOSE_MINOR }, &FakeDocumentContents::saveDocument },
        { { INSERT_DOCUMENT_WEBPAGE, MINOR_OPCODE }, &FakeDocumentContents::insertWebpage },
        { { UPDATE_DOCUMENT_WEBPAGE, MINOR_OPCODE }, &FakeDocumentContents::updateWebpage },
        { { DELETE_DOCUMENT_WEBPAGE, MINOR_OPCODE }, &FakeDocumentContents::deleteWebpage },
    };
    for (const auto& [opcodes, change] : changes) {
        answer(opcodes.first, opcodes.second,
            [this, change](const std::string& payload) { return (this->*change)(payload); });
    }
}

// Builds the record that both open requests return.
std::optional<brv::data::Document> FakeDocumentContents::current(int documentId) const
{
    std::optional<brv::data::Document> document = m_documents(documentId);
    if (!document) {
        return std::nullopt;
    }
    // The descriptor is overwritten before the lock is taken, for known and unknown documents
    // alike, so the directory's own rights never reach an opened document.
    brv::data::SecurityDescriptor& descriptor = *document->mutable_document_security_descriptor();
    descriptor.set_active(ALWAYS_ACTIVE);
    descriptor.set_active_from(ALL_DAY);
    descriptor.set_active_to(ALL_DAY);
    descriptor.set_expiration_date(NEVER);
    descriptor.set_permissions(ALL_PERMISSIONS);
    descriptor.set_session_duration(0);
    const std::lock_guard lock(m_mutex);
    const auto found = m_contents.find(documentId);
    if (found == m_contents.end() || found->second.revisions.empty()) {
        // A document the store has not seen (one created or pasted while the server runs) opens with the body it
        // was created with, which the directory keeps.
        document->set_document_body(document->document_body());
        return document;
    }
    const Contents& contents = found->second;
    const Revision& latest = contents.revisions.back();
    // Owner and creation time come from the store rather than the directory. The modification date
    // is the latest revision's start. Because addRevisionLocked leaves the last period open,
    // sys_period runs from that start to NEVER.
    document->set_document_user_id(contents.ownerId);
    document->set_document_body(latest.body);
    document->set_document_creation_date(contents.createdAt);
    document->set_document_modification_date(latest.from);
    document->mutable_sys_period()->set_from(latest.from);
    document->mutable_sys_period()->set_to(latest.to);
    return document;
}

// A request without a document id, or for an id the directory lacks, gets a reply with no
// documents rather than an error; only an unparsable payload yields nothing.
std::optional<std::string> FakeDocumentContents::openDocument(const std::string& payload) const
{
    brv::data::SelectDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentReply reply;
    if (request.has_document_id()) {
        if (std::optional<brv::data::Document> document = current(request.document_id())) {
            *reply.add_document() = *document;
        }
    }
    return reply.SerializeAsString();
}

// Answers only when both that user's key to the document and the document itself exist; otherwise
// the reply holds no key.
std::optional<std::string> FakeDocumentContents::openDocumentKey(const std::string& payload) const
{
    brv::data::SelectDocumentKeyRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentKeyReply reply;
    std::optional<brv::data::DocumentKey> key
        = m_keys(request.document_key_user_id(), request.document_key_document_id());
    // The key and the document are looked up separately; current() takes m_mutex on its own.
    std::optional<brv::data::Document> document = current(request.document_key_document_id());
    if (key && document) {
        // The key's own descriptor governs the opening; the document comes as it is now.
        document->clear_document_security_descriptor_enum();
        *key->mutable_document_key_document() = *document;
        *reply.add_document_key() = *key;
    }
    return reply.SerializeAsString();
}

// Each accepted save appends a revision that starts at the current time and sets the return code
// to CHANGED. Example: with [T1, NEVER) stored, a save at T2 leaves [T1, T2) and [T2, NEVER).
std::optional<std::string> FakeDocumentContents::saveDocument(const std::string& payload)
{
    brv::data::UpdateDocumentRequest request;
    if (!request.ParseFromString(payload) || !request.has_document()) {
        return std::nullopt;
    }
    const brv::data::Document& saved = request.document();
    // The directory is asked before the lock is taken, as in addDocument.
    const std::optional<brv::data::Document> document = m_documents(saved.document_id());
    brv::data::UpdateDocumentReply reply;
    if (!document) {
        // A document deleted meanwhile is not changed: the server answers with error codes (0, 0) and return code 0,
        // and the editor keeps the text and says that the document no longer exists.
        return reply.SerializeAsString();
    }
    const std::lock_guard lock(m_mutex);
    Contents& contents = m_contents[saved.document_id()];
    // A document first seen on save, such as one created while the server runs, takes its owner
    // and creation time from the directory before its first revision is added.
    if (contents.revisions.empty()) {
        contents.ownerId = document->document_user_id();
        contents.createdAt = document->document_creation_date();
    }
    // A save without a body keeps the latest body, or an empty one when there is none yet. A
    // missing name falls back to the directory's name in the same way.
    const std::string body = saved.has_document_body()
        ? saved.document_body()
        : (contents.revisions.empty() ? std::string() : contents.revisions.back().body);
    addRevisionLocked(
        contents, saved.has_document_name() ? saved.document_name() : document->document_name(), body, Now());
    reply.set_return_code(CHANGED);
    return reply.SerializeAsString();
}

// Entries carry the document id, name and period but no body; selectRevision fetches a body. An id
// never stored gives an empty list.
std::optional<std::string> FakeDocumentContents::selectRevisions(const std::string& payload) const
{
    brv::data::SelectDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentReply reply;
    const std::lock_guard lock(m_mutex);
    const auto found = m_contents.find(request.document_id());
    if (found == m_contents.end()) {
        return reply.SerializeAsString();
    }
    // Newest first, each with the period in which it was the current one.
    for (auto revision = found->second.revisions.rbegin(); revision != found->second.revisions.rend(); ++revision) {
        brv::data::Document& document = *reply.add_document();
        document.set_document_id(request.document_id());
        document.set_document_name(revision->name);
        document.mutable_sys_period()->set_from(revision->from);
        document.mutable_sys_period()->set_to(revision->to);
    }
    return reply.SerializeAsString();
}

// Returns the revision that was current at the instant in the request's sys_period.from.
std::optional<std::string> FakeDocumentContents::selectRevision(const std::string& payload) const
{
    brv::data::SelectDocumentRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentReply reply;
    const std::string& instant = request.sys_period().from();
    const std::lock_guard lock(m_mutex);
    const auto found = m_contents.find(request.document_id());
    if (found == m_contents.end()) {
        return reply.SerializeAsString();
    }
    // The record texts of one form sort as the instants do.
    for (const Revision& revision : found->second.revisions) {
        // Half-open test: with [T1, T2) and [T2, NEVER) stored, instant T2 picks only the second
        // revision, and an instant before T1 picks none.
        if (revision.from <= instant && instant < revision.to) {
            brv::data::Document& document = *reply.add_document();
            document.set_document_id(request.document_id());
            document.set_document_name(revision.name);
            document.set_document_body(revision.body);
            document.mutable_sys_period()->set_from(revision.from);
            document.mutable_sys_period()->set_to(revision.to);
        }
    }
    return reply.SerializeAsString();
}

// Every stored link goes back, http ones included; an unknown id gives an empty list.
std::optional<std::string> FakeDocumentContents::selectWebpages(const std::string& payload) const
{
    brv::data::SelectDocumentWebpageRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::SelectDocumentWebpageReply reply;
    const std::lock_guard lock(m_mutex);
    const auto found = m_contents.find(request.document_webpage_document_id());
    if (found != m_contents.end()) {
        for (const brv::data::DocumentWebpage& webpage : found->second.webpages) {
            *reply.add_document_webpage() = webpage;
        }
    }
    return reply.SerializeAsString();
}

// A link whose hash is already listed for the document is left as it is, so a second insert
// neither duplicates the link nor changes its description. Either way the reply payload is empty.
// The hash is taken from the request as sent, not recomputed from the address.
std::optional<std::string> FakeDocumentContents::insertWebpage(const std::string& payload)
{
    brv::data::InsertDocumentWebpageRequest request;
    if (!request.ParseFromString(payload) || !request.has_document_webpage()) {
        return std::nullopt;
    }
    const brv::data::DocumentWebpage& webpage = request.document_webpage();
    const std::lock_guard lock(m_mutex);
    // operator[] creates contents for a document the store has not seen, so links can be added to
    // it.
    std::vector<brv::data::DocumentWebpage>& webpages = m_contents[webpage.document_webpage_document_id()].webpages;
    const bool known = std::any_of(webpages.begin(), webpages.end(), [&webpage](const auto& listed) {
        return listed.document_webpage_url_hash() == webpage.document_webpage_url_hash();
    });
    if (!known) {
        webpages.push_back(webpage);
    }
    return std::string();
}

// Only the description of a matching link changes. The return code is CHANGED when at least one
// hash matched and is otherwise left unset.
std::optional<std::string> FakeDocumentContents::updateWebpage(const std::string& payload)
{
    brv::data::UpdateDocumentWebpageRequest request;
    if (!request.ParseFromString(payload) || !request.has_document_webpage()) {
        return std::nullopt;
    }
    const brv::data::DocumentWebpage& changed = request.document_webpage();
    brv::data::UpdateDocumentWebpageReply reply;
    const std::lock_guard lock(m_mutex);
    for (brv::data::DocumentWebpage& webpage : m_contents[changed.document_webpage_document_id()].webpages) {
        if (webpage.document_webpage_url_hash() == changed.document_webpage_url_hash()) {
            webpage.set_document_webpage_description(changed.document_webpage_description());
            reply.set_return_code(CHANGED);
        }
    }
    return reply.SerializeAsString();
}

std::optional<std::string> FakeDocumentContents::deleteWebpage(const std::string& payload)
{
    brv::data::DeleteDocumentWebpageRequest request;
    if (!request.ParseFromString(payload)) {
        return std::nullopt;
    }
    brv::data::DeleteDocumentWebpageReply reply;
    const std::lock_guard lock(m_mutex);
    std::vector<brv::data::DocumentWebpage>& webpages = m_contents[request.document_webpage_document_id()].webpages;
    // remove_if moves the kept links forward in their order and leaves the matching ones in a tail
    // that starts at `removed`.
    const auto removed = std::remove_if(webpages.begin(), webpages.end(), [&request](const auto& webpage) {
        return webpage.document_webpage_url_hash() == request.document_webpage_url_hash();
    });
    // The return code is decided before erase, while `removed` still marks that tail; removed ==
    // end means no link matched.
    reply.set_return_code(removed == webpages.end() ? 0 : CHANGED);
    webpages.erase(removed, webpages.end());
    return reply.SerializeAsString();
}

} // namespace testsupport
