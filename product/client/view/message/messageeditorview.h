#pragma once

#include "product/client/editor/messageeditor.h"
#include "product/client/editor/texteditorview.h"
#include "product/client/view/message/messagereadermixin.h"
#include "product/client/view/shared/ownrequests.h"

#include "schema/message3.pb.h"
#include "schema/user3.pb.h"
#include "schema/users3.pb.h"

#include <QString>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QCloseEvent;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class TextDocument;

namespace messageeditorview {

// Orders users by id alone: a user without an id comes first, and two such users are the same.
struct UserLessOperatorClass
{
    bool operator()(const brv::data::User& left, const brv::data::User& right) const;
};

// The recipients of the message, of every field, who hold no key of the document; any key counts, whatever its
// conditions. When the recipients cannot be read nobody lacks a key; when the keys cannot be read everybody does.
brv::data::Users GetMessageUsersWithoutDocumentKeyForDocument(int messageId, int documentId);

} // namespace messageeditorview

// The window in which the logged-on user writes a message of his own that the server already holds: its body,
// subject, To, Cc and Bcc recipients and attached documents, with the chain of the messages it answers shown
// read-only below the body. Every change goes to the server at once; a change shows only when the server took
// it. Send stores the message and closes the window. Every copy, cut, paste, export and print is reported for
// the audit log with its size.
class MessageEditorView : public TextEditorView<MessageEditor>, public MessageReaderMixin
{
    Q_OBJECT

public:
    // The most bytes of UTF-8 HTML that a message body may hold.
    static constexpr std::size_t MAXIMUM_BODY_BYTES = 1048576;

    MessageEditorView(const brv::data::Message& message, QWidget* parent);
    ~MessageEditorView() override;

    // The message as last loaded or stored.
    const brv::data::Message& getMessage() const { return m_message; }

    MessageEditor* getEditor() const { return m_editor; }
    TextDocument* getTextDocument() const { return m_textDocument; }
    QToolBar* getAddresseeToolBar() const { return m_addresseeToolBar; }
    QPushButton* getSendButton() const { return m_sendButton; }
    QPushButton* getDiscardButton() const { return m_discardButton; }
    QPushButton* getToButton() const { return m_toButton; }
    QPushButton* getCcButton() const { return m_ccButton; }
    QPushButton* getBccButton() const { return m_bccButton; }
    QPushButton* getSubjectButton() const { return m_subjectButton; }
    QLineEdit* getToLineEdit() const { return m_toLineEdit; }
    QLineEdit* getCcLineEdit() const { return m_ccLineEdit; }
    QLineEdit* getBccLineEdit() const { return m_bccLineEdit; }
    QLineEdit* getSubjectLineEdit() const { return m_subjectLineEdit; }
    QListWidget* getDocumentsListWidget() const { return m_documentsListWidget; }
    QToolButton* getAttachButton() const { return m_attachToolButton; }
    QToolButton* getRemoveButton() const { return m_removeToolButton; }
    QToolButton* getVerifyButton() const { return m_verifyToolButton; }
    // The line under the address lines that shows while the recipients could not be read.
    QLabel* getRecipientsNotReadLabel() const { return m_recipientsNotReadLabel; }
    QAction* getAttachDocumentAction() const { return m_attachDocumentAction; }
    QAction* getVerifyDocumentKeysAction() const { return m_verifyDocumentKeysAction; }
    QAction* getSaveAction() const { return m_saveAction; }
    QAction* getCutAction() const { return m_cutAction; }
    QAction* getCopyAction() const { return m_copyAction; }
    QAction* getPasteAction() const { return m_pasteAction; }
    QAction* getSelectAllAction() const { return m_selectAllAction; }
    QAction* getFindAction() const { return m_findAction; }
    QAction* getReplaceAction() const { return m_replaceAction; }
    QAction* getExportToTextFileAction() const { return m_exportToTextFileAction; }
    QAction* getExportToPdfFileAction() const { return m_exportToPdfFileAction; }
    QAction* getPrintAction() const { return m_printAction; }
    QAction* getPrintPreviewAction() const { return m_printPreviewAction; }

signals:
    void exportToTextFile(const QString& pathName);
    void exportToPdfFile(const QString& pathName);
    void print(const QString& fileName);
    void printPreview(const QString& fileName);
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();

public slots:
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;
    void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override;

    void saveMessage();
    void editSubject();
    void send();
    void discard();
    void exportMessageToTextFile();
    void exportMessageToPdfFile();
    void printMessage();
    void printPreviewMessage();
    void cutMessageToClipboard();
    void copyMessageToClipboard();
    void pasteMessageFromClipboard();

    void exportBytesToTextFile(uint bytesOut);
    void exportBytesToPdfFile(uint bytesOut);
    void printBytes(uint bytesOut);
    void cutBytesToClipboard(uint bytesOut);
    void copyBytesToClipboard(uint bytesOut);
    void pasteBytesFromClipboard(uint bytesIn);

    void focusInTextEditor(QFocusEvent* focusEvent = nullptr);
    void focusInMessageReader(QFocusEvent* focusEvent = nullptr);
    void filterStateChanged(int state);
    void filterEditCopyStateChanged(int state);
    void filterExportToTextFileStateChanged(int state);
    void filterExportToPdfFileStateChanged(int state);
    void filterPrintStateChanged(int state);
    void messageReaderContextMenuEvent(const QPoint& point);

