#include "product/client/view/document/documenteditorview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/lib/utils.h"
#include "library/core/lib/waitcursor.h"
#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/documentkeywriter.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/linguist.h"
#include "library/gui/serverexchange.h"
#include "library/gui/textdocument.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/component/buscodes.h"
#include "product/client/dialog/documenteditoroptionsdialog.h"
#include "product/client/dialog/urldockwidget.h"
#include "product/client/dialog/urllistwidget.h"
#include "product/client/view/document/sessionduration.h"

#include "schema/deletedocumentwebpagerequest3.pb.h"
#include "schema/documentkey3.pb.h"
#include "schema/insertdocumentwebpagerequest3.pb.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/logeventexportdocumenttopdffilerequest3.pb.h"
#include "schema/logeventexportdocumenttotextfilerequest3.pb.h"
#include "schema/logeventpastedocumentfromclipboardrequest3.pb.h"
#include "schema/logeventprintdocumentrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectdocumentwebpagereply3.pb.h"
#include "schema/selectdocumentwebpagerequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatedocumentwebpagerequest3.pb.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>

#include <algorithm>

namespace {

// The server's update codes of a document.
constexpr common::Opcode UPDATE_DOCUMENT = 57;
// Major codes of the selects, inserts, updates and deletes this window sends; receiveReply
// compares incoming replies with UPDATE_DOCUMENT.
constexpr common::Opcode SELECT_DOCUMENT = 41;
constexpr common::Opcode SELECT_DOCUMENT_WEBPAGE = 42;
constexpr common::Opcode INSERT_DOCUMENT_WEBPAGE = 23;
constexpr common::Opcode UPDATE_DOCUMENT_WEBPAGE = 58;
constexpr common::Opcode DELETE_DOCUMENT_WEBPAGE = 8;
// The editor's own tags of a save: the Save command and the close question.
constexpr common::Opcode SAVE_MINOR = 0;
constexpr common::Opcode SAVE_AND_CLOSE_MINOR = -1;
// The revisions of a document, and the one revision current at an instant.
constexpr common::Opcode REVISIONS_MINOR = -52;
constexpr common::Opcode REVISION_MINOR = -4;

// The characters of a SQLSTATE that a refusal names; a longer text from the server is cut to them.
constexpr qsizetype SQLSTATE_LENGTH = 5;

// The size and position passed to the geometry restore in initializeWindow.
const QSize DEFAULT_SIZE(640, 480);
const QPoint DEFAULT_POSITION(64, 48);

// What a descriptor allows, read through a key that carries it.
struct Rights
{
    // The reader works on a document key, so the descriptor is copied into a scratch key that
    // exists only to be read.
    explicit Rights(const brv::data::SecurityDescriptor& descriptor)
    {
        brv::data::DocumentKey key;
        *key.mutable_document_key_security_descriptor() = descriptor;
        const DocumentKeyReader reader(key);
        view = reader.permission(DocumentKeyProxy::PermissionViewDocumentContents);
        update = reader.permission(DocumentKeyProxy::PermissionUpdateDocument);
        paste = reader.permission(DocumentKeyProxy::PermissionCopyDocumentContentsFromClipboard);
        copy = reader.permission(DocumentKeyProxy::PermissionCopyDocumentContentsToClipboard);
        exportText = reader.permission(DocumentKeyProxy::PermissionExportDocumentContentsToTextFile);
        exportPdf = reader.permission(DocumentKeyProxy::PermissionExportDocumentContentsToPdfFile);
        print = reader.permission(DocumentKeyProxy::PermissionPrintDocumentContents);
        // A negative duration becomes 0 before setSecurity casts it to unsigned; for example, -5
        // would otherwise turn into 4294967291 seconds with a 32-bit unsigned.
        sessionDuration = std::max(reader.sessionDuration(), 0);
    }

    bool view;
    bool update;
    bool paste;
    bool copy;
    bool exportText;
    bool exportPdf;
    bool print;
    int sessionDuration;
};

// True when an update reply says that the server changed the document: it answers a refusal with error codes
// (0, 0) too, and a return code of 0.
bool IsChanged(const std::string& reply)
{
    brv::data::UpdateDocumentReply update;
    // A reply that does not parse counts as unchanged, just as a return code of 0 does.
    return update.ParseFromString(reply) && update.return_code() != 0;
}

// Only the tool-bar and dock areas that a window can hold.
bool IsArea(int area)
{
    // A setting of 0 or a combination such as 3 (left and right together) fails this check, and
    // the bar or dock is then left off the window. The same ints are later cast to
    // Qt::DockWidgetArea, whose left, right, top and bottom values in Qt equal the tool-bar ones.
    return area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea || area == Qt::TopToolBarArea
        || area == Qt::BottomToolBarArea;
}

} // namespace

// A document without a descriptor is opened under a default-constructed one, and setSecurity
// applies whatever rights that yields.
DocumentEditorView::DocumentEditorView(const brv::data::Document& document, QWidget* parent)
    : TextEditorView<DocumentEditor>(parent)
    , m_document(document)
    , m_documentDescriptor(document.has_document_security_descriptor() ? document.document_security_descriptor()
                                                                       : brv::data::SecurityDescriptor())
    , m_liveText(new TextDocument(this))
    , m_urlDockWidget(new UrlDockWidget(this))
    , m_revisionDockWidget(new QDockWidget(this))
    , m_revisionListWidget(new QListWidget(m_revisionDockWidget))
    , m_sessionDuration(std::make_unique<SessionDuration>(this))
    , m_revisionText(new TextDocument(this))
    , m_optionsAction(new QAction(Linguist::tr("Options"), this))
{
    connect(m_optionsAction, &QAction::triggered, this, &DocumentEditorView::options);

    initializeWindow();
    initializeFileMenu();
    initializeEditMenu();
    initializeViewMenu();
    initializeTableMenu();
    initializeInsertMenu();
    initializeFormatMenu();
    initializeToolsMenu();
    initializeStandardToolBar();
    initializeFormattingToolBar();
    initializeIconToolBar();
    initializeDocumentEditor();
    initializeUrlAttachmentsDockWidget();
    initializeRevisionHistoryDockWidget();
    initializeRevisionTextSecurityDescriptor();
    // updateOptions places and shows the bars and docks by the settings, and setSecurity comes
    // last so that the rights can disable or hide what the descriptor does not allow.
    updateOptions();
    setSecurity(m_documentDescriptor);
}

