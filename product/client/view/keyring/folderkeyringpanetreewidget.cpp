/*
 * Adapts the shared editable keyring pane to FolderKey. Each slot wraps its key in a QVariant for
 * the base class, and the free functions unwrap a row's edited or loaded key as a FolderKey.
 */
#include "product/client/view/keyring/folderkeyringpanetreewidget.h"

#include "product/client/view/keyring/keyrowlayout.h"

namespace {

// NO_COLUMN fills the second and third fields, where both read-only panes put numbers. The other
// indexes run from 0 to 5 for the six headers, and the last flag is false here but true in both
// read-only panes.
const AbstractKeyPaneTreeWidget::Columns COLUMNS { 0, AbstractKeyPaneTreeWidget::NO_COLUMN,
    AbstractKeyPaneTreeWidget::NO_COLUMN, 1, 2, 3, 4, 5, false };

} // namespace

FolderKeyringPaneTreeWidget::FolderKeyringPaneTreeWidget(QWidget* parent)
    : AbstractKeyringPaneTreeWidget(
        KeyRowLayout::folderKeys(), COLUMNS, { "User", "Active", "Hours", "Region", "Duration", "Expiration" }, parent)
{ }

FolderKeyringPaneTreeWidget::~FolderKeyringPaneTreeWidget() = default;

void FolderKeyringPaneTreeWidget::addFolderKey(const brv::data::FolderKey& folderKey)
{
    addKey(QVariant::fromValue(folderKey));
}

void FolderKeyringPaneTreeWidget::updateFolderKey(const brv::data::FolderKey& folderKey)
{
    updateKey(QVariant::fromValue(folderKey));
}

void FolderKeyringPaneTreeWidget::revertFolderKey(const brv::data::FolderKey& folderKeyBase)
{
    // A revert reuses updateKey and passes the key as it was loaded, not the edited one.
    updateKey(QVariant::fromValue(folderKeyBase));
}

void FolderKeyringPaneTreeWidget::deleteFolderKey(int userId)
{
    deleteKey(userId);
}

void FolderKeyringPaneTreeWidget::folderKeyChanged(QTreeWidgetItem* item, int column)
{
    keyChanged(item, column);
}

bool IsFolderKeyTreeWidgetItem(const QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::isKeyRow(item);
}

QTreeWidgetItem* GetFolderKeyTreeWidgetItem(QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::keyRow(item);
}

brv::data::FolderKey GetFolderKey(QTreeWidgetItem* item)
{
    // The edited key holds the user's unsaved changes, while GetFolderKeyBase gives the key as it
    // was loaded, which revert sends back to the pane.
    return AbstractKeyringPaneTreeWidget::editedKey(item).value<brv::data::FolderKey>();
}

brv::data::FolderKey GetFolderKeyBase(QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::loadedKey(item).value<brv::data::FolderKey>();
}
