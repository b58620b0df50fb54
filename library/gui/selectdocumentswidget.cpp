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

constexpr int SELECT_DOCUMENT_OPCODE = 41;
constexpr int SELECT_FOLDER_OPCODE = 44;
constexpr int NAVIGATION_STRETCHES = 3;
constexpr char FOLDER_ICON[] = ":icons/32x32/folder.png";
constexpr char DOCUMENT_ICON[] = ":icons/32x32/document_empty.png";

bool ContainsDocumentListWidgetItem(const brv::data::Document& document, QList<QListWidgetItem*> items)
{
    for (const QListWidgetItem* item : items) {
        if (item->data(SelectDocumentsWidget::DOCUMENT_ROLE).value<brv::data::Document>().document_id()
            == document.document_id()) {
            return true;
        }
    }
    return false;
}

QList<QListWidgetItem*> AllItems(const QListWidget* list)
{
    return list->findItems(QStringLiteral("*"), Qt::MatchWildcard);
}

QListWidgetItem* NewDocumentItem(const brv::data::Document& document)
{
    auto* item = new QListWidgetItem(QIcon(DOCUMENT_ICON), QString::fromStdString(document.document_name()), nullptr,
        SelectDocumentsWidget::DOCUMENT_ITEM_TYPE);
    item->setData(SelectDocumentsWidget::DOCUMENT_ROLE, QVariant::fromValue(document));
    return item;
}

// The row above the two document lists: the label and a transparent, disabled tool button that gives the row
// the height of the folder column's navigation row.
QHBoxLayout* HeaderRow(QLabel* label, QToolButton* placeholder)
{
    placeholder->setEnabled(false);
    placeholder->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(placeholder);
    return row;
}

QHBoxLayout* ButtonRow(QPushButton* left, QPushButton* right)
{
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addWidget(right);
    return row;
}

} // namespace

SelectDocumentsWidget::SelectDocumentsWidget(QWidget* parent)
    : QWidget(parent)
    , m_mode(new Mode(this))
{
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

    m_foldersListWidget = new QListWidget;
    m_includeButton = new QPushButton(Linguist::tr("Include"));
    m_undoButton = new QToolButton;
    m_homeButton = new QToolButton;
    m_redoButton = new QToolButton;
    m_includeAllButton = new QPushButton(Linguist::tr("IncludeAll"));
    m_unselectedDocumentsLabel = new QLabel(tr("UnselectedDocuments"));
    m_unselectedDocumentsListWidget = new QListWidget;
    m_addButton = new QPushButton(Linguist::tr("Add"));
    m_addAllButton = new QPushButton(Linguist::tr("AddAll"));
    m_selectedDocumentsLabel = new QLabel(tr("SelectedDocuments"));
    m_selectedDocumentsListWidget = new QListWidget;
    m_removeButton = new QPushButton(Linguist::tr("Remove"));
    m_removeAllButton = new QPushButton(Linguist::tr("RemoveAll"));
    m_layout = new QHBoxLayout;
    m_adoptedLayout = m_layout;
    m_controls = { m_foldersListWidget, m_includeButton, m_undoButton, m_homeButton, m_redoButton, m_includeAllButton,
        m_unselectedDocumentsLabel, m_unselectedDocumentsListWidget, m_addButton, m_addAllButton,
        m_selectedDocumentsLabel, m_selectedDocumentsListWidget, m_removeButton, m_removeAllButton };

    initializeModes();

    for (QListWidget* list : { m_foldersListWidget, m_unselectedDocumentsListWidget, m_selectedDocumentsListWidget }) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setSortingEnabled(true);
    }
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
    connect(m_includeButton, &QPushButton::clicked, this, &SelectDocumentsWidget::include);
    connect(m_includeAllButton, &QPushButton::clicked, this, &SelectDocumentsWidget::includeAll);
    connect(m_addButton, &QPushButton::clicked, this, &SelectDocumentsWidget::add);
    connect(m_addAllButton, &QPushButton::clicked, this, &SelectDocumentsWidget::addAll);
    connect(m_removeButton, &QPushButton::clicked, this, &SelectDocumentsWidget::remove);
    connect(m_removeAllButton, &QPushButton::clicked, this, &SelectDocumentsWidget::removeAll);
    connect(
        m_foldersListWidget, &QListWidget::itemDoubleClicked, this, &SelectDocumentsWidget::folderItemDoubleClicked);
    connect(m_foldersListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectDocumentsWidget::foldersListWidgetItemSelectionChanged);
    connect(m_unselectedDocumentsListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectDocumentsWidget::unselectedDocumentsListWidgetItemSelectionChanged);
    connect(m_selectedDocumentsListWidget, &QListWidget::itemSelectionChanged, this,
        &SelectDocumentsWidget::selectedDocumentsListWidgetItemSelectionChanged);

    layOut();
}