DocumentEditorView::~DocumentEditorView()
{
    // Saved under the same class key that initializeWindow restores from.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
    // The base's destructor hides the docks, whose view actions then toggle: their slots here must not run on a
    // window that is already gone.
    disconnect(m_urlDockWidget->toggleViewAction(), nullptr, this, nullptr);
    disconnect(m_revisionDockWidget->toggleViewAction(), nullptr, this, nullptr);
}

// Ownership decides the options action, the revision dock, and whether the link dock can be
// edited; the rights of the descriptor do not enter into it.
bool DocumentEditorView::isOwnedBySessionUser() const
{
    return m_document.document_user_id() == registry::LoggedOnUserId();
}

void DocumentEditorView::initializeWindow()
{
    // The first caption carries no modified mark, since nothing has been edited yet.
    setCaption(false);
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/document_text.png")));
    setCentralWidget(m_editor);
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DEFAULT_SIZE, DEFAULT_POSITION);
}

void DocumentEditorView::initializeFileMenu()
{
    AbstractTextEditorView::initializeFileMenu();
    // The action is not checkable, so the Save command always saves with minor 0.
    connect(m_saveAction, &QAction::triggered, this,
        [this](bool checked) { saveDocument(checked ? common::opcode::DEFAULT_MINOR : SAVE_MINOR); });
    connect(m_exportToTextFileAction, &QAction::triggered, this, &DocumentEditorView::exportDocumentToTextFile);
    connect(m_exportToPdfFileAction, &QAction::triggered, this, &DocumentEditorView::exportDocumentToPdfFile);
    connect(m_printAction, &QAction::triggered, this, &DocumentEditorView::printDocument);
    connect(m_printPreviewAction, &QAction::triggered, this, &DocumentEditorView::printPreviewDocument);
    // The editor does the export or the print under the document's name and answers with a byte
    // count, which the slots connected below send to the server through report.
    connect(this, &DocumentEditorView::exportToTextFile, m_editor, &DocumentEditor::exportToTextFile);
    connect(this, &DocumentEditorView::exportToPdfFile, m_editor, &DocumentEditor::exportToPdfFile);
    connect(this, &DocumentEditorView::print, m_editor, &DocumentEditor::print);
    connect(this, &DocumentEditorView::printPreview, m_editor, &DocumentEditor::printPreview);
    connect(m_editor, &DocumentEditor::exportBytesToTextFile, this, &DocumentEditorView::exportBytesToTextFile);
    connect(m_editor, &DocumentEditor::exportBytesToPdfFile, this, &DocumentEditorView::exportBytesToPdfFile);
    connect(m_editor, &DocumentEditor::printBytes, this, &DocumentEditorView::printBytes);
}

void DocumentEditorView::initializeEditMenu()
{
    TextEditorView<DocumentEditor>::initializeEditMenu();
    connect(m_cutAction, &QAction::triggered, this, &DocumentEditorView::cutDocumentToClipboard);
    connect(m_copyAction, &QAction::triggered, this, &DocumentEditorView::copyDocumentToClipboard);
    connect(m_pasteAction, &QAction::triggered, this, &DocumentEditorView::pasteDocumentFromClipboard);
    // The same round trip as the file menu: the view's signal makes the editor do the clipboard
    // work, and the editor's byte count comes back to be reported.
    connect(this, &DocumentEditorView::cutToClipboard, m_editor, &DocumentEditor::cutToClipboard);
    connect(this, &DocumentEditorView::copyToClipboard, m_editor, &DocumentEditor::copyToClipboard);
    connect(this, &DocumentEditorView::pasteFromClipboard, m_editor, &DocumentEditor::pasteFromClipboard);
    connect(m_editor, &DocumentEditor::cutBytesToClipboard, this, &DocumentEditorView::cutBytesToClipboard);
    connect(m_editor, &DocumentEditor::copyBytesToClipboard, this, &DocumentEditorView::copyBytesToClipboard);
    connect(m_editor, &DocumentEditor::pasteBytesFromClipboard, this, &DocumentEditorView::pasteBytesFromClipboard);
}

void DocumentEditorView::initializeViewMenu()
{
    // Each view toggle gets its status tip before it is added to the View menu, in this order.
    const std::pair<QAction*, QString> toggles[] = {
        { m_standardToolBar->toggleViewAction(), tr("ViewStandardToolBarStatusTip") },
        { m_formattingToolBar->toggleViewAction(), tr("ViewFormattingToolBarStatusTip") },
        { m_iconToolBar->toggleViewAction(), tr("ViewIconToolBarStatusTip") },
        { m_urlDockWidget->toggleViewAction(), tr("ViewUrlAttachmentsDockWidgetStatusTip") },
        { m_revisionDockWidget->toggleViewAction(), tr("ViewRevisionHistoryDockWidgetStatusTip") },
    };
    for (const auto& [action, statusTip] : toggles) {
        action->setStatusTip(statusTip);
        m_viewMenu->addAction(action);
    }
}

void DocumentEditorView::initializeToolsMenu()
{
    AbstractTextEditorView::initializeToolsMenu();
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(m_optionsAction);
    // With the preferences role, Qt may move the action into the application menu on macOS.
    m_optionsAction->setMenuRole(QAction::PreferencesRole);
}

void DocumentEditorView::initializeDocumentEditor()
{
    // The live text is attached before it is filled, so the body loads into the text the editor
    // shows.
    m_editor->setDocument(m_liveText);
    m_liveText->setBodyHtml(utils::DecodeHtml(QByteArray::fromStdString(m_document.document_body())));
    // Loading the body counts as a modification, so the flag is cleared and the first save or
    // close question does not treat the opened text as edited.
    m_liveText->setModified(false);
    m_editor->setFocus();
    // Connected after the flag is cleared, so the load itself does not reach setCaption.
    connect(m_liveText, &QTextDocument::modificationChanged, this, &DocumentEditorView::modificationChanged);
}

