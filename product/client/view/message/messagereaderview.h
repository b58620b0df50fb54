#pragma once

#include "library/gui/abstractviewwindow.h"
#include "product/client/view/message/messagereadermixin.h"
#include "product/client/view/shared/ownrequests.h"

#include "schema/message3.pb.h"

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;

// The window of a message that another user sent to the logged-on user: its sender, addressees, subject and
// attached documents in the addressee tool bar, and below them the message with its chain, filtered by the
// boxes. From it the user replies, replies to all or forwards: the new message goes to the server, and once the
// server has made it the editor opens on it and this window closes. Every copy, export and print of the text
// is reported for the audit log with its size.
class MessageReaderView : public AbstractViewWindow, public MessageReaderMixin
{
    Q_OBJECT

public:
    MessageReaderView(const brv::data::Message& message, QWidget* parent);
    ~MessageReaderView() override;

    const brv::data::Message& getMessage() const { return m_message; }

    QPushButton* getReplyButton() const { return m_replyButton; }
    QPushButton* getReplyToAllButton() const { return m_replyToAllButton; }
    QPushButton* getForwardButton() const { return m_forwardButton; }
    QLineEdit* getSenderLineEdit() const { return m_senderLineEdit; }
    QLineEdit* getAddresseesLineEdit() const { return m_addresseesLineEdit; }
    QLineEdit* getSubjectLineEdit() const { return m_subjectLineEdit; }
    QListWidget* getDocumentsListWidget() const { return m_documentsListWidget; }
    QToolBar* getAddresseeToolBar() const { return m_addresseeToolBar; }
    QAction* getCopyAction() const { return m_copyAction; }
    QAction* getSelectAllAction() const { return m_selectAllAction; }
    QAction* getFindAction() const { return m_findAction; }
    QAction* getExportToTextFileAction() const { return m_exportToTextFileAction; }
    QAction* getExportToPdfFileAction() const { return m_exportToPdfFileAction; }
    QAction* getPrintAction() const { return m_printAction; }
    QAction* getPrintPreviewAction() const { return m_printPreviewAction; }

signals:
    void exportToTextFile(const QString& pathName);
    void exportToPdfFile(const QString& pathName);
    void print(const QString& fileName);
    void printPreview(const QString& fileName);
    void copyToClipboard();

public slots:
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;

    void messageReaderContextMenuEvent(const QPoint& point);
    void exportMessageToTextFile();
    void exportMessageToPdfFile();
    void printMessage();
    void printPreviewMessage();
    void copyMessageToClipboard();
    void exportBytesToTextFile(uint bytesOut);
    void exportBytesToPdfFile(uint bytesOut);
    void printBytes(uint bytesOut);
    void copyBytesToClipboard(uint bytesOut);
    void replyTo();
    void replyToAll();
    void forwardTo();
    void filterStateChanged(int state);
    void filterEditCopyStateChanged(int state);
    void filterExportToTextFileStateChanged(int state);
    void filterExportToPdfFileStateChanged(int state);
    void filterPrintStateChanged(int state);
    void documentItemDoubleClicked(QListWidgetItem* item);

private:
    void initializeWindow();
    void initializeMenus();
    void initializeAddresseeToolBar();
    void initializeMessageText();
    void initializeDocumentsList();
    void connectSignals();
    void applyFilters();
    // Sends the new message of a reply or forward; once the server has made it, the editor opens on it and this
    // window closes. A message that was not made, or whose making the lost answer leaves unknown, leaves the window
    // open and tells the user which it was.
    void sendResponse(brv::data::Message_rfield relation);
    // The open request of the message that the accepted insert made (its record, and the id the server gave it),
    // sent once the reply handling is over.
    void openCreatedMessage(const brv::data::Message& message, int messageId);
    void report(TextTransfer transfer, uint bytes);

    brv::data::Message m_message;
    QAction* m_closeAction;
    QAction* m_exportToTextFileAction;
    QAction* m_exportToPdfFileAction;
    QAction* m_printAction;
    QAction* m_printPreviewAction;
    QAction* m_copyAction;
    QAction* m_selectAllAction;
    QAction* m_findAction;
    QAction* m_aboutAction;
    QToolBar* m_addresseeToolBar;
    QPushButton* m_replyButton;
    QLineEdit* m_senderLineEdit;
    QPushButton* m_replyToAllButton;
    QLineEdit* m_addresseesLineEdit;
    QPushButton* m_forwardButton;
    QLabel* m_subjectLabel;
    QLineEdit* m_subjectLineEdit;
    QListWidget* m_documentsListWidget;
    // The insert of this window's reply or forward while it is on the bus.
    OwnRequests m_own;
};
