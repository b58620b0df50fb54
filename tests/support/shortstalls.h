#pragma once

#include "library/network/messagechannel.h"

#include <chrono>

namespace testsupport {

// Shortens the stall time-out of the exchanges for as long as it lives, so that a stalled server fails an exchange
// within seconds instead of after a minute. It bounds every exchange meanwhile, the answered ones too: it stays long
// enough that a fake server that answers is never taken for a stalled one on a loaded machine.
struct ShortStalls
{
    static constexpr std::chrono::milliseconds TIMEOUT { 2000 };
    ShortStalls() { MessageChannel::setStallTimeout(TIMEOUT); }
    ~ShortStalls() { MessageChannel::setStallTimeout(MessageChannel::STALL_TIMEOUT); }
    ShortStalls(const ShortStalls&) = delete;
    ShortStalls& operator=(const ShortStalls&) = delete;
};

} // namespace testsupport
