#include "product/client/view/document/documenteditormanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/document/documenteditorview.h"

#include "schema/deletedocumentrequest3.pb.h"
#include "schema/documentkey3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr common::Opcode DELETE_DOCUMENT = 7;
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
constexpr common::Opcode SELECT_DOCUMENT = 41;
// The tag of a select that opens a document in an editor.
constexpr common::Opcode OPEN_DOCUMENT_MINOR = -35;

enum class DocumentAction
{
    Raise = 1,
    Close = 2,
};

// Acts on every open editor of the document; true when there was one.
bool DocumentEditorViewExists(int documentId, DocumentAction action)
{
    bool found = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<DocumentEditorView*>(widget);
        if (editor == nullptr || editor->getDocument().document_id() != documentId) {
            continue;
        }
        found = true;
        if (action == DocumentAction::Close) {
            editor->close();
        } else {
            editor->activateWindow();
            editor->raise();
        }
    }
    return found;
}

void OpenDocument(ApplicationComponent* component, const brv::data::Document& document)
{
    if (DocumentEditorViewExists(document.document_id(), DocumentAction::Raise)) {
        return;
    }
    auto* editor = new DocumentEditorView(document, nullptr);
    component->connectAbstractViewWindow(editor);
    editor->show();
}

} // namespace

DocumentEditorManager::DocumentEditorManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void DocumentEditorManager::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode /*minorOpcode*/, const std::string& /*request*/)
{
    if (majorOpcode == common::opcode::EDITOR_OPTIONS_CHANGED) {
        emit deliverEvent(common::evcode::EDITOR_OPTIONS_CHANGED, common::evcode::DEFAULT_MINOR, std::string());
    }
}

void DocumentEditorManager::processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const std::string& reply)
{
    bool opened = true;
    if (majorOpcode == SELECT_DOCUMENT && minorOpcode == OPEN_DOCUMENT_MINOR) {
        opened = handleSelectDocumentReply(majorOpcode, minorOpcode, request, reply);
    } else if (majorOpcode == SELECT_DOCUMENT_KEY && minorOpcode == OPEN_DOCUMENT_MINOR) {
        opened = handleSelectDocumentKeyReply(majorOpcode, minorOpcode, request, reply);
    } else if (majorOpcode == DELETE_DOCUMENT) {
        handleDeleteDocumentReply(majorOpcode, minorOpcode, request, reply);
    }
    if (!opened) {
        showNotOpened();
    }
}

void DocumentEditorManager::processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string&, const common::Ercode, const common::Ercode, const std::string&)
{
    // Whoever asked, a document that does not open says so: the exchange failed, stalled or came back garbled.
    if ((majorOpcode == SELECT_DOCUMENT || majorOpcode == SELECT_DOCUMENT_KEY) && minorOpcode == OPEN_DOCUMENT_MINOR) {
        showNotOpened();
    }
}

void DocumentEditorManager::showNotOpened()
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), tr("DocumentNotOpened"), QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

bool DocumentEditorManager::handleSelectDocumentReply(
    const common::Opcode, const common::Opcode, const std::string& request, const std::string& reply)
{
    brv::data::SelectDocumentRequest select;
    brv::data::SelectDocumentReply documents;
    if (!select.ParseFromString(request) || !documents.ParseFromString(reply) || documents.sql_diag_rec().sqlc() != 0
        || documents.document_size() == 0) {
        return false;
    }
    for (const brv::data::Document& document : documents.document()) {
        OpenDocument(m_applicationComponent, document);
    }
    return true;
}

bool DocumentEditorManager::handleSelectDocumentKeyReply(
    const common::Opcode, const common::Opcode, const std::string& request, const std::string& reply)
{
    brv::data::SelectDocumentKeyRequest select;
    brv::data::SelectDocumentKeyReply keys;
    if (!select.ParseFromString(request) || !keys.ParseFromString(reply) || keys.sql_diag_rec().sqlc() != 0
        || keys.document_key_size() != 1) {
        return false;
    }
    // The editor works under the key's descriptor, not under the one stored with the document.
    const brv::data::DocumentKey& key = keys.document_key(0);
    brv::data::Document document = key.document_key_document();
    *document.mutable_document_security_descriptor() = key.document_key_security_descriptor();
    OpenDocument(m_applicationComponent, document);
    return true;
}

void DocumentEditorManager::handleDeleteDocumentReply(
    const common::Opcode, const common::Opcode, const std::string& request, const std::string&)
{
    brv::data::DeleteDocumentRequest deleted;
    if (deleted.ParseFromString(request)) {
        DocumentEditorViewExists(deleted.document_id(), DocumentAction::Close);
    }
}
