/*
 * Lets the user build a list of picture directories: Add picks one through a file dialog, Edit
 * retypes the selected path, Remove drops it, and OK or Cancel just accept or reject. Add and Edit
 * never create a second entry for a path already listed, compared as exact text by findEntry. Edit
 * and Remove go through selectedEntry, which yields an item only for a single enabled and
 * selectable selection, and updateEntryButtons uses the same test to enable their buttons.
 */
#include "product/client/dialog/picturedirectoriesdialog.h"

#include "library/gui/linguist.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

PictureDirectoriesDialog::PictureDirectoriesDialog(QWidget* parent)
    : QDialog(parent)
    , m_directoryListWidget(new QListWidget(this))
    , m_addPushButton(new QPushButton(tr("Add"), this))
    , m_editPushButton(new QPushButton(tr("Edit"), this))
    , m_removePushButton(new QPushButton(tr("Remove"), this))
    , m_okPushButton(new QPushButton(Linguist::tr("Ok"), this))
    , m_cancelPushButton(new QPushButton(Linguist::tr("Cancel"), this))
{
    setWindowTitle(tr("PictureDirectoriesDialogTitle"));
    initializeWidgets();
    initializeLayout();
}

void PictureDirectoriesDialog::initializeWidgets()
{
    connect(m_addPushButton, &QPushButton::clicked, this, &PictureDirectoriesDialog::addDirectory);
    connect(m_editPushButton, &QPushButton::clicked, this, &PictureDirectoriesDialog::editDirectory);
    connect(m_removePushButton, &QPushButton::clicked, this, &PictureDirectoriesDialog::removeDirectory);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    // Edit and Remove act on one entry that the user may change: they are offered only while one is selected.
    connect(
        m_directoryListWidget, &QListWidget::itemSelectionChanged, this, &PictureDirectoriesDialog::updateEntryButtons);
    // Removing an entry also re-checks the buttons, so they do not stay enabled for an item that
    // is gone.
    connect(m_directoryListWidget->model(), &QAbstractItemModel::rowsRemoved, this,
        &PictureDirectoriesDialog::updateEntryButtons);
    // The list starts empty, so both buttons start disabled.
    updateEntryButtons();
}

void PictureDirectoriesDialog::updateEntryButtons()
{
    const bool changeable = selectedEntry() != nullptr;
    m_editPushButton->setEnabled(changeable);
    m_removePushButton->setEnabled(changeable);
}

void PictureDirectoriesDialog::initializeLayout()
{
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_addPushButton);
    buttons->addWidget(m_editPushButton);
    buttons->addWidget(m_removePushButton);
    buttons->addStretch();
    buttons->addWidget(m_okPushButton);
    buttons->addWidget(m_cancelPushButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_directoryListWidget);
    layout->addLayout(buttons);
}

QListWidgetItem* PictureDirectoriesDialog::selectedEntry() const
{
    const QList<QListWidgetItem*> selected = m_directoryListWidget->selectedItems();
    // No selection or several selected items give null, so Edit and Remove never have to pick one.
    if (selected.size() != 1) {
        return nullptr;
    }
    // The home picture directory is listed without flags so that it cannot be changed.
    QListWidgetItem* item = selected.first();
    if (!(item->flags() & Qt::ItemIsEnabled) || !(item->flags() & Qt::ItemIsSelectable)) {
        return nullptr;
    }
    return item;
}

QListWidgetItem* PictureDirectoriesDialog::findEntry(const QString& path) const
{
    // Exact, case-sensitive text match: "/pics" and "/pics/" count as different directories.
    for (int row = 0; row < m_directoryListWidget->count(); ++row) {
        QListWidgetItem* item = m_directoryListWidget->item(row);
        if (item->text() == path) {
            return item;
        }
    }
    return nullptr;
}

void PictureDirectoriesDialog::addDirectory()
{
    // The picker starts in the process's working directory.
    QFileDialog dialog(this, tr("SelectPictureDirectory"), QStringLiteral("."), QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QStringList selected = dialog.selectedFiles();
    // A path already listed is dropped without a message.
    if (selected.size() != 1 || findEntry(selected.first()) != nullptr) {
        return;
    }
    m_directoryListWidget->addItem(selected.first());
}

void PictureDirectoriesDialog::editDirectory()
{
    QListWidgetItem* item = selectedEntry();
    if (item == nullptr) {
        return;
    }
    bool ok = false;
    const QString path = QInputDialog::getText(
        this, tr("EditDirectoryDialogTitle"), tr("EditDirectoryDialogLabel"), QLineEdit::Normal, item->text(), &ok);
    // Cancel, an empty text or an unchanged path leave the entry as it is; because of the
    // unchanged case, findEntry below cannot return the edited item itself.
    if (!ok || path.isEmpty() || path == item->text()) {
        return;
    }
    // Checked before existence, so retyping a listed path removes the entry even when that
    // directory no longer exists.
    if (findEntry(path) != nullptr) {
        // The path is listed already: the edited entry gives way, so that every directory stays listed once and
        // the other entry keeps its place.
        delete m_directoryListWidget->takeItem(m_directoryListWidget->row(item));
        return;
    }
    // A relative path is resolved against the working directory; on failure the entry keeps its
    // old text.
    if (!QFileInfo(path).isDir()) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(tr("DirectoryDoesNotExistDialogTitle"));
        box.setText(tr("DirectoryDoesNotExist"));
        // As rich text made from the plain path, so that a path with markup in it shows as typed.
        box.setInformativeText(Qt::convertFromPlainText(path, Qt::WhiteSpaceNormal));
        box.exec();
        return;
    }
    item->setText(path);
}

void PictureDirectoriesDialog::removeDirectory()
{
    QListWidgetItem* item = selectedEntry();
    if (item == nullptr) {
        return;
    }
    // takeItem hands the item over without deleting it; the rowsRemoved connection then
    // re-evaluates the buttons.
    delete m_directoryListWidget->takeItem(m_directoryListWidget->row(item));
}
