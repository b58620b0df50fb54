/*
 * Opens a new message browser window for an open-browser request, and for an open-reader request
 * passes the received message to every message browser open at that moment. Browsers are not
 * stored here; they are collected from the application's top-level widgets each time. The list is
 * built completely before any browser is called, and each browser is held by a QPointer, so a
 * browser closed during an earlier call is skipped.
 */
#include "product/client/view/message/messagebrowsermanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/message/messagebrowserview.h"
#include "schema/openmessagerequest3.pb.h"

#include <QApplication>
#include <QPointer>

MessageBrowserManager::MessageBrowserManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void MessageBrowserManager::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode, const std::string& request)
{
    // For this opcode the request bytes are never read. The window has no parent, and it is
    // connected to the application component before it is shown.
    if (majorOpcode == common::opcode::OPEN_MESSAGE_BROWSER) {
        auto* browser = new MessageBrowserView(nullptr);
        m_applicationComponent->connectAbstractViewWindow(browser);
        browser->show();
        return;
    }
    if (majorOpcode != common::opcode::OPEN_MESSAGE_READER) {
        return;
    }
    brv::data::OpenMessageRequest open;
    // The request goes no further if its bytes fail to parse, or if the message is not the user's
    // received copy; nothing is reported.
    if (!open.ParseFromString(request) || !open.message().message_user_is_recipient()) {
        return;
    }
    // A browser's own request may close windows on the way; each is asked only while it is still there.
    QList<QPointer<MessageBrowserView>> browsers;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<MessageBrowserView*>(widget)) {
            browsers << browser;
        }
    }
    for (const QPointer<MessageBrowserView>& browser : std::as_const(browsers)) {
        if (browser) {
            browser->handleOpenMessage(open.message());
        }
    }
}
