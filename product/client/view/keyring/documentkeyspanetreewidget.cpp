/*
 * Builds the read-only pane of the user's own document keys from the document key row layout,
 * eight headers and the KIND_ROLE row role, and adds each key it is given as a read-only row.
 */
#include "product/client/view/keyring/documentkeyspanetreewidget.h"

#include "product/client/view/keyring/keyrowlayout.h"

namespace {

const AbstractKeyPaneTreeWidget::Columns COLUMNS { 0, 1, 2, 3, 4, 5, 6, 7, true };

} // namespace

DocumentKeysPaneTreeWidget::DocumentKeysPaneTreeWidget(QWidget* parent)
    : AbstractKeyPaneTreeWidget(KeyRowLayout::documentKeys(), COLUMNS,
        { "Owner", "Document", "Revision", "Active", "Hours", "Region", "Duration", "Expiration" }, KIND_ROLE, parent)
{ }

DocumentKeysPaneTreeWidget::~DocumentKeysPaneTreeWidget() = default;

void DocumentKeysPaneTreeWidget::addDocumentKey(const brv::data::DocumentKey& documentKey)
{
    makeReadOnly(appendKeyRow(QVariant::fromValue(documentKey)));
}