void DocumentEditorView::initializeUrlAttachmentsDockWidget()
{
    setDockTitles();
    // The link dock may sit only at the bottom and can be closed, but it cannot be moved or
    // floated.
    m_urlDockWidget->setAllowedAreas(Qt::BottomDockWidgetArea);
    m_urlDockWidget->setFeatures(QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::BottomDockWidgetArea, m_urlDockWidget);
    connect(m_urlDockWidget->toggleViewAction(), &QAction::toggled, this, &DocumentEditorView::toggleUrlAttachments);
    connect(m_urlDockWidget, qOverload<Url>(&UrlDockWidget::loadUrl), this, &DocumentEditorView::loadUrl);
    connect(m_urlDockWidget, &UrlDockWidget::newUrl, this, &DocumentEditorView::newUrl);
    connect(m_urlDockWidget, qOverload<Url>(&UrlDockWidget::editUrl), this, &DocumentEditorView::editUrl);
    connect(
        m_urlDockWidget, qOverload<QListWidgetItem*>(&UrlDockWidget::removeUrl), this, &DocumentEditorView::removeUrl);
    // This is a signal-to-signal connection: a link emitted by toggleUrlAttachments reaches the
    // dock's own addUrl, which lists it.
    connect(this, &DocumentEditorView::addUrl, m_urlDockWidget, qOverload<Url>(&UrlDockWidget::addUrl));
    // After the dock's own list, which the dock wired first.
    connect(m_urlDockWidget, qOverload<Url>(&UrlDockWidget::addUrl), this, &DocumentEditorView::urlListed);
}

void DocumentEditorView::initializeRevisionHistoryDockWidget()
{
    // The revision dock's allowed areas are left unrestricted; only closing is offered as a
    // feature.
    m_revisionDockWidget->setWidget(m_revisionListWidget);
    m_revisionDockWidget->setFeatures(QDockWidget::DockWidgetClosable);
    connect(
        m_revisionDockWidget->toggleViewAction(), &QAction::toggled, this, &DocumentEditorView::toggleRevisionHistory);
    connect(m_revisionListWidget, &QListWidget::itemClicked, this, &DocumentEditorView::revisionClicked);
}

void DocumentEditorView::initializeRevisionTextSecurityDescriptor()
{
    brv::data::DocumentKey key;
    // The descriptor starts with no permission at all, and only viewing and copying are turned on.
    // As a result, a revision on show is read-only and selectable, with Copy and Select All
    // enabled and nothing to export, print, cut or paste.
    DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeNone);
    writer.setPermission(DocumentKeyProxy::PermissionViewDocumentContents, true);
    writer.setPermission(DocumentKeyProxy::PermissionCopyDocumentContentsToClipboard, true);
    m_revisionDescriptor = key.document_key_security_descriptor();
}

void DocumentEditorView::updateOptions()
{
    using Options = DocumentEditorOptionsDialog;
    Settings settings;
    // Each read falls back to the dialog's default when the key is absent; the area value is only
    // checked later by IsArea.
    const auto area = [&settings](const char* key, int fallback) { return settings.value(key, fallback).toInt(); };
    const auto flag = [&settings](const char* key, bool fallback) { return settings.value(key, fallback).toBool(); };

    const struct
    {
        QToolBar* toolBar;
        int area;
        bool lineBreak;
        bool display;
    } toolBars[] = {
        { m_standardToolBar, area(Options::STANDARD_TOOL_BAR_AREA, Options::TOOL_BAR_AREA_DEFAULT),
            flag(Options::STANDARD_TOOL_BAR_BREAK, Options::STANDARD_TOOL_BAR_BREAK_DEFAULT),
            flag(Options::STANDARD_TOOL_BAR_DISPLAY, Options::STANDARD_TOOL_BAR_DISPLAY_DEFAULT) },
        { m_formattingToolBar, area(Options::FORMATTING_TOOL_BAR_AREA, Options::TOOL_BAR_AREA_DEFAULT),
            flag(Options::FORMATTING_TOOL_BAR_BREAK, Options::FORMATTING_TOOL_BAR_BREAK_DEFAULT),
            flag(Options::FORMATTING_TOOL_BAR_DISPLAY, Options::FORMATTING_TOOL_BAR_DISPLAY_DEFAULT) },
        { m_iconToolBar, area(Options::ICON_TOOL_BAR_AREA, Options::TOOL_BAR_AREA_DEFAULT),
            flag(Options::ICON_TOOL_BAR_BREAK, Options::ICON_TOOL_BAR_BREAK_DEFAULT),
            flag(Options::ICON_TOOL_BAR_DISPLAY, Options::ICON_TOOL_BAR_DISPLAY_DEFAULT) },
    };
    const int urlDockArea = area(Options::URL_DOCK_AREA, Options::URL_DOCK_AREA_DEFAULT);
    const int revisionDockArea = area(Options::REVISION_DOCK_AREA, Options::REVISION_DOCK_AREA_DEFAULT);
    const bool urlDockDisplay = flag(Options::URL_DOCK_DISPLAY, Options::URL_DOCK_DISPLAY_DEFAULT);

    // Everything is taken off first, so the bars and docks are placed again in a fixed order
    // rather than after wherever they sat before.
    for (const auto& entry : toolBars) {
        removeToolBar(entry.toolBar);
    }
    removeDockWidget(m_urlDockWidget);
    removeDockWidget(m_revisionDockWidget);

    for (const auto& entry : toolBars) {
        if (!IsArea(entry.area)) {
            continue;
        }
        const auto toolBarArea = static_cast<Qt::ToolBarArea>(entry.area);
        addToolBar(toolBarArea, entry.toolBar);
        // A break after a bar makes the next bar placed in the same area start a new row. For
        // example, with standard at the top with a break and formatting also at the top, the two
        // sit on separate rows.
        if (entry.lineBreak) {
            addToolBarBreak(toolBarArea);
        }
    }
    if (IsArea(urlDockArea)) {
        addDockWidget(static_cast<Qt::DockWidgetArea>(urlDockArea), m_urlDockWidget);
    }
    if (IsArea(revisionDockArea)) {
        addDockWidget(static_cast<Qt::DockWidgetArea>(revisionDockArea), m_revisionDockWidget);
    }

    for (const auto& entry : toolBars) {
        entry.toolBar->setVisible(entry.display);
    }
    m_urlDockWidget->setVisible(urlDockDisplay);
    // The revision dock is hidden on every options update. Hiding it unchecks its view action, so
    // a revision on show is given up for the live text through toggleRevisionHistory.
    m_revisionDockWidget->hide();
}

