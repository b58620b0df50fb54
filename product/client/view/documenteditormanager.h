#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens one document editor per document when a document is opened (directly or through a key), raises the
// editor already open for it, closes the editors of a deleted document, and tells every window when the editor
// options changed. It keeps no list of editors: it finds them among the application's top-level widgets.
class DocumentEditorManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit DocumentEditorManager(ApplicationComponent* applicationComponent);

    void handleSelectDocumentReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const std::string& reply);
    void handleSelectDocumentKeyReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const std::string& reply);
    void handleDeleteDocumentReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const std::string& reply);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
