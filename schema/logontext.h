#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Readers of the decrypted texts of the logon reply and of the other account replies. They are the only
// implementations: whoever reads such a text uses them, so that bad text is refused the same way everywhere and
// never throws.
namespace brv::data {

inline constexpr std::size_t SESSION_KEY_SIZE = 16;
using SessionKey = std::array<unsigned char, SESSION_KEY_SIZE>;

// A session key text is 34 characters: a two-character prefix (the server writes "\x", but any two characters
// are skipped), then 32 hexadecimal digits in either case, the first digit of a pair giving the high four bits.
// Any other length or a non-hexadecimal digit gives no key.
std::optional<SessionKey> ReadSessionKey(std::string_view text) noexcept;

// A decimal text: optional leading white space, an optional sign, then at least one digit; reading stops at the
// first character that is not a digit and ignores the rest ("42xyz" reads 42). The value must fit a signed
// 32-bit integer; otherwise, or without a digit, there is no value.
std::optional<std::int32_t> ReadDecimal(std::string_view text) noexcept;

// A bit word sent as decimal text: the 32 bits of the signed value, so that "-2147483648" is bit 31 alone.
std::optional<std::uint32_t> ReadMask(std::string_view text) noexcept;

} // namespace brv::data
