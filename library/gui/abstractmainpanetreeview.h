#pragma once

#include "library/gui/abstractpanetreeview.h"

// The main pane (right) of a browser window, a tree view over a model.
class AbstractMainPaneTreeView : public AbstractPaneTreeView
{
    Q_OBJECT

public:
    explicit AbstractMainPaneTreeView(QWidget* parent);
};