// Called with m_documentDescriptor for the live text and with m_revisionDescriptor while revisions
// are shown.
void DocumentEditorView::setSecurity(const brv::data::SecurityDescriptor& descriptor)
{
    // Each part is switched wholly off before it is enabled from the descriptor, so no right of
    // the previous descriptor survives a switch between the live text and a revision.
    setEditorAccess(descriptor);
    setToolBarsEnabled(false);
    enableToolBars(descriptor);
    setDockWidgetsEnabled(false);
    enableDockWidgets(descriptor);
    setActionsEnabled(false);
    enableActions(descriptor);
    // The countdown restarts from this descriptor's duration, clamped to at least 0 by Rights.
    m_sessionDuration->initializeStatus(static_cast<unsigned int>(Rights(descriptor).sessionDuration));
}

void DocumentEditorView::setEditorAccess(const brv::data::SecurityDescriptor& descriptor)
{
    const Rights rights(descriptor);
    m_editor->setVisible(rights.view);
    if (!rights.view) {
        return;
    }
    // Without the view right the editor is hidden and returns above without touching its read-only
    // state. With view but no update, selection is allowed only when copying is: for example, copy
    // false gives NoTextInteraction.
    if (rights.update) {
        m_editor->setReadOnly(false);
        m_editor->setTextInteractionFlags(Qt::TextEditorInteraction);
    } else {
        m_editor->setReadOnly(true);
        m_editor->setTextInteractionFlags(rights.copy ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    }
}

void DocumentEditorView::enableToolBars(const brv::data::SecurityDescriptor& descriptor)
{
    using Options = DocumentEditorOptionsDialog;
    const Rights rights(descriptor);
    Settings settings;
    // Read before the view check, so it is read even when nothing is shown.
    const bool standard
        = settings.value(Options::STANDARD_TOOL_BAR_DISPLAY, Options::STANDARD_TOOL_BAR_DISPLAY_DEFAULT).toBool();
    if (!rights.view) {
        return; // setToolBarsEnabled(false) has disabled and hidden all three
    }
    if (rights.update) {
        m_standardToolBar->setEnabled(true);
        m_formattingToolBar->setEnabled(true);
        m_iconToolBar->setEnabled(true);
        m_standardToolBar->setVisible(standard);
        m_formattingToolBar->setVisible(
            settings.value(Options::FORMATTING_TOOL_BAR_DISPLAY, Options::FORMATTING_TOOL_BAR_DISPLAY_DEFAULT)
                .toBool());
        m_iconToolBar->setVisible(
            settings.value(Options::ICON_TOOL_BAR_DISPLAY, Options::ICON_TOOL_BAR_DISPLAY_DEFAULT).toBool());
    } else if (rights.paste || rights.copy || rights.print) {
        // Without update only the standard bar is offered, and only when one of paste, copy or
        // print is allowed; the formatting and icon bars stay as setToolBarsEnabled(false) left
        // them.
        m_standardToolBar->setEnabled(true);
        m_standardToolBar->setVisible(standard);
    }
}

void DocumentEditorView::setDockWidgetsEnabled(bool enabled)
{
    // The cast gives the braced list one element type, since UrlDockWidget* and QDockWidget* would
    // otherwise not deduce a single initializer_list type.
    for (QDockWidget* dock : { static_cast<QDockWidget*>(m_urlDockWidget), m_revisionDockWidget }) {
        dock->setEnabled(enabled);
        dock->toggleViewAction()->setEnabled(enabled);
    }
}

void DocumentEditorView::enableDockWidgets(const brv::data::SecurityDescriptor& descriptor)
{
    // The revision dock follows ownership alone, even when the descriptor denies viewing; the link
    // dock can be edited and accepts drops only for the owner.
    const bool owner = isOwnedBySessionUser();
    m_revisionDockWidget->setEnabled(owner);
    m_revisionDockWidget->toggleViewAction()->setEnabled(owner);
    m_urlDockWidget->setReadOnly(!owner);
    m_urlDockWidget->setAcceptDrops(owner);

    // The link dock is shown by the user's display setting only when the text may be viewed.
    if (Rights(descriptor).view) {
        m_urlDockWidget->setEnabled(true);
        m_urlDockWidget->toggleViewAction()->setEnabled(true);
        m_urlDockWidget->setVisible(Settings()
                                        .value(DocumentEditorOptionsDialog::URL_DOCK_DISPLAY,
                                            DocumentEditorOptionsDialog::URL_DOCK_DISPLAY_DEFAULT)
                                        .toBool());
    } else {
        m_urlDockWidget->setEnabled(false);
        m_urlDockWidget->toggleViewAction()->setEnabled(false);
        m_urlDockWidget->hide();
    }
}

void DocumentEditorView::enableActions(const brv::data::SecurityDescriptor& descriptor)
{
    // Set before the view check, so an owner keeps Options even under a descriptor that hides the
    // text.
    m_optionsAction->setEnabled(isOwnedBySessionUser());
    const Rights rights(descriptor);
    if (!rights.view) {
        return;
    }
    m_findAction->setEnabled(true);
    m_selectAllAction->setEnabled(rights.copy);
    m_copyAction->setEnabled(rights.copy);
    m_exportToTextFileAction->setEnabled(rights.exportText);
    m_exportToPdfFileAction->setEnabled(rights.exportPdf);
    m_printAction->setEnabled(rights.print);
    m_printPreviewAction->setEnabled(rights.print);
    // The rights build on each other: view enables reading, copying, export and print by their own
    // rights, and only update goes on to cut, paste and every editing action and combo box.
    if (!rights.update) {
        return;
    }
    m_cutAction->setEnabled(rights.copy);
    m_pasteAction->setEnabled(rights.paste);
    const QList<QAction*> editing = { m_saveAction, m_undoAction, m_redoAction, m_replaceAction,
        m_insertHorizontalRulerAction, m_insertPictureAction, m_insertTableAction, m_insertTextListCircleAction,
        m_insertTextListDiscAction, m_insertTextListSquareAction, m_insertTextListDecimalAction,
        m_insertTextListUpperAlphaAction, m_insertTextListLowerAlphaAction, m_insertTextListUpperRomanAction,
        m_insertTextListLowerRomanAction, m_boldAction, m_italicAction, m_underlineAction, m_alignLeftAction,
        m_alignCenterAction, m_alignRightAction, m_alignJustifyAction, m_noTextListAction, m_textListCircleAction,
        m_textListDiscAction, m_textListSquareAction, m_textListDecimalAction, m_textListUpperAlphaAction,
        m_textListLowerAlphaAction, m_textListUpperRomanAction, m_textListLowerRomanAction, m_checkSpellingAction };
    for (QAction* action : editing) {
        action->setEnabled(true);
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { m_fontNameComboBox, m_fontSizeComboBox,
             m_fontColorComboBox, m_iconGroupComboBox, m_iconSizeComboBox, m_iconSelectionToolButton }) {
        widget->setEnabled(true);
    }
    setIconMemoryToolButtonsEnabled(true);
}

void DocumentEditorView::receiveEvent(
    const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event)
{
    if (majorEvcode == common::evcode::EDITOR_OPTIONS_CHANGED) {
        // Only an owner's window takes the new options, which matches the options action being
        // enabled for owners only.
        if (isOwnedBySessionUser()) {
            updateOptions();
        }
    } else if (majorEvcode == common::evcode::CLOCK_TICK) {
        // A close that the countdown asks for cannot be cancelled; the flag tells closeEvent so.
        m_sessionExpiring = true;
        m_sessionDuration->timeoutEventHandler(minorEvcode, event);
        m_sessionExpiring = false;
    }
}

void DocumentEditorView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // This window's own change has its outcome read where it was sent.
    if (m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply)) {
        return;
    }
    // An update that another window sent and the server accepted and applied is merged here;
    // mergeUpdatedDocument ignores any update for a different document id.
    const bool accepted = majorErcode == common::ercode::SUCCESS && minorErcode == common::ercode::SUCCESS;
    if (majorOpcode == UPDATE_DOCUMENT && accepted && IsChanged(reply)) {
        mergeUpdatedDocument(request);
    }
    AbstractMainWindow::receiveReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

