/*
 * Builds the tree-view main pane; all of its behaviour comes from the tree-view pane base.
 */
#include "library/gui/abstractmainpanetreeview.h"

// The constructor does nothing beyond passing the parent up to the tree-view base.
AbstractMainPaneTreeView::AbstractMainPaneTreeView(QWidget* parent)
    : AbstractPaneTreeView(parent)
{ }
