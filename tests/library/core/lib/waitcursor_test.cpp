#include "library/core/lib/waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// The shape of the application's override cursor, or -1 when none is set.
int OverrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : -1;
}

} // namespace

TEST(WaitCursor, NestedWaitCursorsLeaveNoOverrideCursorBehind)
{
    ASSERT_EQ(OverrideShape(), -1);
    {
        utils::WaitCursor outer(true);
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        {
            utils::WaitCursor inner(true);
            EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(OverrideShape(), -1);
}

TEST(WaitCursor, RestorePopsOnlyOnce)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        utils::WaitCursor wait(true);
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        wait.restore();
        EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
        wait.restore();
        EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
    }
    EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(OverrideShape(), -1);
}

TEST(WaitCursor, OffLiftsTheOuterWaitCursorAtOnce)
{
    {
        utils::WaitCursor outer(true);
        {
            // As before a message box inside a server exchange.
            utils::WaitCursor lift(false);
            EXPECT_EQ(OverrideShape(), -1);
        }
        EXPECT_EQ(OverrideShape(), -1);
    }
    EXPECT_EQ(OverrideShape(), -1);
}
