#pragma once

#include "library/network/messagedispatcher.h"
#include "tests/support/busrecorder.h"

#include <optional>
#include <string>

namespace testsupport {

// Carries a request from the bus to the server as the client's server component does, and brings its answer back
// up: a failed exchange (no connection, a cut, stalled or unreadable reply) comes back as (-1, 1) with no reply.
inline std::optional<BusRecorder::Answer> DispatchedAnswer(const BusRecorder::Request& request)
{
    MessageDispatcher dispatcher(request.majorOpcode, request.minorOpcode, request.request);
    if (!dispatcher.dispatch()) {
        return BusRecorder::Answer { -1, 1, std::string() };
    }
    return BusRecorder::Answer { dispatcher.getMajorErcode(), dispatcher.getMinorErcode(), dispatcher.getReply() };
}

} // namespace testsupport
