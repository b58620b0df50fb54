/*
 * Turns requests to open document browsers into windows. receiveRequest ignores every major opcode
 * but the open-browser one, then opens one empty browser for the default minor. For the folder-key
 * minor it parses the list and opens one browser per key, adding the key as a side-pane shortcut
 * before opening it. Any other minor, or a list that does not parse, opens nothing.
 */
#include "product/client/view/document/documentbrowsermanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/document/documentbrowserview.h"
#include "schema/openfolderkeyrequest3.pb.h"

namespace {

DocumentBrowserView* OpenBrowser(ApplicationComponent* component)
{
    // A browser is a top-level window: it has no parent and deletes itself when closed.
    auto* browser = new DocumentBrowserView(nullptr);
    // Connected to the bus before it is shown, so its requests and replies flow from the start.
    component->connectAbstractViewWindow(browser);
    browser->show();
    return browser;
}

} // namespace

DocumentBrowserManager::DocumentBrowserManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void DocumentBrowserManager::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request)
{
    if (majorOpcode != common::opcode::OPEN_DOCUMENT_BROWSER) {
        return;
    }
    if (minorOpcode == common::opcode::DEFAULT_MINOR) {
        OpenBrowser(m_applicationComponent);
        return;
    }
    if (minorOpcode != common::opcode::OPEN_FOLDER_KEY_MINOR) {
        return;
    }
    brv::data::OpenFolderKeyRequest keys;
    // A list that does not parse opens no window at all, not even an empty one.
    if (!keys.ParseFromString(request)) {
        return;
    }
    // An empty list opens no window.
    for (const brv::data::FolderKey& key : keys.folder_key()) {
        DocumentBrowserView* browser = OpenBrowser(m_applicationComponent);
        emit browser->addFolderKeyShortcutItem(key);
        browser->openFolderKey(key);
    }
}
