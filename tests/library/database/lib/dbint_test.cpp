/*
 * Checks DbInt, an int wrapper whose null marker is zero, so the most negative int is an ordinary
 * value here, unlike in DbId. voidCol stores zero, and the conversion to int& is a live reference
 * that sees writes in both directions.
 */
#include "library/database/lib/dbint.h"

#include <gtest/gtest.h>

TEST(DbInt, IsNullOnlyForZero)
{
    struct Case
    {
        const char* name;
        int value;
        bool null;
    };
    const Case cases[] = {
        { "zero", 0, true },
        { "most negative is a real value", -2147483647 - 1, false },
        { "one", 1, false },
        { "minus one", -1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DbInt value(c.value);
        EXPECT_EQ(value.null(), c.null);
        EXPECT_EQ(static_cast<int>(value), c.value);
    }
}

TEST(DbInt, VoidColSetsZero)
{
    DbInt value(12);
    value.voidCol();
    EXPECT_TRUE(value.null());
    EXPECT_TRUE(value == 0);
}

TEST(DbInt, WritesThroughTheIntReference)
{
    DbInt value(3);
    int& stored = value;
    stored = 77;
    EXPECT_TRUE(value == 77);

    value = 8;
    EXPECT_EQ(stored, 8);
    EXPECT_EQ(&value, std::addressof(value));
}
