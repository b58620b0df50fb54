/*
 * Builds the read-only pane of the user's own folder keys from the folder key row layout, seven
 * headers and the KIND_ROLE row role, and adds each key it is given as a read-only row.
 */
#include "product/client/view/keyring/folderkeyspanetreewidget.h"

#include "product/client/view/keyring/keyrowlayout.h"

namespace {

const AbstractKeyPaneTreeWidget::Columns COLUMNS { 0, 1, AbstractKeyPaneTreeWidget::NO_COLUMN, 2, 3, 4, 5, 6, true };

} // namespace

FolderKeysPaneTreeWidget::FolderKeysPaneTreeWidget(QWidget* parent)
    : AbstractKeyPaneTreeWidget(KeyRowLayout::folderKeys(), COLUMNS,
        { "Owner", "Folder", "Active", "Hours", "Region", "Duration", "Expiration" }, KIND_ROLE, parent)
{ }

FolderKeysPaneTreeWidget::~FolderKeysPaneTreeWidget() = default;

void FolderKeysPaneTreeWidget::addFolderKey(const brv::data::FolderKey& folderKey)
{
    makeReadOnly(appendKeyRow(QVariant::fromValue(folderKey)));
}