    void addressLineEditTextChanged(const QString& text = QString());
    void modificationChanged(bool changed);

    void addUsersTo();
    void addUsersCc();
    void addUsersBcc();
    void attachDocument();
    void detachDocument();
    void openDocument(QListWidgetItem* item);
    void verifyDocumentKeys(int confirmation = 0);

protected:
    void closeEvent(QCloseEvent* event) override;
    void initializeEditMenu() override;

private:
    // What became of a change this window sent; the later one outweighs the earlier.
    enum class Change
    {
        Made,
        // The server answered and said no: the change was not made.
        Refused,
        // The answer was lost: the change may or may not have been made.
        Unconfirmed
    };

    // Runs the key wizard for the document with the users who lack a key already chosen, and sends each key it
    // made; a key the server refuses is reported.
    void createDocumentKeys(const brv::data::Document& document, const brv::data::Users& users);
    void connectSignals();
    void initializeWindow();
    void initializeFileMenu();
    void initializeViewMenu();
    void initializeToolsMenu();
    void initializeAddresseeToolBar();
    void initializeMessageEditor();
    void initializeMessageReader();
    void initializeDocumentsListWidget();
    void displayMessageParentChain();
    void connectTextEditor(bool connect);
    void connectMessageReader(bool connect);
    void enableMessageReaderWidgets(bool enable);
    void filterMessageReader();

    // Chooses the recipients of one field in the users dialog; true when the dialog was accepted, `names` then
    // holding the line's new text.
    bool addUsers(const brv::data::Message& message, QString& names, brv::data::Message_ufield field);
    // Each sends one request per user; what became of the one that fared worst.
    Change insertUsers(
        const brv::data::Message& message, const std::vector<brv::data::User>& users, brv::data::Message_ufield field);
    Change deleteUsers(const brv::data::Message& message, const std::vector<brv::data::User>& users);
    // Reads the recipients of every field; false when any could not be read.
    static bool readRecipients(
        const brv::data::Message& message, std::map<brv::data::Message_ufield, brv::data::Users>& recipients);
    // Shows the recipients read, or, when `recipients` is null, empty lines with the note that they could not be
    // read; Send follows.
    void showRecipients(const std::map<brv::data::Message_ufield, brv::data::Users>* recipients);
    void chooseRecipients(brv::data::Message_ufield field);
    QLineEdit* lineEdit(brv::data::Message_ufield field) const;

    // The body as UTF-8 HTML, or none (after telling the user) when it is longer than a message may be.
    std::optional<std::string> bodyBytes() const;
    // Stores the message as held; true when the server accepted it, after which the mark is cleared. Otherwise
    // the user is told with the text of the key `refused` or, when the answer was lost, `unconfirmed`.
    bool storeMessage(const char* refused, const char* unconfirmed);
    // Stores the edited body with the message; false, with the window's edits kept, when it was not stored.
    bool saveEdits(const char* refused, const char* unconfirmed);
    // Takes over the fields that another window's accepted update changed: the permissions and the folder.
    void mergeUpdatedMessage(const brv::data::Message& updated);
    // Sends a change and reads its reply as a `Reply`: made only when the server answered without error and with a
    // return code; a reply that cannot be read is an answer lost.
    template <typename Reply> Change deliverChange(common::Opcode majorOpcode, const std::string& request);
    void handleUpdateMessage(const std::string& request);
    void handleDeleteMessage(const std::string& request);
    void handleDeleteMessageDocument(const std::string& request);
    void handleDeleteMessageError(common::Ercode majorErcode, common::Ercode minorErcode, const std::string& reply);
    void showRefused(const QString& text);
    void report(TextTransfer transfer, uint bytes);

    void setActiveView(bool active);
    bool isActiveView() const;
    static MessageEditorView* m_activeView;

    brv::data::Message m_message;
    TextDocument* m_textDocument;
    QMenu* m_attachMenu;
    QAction* m_attachDocumentAction;
    QAction* m_verifyDocumentKeysAction;
    QToolBar* m_addresseeToolBar;
    QPushButton* m_sendButton;
    QPushButton* m_discardButton;
    QPushButton* m_toButton;
    QPushButton* m_ccButton;
    QPushButton* m_bccButton;
    QPushButton* m_subjectButton;
    QLineEdit* m_toLineEdit;
    QLineEdit* m_ccLineEdit;
    QLineEdit* m_bccLineEdit;
    QLineEdit* m_subjectLineEdit;
    QLabel* m_recipientsNotReadLabel;
    QListWidget* m_documentsListWidget;
    QToolButton* m_attachToolButton;
    QToolButton* m_removeToolButton;
    QToolButton* m_verifyToolButton;
    // The attachment items by document id, beside the list.
    std::map<int, QListWidgetItem*> m_documentItems;
    // This window's own requests while they are on the bus.
    OwnRequests m_own;
    // Set once the server deleted the message: closing then checks no keys.
    bool m_deleted = false;
    // Set while the address lines show the recipients as read from the server; Send needs them.
    bool m_recipientsRead = false;
};