SelectDocumentsWidget::~SelectDocumentsWidget()
{
    for (const QPointer<QWidget>& control : std::as_const(m_controls)) {
        if (!control.isNull() && control->parentWidget() == nullptr) {
            delete control.data();
        }
    }
    if (!m_adoptedLayout.isNull() && m_adoptedLayout->parent() == nullptr) {
        delete m_adoptedLayout.data();
    }
}

void SelectDocumentsWidget::initializeModes()
{
    const auto enabled = [this](int mode, QWidget* button, bool value) {
        m_mode->registerProp(mode, Mode::Entering, button, "enabled", value);
    };
    for (QPushButton* button :
        { m_includeButton, m_includeAllButton, m_addButton, m_addAllButton, m_removeButton, m_removeAllButton }) {
        enabled(modeStart, button, false);
    }
    enabled(modeFoldersEmpty, m_includeButton, false);
    enabled(modeFoldersEmpty, m_includeAllButton, false);
    enabled(modeFoldersFilled, m_includeAllButton, true);
    enabled(modeFoldersFilled, m_addButton, false);
    enabled(modeFoldersFilled, m_addAllButton, false);
    enabled(modeFoldersItemNotSelected, m_includeButton, false);
    enabled(modeFoldersItemSelected, m_includeButton, true);
    enabled(modeFoldersIncluded, m_includeButton, false);
    enabled(modeFoldersAllIncluded, m_includeButton, false);
    enabled(modeFoldersAllIncluded, m_includeAllButton, false);
    enabled(modeUnselectedDocumentsEmpty, m_addButton, false);
    enabled(modeUnselectedDocumentsEmpty, m_addAllButton, false);
    enabled(modeUnselectedDocumentsFilled, m_addButton, false);
    enabled(modeUnselectedDocumentsFilled, m_addAllButton, true);
    enabled(modeUnselectedDocumentsItemNotSelected, m_addButton, false);
    enabled(modeUnselectedDocumentsItemSelected, m_addButton, true);
    enabled(modeSelectedDocumentsEmpty, m_removeButton, false);
    enabled(modeSelectedDocumentsEmpty, m_removeAllButton, false);
    enabled(modeSelectedDocumentsFilled, m_removeAllButton, true);
    enabled(modeSelectedDocumentsItemNotSelected, m_removeButton, false);
    enabled(modeSelectedDocumentsItemSelected, m_removeButton, true);

    connect(this, &SelectDocumentsWidget::setMode, m_mode, &Mode::setMode);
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

    auto* unselectedPlaceholder = new QToolButton;
    auto* selectedPlaceholder = new QToolButton;
    m_controls << unselectedPlaceholder << selectedPlaceholder;
    auto* unselected = new QVBoxLayout;
    unselected->addLayout(HeaderRow(m_unselectedDocumentsLabel, unselectedPlaceholder));
    unselected->addWidget(m_unselectedDocumentsListWidget);
    unselected->addLayout(ButtonRow(m_addButton, m_addAllButton));

    auto* selected = new QVBoxLayout;
    selected->addLayout(HeaderRow(m_selectedDocumentsLabel, selectedPlaceholder));
    selected->addWidget(m_selectedDocumentsListWidget);
    selected->addLayout(ButtonRow(m_removeButton, m_removeAllButton));

    m_layout->addLayout(folders);
    m_layout->addLayout(unselected);
    m_layout->addLayout(selected);
}

