#pragma once

#include "library/gui/abstractbrowserview.h"
#include "product/client/view/document/idocumentbrowser.h"
#include "product/client/view/document/mainpanelistwidget.h"
#include "product/client/view/document/sidepanelistwidget.h"
#include "product/client/view/shared/ownrequests.h"

#include <QClipboard>

#include <array>
#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
}

class QAction;
class QLabel;
class QMenu;
class SessionDuration;

// The document browser: the home folder, the home groups and the shortcuts of what was opened on the left, the
// folders, documents, keys, group keys or users of what is open on the right. Opening something empties the main
// pane and asks the server for its contents; the select replies fill the main pane of the browser whose request
// is under way, never another one. A folder opened through a folder key counts the key's session down in the
// status bar and closes the window when it runs out. The actions follow the selection in either pane and the
// clipboard.
//
// A listing whose exchange fails or whose reply cannot be read leaves the main pane empty and says above it that
// the list could not be read, so that a failure never looks like an empty folder; a listing of two requests does
// not send the second after the first failed.
//
// The change operations (new, rename, redescribe, move, delete, copy, paste) each send one request; the main pane
// changes when the reply comes back, in every browser, so that all of them show the same folder alike. A change
// that was not made is reported once, by the browser that sent it: refused by the server (and why, where the reply
// tells), or not confirmed when the answer was lost. An update sends the document's or folder's id and only
// the fields it changes (a move also the name, which the audit line shows), never the list item's copy of the
// rest, which may be older than what the server holds. Documents and document keys open in the editor, keyrings
// in their own windows, both through their managers; an open that the server answers with no document (it was
// deleted elsewhere) drops that document's row in every browser. The search looks in the folder or folder key
// selected in the side pane.
//
// A folder key that does not open its folder (a wrong or cancelled passcode, an unmet condition) leaves the pane
// empty and says above it that the folder was not opened.
class DocumentBrowserView : public AbstractBrowserView<MainPaneListWidget, SidePaneListWidget>, public IDocumentBrowser
{
    Q_OBJECT

public:
    // The actions in the order of the enabling rules; close and about are always enabled and not among them.
    enum Action : int
    {
        NewFolderAction,
        NewDocumentAction,
        OpenAction,
        CopyAction,
        PasteAction,
        DeleteAction,
        RenameAction,
        RedescribeAction,
        OpenKeyringAction,
        SearchAction,
        ACTION_COUNT
    };

    explicit DocumentBrowserView(QWidget* parent);
    ~DocumentBrowserView() override;

    QAction* pasteItemAction() const override;
    QAction* newFolderAction() const override;
    QAction* newDocumentAction() const override;
    QAction* action(Action action) const { return m_actions[action]; }
    QAction* closeAction() const { return m_closeAction; }
    QAction* aboutAction() const { return m_aboutAction; }
    MainPaneListWidget* mainPane() const { return m_mainPane; }
    SidePaneListWidget* sidePane() const { return m_sidePane; }
    SessionDuration& sessionDuration() const { return *m_sessionDuration; }
    // The line above the main pane that says what could not be listed; hidden while nothing failed.
    const QLabel* listingNotice() const { return m_listingNotice; }

    // The folder on show: true, with its id, when the side pane's one selected row is the home folder or a folder
    // shortcut; false, with `folderId` untouched, otherwise.
    bool currentFolderId(int& folderId) const;

signals:
    void addFolderItem(const brv::data::Folder& folder);
    void removeFolderItem(int folderId);
    void renameFolderItem(const brv::data::Folder& folder);
    void redescribeFolderItem(const brv::data::Folder& folder);
    void addDocumentItem(const brv::data::Document& document);
    void removeDocumentItem(int documentId);
    void updateDocumentItem(const brv::data::Document& document);
    void addGroupKeyItem(const brv::data::GroupKey& groupKey);
    void addUserItem(const brv::data::User& user);
    void addFolderKeyItem(const brv::data::FolderKey& folderKey);
    void addFolderKeyShortcutItem(const brv::data::FolderKey& folderKey);
    void updateFolderKeyShortcutItem(const brv::data::FolderKey& folderKey);
    void addDocumentKeyItem(const brv::data::DocumentKey& documentKey);
    void updateDocumentKeyItem(const brv::data::DocumentKey& documentKey);

public slots:
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;

    // The selection in either pane and the clipboard enable the actions.
    void noItemSelected();
    void folderItemSelected(const brv::data::Folder& folder);
    void folderShortcutItemSelected(const brv::data::Folder& folder);
    void folderKeyShortcutItemSelected(const brv::data::FolderKey& folderKey);
    void documentItemSelected(const brv::data::Document& document);
    void groupKeyItemSelected(const brv::data::GroupKey& groupKey);
    void userItemSelected(const brv::data::User& user);
    void folderKeyItemSelected(const brv::data::FolderKey& folderKey);
    void documentKeyItemSelected(const brv::data::DocumentKey& documentKey);
    void clipboardChanged(QClipboard::Mode mode);

    // Each empties the main pane, ends a running countdown and asks for the contents.
    void openHomeFolder();
    void openHomeGroups();
    void openFolder(const brv::data::Folder& folder);
    void openGroupKey(const brv::data::GroupKey& groupKey);
    void openUser(const brv::data::User& user);
    // Checks the key and asks for its passcode first; once it is open the key's session is counted down.
    void openFolderKey(const brv::data::FolderKey& folderKey);

