/*
 * Opens a new DocumentKeysView for each OPEN_DOCUMENT_KEYS request, whatever its minor opcode and
 * payload, wires it through the application component and shows it; any other major opcode is
 * ignored.
 */
#include "product/client/view/keyring/documentkeysmanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/keyring/documentkeysview.h"

DocumentKeysManager::DocumentKeysManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void DocumentKeysManager::receiveRequest(const common::Opcode majorOpcode, const common::Opcode, const std::string&)
{
    if (majorOpcode != common::opcode::OPEN_DOCUMENT_KEYS) {
        return;
    }
    // No parent, so the window is top-level, and nothing here keeps the pointer.
    auto* view = new DocumentKeysView(nullptr);
    m_applicationComponent->connectAbstractViewWindow(view);
    view->show();
}
