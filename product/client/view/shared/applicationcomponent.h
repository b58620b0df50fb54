#pragma once

#include "product/client/component/abstractapplicationcomponent.h"
#include "product/client/component/executiveconnector.h"
#include "product/client/component/servercomponent.h"
#include "product/client/component/serviceconnector.h"
#include "product/client/component/servicerouter.h"
#include "product/client/component/systemconnector.h"
#include "product/client/component/systemrouter.h"

class ClockComponent;
class ConsoleManager;
class DocumentBrowserManager;
class DocumentEditorManager;
class DocumentKeyringManager;
class DocumentKeysManager;
class FolderKeyringManager;
class FolderKeysManager;
class UserGroupBrowserManager;
class MessageBrowserManager;
class MessageEditorManager;
class MessageReaderManager;

// The root of the running client: it builds the bus, hangs the clock below the system connector and the view
// managers below the executive connector, announces the start (the console opens) and starts the clock. Its
// destruction stops the clock before any part is deleted.
//
// It sits with the view managers, which it creates and which wire their windows through it.
class ApplicationComponent : public AbstractApplicationComponent<SystemConnector, SystemRouter, ServerComponent,
                                 ServiceConnector, ServiceRouter, ExecutiveConnector>
{
    Q_OBJECT

public:
    explicit ApplicationComponent(QObject* parent);
    ~ApplicationComponent() override;

    // Wires the clock below the system connector, by signature text. True only when all three connections were
    // made.
    bool connectClockComponent();

private:
    ClockComponent* const m_clockComponent;
    // The managers, in the order in which they receive every request, reply and event: console, user-group
    // browser, document browser, document editor, folder keyring, document keyring, document keys, folder keys,
    // message browser, message editor, message reader. Each view adds its manager at its place.
    ConsoleManager* const m_consoleManager;
    UserGroupBrowserManager* const m_userGroupBrowserManager;
    DocumentBrowserManager* const m_documentBrowserManager;
    DocumentEditorManager* const m_documentEditorManager;
    FolderKeyringManager* const m_folderKeyringManager;
    DocumentKeyringManager* const m_documentKeyringManager;
    DocumentKeysManager* const m_documentKeysManager;
    FolderKeysManager* const m_folderKeysManager;
    MessageBrowserManager* const m_messageBrowserManager;
    MessageEditorManager* const m_messageEditorManager;
    MessageReaderManager* const m_messageReaderManager;
};
