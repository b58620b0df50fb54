/*
 * Reacts to one bus event, the start of the client, by opening a console and connecting it to the
 * application component. Every other event is ignored.
 */
#include "product/client/view/console/consolemanager.h"

#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"

#include <QApplication>

ConsoleManager::ConsoleManager(ApplicationComponent* applicationComponent)
    : AbstractViewManager(applicationComponent)
    , m_applicationComponent(applicationComponent)
{ }

void ConsoleManager::receiveEvent(
    const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string&)
{
    // Only the pair APPLICATION_STARTED with DEFAULT_MINOR passes. A second such event would open
    // a second console.
    if (majorEvcode != common::evcode::APPLICATION_STARTED || minorEvcode != common::evcode::DEFAULT_MINOR) {
        return;
    }
    // At start-up there is no active window, so the console is a top-level window.
    auto* console = new ConsoleView(QApplication::activeWindow());
    m_applicationComponent->connectAbstractViewWindow(console);
    console->show();
}
