/*
 * Gives a document record its starting values when asked to. The document fields are written
 * directly. The descriptor is filled by a SecurityDescriptorWriter built with the same
 * initialization, and a granting initialization then widens its active word and permissions.
 */
#include "library/core/proxy/documentwriter.h"

#include "library/core/proxy/documentkeyproxy.h"
#include "library/core/proxy/keyreader.h"
#include "library/core/proxy/securitydescriptorwriter.h"
#include "library/database/lib/dbid.h"
#include "schema/document3.pb.h"

namespace {
// Every permission bit that a document key counts.
constexpr unsigned ALL_DOCUMENT_PERMISSIONS = (1U << DocumentKeyProxy::PERMISSION_COUNT) - 1;
} // namespace

DocumentWriter::DocumentWriter(brv::data::Document& document, Initialization initialization)
    : m_document(&document)
{
    // Nothing is read or written, not even the clock.
    if (initialization == InitializeNone) {
        return;
    }
    // The clock is read first and once, so a failure changes nothing and both dates are the same.
    const std::string now = GetCurrentTimestamp();
    const int nullId = DbId::m_NullId;
    auto* descriptor = m_document->mutable_document_security_descriptor();
    m_document->set_document_id(nullId);
    m_document->set_document_user_id(nullId);
    m_document->set_document_folder_id(nullId);
    m_document->set_document_name(std::string());
    m_document->set_document_description(std::string());
    m_document->set_document_properties(0);
    m_document->set_document_creation_date(now);
    m_document->set_document_modification_date(now);
    m_document->set_document_body(std::string());
    m_document->set_document_body_format(0);
    // The writer is built only for what its constructor writes into the descriptor; the cast
    // relies on both enums sharing values.
    const SecurityDescriptorWriter writer(
        *descriptor, static_cast<SecurityDescriptorProxy::Initialization>(initialization));
    // These two are set after the writer, so they win over whatever it wrote. The mask has one bit
    // per counted permission; e.g. a count of 7 gives 127.
    if (initialization == InitializeGranted) {
        descriptor->set_active(SecurityDescriptorProxy::ACTIVE_ALWAYS);
        descriptor->set_permissions(ALL_DOCUMENT_PERMISSIONS);
    }
}

DocumentWriter::~DocumentWriter() = default;
