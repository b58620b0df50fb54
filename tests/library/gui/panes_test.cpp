/*
 * Tests the pane widgets and AbstractBrowserView, which puts a side pane and a main pane in a
 * horizontal splitter that serves as the window's central widget. MainPane and SidePane expose
 * each pane's m_parent, and Browser exposes the protected members, so the tests can check where
 * the panes sit and which window they remember.
 */
#include "library/gui/abstractbrowserview.h"
#include "library/gui/abstractmainpanelistwidget.h"
#include "library/gui/abstractmainpanetreeview.h"
#include "library/gui/abstractmainpanetreewidget.h"
#include "library/gui/abstractsidepanelistwidget.h"
#include "library/gui/abstractsidepanetreewidget.h"

#include <QApplication>
#include <QSplitter>

#include <gmock/gmock.h>

namespace {

class MainPane : public AbstractMainPaneListWidget
{
public:
    using AbstractMainPaneListWidget::AbstractMainPaneListWidget;
    // m_parent keeps the widget given at construction, even after the splitter becomes the pane's
    // parent.
    QWidget* host() const { return m_parent; }
};

class SidePane : public AbstractSidePaneTreeWidget
{
public:
    using AbstractSidePaneTreeWidget::AbstractSidePaneTreeWidget;
    QWidget* host() const { return m_parent; }
};

class Browser : public AbstractBrowserView<MainPane, SidePane>
{
public:
    using AbstractBrowserView::AbstractBrowserView;
    using AbstractBrowserView::m_mainPane;
    using AbstractBrowserView::m_sidePane;
    using AbstractBrowserView::m_splitter;
};

TEST(PaneWidgets, ReturnTheSelectedItemOnlyWhenExactlyOneIsSelected)
{
    AbstractSidePaneListWidget list(nullptr);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* first = new QListWidgetItem("first", &list);
    auto* second = new QListWidgetItem("second", &list);

    AbstractMainPaneTreeWidget tree(nullptr);
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* top = new QTreeWidgetItem(&tree, QStringList("top"));
    auto* child = new QTreeWidgetItem(top, QStringList("child"));

    // Nothing is selected yet, so both getters return null.
    EXPECT_EQ(list.getSelectedListWidgetItem(), nullptr);
    EXPECT_EQ(tree.getSelectedTreeWidgetItem(), nullptr);

    first->setSelected(true);
    child->setSelected(true);
    EXPECT_EQ(list.getSelectedListWidgetItem(), first);
    EXPECT_EQ(tree.getSelectedTreeWidgetItem(), child);

    // With two items selected, both getters return null again, so callers get an item only when
    // exactly one is selected.
    second->setSelected(true);
    top->setSelected(true);
    EXPECT_EQ(list.getSelectedListWidgetItem(), nullptr);
    EXPECT_EQ(tree.getSelectedTreeWidgetItem(), nullptr);
}

TEST(PaneWidgets, RememberTheWidgetTheyWereMadeFor)
{
    QWidget window;
    AbstractMainPaneTreeView view(&window);
    AbstractSidePaneListWidget list(&window);
    EXPECT_EQ(view.parentWidget(), &window);
    EXPECT_EQ(list.parentWidget(), &window);
}

TEST(AbstractBrowserView, PutsTheSidePaneLeftAndTheMainPaneRight)
{
    Browser browser(nullptr);

    EXPECT_EQ(browser.centralWidget(), browser.m_splitter);
    EXPECT_EQ(browser.m_splitter->orientation(), Qt::Horizontal);
    ASSERT_EQ(browser.m_splitter->count(), 2);
    EXPECT_EQ(browser.m_splitter->widget(0), browser.m_sidePane);
    EXPECT_EQ(browser.m_splitter->widget(1), browser.m_mainPane);
    // The splitter owns the panes, which still know their window.
    EXPECT_EQ(browser.m_mainPane->parentWidget(), browser.m_splitter);
    // host() is still the browser, although parentWidget() is the splitter.
    EXPECT_EQ(browser.m_mainPane->host(), &browser);
    EXPECT_EQ(browser.m_sidePane->host(), &browser);
}

TEST(AbstractBrowserView, GivesExtraWidthToTheMainPaneOnly)
{
    Browser browser(nullptr);
    browser.resize(900, 600);
    browser.show();
    // Lets the show and resize finish before the sizes are read.
    QApplication::processEvents();
    const QList<int> before = browser.m_splitter->sizes();

    browser.resize(1300, 600);
    QApplication::processEvents();
    const QList<int> after = browser.m_splitter->sizes();

    ASSERT_EQ(before.size(), 2);
    ASSERT_EQ(after.size(), 2);
    // Widening by 400, from 900 to 1300, leaves the side pane's width as it was and gives all 400
    // to the main pane.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1] - before[1], 400);
}

} // namespace
