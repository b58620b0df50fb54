#pragma once

#include "library/gui/abstractpanetreewidget.h"

// The main pane (right) of a browser window, a tree.
class AbstractMainPaneTreeWidget : public AbstractPaneTreeWidget
{
    Q_OBJECT

public:
    explicit AbstractMainPaneTreeWidget(QWidget* parent);
};
