#pragma once

#include <QFrame>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The layout of the small dialogs that ask for two texts: each label beside its line edit (and its buddy), a
// separator line, then OK at the left and Cancel at the right, which accept and reject the dialog.
namespace dialoglayout {

struct FieldPair
{
    QLabel* firstLabel;
    QLineEdit* firstLineEdit;
    QLabel* secondLabel;
    QLineEdit* secondLineEdit;
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;
};

void LayOutFieldPair(QDialog* dialog, const FieldPair& fields, QFrame::Shadow separatorShadow);

} // namespace dialoglayout
