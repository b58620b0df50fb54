/*
 * Arranges a caller's two labelled fields and two buttons inside a dialog and wires OK to accept
 * and Cancel to reject. The caller creates the widgets; the layouts reparent them to the dialog,
 * which then owns them.
 */
#include "library/gui/dialog/dialoglayout.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int SEPARATOR_MINIMUM_HEIGHT = 10;

} // namespace

namespace dialoglayout {

void LayOutFieldPair(QDialog* dialog, const FieldPair& fields, QFrame::Shadow separatorShadow)
{
    fields.firstLabel->setBuddy(fields.firstLineEdit);
    fields.secondLabel->setBuddy(fields.secondLineEdit);

    // Parented to the dialog at once, so the dialog owns it even before the layout takes it.
    auto* separator = new QFrame(dialog);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(separatorShadow);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    auto* grid = new QGridLayout;
    grid->addWidget(fields.firstLabel, 0, 0);
    grid->addWidget(fields.firstLineEdit, 0, 1);
    grid->addWidget(fields.secondLabel, 1, 0);
    grid->addWidget(fields.secondLineEdit, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fields.okPushButton);
    buttons->addStretch();
    buttons->addWidget(fields.cancelPushButton);

    // Constructing it with the dialog as parent installs it as the dialog's top layout, which Qt
    // does only when the dialog has no layout yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(grid);
    layout->addWidget(separator);
    layout->addLayout(buttons);

    QObject::connect(fields.okPushButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(fields.cancelPushButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace dialoglayout
