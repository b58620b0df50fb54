/*
 * Asks for a code the server mailed in a modal text-input dialog, then compares what the user
 * typed with that code, warning over `parent` when they differ.
 */
#include "library/gui/dialog/mailedcode.h"

#include "library/core/lib/utils.h"
#include "library/gui/linguist.h"

#include <QInputDialog>
#include <QMessageBox>

bool mailedcode::Confirm(
    QWidget* parent, const std::string& authcode, const QString& title, const QString& label, const QString& invalid)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setOkButtonText(Linguist::tr("Ok"));
    dialog.setCancelButtonText(Linguist::tr("Cancel"));
    // Cancel or closing the window returns false, with no warning.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The typed text is converted to std::string with its white space dropped, then compared for
    // exact equality, so "AB 12" matches a code of "AB12".
    if (utils::WithoutWhiteSpace(dialog.textValue().toStdString()) != authcode) {
        QMessageBox::warning(parent, Linguist::tr("Warning"), invalid, QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    }
    return true;
}