QLayout* SelectDocumentsWidget::getLayout()
{
    return m_layout;
}

void SelectDocumentsWidget::setUserId(int userId)
{
    if (m_userId != userId) {
        m_userId = userId;
    }
}

void SelectDocumentsWidget::addExcludedDocument(int documentId)
{
    m_excludedDocuments.insert(documentId);
}

void SelectDocumentsWidget::init()
{
    m_undoFolderIds.clear();
    m_redoFolderIds.clear();
    // The home folder always comes from the logged-on user, whatever id a host passed to setUserId.
    const int homeFolderId = RegistrySingleton::instance()->getUser().user_folder_id();
    selectFolder(homeFolderId);
    brv::data::Folder home;
    home.set_folder_id(homeFolderId);
    includeFolder(home);
}

void SelectDocumentsWidget::selectHomeFolder()
{
    init();
}

void SelectDocumentsWidget::selectFolder(int folderId)
{
    m_unselectedDocumentsListWidget->clear();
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
        m_undoFolderIds.append(folderId);
    }
    emit setMode(m_foldersListWidget->count() > 0 ? modeFoldersFilled : modeFoldersEmpty);
}

void SelectDocumentsWidget::undoSelectFolder()
{
    if (m_undoFolderIds.size() < 2) {
        return;
    }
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
    selectFolder(m_redoFolderIds.takeLast());
}

void SelectDocumentsWidget::folderItemDoubleClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    selectFolder(item->data(FOLDER_ROLE).value<brv::data::Folder>().folder_id());
}

void SelectDocumentsWidget::includeFolder(const brv::data::Folder& folder)
{
    brv::data::SelectDocumentRequest request;
    request.set_document_folder_id(folder.folder_id());
    for (int documentId : std::as_const(m_excludedDocuments)) {
        request.add_exclude_document_id(documentId);
    }
    brv::data::SelectDocumentReply reply;
    if (!serverexchange::Exchange(SELECT_DOCUMENT_OPCODE, request, reply)) {
        return;
    }
    for (const brv::data::Document& document : reply.document()) {
        if (!isDocumentAdded(document)) {
            includeDocument(document);
        }
    }
}

void SelectDocumentsWidget::includeDocument(const brv::data::Document& document)
{
    m_unselectedDocumentsListWidget->addItem(NewDocumentItem(document));
}

void SelectDocumentsWidget::include()
{
    const QList<QListWidgetItem*> chosen = m_foldersListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    for (const QListWidgetItem* item : chosen) {
        includeFolder(item->data(FOLDER_ROLE).value<brv::data::Folder>());
    }
    qDeleteAll(chosen);
    emit setMode(m_foldersListWidget->count() > 0 ? modeFoldersIncluded : modeFoldersAllIncluded);
    emit setMode(
        m_unselectedDocumentsListWidget->count() > 0 ? modeUnselectedDocumentsFilled : modeUnselectedDocumentsEmpty);
}

void SelectDocumentsWidget::includeAll()
{
    m_foldersListWidget->selectAll();
    include();
}

void SelectDocumentsWidget::addDocument(const brv::data::Document& document)
{
    if (isDocumentAdded(document)) {
        return;
    }
    m_selectedDocumentsListWidget->addItem(NewDocumentItem(document));
    emit setMode(modeSelectedDocumentsFilled);
}

