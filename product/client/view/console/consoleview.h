#pragma once

#include "product/client/view/console/abstractconsoleview.h"
#include "product/client/view/shared/ownrequests.h"

#include <QString>

class QAction;

// The console window of the running client: the session (one log-on per run with an optional multi-factor
// check, a log-off that saves the user's new spelling words, ends the session and quits) and the commands of a
// logged-on user that open the other windows through the bus.
class ConsoleView : public AbstractConsoleView
{
    Q_OBJECT

public:
    // How many times the multi-factor code may be entered before the application shuts down.
    static constexpr int MULTI_FACTOR_TRIES = 3;
    // How long the session's status-bar texts stay.
    static constexpr int STATUS_TIMEOUT_MS = 10000;

    explicit ConsoleView(QWidget* parent);
    ~ConsoleView() override;

    void initializeMode();
    void initializeWindow();
    void initializeFileMenu();
    void initializeEditMenu();
    void initializeViewMenu();
    void initializeToolsMenu();
    void initializeStandardToolBar();

    // Prepares the process-wide state for the server and sends the log-on request; true when it was sent.
    bool logOnWithNamePassword(const QString& userName, const QString& password, const QString& serverName,
        int serverPort, const QString& defaultTimeZone);

    void authenticateUserReplyHandler(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
        const std::string& reply) override;

public slots:
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    bool logOn() override;
    bool logOff() override;
    void newUserGroupBrowser();
    void newMessageBrowser();
    void newDocumentBrowser();
    void newFolderKeys();
    void newDocumentKeys();
    void pictureDirectories();
    void restoreDocument();
    void resetPassword();
    void options();

protected:
    // Ends the event loop; the one place where the console quits the application.
    virtual void quitApplication();

private:
    // One try at the multi-factor code: true when the server verified it; then the session id its reply names is the
    // session's.
    bool verifyMultiFactorCode();
    void finishLogOn();
    void loadDictionaryWords();
    // Uploads the words added this session, one request each; the words whose upload failed are returned.
    QStringList saveDictionaryWords();
    // Asks every other top-level window whether it may close (an editor with unsaved changes asks its question
    // and may save), and closes them only once every one has agreed; false, with every window left open, when one
    // of them refuses.
    bool closeOtherWindows();

    QAction* m_userGroupBrowserAction;
    QAction* m_messageBrowserAction;
    QAction* m_documentBrowserAction;
    QAction* m_documentKeysAction;
    QAction* m_folderKeysAction;
    QAction* m_pictureDirectoriesAction;
    QAction* m_restoreDocumentAction;
    QAction* m_resetPasswordAction;
    QAction* m_optionsAction;
    QMenu* m_newMenu;
    // The console's own requests on the bus (a restore), whose replies it reads.
    OwnRequests m_own;
};
