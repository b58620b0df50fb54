#pragma once

#include "library/gui/abstractpanetreewidget.h"

// The side pane (left) of a browser window, a tree.
class AbstractSidePaneTreeWidget : public AbstractPaneTreeWidget
{
    Q_OBJECT

public:
    explicit AbstractSidePaneTreeWidget(QWidget* parent);
};
