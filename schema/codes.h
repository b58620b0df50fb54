#pragma once

#include <cstdint>

// The codes that name requests, replies and events on the component bus, each used as a (major, minor) pair.
namespace common {

using Opcode = std::int32_t;
using Ercode = std::int32_t;
using Evcode = std::int32_t;

} // namespace common
