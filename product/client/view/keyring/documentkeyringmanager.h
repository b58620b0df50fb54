#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens the keyring window of a document when the reply to a request for its keys (40, -34) comes back, whoever
// asked, or raises the one already open; closes it when the document is deleted. It keeps no list of windows:
// it finds them among the application's top-level widgets.
class DocumentKeyringManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit DocumentKeyringManager(ApplicationComponent* applicationComponent);

public slots:
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;
    void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override;

private:
    // `reply` is null when the exchange failed.
    void handleSelectDocumentKeyReply(common::Opcode minorOpcode, const std::string& request, const std::string* reply);
    void handleDeleteDocumentReply(const std::string& request);

    ApplicationComponent* const m_applicationComponent;
};
