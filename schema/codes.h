#pragma once

#include <cstdint>

// The codes that travel on the component bus. Each travels as a pair: a major code naming the operation or
// event, and a minor code (1, or a negative tag chosen by the sender and echoed in the reply).
namespace common {

using Opcode = std::int32_t;
using Ercode = std::int32_t;
using Evcode = std::int32_t;

} // namespace common
