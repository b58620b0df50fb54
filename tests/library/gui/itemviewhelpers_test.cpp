/*
 * Checks two item-view helpers. One is an index from ids to top-level tree rows, which forgets a
 * row however it leaves the tree: deleted, taken out or cleared. The other is a notice that shows
 * plain text in the middle of an empty view, moves below the rows once there are any, and hides on
 * empty text.
 */
#include "library/gui/listnotice.h"
#include "library/gui/toplevelitemindex.h"

#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

// Each row gets one child, so a test can delete a row below a filed one and see the index
// untouched.
QTreeWidgetItem* Row(QTreeWidget& tree, const QString& text)
{
    auto* row = new QTreeWidgetItem(&tree, QStringList { text });
    new QTreeWidgetItem(row, QStringList { text + " child" });
    return row;
}

TEST(TopLevelItemIndex, FindsTheFirstRowOfAnIdInFilingOrderWhileRowsLeaveAnyWay)
{
    QTreeWidget tree;
    TopLevelItemIndex index(&tree);
    QTreeWidgetItem* first = Row(tree, "first");
    QTreeWidgetItem* second = Row(tree, "second");
    QTreeWidgetItem* other = Row(tree, "other");
    index.add(first, 7);
    index.add(second, 7);
    index.add(other, 0);
    // Two rows share id 7, and the one filed first is found.
    EXPECT_EQ(index.first(7), first);
    EXPECT_EQ(index.first(0), other);
    EXPECT_EQ(index.first(8), nullptr);

    // A row below a filed one leaves nothing behind; a filed row that leaves gives way to the next of its id.
    delete first->child(0);
    EXPECT_EQ(index.size(), 3);
    // Deleting the first row of id 7 makes the next one filed under it the answer.
    delete first;
    EXPECT_EQ(index.first(7), second);
    // Taking the row out of the tree counts as leaving too, so id 7 ends with no row.
    delete tree.takeTopLevelItem(tree.indexOfTopLevelItem(second));
    EXPECT_EQ(index.first(7), nullptr);
    EXPECT_EQ(index.size(), 1);

    // Filing a row again moves it to its new id.
    index.add(other, 9);
    // Filing "other" under 9 drops its entry under 0 instead of adding a second one.
    EXPECT_EQ(index.first(0), nullptr);
    EXPECT_EQ(index.first(9), other);

    tree.clear();
    EXPECT_EQ(index.size(), 0);
    EXPECT_EQ(index.first(9), nullptr);
}

TEST(ListNotice, ShowsItsTextAsTypedInTheMiddleOfAnEmptyViewAndAlongTheBottomOfAFullOne)
{
    QTreeWidget tree;
    tree.resize(400, 300);
    tree.show();
    auto* notice = new ListNotice(&tree);
    EXPECT_TRUE(notice->isHidden());
    // The markup stays literal because the notice uses plain text.
    notice->say("<b>Not</b> listed");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->textFormat(), Qt::PlainText);
    const QRect viewport = tree.viewport()->rect();
    EXPECT_LT(notice->geometry().bottom(), viewport.bottom());
    EXPECT_GT(notice->geometry().top(), viewport.top());
    const int middleTop = notice->geometry().top();

    Row(tree, "row");
    // Once a row exists, the notice moves down from the middle to below that row.
    EXPECT_GT(notice->geometry().top(), middleTop);
    EXPECT_GE(notice->geometry().top(), tree.visualItemRect(tree.topLevelItem(0)).bottom());

    // An empty text hides the notice.
    notice->say(QString());
    EXPECT_TRUE(notice->isHidden());
}

} // namespace
