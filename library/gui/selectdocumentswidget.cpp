/*
 * Drives the document picker. init loads the home folder's subfolders and its documents from the
 * server, back and forward navigation keeps two stacks of folder ids, include fetches the
 * documents of the chosen folders into the unselected list, and documents then move on to the
 * selected list, which selectedDocuments reads. Each list item carries its whole record in a data
 * role, so moves and the final result read the record back from the item. Each step announces a
 * mode id with setMode, and the properties registered in initializeModes set the buttons' enabled
 * state when those modes are entered.
 */
#include "library/gui/selectdocumentswidget.h"

#include "library/core/lib/registry.h"
#include "library/gui/linguist.h"
#include "library/gui/mode.h"
#include "library/gui/serverexchange.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Operation codes passed to serverexchange::Exchange with the document and folder requests below.
constexpr int SELECT_DOCUMENT_OPCODE = 41;
constexpr int SELECT_FOLDER_OPCODE = 44;
// Three stretches on each side against one between the buttons keep the back, home and forward
// buttons grouped in the middle of the navigation row.
constexpr int NAVIGATION_STRETCHES = 3;
constexpr char FOLDER_ICON[] = ":icons/32x32/folder.png";
constexpr char DOCUMENT_ICON[] = ":icons/32x32/document_empty.png";

// The row above the two document lists: the label and a hidden, disabled tool button that keeps its room, so
// that the row has the height of the folder column's navigation row without painting an empty button.
QHBoxLayout* HeaderRow(QLabel* label, QToolButton* placeholder)
{
    placeholder->setEnabled(false);
    QSizePolicy policy = placeholder->sizePolicy();
    // Without this, a hidden widget gives up its space, and the row would shrink to the label's
    // height.
    policy.setRetainSizeWhenHidden(true);
    placeholder->setSizePolicy(policy);
    placeholder->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(placeholder);
    return row;
}

} // namespace

// The item is made without a list, and the caller places it with addItem. The document's id also
// goes under RECORD_ID_ROLE, next to the full record in DOCUMENT_ROLE.
QListWidgetItem* SelectDocumentsWidget::NewDocumentItem(const brv::data::Document& document)
{
    auto* item = new QListWidgetItem(
        QIcon(DOCUMENT_ICON), QString::fromStdString(document.document_name()), nullptr, DOCUMENT_ITEM_TYPE);
    item->setData(DOCUMENT_ROLE, QVariant::fromValue(document));
    item->setData(RECORD_ID_ROLE, document.document_id());
    return item;
}

// The base is constructed first, so its source list already exists, and the folder list is simply
// another name for it.
SelectDocumentsWidget::SelectDocumentsWidget(QWidget* parent)
    : AbstractPickerWidget(parent)
    , m_foldersListWidget(m_sourceListWidget)
{
    // The ids must exist before initializeModes attaches button states to them and before any
    // setMode is emitted.
    modeStart = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeFoldersEmpty = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeFoldersFilled = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeFoldersItemNotSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeFoldersItemSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeFoldersIncluded = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeFoldersAllIncluded = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedDocumentsEmpty = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedDocumentsFilled = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedDocumentsItemNotSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeUnselectedDocumentsItemSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedDocumentsEmpty = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedDocumentsFilled = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedDocumentsItemNotSelected = m_mode->registerMode(Mode::NO_MODE, std::string());
    modeSelectedDocumentsItemSelected = m_mode->registerMode(Mode::NO_MODE, std::string());

    m_undoButton = new QToolButton;
    m_homeButton = new QToolButton;
    m_redoButton = new QToolButton;
    m_unselectedDocumentsLabel = new QLabel(tr("UnselectedDocuments"));
    m_selectedDocumentsLabel = new QLabel(tr("SelectedDocuments"));
    // These controls are made without a parent and handed to the base with addControls before
    // layOut places them.
    addControls({ m_undoButton, m_homeButton, m_redoButton, m_unselectedDocumentsLabel, m_selectedDocumentsLabel });

    // initializeModes emits setMode(modeStart) during construction, before any host can connect to
    // the signal, so a host must set up its own starting state.
    initializeModes();

    m_undoButton->setArrowType(Qt::LeftArrow);
    m_redoButton->setArrowType(Qt::RightArrow);
    m_homeButton->setIcon(QIcon(QStringLiteral(":icons/32x32/home.png")));
    m_includeButton->setIcon(QIcon(QStringLiteral(":icons/32x32/folder_right.png")));
    m_includeAllButton->setIcon(QIcon(QStringLiteral(":icons/32x32/folders_right.png")));
    m_addButton->setIcon(QIcon(QStringLiteral(":icons/32x32/document_empty_add.png")));
    m_addAllButton->setIcon(QIcon(QStringLiteral(":icons/32x32/documents_empty_add.png")));
    m_removeButton->setIcon(QIcon(QStringLiteral(":icons/32x32/document_empty_delete.png")));
    m_removeAllButton->setIcon(QIcon(QStringLiteral(":icons/32x32/documents_empty_delete.png")));

    connect(m_undoButton, &QToolButton::clicked, this, &SelectDocumentsWidget::undoSelectFolder);
    connect(m_homeButton, &QToolButton::clicked, this, &SelectDocumentsWidget::selectHomeFolder);
    connect(m_redoButton, &QToolButton::clicked, this, &SelectDocumentsWidget::redoSelectFolder);
    // A double click opens the folder, while the selection changes below only announce modes for
    // the buttons.
    connect(
        m_foldersListWidget, &QListWidget::itemDoubleClicked, this, &SelectDocumentsWidget::folderItemDoubleClicked);
    connect(m_foldersListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectDocumentsWidget::foldersListWidgetItemSelectionChanged);
    connect(m_unselectedListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectDocumentsWidget::unselectedDocumentsListWidgetItemSelectionChanged);
    connect(m_selectedListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectDocumentsWidget::selectedDocumentsListWidgetItemSelectionChanged);

    // Runs last, once every control it places exists.
    layOut();
}

