#pragma once

#include "library/gui/abstractmainwindow.h"
#include "library/gui/mode.h"

#include <QString>
#include <QVariant>

#include <string>

class QAction;
class QIcon;
class QMenu;
class QStatusBar;
class QToolBar;

// What every view window has: the File, Edit, View, Tools and Help menus, a standard tool bar, the status bar,
// a mode registry of its own, the action makers, the caption rule and the About box. A closed view window
// deletes itself.
class AbstractViewWindow : public AbstractMainWindow
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 800;
    static constexpr int MINIMUM_HEIGHT = 600;

    explicit AbstractViewWindow(QWidget* parent);

    // Names the standard tool bar and puts it into the top tool-bar area; views call it from their own tool-bar
    // set-up before they add their actions.
    void initializeStandardToolBar();

    // "title [user @ server]", "title [server]" or "title", depending on which of server and user are given.
    void setWindowCaption(const QString& title, const QString& server, const QString& user);

    // The action makers: each makes a QAction owned by `parent`, sets the status tip only when it is not empty
    // and, where a shortcut is given, the shortcut read in the native text format; an action with a menu is
    // appended to it last.
    using QWidget::addAction;
    static QAction* addAction(QObject* parent, const QString& text, const QString& statusTip);
    static QAction* addAction(QObject* parent, QMenu* menu, const QString& text, const QString& statusTip);
    static QAction* addAction(QObject* parent, const QIcon& icon, const QString& text, const QString& statusTip);
    static QAction* addAction(
        QObject* parent, QMenu* menu, const QIcon& icon, const QString& text, const QString& statusTip);
    static QAction* addAction(
        QObject* parent, QMenu* menu, const QString& text, const QString& shortcut, const QString& statusTip);
    static QAction* addAction(QObject* parent, QMenu* menu, const QIcon& icon, const QString& text,
        const QString& shortcut, const QString& statusTip);

    // The mode wrappers hand each call to the window's own registry unchanged.
    int getMode() const;
    std::string getModeName(int mode) const;
    void setMode(int mode);
    int registerMode(int parent, const std::string& name);
    int registerMode(const std::string& name, int parent);
    void registerProp(
        int mode, Mode::Condition condition, QObject* object, const std::string& name, const QVariant& value);
    void registerTran(int source, int target);

public slots:
    void helpAbout();
    virtual void enterMode(int mode);
    virtual void leaveMode(int mode);

protected:
    QMenu* m_fileMenu;
    QMenu* m_editMenu;
    QMenu* m_viewMenu;
    QMenu* m_toolsMenu;
    QMenu* m_helpMenu;
    QToolBar* m_standardToolBar;
    QStatusBar* m_statusBar;
    QAction* m_fileMenuAction;
    QAction* m_editMenuAction;
    QAction* m_viewMenuAction;
    QAction* m_toolsMenuAction;
    QAction* m_helpMenuAction;
    Mode* m_mode;
};
