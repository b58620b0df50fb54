/*
 * Lays out the find dialog as a sunken boxed frame holding the find row, with the option rows
 * below it, and then connects the signals.
 */
#include "library/gui/finddialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>

namespace {

const int MinimumDialogWidth = 320;

} // namespace

FindDialog::FindDialog(QTextEdit& editor, QWidget* parent)
    : SearchDialog(editor, parent)
{
    // A virtual call made in the constructor runs FindDialog's own initializeLayout, even for a
    // subclass that overrides it.
    initializeLayout();
    connectSignals();
}

void FindDialog::initializeLayout()
{
    setWindowTitle(tr("FindDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/magnifying_glass.png")));
    setMinimumWidth(MinimumDialogWidth);

    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    addFindRow(frameLayout);

    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(frame);
    addOptionRows(dialogLayout);
}
