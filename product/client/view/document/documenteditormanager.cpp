#include "product/client/view/document/documenteditormanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/document/documenteditorview.h"
#include "product/client/view/document/documentopenreply.h"
#include "product/client/view/shared/applicationcomponent.h"

#include "schema/deletedocumentrequest3.pb.h"
#include "schema/documentkey3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/sqlstate.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr common::Opcode DELETE_DOCUMENT = 7;
constexpr common::Opcode SELECT_DOCUMENT_KEY = 40;
constexpr common::Opcode SELECT_DOCUMENT = 41;
// The tag of a select that opens a document in an editor.
constexpr common::Opcode OPEN_DOCUMENT_MINOR = -35;

// Why a document did not open: no usable answer came, the server refused, the document or the key is gone.
constexpr char NOT_OPENED[] = "DocumentNotOpened";
constexpr char OPEN_REFUSED[] = "DocumentOpenRefused";
constexpr char NO_LONGER_EXISTS[] = "DocumentNoLongerExists";
constexpr char KEY_NO_LONGER_EXISTS[] = "DocumentKeyNoLongerExists";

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
    if (majorOpcode == DELETE_DOCUMENT) {
        handleDeleteDocumentReply(majorOpcode, minorOpcode, request, reply);
        return;
    }
    processError(majorOpcode, minorOpcode, request, common::ercode::SUCCESS, common::ercode::SUCCESS, reply);
}

void DocumentEditorManager::processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // Whoever asked, a document that does not open says why: the exchange failed, stalled or came back garbled, the
    // server refused, or the document is gone.
    if (minorOpcode != OPEN_DOCUMENT_MINOR) {
        return;
    }
    if (majorOpcode == SELECT_DOCUMENT) {
        handleSelectDocumentReply(request, majorErcode, minorErcode, reply);
    } else if (majorOpcode == SELECT_DOCUMENT_KEY) {
        handleSelectDocumentKeyReply(request, majorErcode, minorErcode, reply);
    }
}

void DocumentEditorManager::showNotOpened(const char* text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), tr(text), QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

void DocumentEditorManager::handleSelectDocumentReply(const std::string& request, const common::Ercode majorErcode,
    const common::Ercode minorErcode, const std::string& reply)
{
    // The window asked for one document: only that one opens, and any other answer opens nothing.
    const DocumentOpenReply opened(request, majorErcode, minorErcode, reply);
    switch (opened.verdict()) {
    case DocumentOpenReply::Verdict::Opened:
        OpenDocument(m_applicationComponent, opened.document());
        break;
    case DocumentOpenReply::Verdict::Gone:
        showNotOpened(NO_LONGER_EXISTS);
        break;
    case DocumentOpenReply::Verdict::Refused:
        showNotOpened(OPEN_REFUSED);
        break;
    case DocumentOpenReply::Verdict::Unusable:
        showNotOpened(NOT_OPENED);
        break;
    }
}

void DocumentEditorManager::handleSelectDocumentKeyReply(const std::string& request, const common::Ercode majorErcode,
    const common::Ercode minorErcode, const std::string& reply)
{
    if (majorErcode == common::ercode::EXCHANGE_FAILED_MAJOR && minorErcode == common::ercode::EXCHANGE_FAILED_MINOR) {
        showNotOpened(NOT_OPENED);
        return;
    }
    if (majorErcode != common::ercode::SUCCESS || minorErcode != common::ercode::SUCCESS) {
        showNotOpened(OPEN_REFUSED);
        return;
    }
    brv::data::SelectDocumentKeyRequest select;
    brv::data::SelectDocumentKeyReply keys;
    if (!select.ParseFromString(request) || !keys.ParseFromString(reply)) {
        showNotOpened(NOT_OPENED);
        return;
    }
    if (keys.sql_diag_rec().sqlc() != brv::data::SQLC_SUCCESS) {
        showNotOpened(OPEN_REFUSED);
        return;
    }
    if (keys.document_key_size() != 1) {
        // None is the server's answer that it holds no such key; more than one is no answer to the one asked for.
        showNotOpened(keys.document_key_size() == 0 ? KEY_NO_LONGER_EXISTS : NOT_OPENED);
        return;
    }
    // The editor works under the key's descriptor, not under the one stored with the document.
    const brv::data::DocumentKey& key = keys.document_key(0);
    brv::data::Document document = key.document_key_document();
    *document.mutable_document_security_descriptor() = key.document_key_security_descriptor();
    OpenDocument(m_applicationComponent, document);
}

void DocumentEditorManager::handleDeleteDocumentReply(
    const common::Opcode, const common::Opcode, const std::string& request, const std::string&)
{
    brv::data::DeleteDocumentRequest deleted;
    if (deleted.ParseFromString(request)) {
        DocumentEditorViewExists(deleted.document_id(), DocumentAction::Close);
    }
}