OwnRequests::Outcome DocumentEditorView::deliverOwn(
    common::Opcode majorOpcode, common::Opcode minorOpcode, const std::string& request)
{
    // Callers read the Outcome as soon as this returns, and decide from it whether their change
    // was accepted, refused or unconfirmed.
    return m_own.sendEchoed(
        majorOpcode, minorOpcode, request, [&] { emit deliverRequest(majorOpcode, minorOpcode, request); });
}

void DocumentEditorView::mergeUpdatedDocument(const std::string& request)
{
    brv::data::UpdateDocumentRequest update;
    // Only an update of this same document is merged; a request that does not parse, or that
    // carries no document, changes nothing.
    if (!update.ParseFromString(request) || !update.has_document()
        || update.document().document_id() != m_document.document_id()) {
        return;
    }
    // The server changes the fields present in an update and keeps the others. The descriptor of this opening
    // stays, whatever the document's own is.
    brv::data::Document changed = update.document();
    // Protobuf's MergeFrom overwrites only the fields that are set, so clearing these keeps the
    // descriptor and period of this opening. For example, a rename of document 12 to "B" changes
    // only the name shown in the caption and in the dock titles.
    changed.clear_document_security_descriptor_enum();
    changed.clear_document_security_descriptor_password_length_enum();
    changed.clear_sys_period_enum();
    // m_document's body may change here, but the live text on show is not reloaded.
    m_document.MergeFrom(changed);
    setCaption(m_liveText->isModified());
    setDockTitles();
}

void DocumentEditorView::showText(TextDocument* text)
{
    // The editor gives every text it is handed its own wrap mode, laying the text out again when that differs, and
    // a change of its mode lays out the text it shows: it takes the new text's mode while it shows an empty one.
    m_editor->setWordWrapMode(text->defaultTextOption().wrapMode());
    m_editor->setDocument(text);
}

void DocumentEditorView::setDockTitles()
{
    const QString name = QString::fromStdString(m_document.document_name());
    m_urlDockWidget->setWindowTitle(QStringLiteral("%1 %2 %3").arg(tr("UrlAttachments"), tr("for"), name));
    m_revisionDockWidget->setWindowTitle(QStringLiteral("%1 %2 %3").arg(tr("RevisionHistory"), tr("for"), name));
}

void DocumentEditorView::setCaption(bool modified)
{
    const QString name = QString::fromStdString(m_document.document_name());
    // The modified mark is a star after the name, so "Plan" becomes "Plan*" while unsaved edits
    // exist.
    setWindowCaption(modified ? name + QStringLiteral("*") : name,
        QString::fromStdString(MessageDispatcher::getServerName()), QString());
}

void DocumentEditorView::modificationChanged(bool changed)
{
    setCaption(changed);
}

