#pragma once

namespace network {

// The ports the client accepts for a server: 1024 to 65535. The well-known ports below 1024 are refused, not
// only port 0.
constexpr int MIN_SERVER_PORT = 1024;
constexpr int MAX_SERVER_PORT = 65535;

bool IsValidPort(int port);

} // namespace network
