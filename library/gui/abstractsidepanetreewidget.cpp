/*
 * Constructs the side-pane tree by handing its parent to AbstractPaneTreeWidget.
 */
#include "library/gui/abstractsidepanetreewidget.h"

AbstractSidePaneTreeWidget::AbstractSidePaneTreeWidget(QWidget* parent)
    : AbstractPaneTreeWidget(parent)
{ }
