/*
 * Parses the decrypted reply texts without ever throwing: a fixed-length hexadecimal session key,
 * a signed 32-bit decimal, and a bit mask reinterpreted from that decimal.
 */
#include "schema/logontext.h"

namespace brv::data {

namespace {

constexpr std::size_t SESSION_KEY_PREFIX_LENGTH = 2;
// 34 characters: the two skipped prefix characters plus two hexadecimal digits for each key byte.
constexpr std::size_t SESSION_KEY_TEXT_LENGTH = SESSION_KEY_PREFIX_LENGTH + 2 * SESSION_KEY_SIZE;
constexpr std::int64_t INT32_LOWEST = -2147483648LL;
constexpr std::int64_t INT32_HIGHEST = 2147483647LL;
constexpr int DECIMAL_BASE = 10;

// Gives 0 to 15 for a hexadecimal digit of either case, or -1 for any other character, which
// ReadSessionKey turns into no key.
int HexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The white space of the C locale, which is what a decimal text may start with.
bool IsSpace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::optional<SessionKey> ReadSessionKey(std::string_view text) noexcept
{
    if (text.size() != SESSION_KEY_TEXT_LENGTH) {
        return std::nullopt;
    }
    SessionKey key {};
    const std::string_view digits = text.substr(SESSION_KEY_PREFIX_LENGTH);
    for (std::size_t i = 0; i < SESSION_KEY_SIZE; ++i) {
        const int high = HexDigit(digits[2 * i]);
        const int low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The digit pair "3f" gives 3 << 4 | 15 = 63.
        key[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return key;
}

std::optional<std::int32_t> ReadDecimal(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * DECIMAL_BASE + (text[i] - '0');
        // The bound is 2147483648 so that "-2147483648" still reads; stopping here also keeps the
        // 64-bit magnitude from overflowing on a long run of digits.
        if (magnitude > -INT32_LOWEST) {
            return std::nullopt; // out of range however many digits follow
        }
    }
    if (i == firstDigit) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only a positive magnitude of 2147483648 is caught here, one above the highest value.
    if (value < INT32_LOWEST || value > INT32_HIGHEST) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::uint32_t> ReadMask(std::string_view text) noexcept
{
    const auto value = ReadDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    // The conversion wraps modulo 2^32, so -1 gives all 32 bits set.
    return static_cast<std::uint32_t>(*value);
}

} // namespace brv::data
