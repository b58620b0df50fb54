#include "schema/sqlstate.h"

#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

TEST(SqlState, PacksSixBitsPerCharacterFirstCharacterLowest)
{
    struct Case
    {
        std::string_view sqlstate;
        std::int32_t packed;
    };
    const Case cases[] = {
        { "23505", 0x050050C2 },
        { "23503", 0x030050C2 },
        { "00000", 0 },
        // A letter packs by the same rule: 'P' - '0' is 32, in the third place.
        { "23P01", 0x010200C2 },
        // Only the first five characters count.
        { "235051", 0x050050C2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sqlstate);
        EXPECT_EQ(brv::data::PackSqlState(c.sqlstate), c.packed);
    }
    EXPECT_EQ(brv::data::SQLC_UNIQUE_VIOLATION, 83906754);
    EXPECT_EQ(brv::data::SQLC_FOREIGN_KEY_VIOLATION, 50352322);
    static_assert(brv::data::PackSqlState("23505") == 0x050050C2);
}
