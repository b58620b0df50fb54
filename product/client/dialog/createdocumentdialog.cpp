/*
 * Gives the shared create dialog its document title, icon and labels, and passes on its trimmed
 * name and description under document-specific getters.
 */
#include "product/client/dialog/createdocumentdialog.h"

CreateDocumentDialog::CreateDocumentDialog(QWidget* parent)
    : AbstractCreateDialog(
        { tr("CreateDocumentDialogWindowTitle"), QStringLiteral(":icons/32x32/document_empty_add.png"),
            tr("DocumentName:"), tr("DocumentDescription:") },
        parent)
{ }

QString CreateDocumentDialog::getDocumentName() const
{
    return name();
}

QString CreateDocumentDialog::getDocumentDescription() const
{
    return description();
}
