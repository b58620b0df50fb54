/*
 * Checks DbId, an int wrapper whose null marker is the most negative int. Its root id, one above
 * that, is an ordinary non-null value. Converting back to int returns the stored number unchanged,
 * voidCol stores the null marker, and assigning from an int or another DbId replaces the value.
 */
#include "library/database/lib/dbid.h"

#include <gtest/gtest.h>

TEST(DbId, IsNullOnlyForTheMostNegativeValue)
{
    struct Case
    {
        const char* name;
        int value;
        bool null;
    };
    const Case cases[] = {
        { "most negative", -2147483647 - 1, true },
        { "root id is a real id", -2147483647, false },
        { "zero", 0, false },
        { "positive", 42, false },
        { "largest", 2147483647, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DbId id(c.value);
        EXPECT_EQ(id.null(), c.null);
        EXPECT_EQ(static_cast<int>(id), c.value);
    }
    EXPECT_EQ(DbId::m_NullId, -2147483647 - 1);
    EXPECT_EQ(DbId::m_RootId, -2147483647);
}

TEST(DbId, VoidColMakesItNull)
{
    DbId id(17);
    id.voidCol();
    EXPECT_TRUE(id.null());
    EXPECT_EQ(static_cast<int>(id), DbId::m_NullId);
}

TEST(DbId, AssignsAndComparesTheRawValue)
{
    DbId id(1);
    id = 5;
    EXPECT_TRUE(id == 5);
    EXPECT_FALSE(id != 5);
    EXPECT_TRUE(id != 6);

    const DbId other(9);
    id = other;
    EXPECT_TRUE(id == 9);
    // Comparing the built-in address with std::addressof fails if DbId overloads unary & to return
    // anything else.
    EXPECT_EQ(&id, std::addressof(id));
}
