/*
 * Binds the generic keyring tree to DocumentKey messages. The slots wrap each key in a QVariant
 * and pass it to the base class. The free functions read rows back and unwrap the variants into
 * DocumentKey.
 */
#include "product/client/view/keyring/documentkeyringpanetreewidget.h"

#include "product/client/view/keyring/keyrowlayout.h"

namespace {

// User in column 0, Active in 1, Revision in 2 and the conditions in 3 to 6, matching the order of
// the header keys. There is no object column, as every row is about the window's own document, and
// the name is the user, not the owner.
const AbstractKeyPaneTreeWidget::Columns COLUMNS { 0, AbstractKeyPaneTreeWidget::NO_COLUMN, 2, 1, 3, 4, 5, 6, false };

} // namespace

DocumentKeyringPaneTreeWidget::DocumentKeyringPaneTreeWidget(QWidget* parent)
    : AbstractKeyringPaneTreeWidget(KeyRowLayout::documentKeys(), COLUMNS,
        { "User", "Active", "Revision", "Hours", "Region", "Duration", "Expiration" }, parent)
{ }

DocumentKeyringPaneTreeWidget::~DocumentKeyringPaneTreeWidget() = default;

void DocumentKeyringPaneTreeWidget::addDocumentKey(const brv::data::DocumentKey& documentKey)
{
    addKey(QVariant::fromValue(documentKey));
}

void DocumentKeyringPaneTreeWidget::updateDocumentKey(const brv::data::DocumentKey& documentKey)
{
    updateKey(QVariant::fromValue(documentKey));
}

void DocumentKeyringPaneTreeWidget::revertDocumentKey(const brv::data::DocumentKey& documentKeyBase)
{
    // Reverting reuses updateKey with the loaded key, which becomes the edited key again and
    // clears the edit icon.
    updateKey(QVariant::fromValue(documentKeyBase));
}

void DocumentKeyringPaneTreeWidget::deleteDocumentKey(int userId)
{
    deleteKey(userId);
}

void DocumentKeyringPaneTreeWidget::documentKeyChanged(QTreeWidgetItem* item, int column)
{
    keyChanged(item, column);
}

bool IsDocumentKeyTreeWidgetItem(const QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::isKeyRow(item);
}

QTreeWidgetItem* GetDocumentKeyTreeWidgetItem(QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::keyRow(item);
}

brv::data::DocumentKey GetDocumentKey(QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::editedKey(item).value<brv::data::DocumentKey>();
}

brv::data::DocumentKey GetDocumentKeyBase(QTreeWidgetItem* item)
{
    return AbstractKeyringPaneTreeWidget::loadedKey(item).value<brv::data::DocumentKey>();
}
