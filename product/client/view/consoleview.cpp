/*
 * Constructs the console as a plain view window with the given parent.
 */
#include "product/client/view/consoleview.h"

ConsoleView::ConsoleView(QWidget* parent)
    : AbstractViewWindow(parent)
{ }
