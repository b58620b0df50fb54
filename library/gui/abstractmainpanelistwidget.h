#pragma once

#include "library/gui/abstractpanelistwidget.h"

// The main pane (right) of a browser window, a list.
class AbstractMainPaneListWidget : public AbstractPaneListWidget
{
    Q_OBJECT

public:
    explicit AbstractMainPaneListWidget(QWidget* parent);
};
