/*
 * Builds the list side pane by handing its parent to the pane list base.
 */
#include "library/gui/abstractsidepanelistwidget.h"

// The constructor does nothing beyond passing the parent up to the list base.
AbstractSidePaneListWidget::AbstractSidePaneListWidget(QWidget* parent)
    : AbstractPaneListWidget(parent)
{ }
