#pragma once

#include "tests/support/fakeserver.h"

#include <gmock/gmock.h>

#include <vector>

namespace testsupport {

// The requests that reached the server under one major opcode, in order, parsed as `Request`; each must have come
// with minor opcode 1 and parse.
template <typename Request> std::vector<Request> SentRequests(const FakeServer& server, int majorOpcode)
{
    std::vector<Request> requests;
    for (const FakeRequest& request : server.requests()) {
        if (request.header.majorOpcode == majorOpcode) {
            EXPECT_EQ(request.header.minorOpcode, 1);
            requests.emplace_back();
            EXPECT_TRUE(requests.back().ParseFromString(request.payload));
        }
    }
    return requests;
}

} // namespace testsupport
