#pragma once

#include "library/core/lib/url.h"
#include "product/client/editor/documenteditor.h"
#include "product/client/editor/texteditorview.h"
#include "product/client/view/shared/ownrequests.h"

#include "schema/document3.pb.h"
#include "schema/securitydescriptor3.pb.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QDockWidget;
class QListWidget;
class QListWidgetItem;
class SessionDuration;
class TextDocument;
class UrlDockWidget;

// The window in which one document is read or edited, under the security descriptor of this opening (the
// document's own, or that of the key it was opened through): the descriptor decides what the editor, the tool
// bars, the docks and the actions allow and how long the window may stay open. It saves the body, shows the
// document's earlier revisions read-only, keeps its web links, and reports every copy, cut, paste, print and
// export for the audit log.
class DocumentEditorView : public TextEditorView<DocumentEditor>
{
    Q_OBJECT

public:
    // The most bytes of UTF-8 HTML that a save sends.
    static constexpr std::size_t MAXIMUM_BODY_BYTES = 1048576;

    DocumentEditorView(const brv::data::Document& document, QWidget* parent);
    ~DocumentEditorView() override;

    // The record as opened, kept current with the accepted updates of the document (name, folder, description);
    // its security descriptor stays the one of this opening.
    brv::data::Document& getDocument() { return m_document; }
    const brv::data::Document& getDocument() const { return m_document; }

    DocumentEditor* getEditor() const { return m_editor; }
    TextDocument* getLiveText() const { return m_liveText; }
    UrlDockWidget* getUrlDockWidget() const { return m_urlDockWidget; }
    QDockWidget* getRevisionDockWidget() const { return m_revisionDockWidget; }
    QListWidget* getRevisionListWidget() const { return m_revisionListWidget; }
    SessionDuration* getSessionDuration() const { return m_sessionDuration.get(); }
    QAction* getOptionsAction() const { return m_optionsAction; }
    QAction* getSaveAction() const { return m_saveAction; }
    QToolBar* getStandardToolBar() const { return m_standardToolBar; }
    QToolBar* getFormattingToolBar() const { return m_formattingToolBar; }
    QToolBar* getIconToolBar() const { return m_iconToolBar; }
    bool isShowingRevisions() const { return m_showingRevisions; }

    // The owner test: the session user's id equals the document's user id (an unset field reads 0).
    bool isOwnedBySessionUser() const;

    // Applies a descriptor to the editor, tool bars, docks, actions and the countdown.
    void setSecurity(const brv::data::SecurityDescriptor& descriptor);

public slots:
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;

    void modificationChanged(bool changed);
    void options();
    void updateOptions();

    // Saves the live text: minor 0 from the Save command, -1 from the close question. True when the server
    // changed the document; otherwise the text stays modified and the user is told whether the server refused the
    // save or its answer was lost, so that it may or may not have been made.
    bool saveDocument(common::Opcode minorOpcode);
    void toggleRevisionHistory(bool checked);
    void revisionClicked(QListWidgetItem* item);

    void exportDocumentToTextFile();
    void exportDocumentToPdfFile();
    void printDocument();
    void printPreviewDocument();
    void cutDocumentToClipboard();
    void copyDocumentToClipboard();
    void pasteDocumentFromClipboard();
    void exportBytesToTextFile(uint bytesOut);
    void exportBytesToPdfFile(uint bytesOut);
    void printBytes(uint bytesOut);
    void copyBytesToClipboard(uint bytesOut);
    void cutBytesToClipboard(uint bytesOut);
    void pasteBytesFromClipboard(uint bytesIn);

    void toggleUrlAttachments(bool checked);
    void loadUrl(Url url);
    void newUrl(Url url);
    void editUrl(Url url);
    void removeUrl(QListWidgetItem* item);

signals:
    void exportToTextFile(const QString& pathName);
    void exportToPdfFile(const QString& pathName);
    void print(const QString& fileName);
    void printPreview(const QString& fileName);
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    void addUrl(Url url);

protected:
    void closeEvent(QCloseEvent* event) override;

    void initializeWindow();
    void initializeFileMenu();
    void initializeEditMenu() override;
    void initializeViewMenu();
    void initializeToolsMenu();
    void initializeDocumentEditor();
    void initializeUrlAttachmentsDockWidget();
    void initializeRevisionHistoryDockWidget();
    void initializeRevisionTextSecurityDescriptor();
    virtual void setDockWidgetsEnabled(bool enabled);

    void setEditorAccess(const brv::data::SecurityDescriptor& descriptor);
    void enableToolBars(const brv::data::SecurityDescriptor& descriptor);
    void enableDockWidgets(const brv::data::SecurityDescriptor& descriptor);
    void enableActions(const brv::data::SecurityDescriptor& descriptor);

private:
    // Sends one of this window's own changes and hands back what became of it; the bus answers before the
    // emitting call returns.
    OwnRequests::Outcome deliverOwn(common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request);
    // What the user is told of a save that did not change the document: the server's refusal, and why where its
    // reply tells, or an answer that was lost.
    QString saveFailure(const OwnRequests::Outcome& outcome) const;
    // Takes in another window's accepted update of this document.
    void mergeUpdatedDocument(const std::string& request);
    void setCaption(bool modified);
    // Shows a text in the editor under the wrap mode that the text chose; the editor must be showing an empty
    // text.
    void showText(TextDocument* text);
    // "URL Attachments for <name>" and "Revision History for <name>".
    void setDockTitles();
    // Tells the user what the server did not do (a change, a read); the text is shown as it is, never as markup.
    void warn(const QString& text);
    // Sends one audit report of the document's content.
    template <typename Request> void report(common::Opcode majorOpcode, uint bytes);
    // Called for each link the dock lists, after its list has shown it.
    void urlListed(Url url);

    brv::data::Document m_document;
    brv::data::SecurityDescriptor m_documentDescriptor;
    TextDocument* m_liveText;
    UrlDockWidget* m_urlDockWidget;
    QDockWidget* m_revisionDockWidget;
    QListWidget* m_revisionListWidget;
    std::unique_ptr<SessionDuration> m_sessionDuration;
    TextDocument* m_revisionText;
    brv::data::SecurityDescriptor m_revisionDescriptor;
    QAction* m_optionsAction;

    bool m_showingRevisions = false;
    // Set while a clock tick runs: a close then cannot be cancelled.
    bool m_sessionExpiring = false;
    // Set while the close question is open, so that a later tick does not ask again.
    bool m_closing = false;
    // This window's own changes while they are on the bus; each is answered by the reply that echoes it.
    OwnRequests m_own;
    // An address the server refused to add, to take off the list once the dock has listed it.
    std::optional<QString> m_unlistedUrl;
    // The description of each listed link as the server holds it, by address text, to put back after a refusal.
    std::map<QString, QString> m_descriptions;
};
