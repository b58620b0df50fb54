/*
 * Opens a new FolderKeysView for each OPEN_FOLDER_KEYS request, whatever its minor opcode and
 * payload, wires it through the application component and shows it; other requests are ignored.
 */
#include "product/client/view/keyring/folderkeysmanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/keyring/folderkeysview.h"

FolderKeysManager::FolderKeysManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void FolderKeysManager::receiveRequest(const common::Opcode majorOpcode, const common::Opcode, const std::string&)
{
    if (majorOpcode != common::opcode::OPEN_FOLDER_KEYS) {
        return;
    }
    auto* view = new FolderKeysView(nullptr);
    m_applicationComponent->connectAbstractViewWindow(view);
    view->show();
}
