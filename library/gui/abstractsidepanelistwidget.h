#pragma once

#include "library/gui/abstractpanelistwidget.h"

// The side pane (left) of a browser window, a list.
class AbstractSidePaneListWidget : public AbstractPaneListWidget
{
    Q_OBJECT

public:
    explicit AbstractSidePaneListWidget(QWidget* parent);
};
