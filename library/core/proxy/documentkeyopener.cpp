/*
 * Opens a document from its key. The key's conditions and then its passcode are checked, and a
 * select request is serialized and emitted through the window. Only after that, and only when the
 * key's emphasis bit is set, is an update that clears the bit sent.
 */
#include "library/core/proxy/documentkeyopener.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/timezonedatabase.h"
#include "library/core/proxy/documentkeyvalidator.h"
#include "library/core/proxy/keyopener.h"
#include "library/gui/abstractviewwindow.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"

namespace {
// Asks the server for the user's key to the document; its reply opens the document in an editor.
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
constexpr common::Opcode SELECT_DOCUMENT_KEY_TO_OPEN = -35;
// Saves the key without its emphasis; its reply redraws the key in the browser.
constexpr common::Opcode UPDATE_DOCUMENT_KEY = 56;
constexpr common::Opcode UPDATE_DOCUMENT_KEY_EMPHASIS = -33;
} // namespace

DocumentKeyOpener::DocumentKeyOpener(const brv::data::DocumentKey& key)
    : m_reader(key)
{ }

DocumentKeyOpener::~DocumentKeyOpener() = default;

bool DocumentKeyOpener::open(AbstractViewWindow* window) const
{
    const brv::data::DocumentKey& key = m_reader;
    const DocumentKeyValidator validator(key, TimeZoneDatabase::instance().getTimeZoneDatabase());
    // Short-circuits: the passcode is asked for only after the conditions pass, and either failure
    // sends nothing.
    if (!keyopener::ValidateKeyConditions(validator.conditions(), window)
        || !keyopener::ValidateKeyPassword(m_reader.password(), window)) {
        return false;
    }

    brv::data::SelectDocumentKeyRequest select;
    select.set_document_key_user_id(registry::LoggedOnUserId());
    select.set_document_key_document_id(m_reader.documentId());
    std::string selectBytes;
    // A serialization failure returns false before any request is emitted.
    if (!select.SerializeToString(&selectBytes)) {
        return false;
    }
    emit window->deliverRequest(SELECT_DOCUMENT_KEY, SELECT_DOCUMENT_KEY_TO_OPEN, selectBytes);

    if (m_reader.property(DocumentKeyProxy::PropertyEmphasizeName)) {
        brv::data::UpdateDocumentKeyRequest update;
        auto* copy = update.mutable_document_key();
        // The update carries a full copy of the key, so every field but the properties word is
        // sent unchanged.
        copy->CopyFrom(key);
        copy->set_document_key_properties(
            m_reader.setBit(DocumentKeyProxy::PropertyEmphasizeName, m_reader.properties(), false));
        std::string updateBytes;
        // A failed update serialization is skipped, and open() still returns true because the
        // select request went out.
        if (update.SerializeToString(&updateBytes)) {
            emit window->deliverRequest(UPDATE_DOCUMENT_KEY, UPDATE_DOCUMENT_KEY_EMPHASIS, updateBytes);
        }
    }
    return true;
}
