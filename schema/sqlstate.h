#pragma once

#include <cstdint>
#include <string_view>

namespace brv::data {

// The packed form of a SQLSTATE that the server puts into SQLDiagRec.sqlc: six bits per character, the first
// character in the lowest bits, each character taken less the character '0'. Only the first five characters
// count; a shorter text packs the characters it has.
constexpr std::int32_t PackSqlState(std::string_view sqlstate)
{
    constexpr std::size_t SQLSTATE_LENGTH = 5;
    constexpr unsigned BITS_PER_CHARACTER = 6;
    constexpr unsigned CHARACTER_MASK = 0x3f;
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < sqlstate.size() && i < SQLSTATE_LENGTH; ++i) {
        const auto bits = static_cast<std::uint32_t>(static_cast<unsigned char>(sqlstate[i]) - '0') & CHARACTER_MASK;
        packed |= bits << (BITS_PER_CHARACTER * i);
    }
    return static_cast<std::int32_t>(packed);
}

// The SQLSTATE texts (SQLDiagRec.sqls) and packed codes (SQLDiagRec.sqlc) that the client tells apart.
inline constexpr std::string_view SQLSTATE_SUCCESS = "00000";
inline constexpr std::string_view SQLSTATE_NO_DATA = "02000"; // nothing matched: the row no longer exists
inline constexpr std::string_view SQLSTATE_FOREIGN_KEY_VIOLATION = "23503"; // the row is still referenced
inline constexpr std::string_view SQLSTATE_MESSAGE_IN_CHAIN = "23504"; // a message of a chain
inline constexpr std::string_view SQLSTATE_UNIQUE_VIOLATION = "23505"; // the name is already taken

inline constexpr std::int32_t SQLC_SUCCESS = 0;
inline constexpr std::int32_t SQLC_NO_DATA = PackSqlState(SQLSTATE_NO_DATA);
inline constexpr std::int32_t SQLC_FOREIGN_KEY_VIOLATION = PackSqlState(SQLSTATE_FOREIGN_KEY_VIOLATION);
inline constexpr std::int32_t SQLC_UNIQUE_VIOLATION = PackSqlState(SQLSTATE_UNIQUE_VIOLATION);

} // namespace brv::data
