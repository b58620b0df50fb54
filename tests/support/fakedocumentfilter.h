#pragma once

#include "schema/document3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

#include <string>

namespace testsupport {

// Whether `text` matches an SQL LIKE `pattern`: % stands for any run of characters, _ for one character (of the
// UTF-8 text), every other character for itself; there is no escape character.
bool MatchesLike(const std::string& text, const std::string& pattern);

// Whether a document passes the name filters of a document or document-key search (equal, not equal, like, not
// like), combined as the request's logical operator says: all of them, or any of them. A request without name
// filters passes every document. The date and content filters are not looked at.
bool MatchesNameFilters(const brv::data::SelectDocumentRequest& request, const brv::data::Document& document);
bool MatchesNameFilters(const brv::data::SelectDocumentKeyRequest& request, const brv::data::Document& document);

} // namespace testsupport
