/*
 * Lets the user browse the server's folders one level at a time and pick the folder that will
 * receive a restored document. Every move goes through selectFolder: it clears the list, asks the
 * server for the subfolders of one folder and fills the list with rows that carry the whole folder
 * record. On success it also appends that folder to the back history. The back, home and forward
 * buttons and a double click all call it, while two id lists record where the user has been.
 * isComplete enables Next at the home level or when one folder is selected, and validatePage
 * checks the choice with the server before writing it into the wizard's properties.
 */
#include "product/client/wizard/restoredocumentselectfolderwizardpage.h"

#include "library/gui/itemtype.h"
#include "library/gui/recordrole.h"
#include "library/gui/serverexchange.h"
#include "product/client/wizard/restoredocumentwizard.h"
#include "schema/document3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Operation code that serverexchange::Exchange is given to list folders by parent; the wizard uses
// the same value for its own folder requests.
constexpr int SELECT_FOLDER_OPCODE = 44;
// The stretches on each side of the navigation buttons, which keep them together in the middle.
constexpr int NAVIGATION_STRETCHES = 3;
// Used both as the page logo and as the icon of every folder row.
constexpr char FOLDER_ICON[] = ":icons/32x32/folder.png";

} // namespace

// Every child widget is parented to the page, so Qt deletes them with it; the failure line comes
// hidden from the wizard's helper.
RestoreDocumentSelectFolderWizardPage::RestoreDocumentSelectFolderWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_folderListWidget(new QListWidget(this))
    , m_undoButton(new QToolButton(this))
    , m_homeButton(new QToolButton(this))
    , m_redoButton(new QToolButton(this))
    , m_failureLine(RestoreDocumentWizard::NewFailureLine(this))
{
    setTitle(tr("RestoreDocumentSelectFolderWizardPageTitle"));
    setSubTitle(tr("RestoreDocumentSelectFolderWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(FOLDER_ICON));
    // Single selection keeps the selection at zero or one item, which matches isComplete's test
    // for exactly one selected item.
    m_folderListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    initializeWindow();
    initializeLayout();
}

RestoreDocumentSelectFolderWizardPage::~RestoreDocumentSelectFolderWizardPage() = default;

void RestoreDocumentSelectFolderWizardPage::initializeWindow()
{
    m_undoButton->setArrowType(Qt::LeftArrow);
    m_homeButton->setIcon(QIcon(":icons/32x32/home.png"));
    m_redoButton->setArrowType(Qt::RightArrow);
    // Back, home and forward all move through selectFolder, which keeps both history lists up to
    // date.
    connect(m_undoButton, &QToolButton::clicked, this, &RestoreDocumentSelectFolderWizardPage::undoSelectFolder);
    connect(m_homeButton, &QToolButton::clicked, this, &RestoreDocumentSelectFolderWizardPage::selectHomeFolder);
    connect(m_redoButton, &QToolButton::clicked, this, &RestoreDocumentSelectFolderWizardPage::redoSelectFolder);
    // A single click only changes what isComplete answers; a double click descends into the
    // folder.
    connect(
        m_folderListWidget, &QListWidget::itemClicked, this, &RestoreDocumentSelectFolderWizardPage::folderItemClicked);
    connect(m_folderListWidget, &QListWidget::itemDoubleClicked, this,
        &RestoreDocumentSelectFolderWizardPage::folderItemDoubleClicked);
}

void RestoreDocumentSelectFolderWizardPage::initializeLayout()
{
    auto* buttons = new QHBoxLayout;
    // Adds the given number of stretches to the button row.
    const auto addStretches = [buttons](int count) {
        for (int i = 0; i < count; ++i) {
            buttons->addStretch();
        }
    };
    // Equal stretch counts on both outer sides and one stretch between each pair of buttons keep
    // the three buttons grouped in the centre.
    addStretches(NAVIGATION_STRETCHES);
    buttons->addWidget(m_undoButton);
    buttons->addStretch();
    buttons->addWidget(m_homeButton);
    buttons->addStretch();
    buttons->addWidget(m_redoButton);
    addStretches(NAVIGATION_STRETCHES);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // The failure line sits between the buttons and the list, so a failed listing is explained
    // right above the empty list.
    layout->addWidget(m_failureLine);
    layout->addWidget(m_folderListWidget);
}

void RestoreDocumentSelectFolderWizardPage::initializePage()
{
    // Qt calls this each time the page is entered through Next, so browsing always starts again at
    // the home folder with fresh histories.
    selectHomeFolder();
}

void RestoreDocumentSelectFolderWizardPage::selectFolder(int folderId)
{
    // Cleared first, so a failed request leaves an empty list with no selection rather than the
    // previous folder's rows.
    m_folderListWidget->clear();
    brv::data::SelectFolderRequest request;
    request.set_folder_parent_id(folderId);
    brv::data::SelectFolderReply reply;
    // Asks for the children of folderId; the reply's folder list is read only when the exchange
    // succeeded.
    const bool listed = serverexchange::Exchange(SELECT_FOLDER_OPCODE, request, reply);
    // On success the text is emptied and the line hidden; otherwise the failure message shows.
    m_failureLine->setText(listed ? QString() : tr("FoldersNotListed"));
    m_failureLine->setVisible(!listed);
    if (listed) {
        const QIcon icon(FOLDER_ICON);
        for (const brv::data::Folder& folder : reply.folder()) {
            auto* item = new QListWidgetItem(
                icon, QString::fromStdString(folder.folder_name()), m_folderListWidget, FolderItemType);
            // The whole folder record is kept on the row, so the double click and validatePage
            // read the id from it instead of from the row text.
            item->setData(FolderRecordRole, QVariant::fromValue(folder));
        }
        // Only a folder the server answered for enters the back history, so its last entry is
        // always the folder being listed.
        m_undoFolderIds.append(folderId);
    }
    // The list was replaced and the histories may have changed, so the wizard must ask isComplete
    // again.
    emit completeChanged();
}

void RestoreDocumentSelectFolderWizardPage::selectHomeFolder()
{
    // Both histories are reset, so after a successful listing the home id is the only back entry
    // and isHomeFolderSelected turns true; if the listing fails the back list stays empty.
    m_undoFolderIds.clear();
    m_redoFolderIds.clear();
    selectFolder(RestoreDocumentWizard::HomeFolderId());
}

void RestoreDocumentSelectFolderWizardPage::folderItemClicked(QListWidgetItem*)
{
    // The selection changed, so isComplete may now answer differently.
    emit completeChanged();
}

void RestoreDocumentSelectFolderWizardPage::folderItemDoubleClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    // Descends into the double-clicked folder, using the id from the stored record; the forward
    // list is left as it is.
    selectFolder(item->data(FolderRecordRole).value<brv::data::Folder>().folder_id());
}

void RestoreDocumentSelectFolderWizardPage::undoSelectFolder()
{
    // Fewer than two entries means the listed folder is the first one and there is nothing to go
    // back to.
    if (m_undoFolderIds.size() < 2) {
        return;
    }
    // Example: back list [7, 12] while folder 12 is listed. Id 12 moves to the forward list, then
    // 7 is taken off and selectFolder(7) appends it again on success, leaving back [7] and forward
    // [12].
    m_redoFolderIds.append(m_undoFolderIds.takeLast());
    selectFolder(m_undoFolderIds.takeLast());
}

void RestoreDocumentSelectFolderWizardPage::redoSelectFolder()
{
    if (m_redoFolderIds.isEmpty()) {
        return;
    }
    // Continuing the example, forward [12] gives selectFolder(12), which leaves back [7, 12] and
    // forward empty.
    selectFolder(m_redoFolderIds.takeLast());
}

bool RestoreDocumentSelectFolderWizardPage::isHomeFolderSelected() const
{
    // Example: right after a home click, back is [7] and forward is empty, so this is true; after
    // going forward to 12 and back again, forward holds [12] and it is false.
    return m_undoFolderIds.size() == 1 && m_redoFolderIds.isEmpty();
}

bool RestoreDocumentSelectFolderWizardPage::isComplete() const
{
    // Next is allowed at the home level, where nothing selected means restoring into home, or
    // anywhere with exactly one folder selected.
    return isHomeFolderSelected() || m_folderListWidget->selectedItems().size() == 1;
}

bool RestoreDocumentSelectFolderWizardPage::validatePage()
{
    QWizard* restore = wizard();
    const int homeFolderId = RestoreDocumentWizard::HomeFolderId();
    // The properties start as the home folder with an empty name; that is what remains when home
    // is the target or when a later check refuses Next.
    restore->setProperty("documentFolderId", homeFolderId);
    restore->setProperty("documentFolderName", QString());
    int target = homeFolderId;
    const QList<QListWidgetItem*> selected = m_folderListWidget->selectedItems();
    // With nothing selected the home folder stays the target.
    if (!selected.isEmpty()) {
        const QVariant folder = selected.first()->data(FolderRecordRole);
        // A selected row without a folder record refuses Next.
        if (!folder.canConvert<brv::data::Folder>()) {
            return false;
        }
        target = folder.value<brv::data::Folder>().folder_id();
    }
    // The revision chosen earlier in the wizard, read back through its document property.
    const auto document = restore->property("document").value<brv::data::Document>();
    // The target must not already hold a document of the same name; because this check answers
    // false when the server cannot be asked, a failed request does not block Next here.
    if (RestoreDocumentWizard::IsFolderParentOfDocumentName(target, document.document_name())) {
        RestoreDocumentWizard::Warn(
            this, RestoreDocumentWizard::tr("FolderIsParentOfDocumentWithNameOfDocumentToBeRestored"));
        return false;
    }
    // Home needs no further lookup and keeps the empty name set above.
    if (target == homeFolderId) {
        return true;
    }
    // The target is looked up again on the server; an empty name means it was not found exactly
    // once, and Next is refused.
    const brv::data::Folder folder = RestoreDocumentWizard::GetFolder(target);
    if (folder.folder_name().empty()) {
        return false;
    }
    // The server's id and name are written only now, so the pages that follow see a folder that
    // was just confirmed.
    restore->setProperty("documentFolderId", folder.folder_id());
    restore->setProperty("documentFolderName", QString::fromStdString(folder.folder_name()));
    return true;
}
