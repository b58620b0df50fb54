/*
 * Turns replies from the bus into keyring windows. processReply and processError send the replies
 * to the select-document-key and delete-document opcodes on to two handlers, and the error path
 * passes a null reply. The select handler acts only on the keyring minor opcode. It raises a
 * window that is already open for the document, or else builds one, fills it with the reply's keys
 * and connects it to the application before showing it. The delete handler closes every keyring
 * window of the deleted document.
 */
#include "product/client/view/keyring/documentkeyringmanager.h"

#include "library/database/lib/dbid.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/keyring/documentkeyringview.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

namespace {

constexpr common::Opcode DELETE_DOCUMENT = 7;
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
constexpr common::Opcode SELECT_DOCUMENT_KEYRING = -34;

} // namespace

DocumentKeyringManager::DocumentKeyringManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void DocumentKeyringManager::processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const std::string& reply)
{
    if (majorOpcode == SELECT_DOCUMENT_KEY) {
        handleSelectDocumentKeyReply(minorOpcode, request, &reply);
    } else if (majorOpcode == DELETE_DOCUMENT) {
        handleDeleteDocumentReply(request);
    }
}

void DocumentKeyringManager::processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode, const common::Ercode, const std::string&)
{
    if (majorOpcode == SELECT_DOCUMENT_KEY) {
        // A failed keyring request still goes through the handler, so an open window is raised,
        // and if none is open the failure is reported and not passed over.
        handleSelectDocumentKeyReply(minorOpcode, request, nullptr);
    }
}

void DocumentKeyringManager::handleSelectDocumentKeyReply(
    common::Opcode minorOpcode, const std::string& requestBytes, const std::string* replyBytes)
{
    brv::data::SelectDocumentKeyRequest request;
    // Only the keyring minor opcode opens a window, and a request that does not parse gives no
    // document to open it for.
    if (minorOpcode != SELECT_DOCUMENT_KEYRING || !request.ParseFromString(requestBytes)) {
        return;
    }
    const int documentId = request.document_key_document_id();
    // An open keyring keeps its rows, edited or not: the reply's keys are not used.
    if (KeyringView::forEachOpen(DocumentKeyringView::staticMetaObject, documentId, KeyringView::Action::Raise)) {
        return;
    }
    const QString name = QString::fromStdString(request.document_key_document_name());
    brv::data::SelectDocumentKeyReply reply;
    if (replyBytes == nullptr || !reply.ParseFromString(*replyBytes)) {
        // A keyring that could not be read would open empty, as if nobody held a key.
        KeyringView::reportNotListed(name);
        return;
    }
    // A null parent makes the window a top-level widget, which is where forEachOpen finds it
    // later; the keys go in before it is shown, so it first appears already filled.
    auto* view = new DocumentKeyringView(documentId, name, nullptr);
    for (const brv::data::DocumentKey& key : reply.document_key()) {
        emit view->addDocumentKey(key);
    }
    m_applicationComponent->connectAbstractViewWindow(view);
    view->show();
}

void DocumentKeyringManager::handleDeleteDocumentReply(const std::string& requestBytes)
{
    brv::data::DeleteDocumentRequest request;
    // A request that does not parse, or that carries a null document id, closes nothing.
    if (request.ParseFromString(requestBytes) && !DbId(request.document_id()).null()) {
        KeyringView::forEachOpen(
            DocumentKeyringView::staticMetaObject, request.document_id(), KeyringView::Action::Close);
    }
}
