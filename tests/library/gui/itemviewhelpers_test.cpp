#include "library/gui/listnotice.h"

#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

QTreeWidgetItem* Row(QTreeWidget& tree, const QString& text)
{
    auto* row = new QTreeWidgetItem(&tree, QStringList { text });
    new QTreeWidgetItem(row, QStringList { text + " child" });
    return row;
}

TEST(ListNotice, ShowsItsTextAsTypedInTheMiddleOfAnEmptyViewAndAlongTheBottomOfAFullOne)
{
    QTreeWidget tree;
    tree.resize(400, 300);
    tree.show();
    auto* notice = new ListNotice(&tree);
    EXPECT_TRUE(notice->isHidden());
    notice->say("<b>Not</b> listed");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->textFormat(), Qt::PlainText);
    const QRect viewport = tree.viewport()->rect();
    EXPECT_LT(notice->geometry().bottom(), viewport.bottom());
    EXPECT_GT(notice->geometry().top(), viewport.top());
    const int middleTop = notice->geometry().top();

    Row(tree, "row");
    EXPECT_GT(notice->geometry().top(), middleTop);
    EXPECT_GE(notice->geometry().top(), tree.visualItemRect(tree.topLevelItem(0)).bottom());

    notice->say(QString());
    EXPECT_TRUE(notice->isHidden());
}

} // namespace
