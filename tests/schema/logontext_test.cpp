/*
 * Tests the text readers for session keys, signed decimals and masks, each of which returns an
 * empty optional when it refuses the text. ReadSessionKey skips two leading characters of any kind
 * and then needs exactly thirty-two hex digits. ReadDecimal and ReadMask share the signed
 * thirty-two-bit range, and ReadMask gives the same bits back unsigned.
 */
#include "schema/logontext.h"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using brv::data::ReadDecimal;
using brv::data::ReadMask;
using brv::data::ReadSessionKey;
using brv::data::SessionKey;

namespace {

// The sixteen bytes that every accepted text in the first test spells out, two hex digits per
// byte, in order.
const SessionKey EXPECTED_KEY
    = { 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff };

} // namespace

TEST(SessionKeyText, ReadsThirtyTwoHexDigitsInEitherCaseAfterAnyPrefix)
{
    // The third text shows that the two leading characters need not be a backslash and an x, and
    // that the case of the digits may mix within one key.
    for (const std::string text : { "\\x00112233445566778899aabbccddeeff", "\\x00112233445566778899AABBCCDDEEFF",
             "zz00112233445566778899AaBbCcDdEeFf" }) {
        SCOPED_TRACE(text);
        const auto key = ReadSessionKey(text);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(*key, EXPECTED_KEY);
    }
}

TEST(SessionKeyText, RefusesWrongLengthsAndNonHexDigits)
{
    const std::string good = "\\x00112233445566778899aabbccddeeff";
    // Each case is one step away from a valid text: 33 or 35 characters, too short, a bad
    // character in place of a digit, or an embedded NUL. The NUL case is built with an explicit
    // length of 34 because the plain char pointer constructor would stop at the NUL.
    const std::string cases[] = {
        good.substr(0, 33),
        good + "0",
        "",
        "\\x",
        "\\x00112233445566778899aabbccddeefg",
        "\\x0011223344556677 899aabbccddeeff",
        "\\x00112233445566778899aabbccddee-f",
        std::string("\\x00112233445566778899aabbccdd\0eff", 34),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadSessionKey(text).has_value());
    }
}

TEST(DecimalText, ReadsTheLeadingSignedNumberWithinThirtyTwoBits)
{
    struct Case
    {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Leading whitespace is skipped and anything after the digits is ignored, but a sign must
    // touch the digits and only one sign is allowed. The lowest value is written as -2147483647 -
    // 1 to keep it an int expression, since 2147483648 does not fit an int literal.
    const Case cases[] = {
        { "42", 42 },
        { "42xyz", 42 },
        { "7 ", 7 },
        { "  \t\n-17", -17 },
        { "+5", 5 },
        { "0", 0 },
        { "-0", 0 },
        { "007", 7 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "2147483648", std::nullopt },
        { "-2147483649", std::nullopt },
        { "99999999999999999999999", std::nullopt },
        { "", std::nullopt },
        { "   ", std::nullopt },
        { "-", std::nullopt },
        { "+-1", std::nullopt },
        { "x42", std::nullopt },
        { " - 1", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDecimal(c.text), c.value);
    }
}

TEST(DecimalText, MasksKeepTheThirtyTwoBitsOfTheSignedValue)
{
    // ReadMask reads the text as ReadDecimal does and keeps the bits, so -1 gives 0xffffffff. It
    // refuses 4294967295 because that lies above the signed range, even though it fits in
    // thirty-two unsigned bits.
    EXPECT_EQ(ReadMask("-2147483648"), 0x80000000u);
    EXPECT_EQ(ReadMask("-1"), 0xffffffffu);
    EXPECT_EQ(ReadMask("9"), 9u);
    EXPECT_EQ(ReadMask("4294967295"), std::nullopt);
    EXPECT_EQ(ReadMask(""), std::nullopt);
}
