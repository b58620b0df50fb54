/*
 * Sets up the client's application component. It creates the clock and every view manager as Qt
 * children, wires the clock both ways to the system connector, and then wires the managers one by
 * one in a fixed order. Once wiring is done it announces that the application started and asks for
 * the clock to start. Destruction asks for the clock to stop.
 */
#include "product/client/view/shared/applicationcomponent.h"

#include "product/client/component/buscodes.h"
#include "product/client/component/clockcomponent.h"
#include "product/client/view/console/consolemanager.h"
#include "product/client/view/document/documentbrowsermanager.h"
#include "product/client/view/document/documenteditormanager.h"
#include "product/client/view/keyring/documentkeyringmanager.h"
#include "product/client/view/keyring/documentkeysmanager.h"
#include "product/client/view/keyring/folderkeyringmanager.h"
#include "product/client/view/keyring/folderkeysmanager.h"
#include "product/client/view/message/messagebrowsermanager.h"
#include "product/client/view/message/messageeditormanager.h"
#include "product/client/view/message/messagereadermanager.h"
#include "product/client/view/usergroup/usergroupbrowsermanager.h"

#include <initializer_list>

// Every component gets this object as its Qt parent, so QObject's destructor deletes them all
// after the destructor body below has run.
ApplicationComponent::ApplicationComponent(QObject* parent)
    : AbstractApplicationComponent(parent)
    , m_clockComponent(new ClockComponent(this))
    , m_consoleManager(new ConsoleManager(this))
    , m_userGroupBrowserManager(new UserGroupBrowserManager(this))
    , m_documentBrowserManager(new DocumentBrowserManager(this))
    , m_documentEditorManager(new DocumentEditorManager(this))
    , m_folderKeyringManager(new FolderKeyringManager(this))
    , m_documentKeyringManager(new DocumentKeyringManager(this))
    , m_documentKeysManager(new DocumentKeysManager(this))
    , m_folderKeysManager(new FolderKeysManager(this))
    , m_messageBrowserManager(new MessageBrowserManager(this))
    , m_messageEditorManager(new MessageEditorManager(this))
    , m_messageReaderManager(new MessageReaderManager(this))
{
    // Without the clock no manager is wired, and after a manager that cannot be wired the later ones are not
    // either: the delivery order must never skip a place.
    if (connectClockComponent()) {
        // A manager after a failed one is still built and owned, but it stays unwired and gets
        // nothing from the bus.
        for (const AbstractViewManager* manager : std::initializer_list<const AbstractViewManager*> { m_consoleManager,
                 m_userGroupBrowserManager, m_documentBrowserManager, m_documentEditorManager, m_folderKeyringManager,
                 m_documentKeyringManager, m_documentKeysManager, m_folderKeysManager, m_messageBrowserManager,
                 m_messageEditorManager, m_messageReaderManager }) {
            if (!connectAbstractViewManager(manager)) {
                break;
            }
        }
    }
    // Both of these are emitted even when wiring failed, and only the parts that were connected
    // receive them.
    emit deliverEvent(common::evcode::APPLICATION_STARTED, common::evcode::DEFAULT_MINOR, std::string());
    emit deliverRequest(common::opcode::START_CLOCK, common::opcode::DEFAULT_MINOR, std::string());
}

ApplicationComponent::~ApplicationComponent()
{
    // This runs before the children are deleted, so a wired clock still receives the stop request.
    emit deliverRequest(common::opcode::STOP_CLOCK, common::opcode::DEFAULT_MINOR, std::string());
}

bool ApplicationComponent::connectClockComponent()
{
    // The && stops at the first connection that fails, so the later ones are never attempted. The
    // SIGNAL and SLOT strings are matched only at run time, so a signature that does not match
    // makes connect fail instead of stopping the build.
    return made(connect(m_clockComponent,
               SIGNAL(deliverEvent(common::Evcode const, common::Evcode const, std::string const&)), m_systemConnector,
               SLOT(receiveEvent(common::Evcode const, common::Evcode const, std::string const&))))
        && made(connect(m_clockComponent,
            SIGNAL(deliverReply(common::Opcode const, common::Opcode const, std::string const&, common::Ercode const,
                common::Ercode const, std::string const&)),
            m_systemConnector,
            SLOT(receiveReply(common::Opcode const, common::Opcode const, std::string const&, common::Ercode const,
                common::Ercode const, std::string const&))))
        && made(connect(m_systemConnector,
            SIGNAL(deliverRequest(common::Opcode const, common::Opcode const, std::string const&)), m_clockComponent,
            SLOT(receiveRequest(common::Opcode const, common::Opcode const, std::string const&))));
}