    // Ask the server for the document or key; the editor and keyring managers open their windows from the reply.
    void openDocument(const brv::data::Document& document);
    // Checks the key and asks for its passcode first.
    void openDocumentKey(const brv::data::DocumentKey& documentKey);
    void openFolderKeyring(const brv::data::Folder& folder);
    void openDocumentKeyring(const brv::data::Document& document);
    // Searches the folder or the folder key selected in the side pane and opens what the user chooses.
    void folderDocumentSearch();

    // The changes: each asks what it needs, sends its request and leaves the panes to the reply.
    void newFolder();
    void newDocument();
    void renameFolder(const brv::data::Folder& folder);
    void redescribeFolder(const brv::data::Folder& folder);
    void renameDocument(const brv::data::Document& document);
    void redescribeDocument(const brv::data::Document& document);
    void deleteFolder(const brv::data::Folder& folder);
    void deleteDocument(const brv::data::Document& document);
    // Into the folder on show; nothing when no folder is on show.
    void moveFolder(const brv::data::Folder& folder);
    void moveFolder(const brv::data::Folder& folder, int folderId);
    void moveDocument(const brv::data::Document& document);
    void moveDocument(const brv::data::Document& document, int folderId);
    // Puts the document on the system clipboard; nothing is sent.
    void copyDocument(const brv::data::Document& document);
    // Inserts a copy of the document that this application put on the clipboard into the folder on show.
    void pasteItem();

protected:
    // What an action is set to by an event: enabled, disabled, left as it is, enabled while the clipboard holds a
    // document, enabled while the folder key permits searching.
    enum class Enable
    {
        On,
        Off,
        Keep,
        Clip,
        Search
    };
    using Enabling = std::array<Enable, ACTION_COUNT>;

    void setActionsEnabled(const Enabling& enabling, const brv::data::FolderKey* folderKey = nullptr);
    // Sends a request from this window; the select replies that arrive while it is under way fill this window.
    // False when the record cannot be serialized.
    bool send(common::Opcode majorOpcode, common::Opcode minorOpcode, const google::protobuf::MessageLite& request);
    // Ends the countdown, empties the main pane and hides the listing notice; `failedText` is what the notice
    // will say when a listing of what is being opened fails.
    void reset(const char* failedText = nullptr);
    // Sends one request of a listing; false when its reply came back failed or unreadable: the main pane is then
    // emptied, because what it holds is unknown, and the notice shown.
    bool sendListing(
        common::Opcode majorOpcode, common::Opcode minorOpcode, const google::protobuf::MessageLite& request);
    // The replies of the change operations, and of a document key's emphasis.
    virtual void processOperationReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
        const std::string& reply);

private:
    // Takes a reply of this window's own listing: fills the main pane, or marks the listing failed. False when the
    // reply is not of a listing.
    bool listingReplyHandler(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply);
    // Empties the main pane and shows the notice of the listing under way.
    void showListingFailed();

    // Each fills the main pane from a listing's reply; false when the reply does not parse.
    bool selectFolderReplyHandler(const std::string& reply);
    bool selectDocumentReplyHandler(const std::string& reply);
    bool selectFolderKeyReplyHandler(const std::string& reply);
    bool selectDocumentKeyReplyHandler(const std::string& reply);
    bool selectGroupKeyReplyHandler(const std::string& reply);
    bool selectUserReplyHandler(const std::string& reply);

    // The replies of the changes, with the echoed request; each does nothing when either does not parse.
    void insertFolderReplyHandler(const std::string& request, const std::string& reply);
    void insertDocumentReplyHandler(const std::string& request, const std::string& reply);
    void updateFolderReplyHandler(
        const common::Opcode minorOpcode, const std::string& request, const std::string& reply);
    void updateDocumentReplyHandler(
        const common::Opcode minorOpcode, const std::string& request, const std::string& reply);
    void deleteFolderReplyHandler(const std::string& request, const std::string& reply);
    void moveFolderHandler(const brv::data::Folder& folder);
    void moveDocumentHandler(const brv::data::Document& document);

    void folderDocumentSearch(const brv::data::Folder& folder);
    void folderKeyDocumentSearch(const brv::data::FolderKey& folderKey);
    // Sends a change from this window and tells the user when it was refused, or when its answer was lost and it
    // may or may not have been made; nothing when it was made. `Reply` is the type of the reply to read. Where the
    // reply's SQLSTATE tells why it was refused, the refusal says `nameTaken` for a unique violation and
    // `stillReferenced` for a foreign-key violation; an empty text leaves the general refusal.
    template <typename Reply>
    void sendChange(common::Opcode majorOpcode, common::Opcode minorOpcode,
        const google::protobuf::MessageLite& request, const QString& nameTaken,
        const QString& stillReferenced = QString());
    // Sends an insert once the create dialog was accepted with a name; false when it was not.
    template <typename Dialog, typename Send> bool create(const char* emptyTitle, const char* emptyText, Send send);

    void initializeActions();
    void initializeWindow();
    void initializeListingNotice();
    void initializeConnections();
    void initializeMenus();
    void initializeStandardToolBar();
    // Lists the document keys held in the folder; false when that listing failed.
    bool listKeysIn(int folderId);
    bool clipboardHoldsDocument() const;

    QMenu* m_newMenu;
    std::array<QAction*, ACTION_COUNT> m_actions {};
    QAction* m_closeAction;
    QAction* m_aboutAction;
    std::unique_ptr<SessionDuration> m_sessionDuration;
    QLabel* m_listingNotice;
    // What the notice says when the listing under way fails, and whether one of its requests failed.
    const char* m_listingFailedText = nullptr;
    bool m_listingFailed = false;
    // The listings and changes this window has on the bus: their replies fill its pane and its refusals are told.
    OwnRequests m_own;
};
