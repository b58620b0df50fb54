/*
 * Answers requests to open a user-group browser by creating a window with no parent, wiring it
 * through the application component and showing it. Requests under any other major opcode are
 * ignored.
 */
#include "product/client/view/usergroup/usergroupbrowsermanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/usergroup/usergroupbrowserview.h"

UserGroupBrowserManager::UserGroupBrowserManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void UserGroupBrowserManager::receiveRequest(const common::Opcode majorOpcode, const common::Opcode, const std::string&)
{
    if (majorOpcode != common::opcode::OPEN_USER_GROUP_BROWSER) {
        return;
    }
    auto* view = new UserGroupBrowserView(nullptr);
    // Connected before it is shown, so the window is on the bus before the user can act in it.
    m_applicationComponent->connectAbstractViewWindow(view);
    view->show();
}
