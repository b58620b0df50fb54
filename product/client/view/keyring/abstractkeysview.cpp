/*
 * Builds the shared frame of the own-keys windows. The constructor creates the Open, Refresh, View
 * toggle and About actions, with texts looked up under the derived window's context, and restores
 * the window geometry. initializeKeysView, which the derived window must call before the list is
 * used, installs the list, its notice and the toolbar, and wires each toggle through this window's
 * signals to the list's slots. refresh empties the list and calls the derived loadKeys;
 * selectedKey reads the loaded key of the selected row. The geometry is saved again when the
 * window is destroyed.
 */
#include "product/client/view/keyring/abstractkeysview.h"

#include "library/core/lib/settings.h"
#include "library/gui/linguist.h"
#include "library/gui/listnotice.h"
#include "library/network/messagedispatcher.h"
#include "product/client/view/keyring/abstractkeypanetreewidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QToolBar>

namespace {

constexpr char OPEN_ICON[] = ":icons/32x32/keyhole.png";
constexpr char REFRESH_ICON[] = ":icons/32x32/refresh.png";

const QSize DefaultSize(640, 480);
const QPoint DefaultPosition(64, 48);

QIcon Icon(const char* path)
{
    return QIcon(QString::fromLatin1(path));
}

// Builds the lookup key of a derived text: for example "Open" with the suffix "StatusTip" gives
// "OpenStatusTip".
std::string Suffixed(const char* key, const char* suffix)
{
    return std::string(key) + suffix;
}

} // namespace

AbstractKeysView::AbstractKeysView(const char* context, const char* openKey, const char* icon, QWidget* parent)
    : AbstractViewWindow(parent)
    , m_openAction(addAction(this, m_fileMenu, Icon(OPEN_ICON), QCoreApplication::translate(context, openKey),
          QCoreApplication::translate(context, Suffixed(openKey, "StatusTip").c_str())))
    , m_refreshAction(addAction(this, m_viewMenu, Icon(REFRESH_ICON), Linguist::tr("Refresh"),
          QCoreApplication::translate(context, "RefreshStatusTip")))
    , m_viewToggles(this, m_viewMenu, [context](const char* key) { return QCoreApplication::translate(context, key); })
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
    , m_context(context)
{
    // m_keyList and m_notice stay null until initializeKeysView runs, so nothing in the
    // constructor touches them.
    m_openAction->setToolTip(QCoreApplication::translate(context, Suffixed(openKey, "ToolTip").c_str()));
    // The label of Refresh comes from the shared Linguist table, while its tool tip is looked up
    // under the window's own context.
    m_refreshAction->setToolTip(text("RefreshToolTip"));
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DefaultSize, DefaultPosition);
    setWindowCaption(QCoreApplication::translate(context, Suffixed(context, "Title").c_str()),
        QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(Icon(icon));
}

AbstractKeysView::~AbstractKeysView()
{
    // The geometry is stored under the same class name the constructor restored it from.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

QString AbstractKeysView::text(const char* key) const
{
    return QCoreApplication::translate(m_context, key);
}

void AbstractKeysView::initializeKeysView(AbstractKeyPaneTreeWidget* keyList)
{
    m_keyList = keyList;
    m_notice = new ListNotice(keyList);
    setCentralWidget(keyList);

    m_openAction->setIconVisibleInMenu(true);
    m_refreshAction->setIconVisibleInMenu(true);
    m_viewMenu->insertSeparator(m_viewToggles.months);
    m_editMenuAction->setVisible(false);
    m_toolsMenuAction->setVisible(false);

    initializeStandardToolBar();
    m_standardToolBar->addAction(m_openAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_refreshAction);
    m_standardToolBar->addSeparator();
    m_viewToggles.addTo(m_standardToolBar);

    connect(m_refreshAction, &QAction::triggered, this, &AbstractKeysView::refresh);
    // Each toggle reaches the list through this window's own signal, so a derived window can also
    // listen to the toggles.
    connect(m_viewToggles.months, &QAction::triggered, this, &AbstractKeysView::viewMonthsToggled);
    connect(m_viewToggles.days, &QAction::triggered, this, &AbstractKeysView::viewDaysToggled);
    connect(m_viewToggles.permissions, &QAction::triggered, this, &AbstractKeysView::viewPermissionsToggled);
    connect(this, &AbstractKeysView::viewMonthsToggled, keyList, &AbstractKeyPaneTreeWidget::viewMonthsToggled);
    connect(this, &AbstractKeysView::viewDaysToggled, keyList, &AbstractKeyPaneTreeWidget::viewDaysToggled);
    connect(
        this, &AbstractKeysView::viewPermissionsToggled, keyList, &AbstractKeyPaneTreeWidget::viewPermissionsToggled);
    connect(m_aboutAction, &QAction::triggered, this, &AbstractKeysView::helpAbout);
}

void AbstractKeysView::refresh()
{
    // Unchecking does not trigger the toggles: the rows they would open are about to go.
    m_viewToggles.uncheck();
    // Every row goes before loadKeys fills the list again, so a key shows once per load and not
    // once per refresh.
    m_keyList->clear();
    // A list that could not be read is no empty list.
    m_notice->say(loadKeys() ? QString() : text("KeysNotListed"));
}

QVariant AbstractKeysView::selectedKey() const
{
    // The key the user sees selected, not the current row, which a list gets on focus without a selection.
    QTreeWidgetItem* item = m_keyList->getSelectedTreeWidgetItem();
    // With no selection the caller gets an invalid variant, which it can test with isValid.
    if (item == nullptr) {
        return {};
    }
    // keyRow lifts a selected group or check row to its key row, so selecting a Days row still
    // gives that row's key. The loaded copy is returned, as the list cannot be edited.
    return AbstractKeyPaneTreeWidget::keyRow(item)->data(0, AbstractKeyPaneTreeWidget::LOADED_KEY_ROLE);
}
