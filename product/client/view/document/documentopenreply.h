#pragma once

#include "library/gui/common.h"

#include "schema/document3.pb.h"

#include <string>

// What the answer to "open this document" (a select of one document by its id) says. The editor manager opens
// the editor from it and tells the user what else it says; the browsers drop the row of a document that is gone.
// Both judge it here, so that they never disagree.
class DocumentOpenReply
{
public:
    enum class Verdict
    {
        // Exactly one document, the one asked for.
        Opened,
        // The server answered that it holds no document of that id: it was deleted.
        Gone,
        // The server answered no: an error pair of its own, or SQL diagnostics that are not success.
        Refused,
        // No usable answer: the exchange failed, or the echoed request or the reply cannot be read, or the reply
        // holds something other than the one document asked for.
        Unusable,
    };

    DocumentOpenReply(
        const std::string& request, common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply);

    Verdict verdict() const { return m_verdict; }
    // The id asked for; 0 when the echoed request does not name one.
    int documentId() const { return m_documentId; }
    // The document to open; an empty record unless the verdict is Opened.
    const brv::data::Document& document() const { return m_document; }

private:
    Verdict m_verdict = Verdict::Unusable;
    int m_documentId = 0;
    brv::data::Document m_document;
};