void DocumentEditorView::options()
{
    DocumentEditorOptionsDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // No is the default answer, so a dialog accepted by mistake does not restyle every window.
    if (QMessageBox::question(
            this, windowTitle(), tr("ApplyUpdatedOptions?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes) {
        // DocumentEditorManager turns this request into an EDITOR_OPTIONS_CHANGED event for every
        // window, and each owner's window then runs updateOptions through receiveEvent.
        emit deliverRequest(common::opcode::EDITOR_OPTIONS_CHANGED, common::opcode::DEFAULT_MINOR, std::string());
    }
}

bool DocumentEditorView::saveDocument(common::Opcode minorOpcode)
{
    // The live text is saved, also while a revision is on show.
    if (!m_liveText->isModified()) {
        return false;
    }
    const std::string body = m_liveText->toHtml().toStdString();
    // The message gives the number of bytes over the limit; for example, a body 100 bytes too long
    // shows 100, and nothing is sent.
    if (body.size() > MAXIMUM_BODY_BYTES) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
            tr("DocumentContainsExcessCharacters").arg(body.size() - MAXIMUM_BODY_BYTES), QMessageBox::Ok);
        box.exec();
        return false;
    }
    // Only the id, the name (which the audit line shows) and the body: the server keeps every other field, so a
    // save never writes a key's descriptor or old dates over the document's, nor undoes a move made elsewhere.
    brv::data::UpdateDocumentRequest request;
    brv::data::Document& document = *request.mutable_document();
    // Fields that are never set are left out of the request, and mergeUpdatedDocument in other
    // windows relies on this to keep their own values.
    document.set_document_id(m_document.document_id());
    document.set_document_name(m_document.document_name());
    document.set_document_body(body);
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        warn(tr("DocumentNotSaved").arg(QString::fromStdString(m_document.document_name())));
        return false;
    }
    // minorOpcode tells the Save command from the close question; the request bytes are the same
    // either way.
    const OwnRequests::Outcome outcome = deliverOwn(UPDATE_DOCUMENT, minorOpcode, bytes);
    // A refusal comes back with error codes (0, 0) as well: only the reply's return code tells a changed document.
    if (!outcome.accepted() || !IsChanged(outcome.reply())) {
        warn(saveFailure(outcome));
        return false;
    }
    // m_document is updated only after the server confirms a change, so a failed save keeps the
    // previous body as the known one.
    m_document.set_document_body(body);
    // Clearing the flag also emits modificationChanged, which reaches setCaption; the explicit
    // call below sets the caption directly.
    m_liveText->setModified(false);
    setCaption(false);
    return true;
}

QString DocumentEditorView::saveFailure(const OwnRequests::Outcome& outcome) const
{
    const QString name = QString::fromStdString(m_document.document_name());
    // The cases are tried in order: refused by error codes, then lost or unreadable, then no row
    // with no SQL failure, then a SQL failure with its SQLSTATE.
    if (outcome.refused()) {
        return tr("DocumentSaveRefused").arg(name);
    }
    brv::data::UpdateDocumentReply reply;
    // A reply under (0, 0) that cannot be read tells no more than a lost one.
    if (outcome.unconfirmed() || !reply.ParseFromString(outcome.reply())) {
        return tr("DocumentSaveUnconfirmed").arg(name);
    }
    // The server changed no row and reports no SQL failure: there is no document of that id any more.
    const brv::data::SQLDiagRec& diagnostics = reply.sql_diag_rec();
    if (diagnostics.sqlc() == brv::data::SQLC_SUCCESS) {
        return tr("DocumentNoLongerExists").arg(name);
    }
    // Only the first five characters are shown, so a sqls of seven characters is cut to five; an
    // empty sqls falls back to the general refusal.
    const QString state = QString::fromStdString(diagnostics.sqls()).left(SQLSTATE_LENGTH);
    return state.isEmpty() ? tr("DocumentSaveRefused").arg(name)
                           : tr("DocumentSaveRefusedWithSqlState").arg(name, state);
}

void DocumentEditorView::closeEvent(QCloseEvent* event)
{
    // The question below runs a nested event loop, so a close request can arrive again while it is
    // still open.
    if (m_closing) {
        // The close question is already open: a tick that comes meanwhile does not ask again.
        event->ignore();
        return;
    }
    if (!m_liveText->isModified()) {
        event->accept();
        return;
    }
    // Copied before the box opens: a tick during the box's event loop sets and clears
    // m_sessionExpiring, which would otherwise read as false by the time the answer comes.
    const bool mustClose = m_sessionExpiring;
    m_closing = true;
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
        QStringLiteral("%1 %2%3").arg(tr("DoYouWantToSaveChangesYouMadeTo"),
            QString::fromStdString(m_document.document_name()), Linguist::tr("QuestionMark")),
        mustClose ? QMessageBox::Save | QMessageBox::Discard
                  : QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        this);
    // The name is the user's text: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    // Save closes the window when the server took the text, or anyway when the session ran out;
    // Discard always closes. Any other answer closes only when the session ran out. For example,
    // Save with a refused update and time left keeps the window open with its edits.
    bool close = true;
    if (answer == QMessageBox::Save) {
        // When the session has run out the window closes whether or not the server took the text.
        close = saveDocument(SAVE_AND_CLOSE_MINOR) || mustClose;
    } else if (answer != QMessageBox::Discard) {
        close = mustClose;
    }
    m_closing = false;
    if (close) {
        event->accept();
    } else {
        event->ignore();
    }
}

void DocumentEditorView::toggleRevisionHistory(bool checked)
{
    if (!checked) {
        // An uncheck that comes while no revision is on show does nothing, as happens when the
        // dock is hidden at startup or by updateOptions.
        if (!m_showingRevisions) {
            return;
        }
        m_showingRevisions = false;
        // The live text is shown again and the document's own descriptor restored, and the list is
        // emptied so the next opening lists the revisions anew.
        m_revisionText->clear();
        showText(m_liveText);
        setSecurity(m_documentDescriptor);
        m_revisionListWidget->clear();
        return;
    }
    m_showingRevisions = true;
    // The revision descriptor is applied before the editor switches to the revision text, so the
    // past text is never editable under the document's rights.
    setSecurity(m_revisionDescriptor);
    m_editor->setDocument(m_revisionText);
    m_revisionDockWidget->show();
    m_revisionDockWidget->raise();
    m_revisionDockWidget->activateWindow();

    brv::data::SelectDocumentRequest request;
    request.set_document_id(m_document.document_id());
    // A period from the smallest to the largest timestamp asks for every revision of the document.
    request.mutable_sys_period()->set_from(DbTimestamp::m_MinTimestamp);
    request.mutable_sys_period()->set_to(DbTimestamp::m_MaxTimestamp);
    brv::data::SelectDocumentReply reply;
    {
        // The wait cursor is scoped, so it ends before the list is filled or the failure line is
        // added.
        const utils::WaitCursor waitCursor;
        if (!serverexchange::Exchange(SELECT_DOCUMENT, request, reply, REVISIONS_MINOR)) {
            // A line in the list, so that an unknown history never looks like an empty one.
            auto* line = new QListWidgetItem(tr("RevisionsNotListed"), m_revisionListWidget);
            line->setFlags(Qt::NoItemFlags);
            return;
        }
    }
    const QIcon icon(QStringLiteral(":icons/32x32/document_empty_clock_back.png"));
    // Each row is named by its revision's own name and start instant. A start that does not parse,
    // or that cannot be converted to local time, is left out.
    for (const brv::data::Document& revision : reply.document()) {
        const std::string& from = revision.sys_period().from();
        const DbTimestamp timestamp(from);
        if (!timestamp.isValid()) {
            continue;
        }
        std::string local;
        try {
            local = timestamp.toLocalDbString(nullptr);
        } catch (const std::out_of_range&) {
            continue; // before 1970 the machine's clock cannot place it
        }
        auto* item = new QListWidgetItem(icon,
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromStdString(revision.document_name()), tr("revised"), QString::fromStdString(local)),
            m_revisionListWidget);
        // The raw start string is kept on the row, and revisionClicked sends it back unchanged.
        item->setData(Qt::UserRole, QString::fromStdString(from));
    }
    if (m_revisionListWidget->count() > 0) {
        m_revisionListWidget->scrollToTop();
    }
}

