/*
 * Both bounds are inclusive: 1024 and 65535 pass, while 1023 and 65536 fail.
 */
#include "library/network/network.h"

namespace network {

bool IsValidPort(int port)
{
    return port >= MIN_SERVER_PORT && port <= MAX_SERVER_PORT;
}

} // namespace network