SelectDocumentsWidget::~SelectDocumentsWidget() = default;

void SelectDocumentsWidget::initializeModes()
{
    initializeSharedModes(
        { modeStart, modeFoldersItemNotSelected, modeFoldersItemSelected, modeFoldersIncluded, modeFoldersAllIncluded,
            { modeUnselectedDocumentsEmpty, modeUnselectedDocumentsFilled, modeUnselectedDocumentsItemNotSelected,
                modeUnselectedDocumentsItemSelected },
            { modeSelectedDocumentsEmpty, modeSelectedDocumentsFilled, modeSelectedDocumentsItemNotSelected,
                modeSelectedDocumentsItemSelected } });
    // Each call makes entering the mode set the button's enabled property to the given value;
    // nothing is registered for leaving.
    const auto enabled = [this](int mode, QWidget* button, bool value) {
        m_mode->registerProp(mode, Mode::Entering, button, "enabled", value);
    };
    // With no folders, nothing can be included. Once folders are listed, Include All is turned on,
    // and both document add buttons go off.
    enabled(modeFoldersEmpty, m_includeButton, false);
    enabled(modeFoldersEmpty, m_includeAllButton, false);
    enabled(modeFoldersFilled, m_includeAllButton, true);
    enabled(modeFoldersFilled, m_addButton, false);
    enabled(modeFoldersFilled, m_addAllButton, false);
    // When documents arrive in the unselected list, Add stays off.
    enabled(modeUnselectedDocumentsFilled, m_addButton, false);

    // The registry's enter and leave signals reach the virtual slots below.
    connect(m_mode, &Mode::enterMode, this, &SelectDocumentsWidget::enterMode);
    connect(m_mode, &Mode::leaveMode, this, &SelectDocumentsWidget::leaveMode);
    emit setMode(modeStart);
}

void SelectDocumentsWidget::layOut()
{
    auto* navigation = new QHBoxLayout;
    const auto stretches = [navigation](int count) {
        for (int i = 0; i < count; ++i) {
            navigation->addStretch();
        }
    };
    stretches(NAVIGATION_STRETCHES);
    navigation->addWidget(m_undoButton);
    stretches(1);
    navigation->addWidget(m_homeButton);
    stretches(1);
    navigation->addWidget(m_redoButton);
    stretches(NAVIGATION_STRETCHES);
    auto* folders = new QVBoxLayout;
    folders->addLayout(navigation);
    folders->addWidget(m_foldersListWidget);
    folders->addLayout(ButtonRow(m_includeButton, m_includeAllButton));

    // The placeholders go through addControls like the other controls; HeaderRow disables and
    // hides them.
    auto* unselectedPlaceholder = new QToolButton;
    auto* selectedPlaceholder = new QToolButton;
    addControls({ unselectedPlaceholder, selectedPlaceholder });
    auto* unselected = new QVBoxLayout;
    unselected->addLayout(HeaderRow(m_unselectedDocumentsLabel, unselectedPlaceholder));
    unselected->addWidget(m_unselectedListWidget);
    unselected->addLayout(ButtonRow(m_addButton, m_addAllButton));

    auto* selected = new QVBoxLayout;
    selected->addLayout(HeaderRow(m_selectedDocumentsLabel, selectedPlaceholder));
    selected->addWidget(m_selectedListWidget);
    selected->addLayout(ButtonRow(m_removeButton, m_removeAllButton));

    // The three columns go into the base's layout in this order: folders, unselected documents,
    // selected documents.
    m_layout->addLayout(folders);
    m_layout->addLayout(unselected);
    m_layout->addLayout(selected);
}