void DocumentEditorView::revisionClicked(QListWidgetItem* item)
{
    // The failure line carries no user data, so clicking it does nothing.
    if (item == nullptr || !item->data(Qt::UserRole).isValid()) {
        return;
    }
    const std::string from = item->data(Qt::UserRole).toString().toStdString();
    brv::data::SelectDocumentRequest request;
    request.set_document_id(m_document.document_id());
    // A period that starts and ends at the same instant asks for the one revision current at that
    // instant.
    request.mutable_sys_period()->set_from(from);
    request.mutable_sys_period()->set_to(from);
    brv::data::SelectDocumentReply reply;
    const bool read = serverexchange::Exchange(SELECT_DOCUMENT, request, reply, REVISION_MINOR);
    // Another revision's text stays on show no longer than until the server answers for this one.
    m_revisionText->clear();
    // Anything other than exactly one document leaves the revision text empty and warns, naming
    // the row that was clicked.
    if (!read || reply.document_size() != 1) {
        warn(tr("RevisionNotRead").arg(item->text()));
        return;
    }
    m_revisionText->setBodyHtml(utils::DecodeHtml(QByteArray::fromStdString(reply.document(0).document_body())));
}

void DocumentEditorView::exportDocumentToTextFile()
{
    emit exportToTextFile(QString::fromStdString(m_document.document_name()));
}

void DocumentEditorView::exportDocumentToPdfFile()
{
    emit exportToPdfFile(QString::fromStdString(m_document.document_name()));
}

void DocumentEditorView::printDocument()
{
    emit print(QString::fromStdString(m_document.document_name()));
}

void DocumentEditorView::printPreviewDocument()
{
    emit printPreview(QString::fromStdString(m_document.document_name()));
}

void DocumentEditorView::cutDocumentToClipboard()
{
    emit cutToClipboard();
}

void DocumentEditorView::copyDocumentToClipboard()
{
    emit copyToClipboard();
}

void DocumentEditorView::pasteDocumentFromClipboard()
{
    emit pasteFromClipboard();
}

template <typename Request> void DocumentEditorView::report(common::Opcode majorOpcode, uint bytes)
{
    // The log record carries the whole document as this window holds it, together with the byte
    // count from the editor.
    Request request;
    *request.mutable_document() = m_document;
    request.set_size(static_cast<std::int32_t>(bytes));
    std::string payload;
    if (request.SerializeToString(&payload)) {
        // Sent with a plain deliverRequest, so no outcome is read, and a record that fails to
        // serialize is not sent at all.
        emit deliverRequest(majorOpcode, common::opcode::DEFAULT_MINOR, payload);
    }
}

void DocumentEditorView::exportBytesToTextFile(uint bytesOut)
{
    report<brv::data::LogEventExportDocumentToTextFileRequest>(common::opcode::EXPORT_DOCUMENT_TO_TEXT_FILE, bytesOut);
}

void DocumentEditorView::exportBytesToPdfFile(uint bytesOut)
{
    report<brv::data::LogEventExportDocumentToPdfFileRequest>(common::opcode::EXPORT_DOCUMENT_TO_PDF_FILE, bytesOut);
}

void DocumentEditorView::printBytes(uint bytesOut)
{
    report<brv::data::LogEventPrintDocumentRequest>(common::opcode::PRINT_DOCUMENT, bytesOut);
}

void DocumentEditorView::copyBytesToClipboard(uint bytesOut)
{
    report<brv::data::LogEventCopyDocumentToClipboardRequest>(common::opcode::COPY_DOCUMENT_TO_CLIPBOARD, bytesOut);
}

void DocumentEditorView::cutBytesToClipboard(uint bytesOut)
{
    // A cut is reported as a copy: text left the document either way.
    report<brv::data::LogEventCopyDocumentToClipboardRequest>(common::opcode::COPY_DOCUMENT_TO_CLIPBOARD, bytesOut);
}

void DocumentEditorView::pasteBytesFromClipboard(uint bytesIn)
{
    report<brv::data::LogEventPasteDocumentFromClipboardRequest>(
        common::opcode::PASTE_DOCUMENT_FROM_CLIPBOARD, bytesIn);
}

void DocumentEditorView::toggleUrlAttachments(bool checked)
{
    // The links are listed only when the dock is shown; hiding it sends nothing.
    if (!checked) {
        return;
    }
    brv::data::SelectDocumentWebpageRequest request;
    request.set_document_webpage_document_id(m_document.document_id());
    brv::data::SelectDocumentWebpageReply reply;
    if (!serverexchange::Exchange(SELECT_DOCUMENT_WEBPAGE, request, reply)) {
        // The links already listed stay; the line says that the list may be incomplete.
        m_urlDockWidget->setDescriptionText(tr("WebpagesNotListed"));
        return;
    }
    // A success takes away the failure notice of an earlier attempt, but leaves any other
    // description on show.
    if (m_urlDockWidget->getDescriptionLabel()->text() == tr("WebpagesNotListed")) {
        m_urlDockWidget->setDescriptionText(QStringLiteral(" "));
    }
    for (const brv::data::DocumentWebpage& webpage : reply.document_webpage()) {
        Url url(QString::fromStdString(webpage.document_webpage_url()));
        // A link that is not secure is neither listed nor given a description.
        if (!url.isSecure()) {
            continue;
        }
        url.setDocumentId(DbId(webpage.document_webpage_document_id()));
        url.setDescription(QString::fromStdString(webpage.document_webpage_description()));
        // emplace keeps an existing entry, so a description already held for this link is not
        // replaced by the listing.
        m_descriptions.emplace(url.toString(), url.getDescription());
        emit addUrl(url);
    }
}

