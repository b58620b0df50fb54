#pragma once

#include "product/client/view/shared/applicationcomponent.h"

#include "schema/deletemessagerequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <string>

// What the message editor and reader managers share: they find their windows among the application's top-level
// widgets by message id, open one window per message, and close the windows of a deleted message.
namespace messagewindows {

// What a lookup does with the windows it finds: 1 activate and raise, 2 close, anything else only look.
enum MessageAction : int
{
    LookOnly = 0,
    ActivateAndRaise = 1,
    Close = 2
};

// True when at least one window of the kind shows the message; each such window is treated as `action` says.
template <typename View> bool MessageViewExists(int messageId, int action)
{
    // Closing a window changes the list of top-level widgets, so the windows are gathered first.
    QList<QPointer<View>> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<View*>(widget);
        if (view == nullptr) {
            continue;
        }
        const brv::data::Message& message = view->getMessage();
        if ((message.has_message_id() ? message.message_id() : 0) == messageId) {
            found << view;
        }
    }
    for (const QPointer<View>& view : std::as_const(found)) {
        if (!view) {
            continue;
        }
        if (action == ActivateAndRaise) {
            view->activateWindow();
            view->raise();
        } else if (action == Close) {
            view->close();
        }
    }
    return !found.isEmpty();
}

// Raises the window of the opened message, or opens one, when the message is of the manager's kind: a received
// copy for the reader, the user's own message for the editor.
template <typename View>
void OpenMessageView(ApplicationComponent* applicationComponent, const std::string& request, bool receivedCopy)
{
    brv::data::OpenMessageRequest open;
    if (!open.ParseFromString(request)) {
        return;
    }
    const brv::data::Message& message = open.message();
    const bool received = message.has_message_user_is_recipient() && message.message_user_is_recipient();
    if (received != receivedCopy
        || MessageViewExists<View>(message.has_message_id() ? message.message_id() : 0, ActivateAndRaise)) {
        return;
    }
    auto* view = new View(message, nullptr);
    if (applicationComponent->connectAbstractViewWindow(view)) {
        view->show();
    } else {
        delete view;
    }
}

// Closes every window of the kind that shows the message whose deletion the server accepted.
template <typename View> void CloseDeletedMessageViews(const std::string& request)
{
    brv::data::DeleteMessageRequest deleted;
    if (deleted.ParseFromString(request)) {
        MessageViewExists<View>(deleted.has_message_id() ? deleted.message_id() : 0, Close);
    }
}

} // namespace messagewindows
