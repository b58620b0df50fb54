/*
 * Builds a document key's validator: the base judges the key's conditions, and a key lacking the
 * view-contents permission also gets ViewPermissionDenied.
 */
#include "library/core/proxy/documentkeyvalidator.h"

DocumentKeyValidator::DocumentKeyValidator(
    const brv::data::DocumentKey& key, const boost::local_time::tz_database& database)
    : KeyValidator<DocumentKeyReader>(DocumentKeyReader(key), database)
{
    if (!DocumentKeyReader(key).permission(DocumentKeyProxy::PermissionViewDocumentContents)) {
        addConditions(ViewPermissionDenied);
    }
}

DocumentKeyValidator::~DocumentKeyValidator() = default;
