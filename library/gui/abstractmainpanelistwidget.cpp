/*
 * Builds the list main pane by handing its parent to the pane list base.
 */
#include "library/gui/abstractmainpanelistwidget.h"

// The constructor does nothing beyond passing the parent up to the list base.
AbstractMainPaneListWidget::AbstractMainPaneListWidget(QWidget* parent)
    : AbstractPaneListWidget(parent)
{ }
