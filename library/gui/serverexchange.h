#pragma once

#include "library/network/messagedispatcher.h"

#include <string>

// The direct exchanges of the pickers, which ask the server themselves instead of going over the bus.
namespace serverexchange {

// The minor opcode of a direct select.
constexpr int DIRECT_MINOR_OPCODE = 1;

// Serializes `request`, exchanges it under `majorOpcode` and `minorOpcode` and parses the answer into `reply`.
// False when any step fails or the server answers with an error code: a refusal is not an empty listing. Most
// direct selects use minor 1; the revision and key-list loads carry their own minor, which the server echoes.
template <typename Request, typename Reply>
bool Exchange(int majorOpcode, const Request& request, Reply& reply, int minorOpcode = DIRECT_MINOR_OPCODE)
{
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    MessageDispatcher dispatcher(majorOpcode, minorOpcode, bytes);
    if (!dispatcher.dispatch() || !dispatcher.noEr()) {
        return false;
    }
    return reply.ParseFromString(dispatcher.getReply());
}

} // namespace serverexchange
