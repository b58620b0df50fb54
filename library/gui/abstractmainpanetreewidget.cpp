/*
 * Builds the tree-widget main pane; its base keeps the window in m_parent.
 */
#include "library/gui/abstractmainpanetreewidget.h"

// The constructor does nothing beyond passing the parent up to the tree-widget base.
AbstractMainPaneTreeWidget::AbstractMainPaneTreeWidget(QWidget* parent)
    : AbstractPaneTreeWidget(parent)
{ }
