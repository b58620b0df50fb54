#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens the document editor when a document is opened (directly or through a key), raises the editor already open
// for it, says why when the document cannot be opened (it no longer exists, the server refused, or no usable
// answer came), closes the editors of a deleted document, and tells every window when the editor options changed.
// It keeps no list of editors: it finds them among the application's top-level widgets.
class DocumentEditorManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit DocumentEditorManager(ApplicationComponent* applicationComponent);

    // Each opens or raises the editor of the one document asked for, or tells the user why it did not open.
    void handleSelectDocumentReply(const std::string& request, const common::Ercode majorErcode,
        const common::Ercode minorErcode, const std::string& reply);
    void handleSelectDocumentKeyReply(const std::string& request, const common::Ercode majorErcode,
        const common::Ercode minorErcode, const std::string& reply);
    void handleDeleteDocumentReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const std::string& reply);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;
    void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override;

private:
    // Tells the user why the document did not open; `text` is a key of this class.
    void showNotOpened(const char* text);

    ApplicationComponent* const m_applicationComponent;
};