void SelectDocumentsWidget::setUserId(int userId)
{
    if (m_userId != userId) {
        m_userId = userId;
    }
}

// Excluded ids go into each later includeFolder request, and the set merges duplicates. Adding an
// id does not remove documents that are already listed.
void SelectDocumentsWidget::addExcludedDocument(int documentId)
{
    m_excludedDocuments.insert(documentId);
}

void SelectDocumentsWidget::init()
{
    // Both stacks are cleared first, so the home folder becomes the only undo entry, and back
    // cannot go past it.
    m_undoFolderIds.clear();
    m_redoFolderIds.clear();
    // The home folder always comes from the logged-on user, whatever id a host passed to setUserId.
    const int homeFolderId = RegistrySingleton::instance()->getUser().user_folder_id();
    selectFolder(homeFolderId);
    brv::data::Folder home;
    home.set_folder_id(homeFolderId);
    // includeFolder reads only folder_id, so a Folder holding just the id is enough to fill the
    // unselected list with the home folder's documents.
    includeFolder(home);
}

void SelectDocumentsWidget::selectHomeFolder()
{
    // Going home also resets the history, so the forward entries are lost.
    init();
}

void SelectDocumentsWidget::selectFolder(int folderId)
{
    // Both lists are cleared before the request, so a failed exchange leaves them empty and does
    // not record the folder in the undo stack.
    m_unselectedListWidget->clear();
    m_foldersListWidget->clear();
    brv::data::SelectFolderRequest request;
    request.set_folder_parent_id(folderId);
    brv::data::SelectFolderReply reply;
    if (serverexchange::Exchange(SELECT_FOLDER_OPCODE, request, reply)) {
        for (const brv::data::Folder& folder : reply.folder()) {
            auto* item = new QListWidgetItem(QIcon(FOLDER_ICON), QString::fromStdString(folder.folder_name()),
                m_foldersListWidget, FOLDER_ITEM_TYPE);
            item->setData(FOLDER_ROLE, QVariant::fromValue(folder));
        }
        // On success, the folder becomes the undo stack's last entry, and undoSelectFolder treats
        // that entry as the folder shown. The redo stack is not touched here.
        m_undoFolderIds.append(folderId);
    }
    // For example, a folder with no subfolders announces modeFoldersEmpty, which turns both
    // include buttons off.
    emit setMode(m_foldersListWidget->count() > 0 ? modeFoldersFilled : modeFoldersEmpty);
}

void SelectDocumentsWidget::undoSelectFolder()
{
    // Two entries are needed: the last is the folder shown, and the one before it is the folder to
    // go back to.
    if (m_undoFolderIds.size() < 2) {
        return;
    }
    // Example: with [home, A, B] showing B, B moves to redo and A is popped, and selectFolder(A)
    // appends A again, leaving [home, A]; if that exchange fails, only [home] is left.
    const int shown = m_undoFolderIds.takeLast();
    const int previous = m_undoFolderIds.takeLast();
    m_redoFolderIds.append(shown);
    selectFolder(previous);
}

void SelectDocumentsWidget::redoSelectFolder()
{
    if (m_redoFolderIds.isEmpty()) {
        return;
    }
    // The forward folder is popped and shown, and selectFolder pushes it back onto the undo stack,
    // so a redo after the example above gives [home, A, B] again.
    selectFolder(m_redoFolderIds.takeLast());
}

void SelectDocumentsWidget::folderItemDoubleClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    // The folder opened is the one whose record the item carries under FOLDER_ROLE.
    selectFolder(item->data(FOLDER_ROLE).value<brv::data::Folder>().folder_id());
}

void SelectDocumentsWidget::includeFolder(const brv::data::Folder& folder)
{
    brv::data::SelectDocumentRequest request;
    request.set_document_folder_id(folder.folder_id());
    // Every excluded id is sent, so the server can leave those documents out of the reply.
    for (int documentId : std::as_const(m_excludedDocuments)) {
        request.add_exclude_document_id(documentId);
    }
    brv::data::SelectDocumentReply reply;
    // A failed exchange adds nothing and announces no mode.
    if (!serverexchange::Exchange(SELECT_DOCUMENT_OPCODE, request, reply)) {
        return;
    }
    for (const brv::data::Document& document : reply.document()) {
        // A document already in the selected list is not offered again.
        if (!isDocumentAdded(document)) {
            includeDocument(document);
        }
    }
}

