#pragma once

#include <functional>

class QAction;
class QMenu;
class QObject;
class QString;
class QToolBar;

// The three checkable View actions of the key windows, which open or close the Months, Days and Permissions groups
// of every key row: View Months, View Days | View Permissions in the View menu, each showing its icon there, all
// unchecked at first.
class KeyViewToggles
{
public:
    // `tip` looks up a status or tool tip key ("ViewMonthsStatusTip", "ViewMonthsToolTip", ...) in the window's
    // own context.
    KeyViewToggles(QObject* parent, QMenu* menu, const std::function<QString(const char* key)>& tip);

    QAction* const months;
    QAction* const days;
    QAction* const permissions;

    void addTo(QToolBar* toolBar) const;
    // Unchecks all three without triggering them.
    void uncheck() const;
};
