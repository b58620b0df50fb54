/*
 * Reads a document record through a pointer kept at construction, and the caller keeps the record
 * alive. isValid asks the generated has_ accessors of the document and of its security descriptor,
 * one field after another.
 */
#include "library/core/proxy/documentreader.h"

#include "schema/document3.pb.h"

DocumentReader::DocumentReader(const brv::data::Document& document)
    : m_document(&document)
{ }

DocumentReader::~DocumentReader() = default;

bool DocumentReader::isValid() const
{
    const auto& document = *m_document;
    // An absent descriptor reads as the empty default, which holds none of its fields.
    const auto& descriptor = document.document_security_descriptor();
    // One absent field makes the answer false, and the chain stops there; e.g. a document whose
    // descriptor lacks only its session duration is not valid.
    return document.has_document_user_id() && document.has_document_folder_id() && document.has_document_name()
        && document.has_document_description() && document.has_document_properties()
        && document.has_document_creation_date() && document.has_document_modification_date()
        && document.has_document_body() && document.has_document_body_format() && descriptor.has_active()
        && descriptor.has_active_region() && descriptor.has_active_from() && descriptor.has_active_to()
        && descriptor.has_audits() && descriptor.has_permissions() && descriptor.has_session_duration()
        && descriptor.has_expiration_date() && descriptor.has_expiration_action();
}