void SelectDocumentsWidget::add()
{
    const QList<QListWidgetItem*> chosen = m_unselectedDocumentsListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const int selectedCount = m_selectedDocumentsListWidget->count();
    for (const QListWidgetItem* item : chosen) {
        addDocument(item->data(DOCUMENT_ROLE).value<brv::data::Document>());
    }
    qDeleteAll(chosen);
    emit setMode(m_unselectedDocumentsListWidget->count() > 0 ? modeUnselectedDocumentsItemNotSelected
                                                              : modeUnselectedDocumentsEmpty);
    if (m_selectedDocumentsListWidget->count() > selectedCount) {
        emit setMode(modeSelectedDocumentsFilled);
    }
}

void SelectDocumentsWidget::addAll()
{
    m_unselectedDocumentsListWidget->selectAll();
    add();
}

void SelectDocumentsWidget::remove()
{
    const QList<QListWidgetItem*> chosen = m_selectedDocumentsListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const int unselectedCount = m_unselectedDocumentsListWidget->count();
    for (const QListWidgetItem* item : chosen) {
        includeDocument(item->data(DOCUMENT_ROLE).value<brv::data::Document>());
    }
    qDeleteAll(chosen);
    emit setMode(
        m_selectedDocumentsListWidget->count() > 0 ? modeSelectedDocumentsItemNotSelected : modeSelectedDocumentsEmpty);
    if (m_unselectedDocumentsListWidget->count() > unselectedCount) {
        emit setMode(modeUnselectedDocumentsFilled);
    }
}

void SelectDocumentsWidget::removeAll()
{
    m_selectedDocumentsListWidget->selectAll();
    remove();
}

bool SelectDocumentsWidget::isDocumentIncluded(const brv::data::Document& document)
{
    return ContainsDocumentListWidgetItem(document, AllItems(m_unselectedDocumentsListWidget));
}

bool SelectDocumentsWidget::isDocumentAdded(const brv::data::Document& document)
{
    return ContainsDocumentListWidgetItem(document, AllItems(m_selectedDocumentsListWidget));
}

brv::data::Documents SelectDocumentsWidget::selectedDocuments() const
{
    brv::data::Documents documents;
    for (int row = 0; row < m_selectedDocumentsListWidget->count(); ++row) {
        *documents.add_document()
            = m_selectedDocumentsListWidget->item(row)->data(DOCUMENT_ROLE).value<brv::data::Document>();
    }
    return documents;
}

QList<QListWidgetItem*> SelectDocumentsWidget::selectedItems() const
{
    QList<QListWidgetItem*> items;
    for (int row = 0; row < m_selectedDocumentsListWidget->count(); ++row) {
        items << m_selectedDocumentsListWidget->item(row);
    }
    return items;
}

void SelectDocumentsWidget::clear()
{
    m_unselectedDocumentsListWidget->clear();
    m_foldersListWidget->clear();
}

void SelectDocumentsWidget::foldersListWidgetItemSelectionChanged()
{
    emit setMode(m_foldersListWidget->selectedItems().isEmpty() ? modeFoldersItemNotSelected : modeFoldersItemSelected);
}

void SelectDocumentsWidget::unselectedDocumentsListWidgetItemSelectionChanged()
{
    emit setMode(m_unselectedDocumentsListWidget->selectedItems().isEmpty() ? modeUnselectedDocumentsItemNotSelected
                                                                            : modeUnselectedDocumentsItemSelected);
}

void SelectDocumentsWidget::selectedDocumentsListWidgetItemSelectionChanged()
{
    emit setMode(m_selectedDocumentsListWidget->selectedItems().isEmpty() ? modeSelectedDocumentsItemNotSelected
                                                                          : modeSelectedDocumentsItemSelected);
}

void SelectDocumentsWidget::enterMode(int mode)
{
    if (mode == modeFoldersFilled) {
        m_foldersListWidget->setFocus(Qt::OtherFocusReason);
    }
}

void SelectDocumentsWidget::leaveMode(int) { }
