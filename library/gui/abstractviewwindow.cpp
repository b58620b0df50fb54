/*
 * Builds the frame every view window shares. The constructor creates the five menus, adds them to
 * the menu bar, takes the status bar and makes a mode registry whose enter and leave signals reach
 * two virtual slots that do nothing here. Every static action maker ends in one helper that sets
 * the status tip and appends the action to a menu. The standard tool bar stays hidden until
 * initializeStandardToolBar places and shows it.
 */
#include "library/gui/abstractviewwindow.h"

#include "library/gui/linguist.h"
#include "library/gui/textdialog.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr char LICENSE_RESOURCE[] = ":resources/license.txt";
constexpr char STANDARD_TOOL_BAR_NAME[] = "StandardToolBar";

// An empty status tip leaves the action's tip as Qt made it, and a null menu leaves the action
// attached only to its parent. The action is returned so that each maker is a single expression.
QAction* Finish(QAction* action, QMenu* menu, const QString& statusTip)
{
    if (!statusTip.isEmpty()) {
        action->setStatusTip(statusTip);
    }
    if (menu != nullptr) {
        menu->addAction(action);
    }
    return action;
}

} // namespace

// Each menu-bar action comes from addMenu on a menu made a few initializers earlier. This works
// only because members initialise in declaration order and the header declares the menus before
// the menu actions. The same order puts the menus left to right as File, Edit, View, Tools, Help.
AbstractViewWindow::AbstractViewWindow(QWidget* parent)
    : AbstractMainWindow(parent)
    // Menus and tool bar are children of the window, so they live exactly as long as it does.
    , m_fileMenu(new QMenu(Linguist::tr("File"), this))
    , m_editMenu(new QMenu(Linguist::tr("Edit"), this))
    , m_viewMenu(new QMenu(Linguist::tr("View"), this))
    , m_toolsMenu(new QMenu(Linguist::tr("Tools"), this))
    , m_helpMenu(new QMenu(Linguist::tr("Help"), this))
    , m_standardToolBar(new QToolBar(Linguist::tr("StandardToolbar"), this))
    , m_statusBar(statusBar())
    , m_fileMenuAction(menuBar()->addMenu(m_fileMenu))
    , m_editMenuAction(menuBar()->addMenu(m_editMenu))
    , m_viewMenuAction(menuBar()->addMenu(m_viewMenu))
    , m_toolsMenuAction(menuBar()->addMenu(m_toolsMenu))
    , m_helpMenuAction(menuBar()->addMenu(m_helpMenu))
    , m_mode(new Mode(this))
{
    // Until a view puts the tool bar into its tool-bar area it is no part of the window's layout; kept hidden,
    // it does not show up as a stray child in the window's corner.
    m_standardToolBar->hide();

    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    setAttribute(Qt::WA_DeleteOnClose);

    // Subclasses react to mode changes by overriding enterMode and leaveMode; the base slots are
    // empty.
    connect(m_mode, &Mode::enterMode, this, &AbstractViewWindow::enterMode);
    connect(m_mode, &Mode::leaveMode, this, &AbstractViewWindow::leaveMode);
}

void AbstractViewWindow::initializeStandardToolBar()
{
    // QMainWindow identifies tool bars by object name when it saves and restores its state, so the
    // name is set before the bar is added.
    m_standardToolBar->setObjectName(QString::fromLatin1(STANDARD_TOOL_BAR_NAME));
    addToolBar(m_standardToolBar);
    m_standardToolBar->show();
}

// With title "Notes", server "srv" and user "u1" the caption is "Notes [u1 @ srv]". An empty
// server gives the bare title even when a user is given. A server with no user and an empty title
// gives an empty caption rather than " [srv]".
void AbstractViewWindow::setWindowCaption(const QString& title, const QString& server, const QString& user)
{
    if (server.isEmpty()) {
        setWindowTitle(title);
    } else if (!user.isEmpty()) {
        setWindowTitle(QStringLiteral("%1 [%2 @ %3]").arg(title, user, server));
    } else if (title.isEmpty()) {
        setWindowTitle(title);
    } else {
        setWindowTitle(QStringLiteral("%1 [%2]").arg(title, server));
    }
}

// If the license resource cannot be opened, no dialog appears and nothing is reported. Text mode
// turns CRLF line ends into LF before the bytes are read as UTF-8.
void AbstractViewWindow::helpAbout()
{
    QFile license(QString::fromLatin1(LICENSE_RESOURCE));
    if (!license.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    const QString text = QString::fromUtf8(license.readAll());
    TextDialog dialog(this, Linguist::tr("AboutBrolvane"),
        Linguist::tr("BrolvaneCopyrightNotice").arg(QStringLiteral(BRV_VERSION)), text);
    dialog.exec();
}

QAction* AbstractViewWindow::addAction(QObject* parent, const QString& text, const QString& statusTip)
{
    return Finish(new QAction(text, parent), nullptr, statusTip);
}

QAction* AbstractViewWindow::addAction(QObject* parent, QMenu* menu, const QString& text, const QString& statusTip)
{
    return Finish(new QAction(text, parent), menu, statusTip);
}

QAction* AbstractViewWindow::addAction(
    QObject* parent, const QIcon& icon, const QString& text, const QString& statusTip)
{
    return Finish(new QAction(icon, text, parent), nullptr, statusTip);
}

QAction* AbstractViewWindow::addAction(
    QObject* parent, QMenu* menu, const QIcon& icon, const QString& text, const QString& statusTip)
{
    return Finish(new QAction(icon, text, parent), menu, statusTip);
}

// The shortcut string is parsed in the platform's display form, the same form menus show to the
// user.
QAction* AbstractViewWindow::addAction(
    QObject* parent, QMenu* menu, const QString& text, const QString& shortcut, const QString& statusTip)
{
    auto* action = new QAction(text, parent);
    action->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
    return Finish(action, menu, statusTip);
}

QAction* AbstractViewWindow::addAction(QObject* parent, QMenu* menu, const QIcon& icon, const QString& text,
    const QString& shortcut, const QString& statusTip)
{
    auto* action = new QAction(icon, text, parent);
    action->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
    return Finish(action, menu, statusTip);
}

int AbstractViewWindow::getMode() const
{
    return m_mode->getMode();
}

std::string AbstractViewWindow::getModeName(int mode) const
{
    return m_mode->getModeName(mode);
}

void AbstractViewWindow::setMode(int mode)
{
    m_mode->setMode(mode);
}

int AbstractViewWindow::registerMode(int parent, const std::string& name)
{
    return m_mode->registerMode(parent, name);
}

int AbstractViewWindow::registerMode(const std::string& name, int parent)
{
    return m_mode->registerMode(name, parent);
}

void AbstractViewWindow::registerProp(
    int mode, Mode::Condition condition, QObject* object, const std::string& name, const QVariant& value)
{
    m_mode->registerProp(mode, condition, object, name, value);
}

void AbstractViewWindow::registerTran(int source, int target)
{
    m_mode->registerTran(source, target);
}

// An empty default, so a view that registers no modes needs no override.
void AbstractViewWindow::enterMode(int) { }

void AbstractViewWindow::leaveMode(int) { }