void SelectDocumentsWidget::includeDocument(const brv::data::Document& document)
{
    m_unselectedListWidget->addItem(NewDocumentItem(document));
}

void SelectDocumentsWidget::addRecordOf(const QListWidgetItem* item)
{
    // Both overrides rebuild the document from the item's DOCUMENT_ROLE; adding goes through
    // addDocument and so keeps its duplicate check.
    addDocument(item->data(DOCUMENT_ROLE).value<brv::data::Document>());
}

void SelectDocumentsWidget::includeRecordOf(const QListWidgetItem* item)
{
    includeDocument(item->data(DOCUMENT_ROLE).value<brv::data::Document>());
}

void SelectDocumentsWidget::include()
{
    // Only folder items that are selected are included, and an empty selection changes nothing.
    const QList<QListWidgetItem*> chosen = m_foldersListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    for (const QListWidgetItem* item : chosen) {
        includeFolder(item->data(FOLDER_ROLE).value<brv::data::Folder>());
    }
    // The included items are deleted from the folder list, so a folder can be included only once
    // per listing.
    qDeleteAll(chosen);
    // Two modes follow: whether any folders remain, then whether any documents are offered. For
    // example, including the last two folders leaves a count of 0, which gives
    // modeFoldersAllIncluded.
    emit setMode(m_foldersListWidget->count() > 0 ? modeFoldersIncluded : modeFoldersAllIncluded);
    emit setMode(m_unselectedListWidget->count() > 0 ? modeUnselectedDocumentsFilled : modeUnselectedDocumentsEmpty);
}

void SelectDocumentsWidget::addDocument(const brv::data::Document& document)
{
    // Documents are matched by id only, so a second copy of an id is ignored and announces
    // nothing.
    if (isDocumentAdded(document)) {
        return;
    }
    m_selectedListWidget->addItem(NewDocumentItem(document));
    // The list is now known to be non-empty; in SelectDocumentsDialog this mode enables OK.
    emit setMode(modeSelectedDocumentsFilled);
}

bool SelectDocumentsWidget::isDocumentIncluded(const brv::data::Document& document)
{
    // Like isDocumentAdded, this compares only the document id.
    return HoldsRecord(m_unselectedListWidget, document.document_id());
}

bool SelectDocumentsWidget::isDocumentAdded(const brv::data::Document& document)
{
    return HoldsRecord(m_selectedListWidget, document.document_id());
}

brv::data::Documents SelectDocumentsWidget::selectedDocuments() const
{
    brv::data::Documents documents;
    // The records are copied in list order, and an empty list gives an empty Documents message.
    for (int row = 0; row < m_selectedListWidget->count(); ++row) {
        *documents.add_document() = m_selectedListWidget->item(row)->data(DOCUMENT_ROLE).value<brv::data::Document>();
    }
    return documents;
}

void SelectDocumentsWidget::clear()
{
    // The selected list, the exclusions and the history are kept.
    m_unselectedListWidget->clear();
    m_foldersListWidget->clear();
}

void SelectDocumentsWidget::foldersListWidgetItemSelectionChanged()
{
    // Each list reports its selection changes through announceSelection with that list's own pair
    // of mode ids.
    announceSelection(m_foldersListWidget, modeFoldersItemNotSelected, modeFoldersItemSelected);
}

void SelectDocumentsWidget::unselectedDocumentsListWidgetItemSelectionChanged()
{
    announceSelection(
        m_unselectedListWidget, modeUnselectedDocumentsItemNotSelected, modeUnselectedDocumentsItemSelected);
}

void SelectDocumentsWidget::selectedDocumentsListWidgetItemSelectionChanged()
{
    announceSelection(m_selectedListWidget, modeSelectedDocumentsItemNotSelected, modeSelectedDocumentsItemSelected);
}

void SelectDocumentsWidget::enterMode(int mode)
{
    if (mode == modeFoldersFilled) {
        // Once a folder has loaded with subfolders, the keyboard works on the folder list straight
        // away.
        m_foldersListWidget->setFocus(Qt::OtherFocusReason);
    }
}

// Nothing happens on leaving a mode here; the slot is virtual, so a subclass can react to it.
void SelectDocumentsWidget::leaveMode(int) { }
