#pragma once

#include "library/gui/abstractbrowserview.h"
#include "product/client/view/message/messagebrowsermainpanetreewidget.h"
#include "product/client/view/message/messagebrowsersidepanetreewidget.h"
#include "product/client/view/message/messageviewer.h"
#include "schema/message3.pb.h"
#include "schema/messagefolder3.pb.h"
#include "schema/sqldiagrec3.pb.h"

#include <QPointer>

class QAction;
class QCloseEvent;
class QMenu;

// The message browser: the folder pane on the left, the message list in the middle and, on the right, a viewer
// of the clicked message with the chain of earlier messages it answers. Any number may be open; every browser
// sees every reply. Only the browser that asked fills its panes from the loading replies (49, 50, 51) and opens a
// message it created; the replies of changes to messages and folders apply in every browser. Loads and changes
// travel down the bus; the panes change only when a reply says the server accepted the change.
class MessageBrowserView
    : public AbstractBrowserView<MessageBrowserMainPaneTreeWidget, MessageBrowserSidePaneTreeWidget>,
      public MessageViewer
{
    Q_OBJECT

public:
    // The server's codes that the browser sends and reads.
    static constexpr int DELETE_MESSAGE_FOLDER = 14;
    static constexpr int DELETE_MESSAGE = 15;
    static constexpr int DELETE_MESSAGE_USER = 16;
    static constexpr int INSERT_MESSAGE_FOLDER = 29;
    static constexpr int INSERT_MESSAGE = 30;
    static constexpr int SELECT_MESSAGE_FOLDER = 49;
    static constexpr int SELECT_MESSAGE = 50;
    static constexpr int SELECT_MESSAGE_USER = 51;
    static constexpr int UPDATE_MESSAGE_FOLDER = 64;
    static constexpr int UPDATE_MESSAGE = 65;
    static constexpr int UPDATE_MESSAGE_USER = 66;
    // The minor of a move; any other minor of 65 is a save and of 66 an unread mark.
    static constexpr int MOVE_MINOR = -25;
    static constexpr int DEFAULT_WIDTH = 640;
    static constexpr int DEFAULT_HEIGHT = 480;
    static constexpr int DEFAULT_X = 64;
    static constexpr int DEFAULT_Y = 48;
    static constexpr int DELETE_BOX_MINIMUM_WIDTH = 480;

    explicit MessageBrowserView(QWidget* parent);
    ~MessageBrowserView() override;

    MessageBrowserMainPaneTreeWidget* mainPane() const { return m_mainPane; }
    MessageBrowserSidePaneTreeWidget* sidePane() const { return m_sidePane; }
    // The record of the message row clicked last, with its chain text.
    const brv::data::Message& getMessage() const { return m_message; }
    // The browser that sent the request whose reply is being handled, if any.
    bool isActiveView() const;

    // The actions, for the menus, tool bar and tests.
    QAction* newMessageFolderAction() const { return m_newMessageFolderAction; }
    QAction* newMessageAction() const { return m_newMessageAction; }
    QAction* saveAction() const { return m_saveAction; }
    QAction* saveAllAction() const { return m_saveAllAction; }
    QAction* editMessageFolderAction() const { return m_editMessageFolderAction; }
    QAction* editMessageAction() const { return m_editMessageAction; }
    QAction* deleteMessageFolderAction() const { return m_deleteMessageFolderAction; }
    QAction* deleteMessageAction() const { return m_deleteMessageAction; }
    QAction* searchMessagesAction() const { return m_searchMessagesAction; }
    QAction* refreshAction() const { return m_refreshAction; }
    QAction* viewPermissionsAction() const { return m_viewPermissionsAction; }
    QAction* optionsAction() const { return m_optionsAction; }

    // The modes, in the order of their tree.
    int modeStart() const { return m_modeStart; }
    int modeMessagesSelected() const { return m_modeMessagesSelected; }
    int modeMessageFolderSelected() const { return m_modeMessageFolderSelected; }
    int modeMessageFolderDeleted() const { return m_modeMessageFolderDeleted; }
    int modeMessageSelected() const { return m_modeMessageSelected; }
    int modeMessageModified() const { return m_modeMessageModified; }
    int modeMessageReverted() const { return m_modeMessageReverted; }
    int modeMessageDeleted() const { return m_modeMessageDeleted; }
    int modeMessageSaved() const { return m_modeMessageSaved; }
    int modeMessagesSaved() const { return m_modeMessagesSaved; }

public slots:
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;
    void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override;
    void enterMode(int mode) override;
    void leaveMode(int mode) override;

    void messagesSelected();
    void messageFolderItemSelected(const brv::data::MessageFolder& messageFolder);
    void messageItemClicked(QTreeWidgetItem* item, int column);
    void messageItemClickedUpdateActions(QTreeWidgetItem* item, int column);
    void messageItemDoubleClicked(QTreeWidgetItem* item, int column);
    void updateMessage(const brv::data::Message& message);
    void viewPermissionsToggled(bool checked);
    void viewRefresh();
    // The actions on the selected message follow the row that the user sees selected, after every change of the
    // selection or of the list: with none, those of the folder the list shows.
    void followSelection();

    void newMessageFolder(int messageFolderParentId);
    void editMessageFolder(const brv::data::MessageFolder& messageFolder);
    void deleteMessageFolder(const brv::data::MessageFolder& messageFolder);
    void newMessage(int messageFolderId);
    void editMessage(const brv::data::Message& message);
    void saveMessage();
    void saveAllMessages();
    void moveMessage(const brv::data::Message& message, int messageFolderId);
    void deleteMessage(const brv::data::Message& message);
    void searchMessages();
    void toolsOptions();
    // A received copy was opened: its unread mark is cleared on the server and in the list.
    void handleOpenMessage(const brv::data::Message& message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initializeActions();
    void initializeModes();
    void connectSignals();
    void initializeWindow();
    void initializeMenusAndToolBar();

    // Serializes the request and sends it down the bus; the reply has been handled when this returns. `asking`:
    // this browser is the one that asked, for as long as the exchange lasts.
    template <typename Request>
    void send(common::Opcode majorOpcode, common::Opcode minorOpcode, const Request& request, bool asking = true);
    void loadMessages(int messageFolderId, bool allMessages, bool withFolders);
    void showMessage(const brv::data::Message& message);
    void enterSavedMode(const QTreeWidgetItem* selected);
    void enterListedMode();
    // An information box with the text of that key, or with a text that holds the user's words (shown as typed).
    void reportRefusal(const char* text);
    void reportRefusal(const QString& text);
    // Whether the reply to a change says that the server made it; when not, the asking browser says so.
    template <typename Reply> bool changeMade(const std::string& reply);
    // Tells the asking user that the answer to a change was lost: it may or may not have been made.
    void reportUnconfirmed();
    // Tells the asking user that a folder was not made or renamed, and why when the server says so.
    void reportFolderRefusal(const brv::data::MessageFolder& folder, const brv::data::SQLDiagRec& diagnostics);
    // The load under way failed at this request: it stops, and the panes it had not filled say so.
    void listingFailed(int majorOpcode);

    void handleSelectMessageFolder(const std::string& reply);
    void handleSelectMessage(const std::string& request, const std::string& reply);
    void handleSelectMessageUser(const std::string& request, const std::string& reply);
    void handleInsertMessageFolder(const std::string& request, const std::string& reply);
    void handleUpdateMessageFolder(const std::string& request, const std::string& reply);
    void handleDeleteMessageFolder(const std::string& request, const std::string& reply);
    void handleInsertMessage(const std::string& request, const std::string& reply);
    void handleUpdateMessage(const std::string& request);
    void handleMoveMessage(const std::string& request);
    void handleMoveMessageUser(const std::string& request);
    void handleDeleteMessage(const std::string& request, const std::string& reply);
    void handleDeleteMessageUser(const std::string& request, const std::string& reply);
    void removeDeletedMessage(int messageId);

    QMenu* m_newMenu;
    QAction* m_newMessageFolderAction;
    QAction* m_newMessageAction;
    QAction* m_saveAction;
    QAction* m_saveAllAction;
    QAction* m_editMessageFolderAction;
    QAction* m_editMessageAction;
    QAction* m_deleteMessageFolderAction;
    QAction* m_deleteMessageAction;
    QAction* m_searchMessagesAction;
    QAction* m_refreshAction;
    QAction* m_viewPermissionsAction;
    QAction* m_optionsAction;
    QAction* m_closeAction;
    QAction* m_aboutAction;
    brv::data::Message m_message;
    int m_modeStart = 0;
    int m_modeMessagesSelected = 0;
    int m_modeMessageFolderSelected = 0;
    int m_modeMessageFolderDeleted = 0;
    int m_modeMessageSelected = 0;
    int m_modeMessageModified = 0;
    int m_modeMessageReverted = 0;
    int m_modeMessageDeleted = 0;
    int m_modeMessageSaved = 0;
    int m_modeMessagesSaved = 0;
    // Set when a request of the load under way failed.
    bool m_loadFailed = false;
    // The mode of the listed folder while no message is selected: the root's, a folder's, a deleted folder's.
    int m_listedMode = 0;

    // The browser that asked for the exchange under way: guarded, so that a later window at the same address is
    // never taken for one that has gone.
    static QPointer<MessageBrowserView> s_activeView;
};
