/*
 * Turns the echoed select request and the server's answer into one verdict. The checks run in
 * order: a failed exchange stays Unusable, any error pair is Refused, and then the reply's SQL
 * diagnostics and its count of documents decide.
 */
#include "product/client/view/document/documentopenreply.h"

#include "product/client/component/buscodes.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/sqlstate.h"

DocumentOpenReply::DocumentOpenReply(const std::string& requestBytes, common::Ercode majorErcode,
    common::Ercode minorErcode, const std::string& replyBytes)
{
    brv::data::SelectDocumentRequest request;
    if (request.ParseFromString(requestBytes) && request.has_document_id()) {
        m_documentId = request.document_id();
    }
    // This test comes before the general error test, so a lost exchange reads Unusable rather than
    // Refused; the id has already been taken, so documentId() still names it.
    if (majorErcode == common::ercode::EXCHANGE_FAILED_MAJOR && minorErcode == common::ercode::EXCHANGE_FAILED_MINOR) {
        return;
    }
    if (majorErcode != common::ercode::SUCCESS || minorErcode != common::ercode::SUCCESS) {
        m_verdict = Verdict::Refused;
        return;
    }
    brv::data::SelectDocumentReply reply;
    // Without an id asked for, no document could be matched, so even an empty reply stays Unusable
    // rather than Gone.
    if (!request.has_document_id() || !reply.ParseFromString(replyBytes)) {
        return;
    }
    if (reply.sql_diag_rec().sqlc() != brv::data::SQLC_SUCCESS) {
        m_verdict = Verdict::Refused;
    } else if (reply.document_size() == 0) {
        // A select that succeeded and found nothing: the server holds no such document.
        m_verdict = Verdict::Gone;
    } else if (reply.document_size() == 1 && reply.document(0).document_id() == m_documentId) {
        // A single document with another id, or more than one document, falls through and leaves
        // the verdict Unusable.
        m_verdict = Verdict::Opened;
        m_document = reply.document(0);
    }
}