void DocumentEditorView::loadUrl(Url url)
{
    // Only secure links are opened.
    if (url.isSecure()) {
        QDesktopServices::openUrl(url);
    }
}

void DocumentEditorView::newUrl(Url url)
{
    if (!url.isSecure()) {
        return;
    }
    const QString text = url.toString();
    // listed tells whether the link was already known before this insert, which decides below both
    // whether to record it and whether to take it off the dock again.
    const bool listed = m_descriptions.find(text) != m_descriptions.end();
    brv::data::InsertDocumentWebpageRequest request;
    brv::data::DocumentWebpage& webpage = *request.mutable_document_webpage();
    webpage.set_document_webpage_document_id(m_document.document_id());
    webpage.set_document_webpage_url(text.toStdString());
    webpage.set_document_webpage_url_hash(HashUrl(text.toStdString()));
    webpage.set_document_webpage_description(url.getDescription().toStdString());
    webpage.set_document_webpage_properties(0);
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    // The URL is sent with its hash; editUrl and removeUrl name the link by the same hash later.
    const OwnRequests::Outcome outcome = deliverOwn(INSERT_DOCUMENT_WEBPAGE, common::opcode::DEFAULT_MINOR, bytes);
    if (outcome.accepted()) {
        // An existing description is not overwritten on an accepted insert of a link already
        // listed.
        if (!listed) {
            m_descriptions[text] = url.getDescription();
        }
        return;
    }
    // The dock lists the link right after this returns; a link the server did not confirm is taken off again, and
    // listing the links anew shows it if the server holds it after all.
    if (!listed) {
        // Only a new link is marked for removal; a link that was already listed stays in the dock
        // when a second insert fails.
        m_unlistedUrl = text;
    }
    warn((outcome.unconfirmed() ? tr("WebpageAddUnconfirmed") : tr("WebpageNotAdded")).arg(url.toDisplayString()));
}

void DocumentEditorView::urlListed(Url url)
{
    // Only the next listing of the exact URL text marked by newUrl is acted on.
    if (!m_unlistedUrl || *m_unlistedUrl != url.toString()) {
        return;
    }
    m_unlistedUrl.reset();
    // Every row with exactly that text, compared case-sensitively, is removed; deleting a
    // QListWidgetItem takes it off its list.
    const QList<QListWidgetItem*> items
        = m_urlDockWidget->getUrlListWidget()->findItems(url.toString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    for (QListWidgetItem* item : items) {
        delete item;
    }
}

void DocumentEditorView::editUrl(Url url)
{
    if (url.isEmpty()) {
        return;
    }
    const QString text = url.toString();
    brv::data::UpdateDocumentWebpageRequest request;
    brv::data::DocumentWebpage& webpage = *request.mutable_document_webpage();
    webpage.set_document_webpage_document_id(m_document.document_id());
    // The link is named by its document id and URL hash; only the description changes.
    webpage.set_document_webpage_url_hash(HashUrl(text.toStdString()));
    webpage.set_document_webpage_description(url.getDescription().toStdString());
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    const OwnRequests::Outcome outcome = deliverOwn(UPDATE_DOCUMENT_WEBPAGE, common::opcode::DEFAULT_MINOR, bytes);
    if (outcome.accepted()) {
        m_descriptions[text] = url.getDescription();
        return;
    }
    // The dock has already shown the new description: put back the one the server still holds.
    const auto known = m_descriptions.find(text);
    // With no description on record the previous one is empty, and the description line then shows
    // a single space.
    const QString previous = known == m_descriptions.end() ? QString() : known->second;
    for (QListWidgetItem* item :
        m_urlDockWidget->getUrlListWidget()->findItems(text, Qt::MatchFixedString | Qt::MatchCaseSensitive)) {
        item->setStatusTip(previous);
    }
    m_urlDockWidget->setDescriptionText(previous.isEmpty() ? QStringLiteral(" ") : previous);
    warn((outcome.unconfirmed() ? tr("WebpageChangeUnconfirmed") : tr("WebpageNotChanged")).arg(url.toDisplayString()));
}

void DocumentEditorView::removeUrl(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    // The row's text is the URL, which is read back into a Url to build the request.
    const Url url(item->text());
    if (url.isEmpty()) {
        return;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
        tr("DeleteWebpageConfirmationWindowTitle"), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setInformativeText(tr("DeleteWebpageConfirmation").arg(url.toDisplayString()));
    // Cancel is the default button, so a hasty Enter keeps the link.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        return;
    }
    brv::data::DeleteDocumentWebpageRequest request;
    request.set_document_webpage_document_id(m_document.document_id());
    // The delete also names the logged-on user next to the document id and URL hash.
    request.set_document_webpage_user_id(registry::LoggedOnUserId());
    request.set_document_webpage_url_hash(HashUrl(url.toString().toStdString()));
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    const OwnRequests::Outcome outcome = deliverOwn(DELETE_DOCUMENT_WEBPAGE, common::opcode::DEFAULT_MINOR, bytes);
    if (!outcome.accepted()) {
        // The link stays listed until the server confirms that it is gone.
        warn((outcome.unconfirmed() ? tr("WebpageRemoveUnconfirmed") : tr("WebpageNotRemoved"))
                 .arg(url.toDisplayString()));
        return;
    }
    // The record and the row are dropped only after the server has accepted the delete.
    m_descriptions.erase(url.toString());
    delete item;
}

void DocumentEditorView::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    // Names and URLs in the messages are the user's text, shown as plain text and never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
