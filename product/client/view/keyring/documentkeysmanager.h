#pragma once

#include "product/client/component/abstractviewmanager.h"

class ApplicationComponent;

// Opens one more "My Document Keyring" window for every request to open one (-27), whatever its minor opcode and
// payload, and wires it to the bus. It keeps no reference to the windows it opens.
class DocumentKeysManager : public AbstractViewManager
{
    Q_OBJECT

public:
    explicit DocumentKeysManager(ApplicationComponent* applicationComponent);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

private:
    ApplicationComponent* const m_applicationComponent;
};
