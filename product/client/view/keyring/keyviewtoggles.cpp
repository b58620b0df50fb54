/*
 * Builds three checkable View actions, each with an icon, translated text and status and tool
 * tips, adds them to the given menu in construction order, and lets a caller put the same three
 * actions on a tool bar or uncheck them together.
 */
#include "product/client/view/keyring/keyviewtoggles.h"

#include "library/gui/abstractviewwindow.h"
#include "library/gui/linguist.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolBar>

namespace {

QAction* Toggle(
    QObject* parent, QMenu* menu, const char* icon, const char* text, const std::function<QString(const char*)>& tip)
{
    // The text doubles as the key stem: "ViewDays" gives the menu text through Linguist, the
    // status tip from "ViewDaysStatusTip" and the tool tip from "ViewDaysToolTip".
    const std::string key(text);
    QAction* action = AbstractViewWindow::addAction(
        parent, menu, QIcon(QString::fromLatin1(icon)), Linguist::tr(text), tip((key + "StatusTip").c_str()));
    action->setToolTip(tip((key + "ToolTip").c_str()));
    action->setCheckable(true);
    action->setIconVisibleInMenu(true);
    return action;
}

} // namespace

KeyViewToggles::KeyViewToggles(QObject* parent, QMenu* menu, const std::function<QString(const char* key)>& tip)
    : months(Toggle(parent, menu, ":icons/32x32/calendar.png", "ViewMonths", tip))
    , days(Toggle(parent, menu, ":icons/32x32/calendar_7.png", "ViewDays", tip))
    , permissions(Toggle(parent, menu, ":icons/32x32/checkbox.png", "ViewPermissions", tip))
{
    menu->insertSeparator(permissions);
}

void KeyViewToggles::addTo(QToolBar* toolBar) const
{
    toolBar->addAction(months);
    toolBar->addAction(days);
    toolBar->addAction(permissions);
}

void KeyViewToggles::uncheck() const
{
    for (QAction* toggle : { months, days, permissions }) {
        toggle->setChecked(false);
    }
}
